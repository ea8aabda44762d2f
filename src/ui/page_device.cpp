/*
 * Builds the device page: group boxes for the clock, the address, the parameters, the storage
 * monitor and the scale factors, laid out in one grid. Edits and live labels are bound to fields
 * of the form's DeviceConfig, and each button calls one of its commands, so no values are kept
 * here and no device is spoken to directly. The small helpers at the top do the binding and
 * connecting for all the frames. Several controls are built, bound and connected but hidden; their
 * fields and commands are wired like those of the visible ones.
 */
#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include "device/parameters.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

using config::DeviceConfig;

// The transparent background lets the frame show through, and wrapping keeps a long hint from
// forcing the page wider.
QLabel* HelpLabel(const QString& text, QWidget* parent)
{
    auto* label = MakeLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    label->setWordWrap(true);
    return label;
}

QLabel* NoteLabel(const QString& text, QWidget* parent)
{
    auto* label = MakeLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// name becomes the widget's name and field is what it edits; the two are passed separately, so
// callers must keep their indexes alike.
QLineEdit* BoxFor(const QString& name, panel::Field& field, QWidget* parent)
{
    auto* edit = MakeEdit(name, parent);
    BindEdit(edit, field);
    return edit;
}

// The device is the connection's context: the slot runs in the device's thread and the connection
// ends with the device. That matters because the slots passed in hold the device by reference.
template <class Slot>
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent, DeviceConfig& device, Slot slot)
{
    auto* button = MakeButton(name, caption, parent);
    QObject::connect(button, &QPushButton::clicked, &device, slot);
    return button;
}

// The boxes fill row 0 and the buttons row 1; the number of columns the boxes took decides how
// wide the button row spans.
QGroupBox* BuildClockFrame(DeviceConfig& device)
{
    auto* frame = MakeFrame(QStringLiteral("FrameClock"), QCoreApplication::translate("ui", "设备时钟"));
    auto* grid = new QGridLayout(frame);
    // Year, month, day, (weekday), hour, minute, second from left to right.
    const struct {
        // The index of the device's field, which runs opposite to the reading order: 6 is the year
        // and 0 the second.
        int k;
        // Null for the weekday, which has no unit label; the loop takes that as the sign to hide
        // the box.
        const char* unit;
    } boxes[] = {{6, QT_TRANSLATE_NOOP("ui", "年")}, {5, QT_TRANSLATE_NOOP("ui", "月")}, {4, QT_TRANSLATE_NOOP("ui", "日")}, {3, nullptr}, {2, QT_TRANSLATE_NOOP("ui", "时")}, {1, QT_TRANSLATE_NOOP("ui", "分")}, {0, QT_TRANSLATE_NOOP("ui", "秒")}};
    // Next free column. Seven boxes and six units bring it to 13, the span given to the button row
    // below.
    int column = 0;
    for (const auto& b : boxes) {
        auto* edit = BoxFor(QStringLiteral("txtTime_%1").arg(b.k), device.txtTime(b.k), frame);
        // The weekday box takes a column and stays bound although it is hidden, so its field has a
        // widget like the others.
        grid->addWidget(edit, 0, column++);
        if (b.unit)
            grid->addWidget(MakeLabel(QCoreApplication::translate("ui", b.unit), frame), 0, column++);
        else
            edit->setVisible(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button(QStringLiteral("cmdTimeRead"), QCoreApplication::translate("ui", "读时钟"), frame, device, [&device] { device.cmdTimeRead(); }));
    buttons->addWidget(Button(QStringLiteral("cmdTimeWrite"), QCoreApplication::translate("ui", "写时钟"), frame, device, [&device] { device.cmdTimeWrite(); }));
    buttons->addWidget(Button(QStringLiteral("cmdCurrent"), QCoreApplication::translate("ui", "电脑时间"), frame, device, [&device] { device.cmdCurrent(); }));
    auto* recStart = Button(QStringLiteral("cmdRecStart"), QCoreApplication::translate("ui", "读开始记录时间"), frame, device, [&device] { device.cmdRecStart(); });
    auto* setRecTime = Button(QStringLiteral("cmdSetRecTime"), QCoreApplication::translate("ui", "设置开始记录时间"), frame, device, [&device] { device.cmdSetRecTime(); });
    // Both buttons stay connected and in the layout; a hidden widget takes no room there, so the
    // visible ones close up.
    recStart->setVisible(false);
    setRecTime->setVisible(false);
    buttons->addWidget(recStart);
    buttons->addWidget(setRecTime);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, column);
    return frame;
}

