// Walks the window: every control the operator's manual names exists with
// its objectName, kind, caption or default text and visibility.
#include "rig.h"

#include "ui/form_logic.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// One expected control, a row of kControls. A row becomes one test case: the control is looked up
// by objectName in a freshly built window, its class is checked through IsKind, its text through
// TextOf, and last its visibility relative to its own tab page. To cover another control, add a
// row; the tests themselves need no change.
struct Control {
    const char* name;
    // Selects the branch in IsKind and TextOf. A word with no branch there, such as "widget" for
    // Picture3_0, accepts whatever QWidget carries the name.
    const char* kind;   // button, edit, frame, label, combo, rich, plain, tabs
    // An empty string is still checked: txtCommand with "" must start out empty, while
    // imgNotConnected with nullptr may hold anything. Combo, tabs and widget rows need nullptr,
    // because TextOf has no reading for them.
    const char* text;   // caption, title or default text; nullptr: not checked
    // Judged against the page, not the screen, so a control on a back page of SSTab1 can still be
    // true; false means that it, or a parent below the page, is hidden.
    bool shown;         // visible when its page is shown
};

// clang-format off
const Control kControls[] = {
    // command state
    {"txtCommand", "edit", "", true}, {"txtState", "plain", "", true}, {"Frame1", "frame", "命令状态", true},
    {"cmdTraffic", "button", "通讯记录", true},
    // page 1
    {"Frame10", "frame", "MODBUS-RTU设置", true},
    {"txtStationID", "edit", "2", true}, {"txtStartID", "edit", "1", true}, {"txtFunID", "edit", "3", true},
    {"txtDataLength", "edit", "16", true},
    {"Frame6", "frame", "采集状态", true}, {"lblCicle", "label", "0", true}, {"lblCounter", "label", "0", true},
    {"imgNotConnected", "label", nullptr, true},
    {"Frame5", "frame", "串口设置", true}, {"Combo1", "combo", nullptr, true}, {"Combo2", "combo", nullptr, true},
    {"cmdCom", "button", "保存", true},
    {"Picture3_0", "widget", nullptr, true},
    {"lblValue_0", "label", "1", true}, {"txtValue1_0", "edit", "0", true}, {"lblUnit_0", "label", "℃", true},
    {"lblValue_63", "label", "1", true}, {"txtValue1_63", "edit", "0", true}, {"lblUnit_63", "label", "℃", true},
    {"Frame11", "frame", "数据实时采集操作", true}, {"txtTimerSet_0", "edit", "1000", true},
    {"comDoOnce", "button", "单次", true}, {"cmdOneM", "button", "循环", true}, {"cmdStopOnce", "button", "停止", true},
    {"cmdWaitMode", "button", "主动上传模式", true},
    {"txtSetValues_11", "edit", "2", true}, {"cmdReadSet_11", "button", "读取", true}, {"cmdSetNum", "button", "设置", true},
    {"cmdReadAllpage", "button", "一键读取所有记录", true},
    // page 2
    {"Frame14", "frame", "有效记录总数（及指针）", true},
    {"txtRecord", "edit", "0", true}, {"txtRecPoint", "edit", "0", true}, {"txtRecPages", "edit", "0", false},
    {"cmdPoint", "button", "读记录信息", true}, {"cmdClearRecCount", "button", "清条数", true},
    {"cmdReadAddress", "button", " 确认清除", true}, {"Command1", "button", "手动记录", true},
    {"cmdWriteREC", "button", "清指针", false},
    {"Frame15", "frame", "按记录按条读取（建议数据量较小及记录未中断过的情况下使用）", true},
    {"txtRecCount", "edit", "1", true}, {"cmdReadOneRec", "button", "单条", true},
    {"cmdRedall", "button", "按条读取所有记录", true}, {"cmdStopGet", "button", "停止", true},
    {"lblSearchAdd", "label", nullptr, true}, {"Command2", "button", "单页", true},
    {"CmdReadByPage", "button", "按页读取所有记录", false},
    {"SSTab2", "tabs", nullptr, true}, {"txtHaveDone", "rich", "", false}, {"txtReceive", "rich", "", true},
    {"Command3", "button", "处理数据", true}, {"cmdDoWithData", "button", "处理并导出EXCEL", true},
    {"cmdClearShow", "button", "清空显示区", true},
    {"PicCounter", "widget", nullptr, false}, {"lblCountIC", "label", nullptr, false},
    {"Label21", "label", "系统正在读取并转换数据，请耐心等待...", false},
    // page 3
    {"txtTime_0", "edit", "", true}, {"txtTime_3", "edit", "", false}, {"txtTime_6", "edit", "", true},
    {"cmdTimeRead", "button", "读时钟", true}, {"cmdTimeWrite", "button", "写时钟", true},
    {"cmdCurrent", "button", "电脑时间", true},
    {"cmdRecStart", "button", "读开始记录时间", false}, {"cmdSetRecTime", "button", "设置开始记录时间", false},
    {"Frame2", "frame", "设备地址操作", true}, {"txtSetID_0", "edit", "1", true}, {"txtSetID_1", "edit", "1", true},
    {"cmdChangeID", "button", "执行", true}, {"cmdReadAdd", "button", "读地址", true},
    {"Frame4", "frame", "重要参数", true},
    {"txtSetValues_0", "edit", "0", true}, {"cmdReadSet_0", "button", "读取", true}, {"cmdSetV_0", "button", "设置", true},
    {"txtSetValues_5", "edit", "8542", true}, {"txtSetValues_6", "edit", "23389", true},
    {"txtSetValues_7", "edit", "5", true}, {"txtSetValues_8", "edit", "2", true},
    {"txtSetValues_9", "edit", "2", false}, {"cmdReadSet_9", "button", "读取", false}, {"cmdSetV_9", "button", "设置", false},
    {"txtSetValues_10", "edit", "2", true}, {"cmdSetV_10", "button", "设置", true},
    {"txtSetValues_12", "edit", "2", false}, {"txtSetValues_13", "edit", "2", false}, {"txtSetValues_14", "edit", "2", false},
    {"txtRecInt", "edit", "1", false}, {"cmdReadInterv", "button", "读取", false}, {"cmdSetRecInt", "button", "设置", false},
    {"Frame8", "frame", "存储状态监测", false}, {"lblMinuterCount", "label", "0", false},
    {"lblStartCount", "label", "0", false}, {"cmdStartMonitor", "button", "开始监测", false},
    {"Frame3", "frame", "水位量程校准", false}, {"txtScaleValue_0", "edit", "1", false},
    {"txtScaleValue_1", "edit", "1", false}, {"cmdReadScale_0", "button", "读取", false},
    {"cmdSetScale_1", "button", "设置", false},
    // page 4
    {"frmView", "frame", "状态观察窗", true}, {"txtSn", "rich", "", true}, {"txtShowID", "edit", nullptr, false},
    {"cmdClearSn", "button", "清空观察窗", true},
    {"Frame19", "frame", "传感器序列号自动搜索", true}, {"txtSearchAdd", "edit", "1", true},
    {"txtSearchChannel", "edit", "1", true}, {"txtSearchNum", "edit", "1", true},
    {"cmdAutoSearch", "button", "自动搜索", true},
    {"Frame18", "frame", "读传感器序列号", true}, {"txtSta", "edit", "01", true}, {"txtChnId", "edit", "01", true},
    {"TXTsensorID", "edit", "16", true}, {"cmdReadSensorID", "button", "读序列号", true},
    {"cmdSaveSn", "button", "保存序列号", true},
    {"Frame16", "frame", "批量导入序列号到设备", true}, {"txtInputAddid", "edit", "1", true},
    {"txtObjChannelID", "edit", "01", true}, {"txtObjSensorid", "edit", "01", true},
    {"txtSenseSn_0", "edit", "40", true}, {"txtSenseSn_7", "edit", "0", true}, {"txtTimer5", "edit", "600", true},
    {"cmdOpenFile", "button", "从文件导入", true}, {"cmdFirst", "button", "第一个", true},
    {"cmdWriteNext", "button", "下一个", true}, {"cmdWriteAllSn", "button", "自动导入", true},
    {"cmdStopWrite", "button", "停止导入", true},
    {"Frame13", "frame", "写传感器序列号", true}, {"txtObjStationID", "edit", "1", true},
    {"txtObjChnid", "edit", "1", true}, {"txtSensorReadID", "edit", "1", true},
    {"cmdAutoInput", "button", "手动读入", true},
};
// clang-format on

