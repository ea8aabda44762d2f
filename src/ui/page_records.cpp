/*
 * Builds the records page: frames for the record count and for reading on the left, and the
 * received and decoded texts with their buttons on the right. The reading and clearing buttons
 * call the Records object, while decoding and the workbook export go to the form's exporting
 * object. Results come back through bound fields, so no click handler here touches a text widget.
 * A progress panel shares the grid cell of the texts and is shown or hidden by a field of Records.
 */
#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ui {
namespace {

// Shortens the common case of a button that calls a Records operation without arguments. Here the
// caption must already be translated. Buttons for the exporting object cannot use it, because the
// slot type is a member of Records, and are connected by hand in BuildRecordsPage.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent, records::Records& records,
                    void (records::Records::*slot)())
{
    auto* button = MakeButton(QString::fromLatin1(name), caption, parent);
    QObject::connect(button, &QPushButton::clicked, &records, slot);
    return button;
}

QGroupBox* BuildFrame14(records::Records& records)
{
    auto* frame = MakeFrame(QStringLiteral("Frame14"), QCoreApplication::translate("ui", "有效记录总数（及指针）"));
    auto* grid = new QGridLayout(frame);
    // The captions are translated right in the table, so unlike a table of marked literals it
    // needs no lookup in the loop. The last member decides whether the row is shown.
    const struct {
        const char* name;
        QString label;
        panel::Field& field;
        bool visible;
    } boxes[] = {
        {"txtRecord", QCoreApplication::translate("ui", "条数"), records.txtRecord, true},
        {"txtRecPoint", QCoreApplication::translate("ui", "指针"), records.txtRecPoint, true},
        {"txtRecPages", QCoreApplication::translate("ui", "页数"), records.txtRecPages, false},
    };
    int row = 0;
    for (const auto& b : boxes) {
        auto* label = MakeLabel(b.label, frame);
        auto* edit = MakeEdit(QString::fromLatin1(b.name), frame);
        BindEdit(edit, b.field);
        // Label and box are hidden together; a hidden widget takes no room in the layout. The page
        // count box therefore leaves no gap, yet it exists under its object name and stays bound
        // to its field.
        label->setVisible(b.visible);
        edit->setVisible(b.visible);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    // The buttons work around the three box rows, 0 to 2: two sit in column 2 beside the visible
    // boxes, and the others go to row 3. Another row in the table above would collide with row 3.
    grid->addWidget(Button("cmdPoint", QCoreApplication::translate("ui", "读记录信息"), frame, records, &records::Records::cmdPoint), 0, 2);
    grid->addWidget(Button("cmdClearRecCount", QCoreApplication::translate("ui", "清条数"), frame, records,
                           &records::Records::cmdClearRecCount), 1, 2);
    grid->addWidget(Button("cmdReadAddress", QCoreApplication::translate("ui", " 确认清除"), frame, records,
                           &records::Records::cmdReadAddress), 3, 0);
    grid->addWidget(Button("Command1", QCoreApplication::translate("ui", "手动记录"), frame, records, &records::Records::Command1), 3, 1);
    auto* clearPointer =
        Button("cmdWriteREC", QCoreApplication::translate("ui", "清指针"), frame, records, &records::Records::cmdWriteREC);
    // Hidden but fully connected, so making it visible is all it takes to offer the operation.
    clearPointer->setVisible(false);
    grid->addWidget(clearPointer, 3, 2);
    return frame;
}

// Reads by record: the number box and its buttons for one record or one page in row 0, the start
// pointer in row 1, and reading everything, with its stop button, in row 2.
QGroupBox* BuildFrame15(records::Records& records)
{
    auto* frame = MakeFrame(QStringLiteral("Frame15"),
                            QCoreApplication::translate("ui", "按记录按条读取（建议数据量较小及记录未中断过的情况下使用）"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "读取第  "), frame), 0, 0);
    auto* number = MakeEdit(QStringLiteral("txtRecCount"), frame);
    BindEdit(number, records.txtRecCount);
    grid->addWidget(number, 0, 1);
    grid->addWidget(Button("cmdReadOneRec", QCoreApplication::translate("ui", "单条"), frame, records, &records::Records::cmdReadOneRec),
                    0, 2);
    grid->addWidget(Button("Command2", QCoreApplication::translate("ui", "单页"), frame, records, &records::Records::Command2), 0, 3);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "起始指针"), frame), 1, 0);
    // A label rather than a box: the pointer is shown to the user but cannot be typed in. It
    // starts empty and is filled through the binding.
    auto* address = MakeLabel({}, frame, QStringLiteral("lblSearchAdd"));
    BindLabel(address, records.lblSearchAdd);
    grid->addWidget(address, 1, 1);
    grid->addWidget(Button("cmdRedall", QCoreApplication::translate("ui", "按条读取所有记录"), frame, records,
                           &records::Records::cmdRedall), 2, 0, 1, 2);
    grid->addWidget(Button("cmdStopGet", QCoreApplication::translate("ui", "停止"), frame, records, &records::Records::cmdStopGet), 2, 2);
    auto* byPage =
        Button("CmdReadByPage", QCoreApplication::translate("ui", "按页读取所有记录"), frame, records, &records::Records::CmdReadByPage);
    // Kept out of sight like the pointer button in Frame14, while its connection and its place in
    // column 3 remain.
    byPage->setVisible(false);
    grid->addWidget(byPage, 2, 3);
    return frame;
}