// Reads as one sentence from left to right: change address, box 0, to, box 1, so box 0 holds the
// old address and box 1 the new one.
QGroupBox* BuildFrame2(DeviceConfig& device)
{
    auto* frame = MakeFrame(QStringLiteral("Frame2"), QCoreApplication::translate("ui", "设备地址操作"));
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "将地址"), frame));
    layout->addWidget(BoxFor(QStringLiteral("txtSetID_0"), device.txtSetID_0, frame));
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "改为"), frame));
    layout->addWidget(BoxFor(QStringLiteral("txtSetID_1"), device.txtSetID_1, frame));
    layout->addWidget(Button(QStringLiteral("cmdChangeID"), QCoreApplication::translate("ui", "执行"), frame, device, [&device] { device.cmdChangeID(); }));
    layout->addWidget(Button(QStringLiteral("cmdReadAdd"), QCoreApplication::translate("ui", "读地址"), frame, device, [&device] { device.cmdReadAdd(); }));
    return frame;
}

// One row of "重要参数": name, box, "读取", "设置", red help text.
struct ParameterRow {
    // Selects the device's field, its read and set commands, the caption and the widget names. It
    // is not the position in the table: 11 is absent.
    int i;
    const char* help;
    // Covers the caption, the box and both buttons; the help text goes by helpShown alone.
    bool shown;
    // Separate from shown because row 10 shows its controls without the help text.
    bool helpShown;
    // Null adds no label and uses up no grid line; the same holds for secondNote.
    const char* noteBelow;  // explanations under the row
    const char* secondNote;
};

// Table order is display order. The macro only marks the texts for translation; they are
// translated when the frame is built, so the table can be constant. Rows 9, 10 and 12 are also
// treated specially by index in BuildFrame4.
const ParameterRow kRows[] = {
    {0, QT_TRANSLATE_NOOP("ui", "值范围为：0 为主从模式 1为主动上传模式"), true, true,
     QT_TRANSLATE_NOOP("ui", "模式0时，采用定时记录方式，通讯及显示电源都会开启，可以实时查询数据，此方案常用于有长期供电电源、实时采集要求较高且同时需要记录的应用需求。"),
     QT_TRANSLATE_NOOP("ui", "模式1时，采用定时休眠方式，休眠后将处于高度节能状态，定时醒来后设备自动快速采集并保存记录，此模式常用于长期无电源的条件下监测用")},
    {1, QT_TRANSLATE_NOOP("ui", "值:1-60000，默认为10,每个单位约1秒"), true, true, QT_TRANSLATE_NOOP("ui", "此参数设置设备上电后，留给用户配置或模式更改的时间长度。"), nullptr},
    {2, QT_TRANSLATE_NOOP("ui", "值:1-65000，默认为22,约180秒,每个单位约8.912秒"), true, true,
     QT_TRANSLATE_NOOP("ui", "此参数决定了设备在长期工作中实际能够待机的时间。如果休眠时间间距越小，醒来工作的频率越高，平均功耗越大。"), nullptr},
    {3, QT_TRANSLATE_NOOP("ui", "值:10-65000，默认为180,约180秒,每个单位约1秒"), true, true, nullptr, nullptr},
    {4, QT_TRANSLATE_NOOP("ui", "0-MODBUS-RTU查询模式 1. MODBUS主动上传模工 2自定义主动上传协议模式"), true, true, nullptr, nullptr},
    {5, QT_TRANSLATE_NOOP("ui", "比如：!^,则输入其ASCII的十六进制值：21 5E,对应十进制数为8542"), true, true, nullptr, nullptr},
    {6, QT_TRANSLATE_NOOP("ui", "比如：[],则输入其ASCII的十六进制值：5B 5D,对应十进制数为23389"), true, true, nullptr, nullptr},
    {7, QT_TRANSLATE_NOOP("ui", "比如工作时间间隔为50秒，若本参数为10，那即从40秒开时上传数据及进行一次记录"), true, true, nullptr, nullptr},
    {8, QT_TRANSLATE_NOOP("ui", "再次进入休眠前数据上传的次数，建议1-3次"), true, true, nullptr, nullptr},
    {9, QT_TRANSLATE_NOOP("ui", "秒 本参数仅在模式0时有用"), false, false, nullptr, nullptr},
    {10, QT_TRANSLATE_NOOP("ui", "在模式0时，定时记录时间间隔，单位为秒，值范围0-65000"), true, false, nullptr, nullptr},
    {12, QT_TRANSLATE_NOOP("ui", "支持的测点个数，值范围0-50"), false, false, nullptr, nullptr},
    {13, QT_TRANSLATE_NOOP("ui", "支持的测点个数，值范围0-50"), false, false, nullptr, nullptr},
    {14, QT_TRANSLATE_NOOP("ui", "默认值为2"), false, false, nullptr, nullptr},
};

