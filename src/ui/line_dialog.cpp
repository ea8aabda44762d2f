/*
 * Lets the operator edit the two line waits and hands them to LineSetup. The boxes start from
 * setup.settings; OK passes both values to save in a single call, while Cancel leaves the setup as
 * it was.
 */
#include "line_dialog.h"

#include "panel/line_setup.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ui {
namespace {

QSpinBox* Milliseconds(QWidget* parent, const QString& name, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // Must precede setValue: a new spin box ends at 99, so a kept value of 500 would be cut to 99.
    // The range also keeps negative waits out of save.
    box->setRange(0, lines::kLongestLineWaitMs);
    box->setSingleStep(100);
    box->setSuffix(QStringLiteral(" ms"));
    box->setValue(value);
    return box;
}

}  // namespace

LineDialog::LineDialog(panel::LineSetup& setup, QWidget* parent) : QDialog(parent), setup_(setup)
{
    setObjectName(QStringLiteral("dlgLineSettings"));
    setWindowTitle(QCoreApplication::translate("ui", "线路设置"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QCoreApplication::translate("ui", "经网络网关连接时，网关转发需要时间。0 表示与串口相同。"), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    replyWait_ = Milliseconds(this, QStringLiteral("spinReplyWait"), setup.settings.replyWaitMs);
    connectPause_ = Milliseconds(this, QStringLiteral("spinConnectPause"), setup.settings.connectPauseMs);
    form->addRow(QCoreApplication::translate("ui", "应答等待至少"), replyWait_);
    form->addRow(QCoreApplication::translate("ui", "连接后暂停"), connectPause_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LineDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LineDialog::reject);
    layout->addWidget(buttons);
}

void LineDialog::accept()
{
    // When save returns false the dialog stays open with the entries intact, so the operator can
    // change them or cancel.
    if (setup_.save({replyWait_->value(), connectPause_->value()}))
        QDialog::accept();
}

}  // namespace ui