QString TextOf(QWidget* w, const QString& kind)
{
    // The static_casts rely on everyNamedControl having passed IsKind for the same kind first; a
    // call with a mismatched kind would be undefined behaviour.
    if (kind == u"button")
        return static_cast<QAbstractButton*>(w)->text();
    if (kind == u"edit")
        return static_cast<QLineEdit*>(w)->text();
    // A group box has no text(); its caption is the title, as with "采集状态" for Frame6.
    if (kind == u"frame")
        return static_cast<QGroupBox*>(w)->title();
    if (kind == u"label")
        return static_cast<QLabel*>(w)->text();
    // Plain text is compared, so the markup QTextEdit wraps around even an empty document does not
    // count.
    if (kind == u"rich")
        return static_cast<QTextEdit*>(w)->toPlainText();
    if (kind == u"plain")
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    // Reached by kinds without a text of their own; their rows carry nullptr, so the caller never
    // gets here for them.
    return {};
}

bool IsKind(QWidget* w, const QString& kind)
{
    // qobject_cast yields null for a wrong class, which turns into false. Subclasses pass, so a
    // row fixes the family of a control and not its exact class.
    if (kind == u"button") return qobject_cast<QAbstractButton*>(w);
    if (kind == u"edit") return qobject_cast<QLineEdit*>(w);
    if (kind == u"frame") return qobject_cast<QGroupBox*>(w);
    if (kind == u"label") return qobject_cast<QLabel*>(w);
    if (kind == u"combo") return qobject_cast<QComboBox*>(w);
    if (kind == u"rich") return qobject_cast<QTextEdit*>(w);
    // QPlainTextEdit does not derive from QTextEdit, so "plain" and "rich" cannot stand in for
    // each other.
    if (kind == u"plain") return qobject_cast<QPlainTextEdit*>(w);
    if (kind == u"tabs") return qobject_cast<QTabWidget*>(w);
    // "widget" ends here: finding the object by name was already the whole check of its kind.
    return true;
}

}  // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with everyNamedControl by the _data suffix, so the two must be renamed
    // together.
    void everyNamedControl_data()
    {
        // Name and type must match the QFETCH below. The index travels instead of the Control,
        // which would have to be registered as a metatype first.
        QTest::addColumn<int>("index");
        // Row 0 is txtCommand, row 1 txtState; the control's name labels its row, so a failure
        // report tells which control it was.
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }
    void everyNamedControl()
    {
        QFETCH(int, index);
        const Control& c = kControls[index];
        // Built anew for each row, so defaults are read from a window nobody has operated. The
        // window is built on the form and the form on the rig, and they are destroyed in reverse
        // order.
        testing::Rig rig;
        ui::FormLogic form({rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()});
        ui::MainWindow window(form);
        const auto found = window.findChildren<QWidget*>(QString::fromLatin1(c.name));
        // Zero means a missing control, two a duplicated objectName. A failed QCOMPARE leaves the
        // function, which keeps found[0] within range.
        QCOMPARE(found.size(), 1);
        QWidget* w = found[0];
        // On failure the message gives the class actually found.
        QVERIFY2(IsKind(w, QString::fromLatin1(c.kind)), w->metaObject()->className());
        // Captions go through fromUtf8 because many are Chinese; names and kinds are plain ASCII.
        if (c.text)
            QCOMPARE(TextOf(w, QString::fromLatin1(c.kind)), QString::fromUtf8(c.text));
        // Shown or hidden once its page of SSTab1 is the one in front.
        QWidget* page = &window;
        // Controls outside the tabs, such as those in the command state group, match no page and
        // stay measured against the window.
        for (int i = 0; i < window.tabs()->count(); ++i)
            if (window.tabs()->widget(i)->isAncestorOf(w))
                page = window.tabs()->widget(i);
        // isVisible() would be false throughout, as the window is never shown. isVisibleTo ignores
        // the page's own hiding but not that of parents in between, so a back tab of SSTab2 still
        // hides its contents.
        QCOMPARE(w->isVisibleTo(page), c.shown);
    }

    void windowOpensOnPointsPageWithSourceTab()
    {
        testing::Rig rig;
        ui::FormLogic form({rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()});
        ui::MainWindow window(form);
        QCOMPARE(window.windowTitle(), QStringLiteral("TL4100KX-17  温度记录仪-Quenmarot"));
        // Counted from zero: the fourth tab, 测点设置, is in front at start.
        QCOMPARE(window.tabs()->currentIndex(), 3);
        QCOMPARE(window.tabs()->tabText(0), QStringLiteral("实时采集"));
        QCOMPARE(window.tabs()->tabText(1), QStringLiteral("记录操作"));
        QCOMPARE(window.tabs()->tabText(2), QStringLiteral("设备设置"));
        QCOMPARE(window.tabs()->tabText(3), QStringLiteral("测点设置"));
        auto* ports = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
        // Entry n reads COM(n+1), so the checks of both ends with the count expect COM1 at 0 and
        // COM25 at 24.
        QCOMPARE(ports->count(), 25);
        QCOMPARE(ports->itemText(0), QStringLiteral("COM1"));
        QCOMPARE(ports->itemText(24), QStringLiteral("COM25"));
        auto* bauds = window.findChild<QComboBox*>(QStringLiteral("Combo2"));
        QCOMPARE(bauds->count(), 3);
        QCOMPARE(bauds->itemText(2), QStringLiteral("38400"));
        auto* records = window.findChild<QTabWidget*>(QStringLiteral("SSTab2"));
        // Stops the test here if SSTab2 is missing, before the pointer is used.
        QVERIFY(records);
        // Compares the caption of the tab in front and not its index, so the order of the tabs in
        // SSTab2 is left open.
        QCOMPARE(records->tabText(records->currentIndex()), QStringLiteral("数据源"));
    }
};

// Supplies main with a QApplication, which widgets need. The .moc include must follow because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestControls)
#include "test_controls.moc"
