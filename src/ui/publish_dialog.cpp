/*
 * Lets the user edit the MQTT publishing settings held by a PollPublishing object, which must
 * outlive the dialog. The constructor copies the current settings into the fields once. OK runs
 * accept(), which has typed() build a fresh settings object from the fields and hands it to save()
 * only if it passes the checks. Both steps report trouble as a text, and an empty text is what
 * lets the dialog close. Cancel closes it without reading a field.
 */
#include "publish_dialog.h"

#include "publish/poll_publishing.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {
namespace {

// The parent owns the edit, so nobody deletes it by hand; the object name lets findChild reach it.
QLineEdit* Edit(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Blanks around the number are dropped and both bounds are included: with 1 to 65535, " 1883 "
// gives 1883, while "0", "65536", "80a", an empty text and a number too large for int give
// nullopt.
std::optional<int> Whole(const QString& text, int min, int max)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= min && n <= max ? std::optional(n) : std::nullopt;
}

}  // namespace

PublishDialog::PublishDialog(publish::PollPublishing& publishing, QWidget* parent) : QDialog(parent), publishing_(publishing)
{
    setObjectName(QStringLiteral("dlgPublish"));
    setWindowTitle(QCoreApplication::translate("ui", "MQTT 发布设置"));
    const publish::PublishSettings& s = publishing.settings();
    auto* form = new QFormLayout;
    enabled_ = new QCheckBox(QCoreApplication::translate("ui", "循环采集时发布实时值"), this);
    enabled_->setObjectName(QStringLiteral("chkPublishEnabled"));
    enabled_->setChecked(s.enabled);
    host_ = Edit("txtPublishHost", s.host, this);
    port_ = Edit("txtPublishPort", QString::number(s.port), this);
    tls_ = new QCheckBox(QStringLiteral("TLS"), this);
    tls_->setObjectName(QStringLiteral("chkPublishTls"));
    tls_->setChecked(s.tls);
    caFile_ = Edit("txtPublishCaFile", s.caFile, this);
    caFile_->setPlaceholderText(QCoreApplication::translate("ui", "系统证书"));
    user_ = Edit("txtPublishUser", s.user, this);
    passwordFile_ = Edit("txtPublishPasswordFile", s.passwordFile, this);
    passwordFile_->setPlaceholderText(QCoreApplication::translate("ui", "保存密码的文件"));
    qos_ = new QComboBox(this);
    qos_->setObjectName(QStringLiteral("cboPublishQos"));
    qos_->addItems({QStringLiteral("0"), QStringLiteral("1")});
    // The entries are "0" and "1" in that order, so an index equals its QoS value; typed() relies
    // on this when it stores currentIndex().
    qos_->setCurrentIndex(s.qos);
    prefix_ = Edit("txtPublishPrefix", s.prefix, this);
    site_ = Edit("txtPublishSite", s.site, this);
    // The hint is what TopicSite returns for an empty argument, so it follows any change made
    // there.
    site_->setPlaceholderText(publish::TopicSite({}));
    queue_ = Edit("txtPublishQueue", QString::number(s.queue), this);
    form->addRow(enabled_);
    form->addRow(QCoreApplication::translate("ui", "服务器"), host_);
    form->addRow(QCoreApplication::translate("ui", "端口"), port_);
    form->addRow(tls_);
    form->addRow(QCoreApplication::translate("ui", "CA 证书文件"), caFile_);
    form->addRow(QCoreApplication::translate("ui", "用户"), user_);
    form->addRow(QCoreApplication::translate("ui", "密码文件"), passwordFile_);
    form->addRow(QStringLiteral("QoS"), qos_);
    form->addRow(QCoreApplication::translate("ui", "主题前缀"), prefix_);
    form->addRow(QCoreApplication::translate("ui", "站点"), site_);
    form->addRow(QCoreApplication::translate("ui", "队列（条）"), queue_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("lblPublishProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PublishDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PublishDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

std::optional<publish::PublishSettings> PublishDialog::typed(QString& problem) const
{
    publish::PublishSettings s;
    s.enabled = enabled_->isChecked();
    s.host = host_->text().trimmed();
    s.tls = tls_->isChecked();
    s.caFile = caFile_->text().trimmed();
    s.user = user_->text().trimmed();
    s.passwordFile = passwordFile_->text().trimmed();
    s.qos = qos_->currentIndex();
    s.prefix = prefix_->text().trimmed();
    s.site = site_->text().trimmed();
    // Both texts are parsed here but judged below, port before queue, so with both wrong only the
    // port is reported. The message quotes the text untrimmed.
    const auto port = Whole(port_->text(), 1, 65535);
    const auto queue = Whole(queue_->text(), 1, 1000000);
    if (!port) {
        problem = QCoreApplication::translate("ui", "端口“%1”无效，应为 1 到 65535 之间的整数。").arg(port_->text());
        return std::nullopt;
    }
    if (!queue) {
        problem = QCoreApplication::translate("ui", "队列“%1”无效，应为 1 到 1000000 之间的整数。").arg(queue_->text());
        return std::nullopt;
    }
    s.port = *port;
    s.queue = *queue;
    // CheckSettings comes last because it takes the whole object, which needs the parsed port and
    // queue in it.
    if (const QString why = publish::CheckSettings(s); !why.isEmpty()) {
        problem = why;
        return std::nullopt;
    }
    return s;
}

void PublishDialog::accept()
{
    QString problem;
    const auto settings = typed(problem);
    // typed() leaves problem empty when it succeeds, so afterwards the text holds either its
    // complaint or the answer of save().
    if (settings)
        problem = publishing_.save(*settings);
    if (!problem.isEmpty()) {
        problem_->setText(problem);  // nothing saved, or saved but not publishing: the reason stays in view
        return;
    }
    QDialog::accept();
}

}  // namespace ui