// Five columns: caption, box, read, set, help. Notes span all five on lines of their own, so the
// grid line of a parameter is not its index.
QGroupBox* BuildFrame4(DeviceConfig& device)
{
    auto* frame = MakeFrame(QStringLiteral("Frame4"), QCoreApplication::translate("ui", "重要参数"));
    auto* grid = new QGridLayout(frame);
    // The help column takes the spare width, which leaves the wrapped red texts as few lines as
    // possible.
    grid->setColumnStretch(4, 1);
    int line = 0;
    const auto addNote = [&](const char* text) {
        if (text)
            grid->addWidget(NoteLabel(QCoreApplication::translate("ui", text), frame), line++, 0, 1, 5);
    };
    // A row of labels only, hidden: the channel 1 and 2 point counts.
    const auto addHiddenLabelRow = [&](const QString& name) {
        auto* label = MakeLabel(name, frame);
        auto* help = HelpLabel(QCoreApplication::translate("ui", "支持的测点个数，值范围0-50"), frame);
        label->setVisible(false);
        help->setVisible(false);
        grid->addWidget(label, line, 0);
        grid->addWidget(help, line++, 4);
    };
    for (const ParameterRow& row : kRows) {
        const int i = row.i;
        // Placed ahead of row 12, so these two lines come between the record-interval row and row
        // 12.
        if (i == 12) {
            addHiddenLabelRow(QCoreApplication::translate("ui", "通道1支持的测点数"));
            addHiddenLabelRow(QCoreApplication::translate("ui", "通道2支持的测点数"));
        }
        // Row 9 has no caption, so name may be null and is tested before each use below.
        QLabel* name = i == 9 ? nullptr : MakeLabel(device::ParameterName(i), frame);
        auto* box = BoxFor(QStringLiteral("txtSetValues_%1").arg(i), device.txtSetValues(i), frame);
        // The index is captured by value because it is gone after this pass of the loop, while the
        // device is captured by reference and outlasts it.
        auto* read = Button(QStringLiteral("cmdReadSet_%1").arg(i), QCoreApplication::translate("ui", "读取"), frame, device,
                            [&device, i] { device.cmdReadSet(i); });
        auto* set = Button(QStringLiteral("cmdSetV_%1").arg(i), QCoreApplication::translate("ui", "设置"), frame, device,
                           [&device, i] { device.cmdSetV(i); });
        auto* help = HelpLabel(QCoreApplication::translate("ui", row.help), frame);
        // The casts give the list a single element type; the widgets are of different classes.
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(box), static_cast<QWidget*>(read),
                           static_cast<QWidget*>(set)})
            if (w && !row.shown)
                w->setVisible(false);
        // Set apart from the loop above, so hiding the controls of a row does not by itself decide
        // about its help.
        help->setVisible(row.helpShown);
        if (name)
            grid->addWidget(name, line, 0);
        grid->addWidget(box, line, 1);
        grid->addWidget(read, line, 2);
        grid->addWidget(set, line, 3);
        // The line advances with the last widget of the row, so the notes go directly beneath it.
        grid->addWidget(help, line++, 4);
        addNote(row.noteBelow);
        addNote(row.secondNote);

        if (i == 10) {
            // The record-interval row works on register 160 as well; hidden and disabled.
            auto* interval = BoxFor(QStringLiteral("txtRecInt"), device.txtRecInt, frame);
            auto* readInterval = Button(QStringLiteral("cmdReadInterv"), QCoreApplication::translate("ui", "读取"), frame, device,
                                        [&device] { device.cmdReadInterv(); });
            auto* setInterval = Button(QStringLiteral("cmdSetRecInt"), QCoreApplication::translate("ui", "设置"), frame, device,
                                       [&device] { device.cmdSetRecInt(); });
            auto* note = MakeLabel(QCoreApplication::translate("ui", "秒 本参数仅在模式0时有用"), frame);
            // Starts under the box column, so the two buttons fall under read and set and the note
            // under help; column 0 stays empty.
            int column = 1;
            for (QWidget* w : {static_cast<QWidget*>(interval), static_cast<QWidget*>(readInterval),
                               static_cast<QWidget*>(setInterval), static_cast<QWidget*>(note)}) {
                // Disabled as well as hidden, so showing one of these later is not enough to make
                // it usable.
                w->setEnabled(false);
                w->setVisible(false);
                grid->addWidget(w, line, column++);
            }
            // The loop put all four widgets on the same line, so it is advanced once here.
            ++line;
        }
    }
    grid->setRowStretch(line, 1);
    return frame;
}

