/*
 * Builds the row that shows the number of points in use, with one button to read it from the
 * device configuration and one to set it.
 */
#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

QWidget* BuildPointCountRow(FormLogic& form)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "实际使用测点总数"), row));
    auto* box = MakeEdit(QStringLiteral("txtSetValues_11"), row);
    BindEdit(box, form.shared.txtSetValues_11);
    layout->addWidget(box);
    auto* read = MakeButton(QStringLiteral("cmdReadSet_11"), QCoreApplication::translate("ui", "读取"), row);
    auto* apply = MakeButton(QStringLiteral("cmdSetNum"), QCoreApplication::translate("ui", "设置"), row);
    config::DeviceConfig& device = form.device;
    // The operation needs an index, which clicked cannot supply, so a lambda passes 11, the suffix
    // of both object names above. With device as context, the connection ends when device is
    // destroyed.
    QObject::connect(read, &QPushButton::clicked, &device, [&device] { device.cmdReadSet(11); });
    QObject::connect(apply, &QPushButton::clicked, &device, &config::DeviceConfig::cmdSetNum);
    layout->addWidget(read);
    layout->addWidget(apply);
    layout->addStretch();
    return row;
}

}  // namespace ui
