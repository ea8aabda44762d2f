/*
 * Builds the program's main window: five tabs of pages, a frame under them, and a status bar with
 * labels, dialog buttons and a language choice. The constructor assembles the widgets once; from
 * then on control runs through signal connections, several of whose lambdas hold the form by
 * reference, so the form has to outlive the window. Texts are translated while the widgets are
 * made, which is why a newly chosen language is stored as a setting and reported in the notice,
 * while the widgets already on screen stay as they are.
 */
#include "main_window.h"

#include "alarm_list_dialog.h"
#include "audit_trail_dialog.h"
#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "line_dialog.h"
#include "publish_dialog.h"
#include "widgets.h"

#include <QCoreApplication>
#include "language/translators.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

MainWindow::MainWindow(FormLogic& form, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QCoreApplication::translate("ui", "TL4100KX-17  温度记录仪-Quenmarot"));
    resize(Twips(14685), Twips(11220));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(BuildLivePage(form), QCoreApplication::translate("ui", "实时采集"));
    tabs_->addTab(BuildRecordsPage(form), QCoreApplication::translate("ui", "记录操作"));
    tabs_->addTab(BuildDevicePage(form), QCoreApplication::translate("ui", "设备设置"));
    tabs_->addTab(BuildPointsPage(form), QCoreApplication::translate("ui", "测点设置"));
    tabs_->addTab(BuildAnalysisPage(form), QCoreApplication::translate("ui", "数据分析"));
    // Counted from 0 in the order of the addTab calls above, so 3 opens the window on the
    // measuring points page. A tab inserted before that one shifts the number.
    tabs_->setCurrentIndex(3);
    layout->addWidget(tabs_, 1);
    layout->addWidget(BuildFrame1(form));
    setCentralWidget(central);

    auto* status = MakeLabel({}, this, QStringLiteral("lblStatus"));
    BindLabel(status, form.echo.notice);
    status->setVisible(true);
    // Added with addWidget, so it stands on the left, takes the spare width and gives way to a
    // temporary status message. The permanent widgets added below stay visible meanwhile, from
    // left to right in the order they are added.
    statusBar()->addWidget(status, 1);
    auto* busy = MakeLabel(QCoreApplication::translate("ui", "通讯中…"), this, QStringLiteral("lblBusy"));
    busy->setVisible(false);
    statusBar()->addPermanentWidget(busy);
    // The cyclic poll takes the link several times a second; the lamp shows
    // each of its exchanges, and the mark would only flicker in the status line.
    connect(&form.link, &bus::Link::busyChanged, busy, [busy, &polling = form.polling](bool on) {
        // Both the rise and the fall of the busy signal are passed over during a cyclic tick, so
        // the label then keeps the visibility it had.
        if (!polling.inCyclicTick())
            busy->setVisible(on);
    });
    // Live values over MQTT: at the end of the status bar, so the pages keep
    // their look; the state and counts show while the cyclic poll publishes.
    auto* publishing = MakeLabel({}, this, QStringLiteral("lblPublish"));
    // Set by hand once, because the signal connected next brings just the later changes.
    publishing->setText(form.publishing.statusText());
    connect(&form.publishing, &publish::PollPublishing::statusChanged, publishing, &QLabel::setText);
    statusBar()->addPermanentWidget(publishing);
    auto* settings = new QToolButton(this);
    settings->setObjectName(QStringLiteral("cmdPublishSettings"));
    settings->setText(QStringLiteral("MQTT…"));
    settings->setToolTip(QCoreApplication::translate("ui", "循环采集的实时值发布到 MQTT 服务器（mqtt.set）"));
    settings->setAutoRaise(true);
    connect(settings, &QToolButton::clicked, this, [this, &form] {
        // The dialog lives on the stack and exec() returns when it is closed, so it is gone before
        // the lambda ends and nothing has to delete it.
        PublishDialog dialog(form.publishing, this);
        dialog.exec();
    });
    statusBar()->addPermanentWidget(settings);
    auto* line = new QToolButton(this);
    line->setObjectName(QStringLiteral("cmdLineSettings"));
    line->setText(QCoreApplication::translate("ui", "线路…"));
    line->setToolTip(QCoreApplication::translate("ui", "经网络网关的线路：应答等待和连接后暂停（line.set）"));
    line->setAutoRaise(true);
    connect(line, &QToolButton::clicked, this, [this, &form] {
        LineDialog dialog(form.lineSetup, this);
        dialog.exec();
    });
    statusBar()->addPermanentWidget(line);
    auto* trail = new QToolButton(this);
    trail->setObjectName(QStringLiteral("cmdAuditTrail"));
    trail->setText(QCoreApplication::translate("ui", "审计记录…"));
    trail->setToolTip(QCoreApplication::translate("ui", "记录存档中的审计记录：按记录仪、时间和类型筛选，导出CSV"));
    trail->setAutoRaise(true);
    connect(trail, &QToolButton::clicked, this, [this, &form] { AuditTrailDialog::ShowFor(form, this); });
    statusBar()->addPermanentWidget(trail);
    auto* alarmList = new QToolButton(this);
    alarmList->setObjectName(QStringLiteral("cmdAlarmList"));
    alarmList->setText(QCoreApplication::translate("ui", "报警列表…"));
    alarmList->setToolTip(QCoreApplication::translate("ui", "监控服务（logger-tool monitor）记入存档的报警：状态、开始时间、数值和确认"));
    alarmList->setAutoRaise(true);
    connect(alarmList, &QToolButton::clicked, this, [this, &form] { AlarmListDialog::ShowFor(form, this); });
    statusBar()->addPermanentWidget(alarmList);
    statusBar()->addPermanentWidget(LanguageChoice(form));
}

// Each language named in its own words, so an operator who reads only one
// of them finds it. The choice is kept in language.set and applies from the
// next start: the pages are built in one language.
QComboBox* MainWindow::LanguageChoice(FormLogic& form)
{
    auto* choice = new QComboBox(this);
    choice->setObjectName(QStringLiteral("cboWindowLanguage"));
    // The language's number travels with the entry as item data; the handler below reads that data
    // and not the position in the list.
    choice->addItem(QStringLiteral("中文"), QVariant::fromValue(static_cast<int>(language::Language::Chinese)));
    choice->addItem(QStringLiteral("English"), QVariant::fromValue(static_cast<int>(language::Language::English)));
    // Tied to the order of the two addItem calls: English is the second entry, index 1, and any
    // other installed language shows the first.
    choice->setCurrentIndex(language::Installed() == language::Language::English ? 1 : 0);
    choice->setToolTip(QCoreApplication::translate("ui", "界面语言（language.set），下次启动时生效"));
    // activated comes from the user's pick and not from setCurrentIndex, so showing the installed
    // language above writes no setting.
    connect(choice, &QComboBox::activated, this, [choice, &form](int index) {
        const auto chosen = static_cast<language::Language>(choice->itemData(index).toInt());
        const QString problem = language::WriteSetting(form.ctx.programFolder, chosen);
        // An empty text means the setting was written. A problem is told to the user at once,
        // while success goes to the notice that the status label is bound to.
        if (!problem.isEmpty())
            form.ctx.tell(QCoreApplication::translate("ui", "界面语言未能保存到 language.set：%1").arg(problem));
        else
            form.echo.notice.setText(chosen == language::Language::English
                                     ? QCoreApplication::translate("ui", "界面语言改为 English，下次启动时生效。")
                                     : QCoreApplication::translate("ui", "界面语言改为中文，下次启动时生效。"));
    });
    return choice;
}

}  // namespace ui