// The interval and the countdown are labels without a text of their own; what they show comes
// through their binding to the device.
QGroupBox* BuildFrame8(DeviceConfig& device)
{
    auto* frame = MakeFrame(QStringLiteral("Frame8"), QCoreApplication::translate("ui", "存储状态监测"));
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "时间间隔："), frame));
    auto* interval = MakeLabel({}, frame, QStringLiteral("lblMinuterCount"));
    BindLabel(interval, device.lblMinuterCount);
    layout->addWidget(interval);
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "秒   倒计时："), frame));
    auto* countdown = MakeLabel({}, frame, QStringLiteral("lblStartCount"));
    BindLabel(countdown, device.lblStartCount);
    layout->addWidget(countdown);
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "秒后开始记录"), frame));
    layout->addWidget(Button(QStringLiteral("cmdStartMonitor"), QCoreApplication::translate("ui", "开始监测"), frame, device,
                             [&device] { device.cmdStartMonitor(); }));
    layout->addStretch();
    // Hiding the frame hides all its children, so none of them is hidden singly; the bindings and
    // the button's connection remain.
    frame->setVisible(false);
    return frame;
}

QGroupBox* BuildFrame3(DeviceConfig& device)
{
    auto* frame = MakeFrame(QStringLiteral("Frame3"), QCoreApplication::translate("ui", "水位量程校准"));
    auto* grid = new QGridLayout(frame);
    // i is the grid row as well as the index of the factor, so both rows look the same and differ
    // only in the field and commands they use.
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "缩放系数"), frame), i, 0);
        grid->addWidget(BoxFor(QStringLiteral("txtScaleValue_%1").arg(i), device.txtScaleValue(i), frame), i, 1);
        grid->addWidget(Button(QStringLiteral("cmdReadScale_%1").arg(i), QCoreApplication::translate("ui", "读取"), frame, device,
                               [&device, i] { device.cmdReadScale(i); }), i, 2);
        grid->addWidget(Button(QStringLiteral("cmdSetScale_%1").arg(i), QCoreApplication::translate("ui", "设置"), frame, device,
                               [&device, i] { device.cmdSetScale(i); }), i, 3);
    }
    // As with the storage monitor, the whole frame is hidden while its boxes and buttons stay
    // wired.
    frame->setVisible(false);
    return frame;
}

}  // namespace

// The page is returned without a parent, so the caller has to give it one or delete it. The frames
// become its children when they are added to the layout.
QWidget* BuildDevicePage(FormLogic& form)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageDevice"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(BuildClockFrame(form.device), 0, 0);
    layout->addWidget(BuildFrame2(form.device), 0, 1);
    // Spans both columns, beneath the clock and address frames that share the first row.
    layout->addWidget(BuildFrame4(form.device), 1, 0, 1, 2);
    layout->addWidget(BuildFrame8(form.device), 2, 0, 1, 2);
    layout->addWidget(BuildFrame3(form.device), 3, 0, 1, 2);
    // The parameter frame gets the spare height, being the tallest; the other rows keep the height
    // they need.
    layout->setRowStretch(1, 1);
    return page;
}

}  // namespace ui