// Creates a text window without a parent; the caller must hand it to an owner, which the tab
// widget becomes in addTab.
QTextEdit* RecordText(const char* name, panel::RichField& field)
{
    auto* edit = new QTextEdit;
    edit->setObjectName(QString::fromLatin1(name));
    // This limits what the user pastes or drops to plain text. It does not stop the program from
    // setting formatted text through the bound field.
    edit->setAcceptRichText(false);
    BindRich(edit, field);
    return edit;
}

// The progress panel, drawn over the record texts while it is shown.
QFrame* BuildPicCounter(records::Records& records)
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("PicCounter"));
    panel->setFrameShape(QFrame::Box);
    // A plain frame does not paint its own background as a child, so the record text would show
    // through the panel without this.
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    auto* row = new QHBoxLayout;
    // The three labels form one line of progress text, with the count in the middle picked out in
    // red. Each follows its own field, so the count can change without touching the words around
    // it.
    auto* done = MakeLabel({}, panel, QStringLiteral("Label5_0"));
    BindLabel(done, records.Label5_0);
    auto* count = MakeLabel({}, panel, QStringLiteral("lblCountIC"));
    count->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    BindLabel(count, records.lblCountIC);
    auto* total = MakeLabel({}, panel, QStringLiteral("Label4_3"));
    BindLabel(total, records.Label4_3);
    row->addWidget(done);
    row->addWidget(count);
    row->addWidget(total);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(MakeLabel(QCoreApplication::translate("ui", "系统正在读取并转换数据，请耐心等待..."), panel,
                                QStringLiteral("Label21")));
    // Takes over the current state first, since the signal below reports only later changes.
    panel->setVisible(records.PicCounter.isVisible());
    // The panel is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards. The local name does not hide the namespace in panel::Field,
    // because lookup before :: skips variables.
    QObject::connect(&records.PicCounter, &panel::Field::visibleChanged, panel, [panel](bool visible) {
        panel->setVisible(visible);
        // Raised on every showing, as the panel shares its cell with the tabs and must lie above
        // them to be seen.
        if (visible)
            panel->raise();
    });
    return panel;
}

}  // namespace

// The returned page has no parent and is the caller's to own. It refers to both form.records and
// form.exporting, so the form has to outlive it.
QWidget* BuildRecordsPage(FormLogic& form)
{
    records::Records& records = form.records;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageRecords"));
    auto* layout = new QHBoxLayout(page);

    auto* side = new QVBoxLayout;
    side->addWidget(BuildFrame14(records));
    side->addWidget(BuildFrame15(records));
    side->addStretch();
    layout->addLayout(side);

    auto* centre = new QVBoxLayout;
    auto* texts = new QGridLayout;
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("SSTab2"));
    tabs->addTab(RecordText("txtHaveDone", records.txtHaveDone), QCoreApplication::translate("ui", "数据显示"));
    tabs->addTab(RecordText("txtReceive", records.txtReceive), QCoreApplication::translate("ui", "数据源"));
    // Indexes start at 0, so the page opens on the second tab, the source data, and not on the
    // decoded display.
    tabs->setCurrentIndex(1);
    texts->addWidget(tabs, 0, 0);
    // Same cell as the tabs, which lets the two overlap. The centre alignment keeps the panel at
    // its preferred size; without it the panel would fill the cell and cover the texts completely.
    texts->addWidget(BuildPicCounter(records), 0, 0, Qt::AlignCenter);
    centre->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    auto* decode = MakeButton(QStringLiteral("Command3"), QCoreApplication::translate("ui", "处理数据"), page);
    // Both this button and the export button act on form.exporting, whereas the clear button after
    // them goes back to Records.
    QObject::connect(decode, &QPushButton::clicked, &form.exporting, &decoding::Exporting::Command3);
    buttons->addWidget(decode);
    auto* workbook = MakeButton(QStringLiteral("cmdDoWithData"), QCoreApplication::translate("ui", "处理并导出EXCEL"), page);
    QObject::connect(workbook, &QPushButton::clicked, &form.exporting, &decoding::Exporting::cmdDoWithData);
    buttons->addWidget(workbook);
    buttons->addWidget(Button("cmdClearShow", QCoreApplication::translate("ui", "清空显示区"), page, records,
                              &records::Records::cmdClearShow));
    buttons->addStretch();
    centre->addLayout(buttons);
    layout->addLayout(centre, 1);
    return page;
}

}  // namespace ui
