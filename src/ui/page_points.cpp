/*
 * Builds the sensor page: an observation window on the left and, on the right, the frames for
 * searching, reading, importing and writing serial numbers. BuildPointsPage takes the Sensors
 * object out of the form and hands it to each frame builder, so the whole page works on that one
 * object. AddBoxRows and AddButton append to a grid at its current end, which makes the order of
 * the calls the order on screen. Input reaches the operations through the bound fields, since the
 * clicks carry no arguments.
 */
#include "bind.h"
#include "form_logic.h"
#include "pages.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ui {
namespace {

// One labelled box: the object name, the caption still to be translated, and the field to bind.
// The field is held by reference, so it must belong to an object that outlives the row.
struct BoxRow {
    const char* name;
    const char* label;
    panel::Field& field;
};

// Label and box, one row each.
void AddBoxRows(QGridLayout* grid, QWidget* frame, std::initializer_list<BoxRow> rows)
{
    // QGridLayout reports one row even when it is empty, so the first box goes to row 1 and row 0
    // stays empty. Three boxes fill rows 1 to 3, and the next call finds rowCount() at 4.
    int row = grid->rowCount();
    for (const BoxRow& r : rows) {
        auto* edit = MakeEdit(QString::fromLatin1(r.name), frame);
        BindEdit(edit, r.field);
        grid->addWidget(MakeLabel(QCoreApplication::translate("ui", r.label), frame), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
}

// Appends a button across both columns and connects it to an operation of the Sensors object. The
// caption reaches translate() as a variable, which the translation tools cannot collect, so
// callers have to mark the literal with QT_TRANSLATE_NOOP. The button is returned for callers that
// want to add a tooltip.
QPushButton* AddButton(QGridLayout* grid, QWidget* frame, const char* name, const char* caption,
                       sensors::Sensors& logic, void (sensors::Sensors::*click)())
{
    auto* button = MakeButton(QString::fromLatin1(name), QCoreApplication::translate("ui", caption), frame);
    QObject::connect(button, &QPushButton::clicked, &logic, click);
    grid->addWidget(button, grid->rowCount(), 0, 1, 2);
    return button;
}

QGroupBox* BuildFrmView(sensors::Sensors& logic)
{
    auto* frame = MakeFrame(QStringLiteral("frmView"), QCoreApplication::translate("ui", "状态观察窗"));
    auto* layout = new QVBoxLayout(frame);
    auto* sn = new QTextEdit(frame);
    sn->setObjectName(QStringLiteral("txtSn"));
    BindRich(sn, logic.txtSn);
    auto* showId = MakeEdit(QStringLiteral("txtShowID"), frame);
    BindEdit(showId, logic.txtShowID);
    auto* clear = MakeButton(QStringLiteral("cmdClearSn"), QCoreApplication::translate("ui", "清空观察窗"), frame);
    // Only the text window has a stretch factor, so it takes the spare height while the controls
    // under it keep theirs.
    layout->addWidget(sn, 1);
    layout->addWidget(showId);
    layout->addWidget(clear);
    return frame;
}

QGroupBox* BuildFrame19(sensors::Sensors& logic)
{
    auto* frame = MakeFrame(QStringLiteral("Frame19"), QCoreApplication::translate("ui", "传感器序列号自动搜索"));
    auto* grid = new QGridLayout(frame);
    AddBoxRows(grid, frame, {{"txtSearchAdd", QT_TRANSLATE_NOOP("ui", "地址"), logic.txtSearchAdd},
                             {"txtSearchChannel", QT_TRANSLATE_NOOP("ui", "通道号"), logic.txtSearchChannel},
                             {"txtSearchNum", QT_TRANSLATE_NOOP("ui", "通道数"), logic.txtSearchNum}});
    auto* search = AddButton(grid, frame, "cmdAutoSearch", QT_TRANSLATE_NOOP("ui", "自动搜索"), logic, &sensors::Sensors::cmdAutoSearch);
    // As the tooltip tells the user, the search covers one or more channels and also writes the
    // numbers it finds to the module, so this is not a mere read.
    search->setToolTip(QCoreApplication::translate("ui", "对选定1个或多个通道进行序列号自动搜索并写入到模块序列号存储器"));
    return frame;
}

QGroupBox* BuildFrame18(sensors::Sensors& logic)
{
    auto* frame = MakeFrame(QStringLiteral("Frame18"), QCoreApplication::translate("ui", "读传感器序列号"));
    auto* grid = new QGridLayout(frame);
    AddBoxRows(grid, frame, {{"txtSta", QT_TRANSLATE_NOOP("ui", "地址"), logic.txtSta},
                             {"txtChnId", QT_TRANSLATE_NOOP("ui", "通道号"), logic.txtChnId},
                             {"TXTsensorID", QT_TRANSLATE_NOOP("ui", "读取总数"), logic.TXTsensorID}});
    // The two buttons land in rows 4 and 5, below the three boxes, because each call reads the row
    // count afresh.
    AddButton(grid, frame, "cmdReadSensorID", QT_TRANSLATE_NOOP("ui", "读序列号"), logic, &sensors::Sensors::cmdReadSensorID);
    AddButton(grid, frame, "cmdSaveSn", QT_TRANSLATE_NOOP("ui", "保存序列号"), logic, &sensors::Sensors::cmdSaveSn);
    return frame;
}

// Shows one sensor serial number as eight boxes of two hexadecimal digits: 8 bytes of 8 bits make
// the 64 bits named in the caption. The frame is built for BuildFrame16, which places it between
// its address boxes and its timer box.
QGroupBox* BuildSerialCheck(sensors::Sensors& logic)
{
    auto* frame = MakeFrame(QStringLiteral("frmSnCheck"), QCoreApplication::translate("ui", "序列号校对窗口"));
    auto* layout = new QVBoxLayout(frame);
    auto* caption = new QHBoxLayout;
    caption->addWidget(MakeLabel(QCoreApplication::translate("ui", "64位一线传感器序列号"), frame));
    caption->addWidget(MakeLabel(QCoreApplication::translate("ui", "(十六进制)"), frame));
    caption->addStretch();
    layout->addLayout(caption);
    auto* bytes = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        auto* edit = MakeEdit(QStringLiteral("txtSenseSn_%1").arg(i), frame);
        // Two characters are one byte in hexadecimal, from 00 to FF.
        edit->setMaxLength(2);
        edit->setFixedWidth(Twips(450));
        // Box i is bound to field i, and its object name ends in the same number, so the boxes run
        // from 0 on the left to 7 on the right.
        BindEdit(edit, logic.txtSenseSn(i));
        bytes->addWidget(edit);
    }
    bytes->addStretch();
    layout->addLayout(bytes);
    return frame;
}

// Stacks four parts: the target boxes, the serial number frame, the timer box and a row of
// buttons. The boxes and the buttons sit in grids of their own, so the five button columns do not
// affect the widths of the label and box columns.
QGroupBox* BuildFrame16(sensors::Sensors& logic)
{
    auto* frame = MakeFrame(QStringLiteral("Frame16"), QCoreApplication::translate("ui", "批量导入序列号到设备"));
    auto* layout = new QVBoxLayout(frame);
    auto* boxes = new QGridLayout;
    AddBoxRows(boxes, frame, {{"txtInputAddid", QT_TRANSLATE_NOOP("ui", "地址"), logic.txtInputAddid},
                              {"txtObjChannelID", QT_TRANSLATE_NOOP("ui", "通道号"), logic.txtObjChannelID},
                              {"txtObjSensorid", QT_TRANSLATE_NOOP("ui", "传感器序号"), logic.txtObjSensorid}});
    layout->addLayout(boxes);
    layout->addWidget(BuildSerialCheck(logic));

    auto* run = new QGridLayout;
    AddBoxRows(run, frame, {{"txtTimer5", QT_TRANSLATE_NOOP("ui", "定时时长"), logic.txtTimer5}});
    layout->addLayout(run);
    auto* buttons = new QGridLayout;
    // Each row pairs a button with the member function it calls. The order in the table is the
    // order from left to right, as the loop gives every button the next column of row 0.
    const struct {
        const char* name;
        const char* caption;
        void (sensors::Sensors::*click)();
    } actions[] = {
        {"cmdOpenFile", QT_TRANSLATE_NOOP("ui", "从文件导入"), &sensors::Sensors::cmdOpenFile},
        {"cmdFirst", QT_TRANSLATE_NOOP("ui", "第一个"), &sensors::Sensors::cmdFirst},
        {"cmdWriteNext", QT_TRANSLATE_NOOP("ui", "下一个"), &sensors::Sensors::cmdWriteNext},
        {"cmdWriteAllSn", QT_TRANSLATE_NOOP("ui", "自动导入"), &sensors::Sensors::cmdWriteAllSn},
        {"cmdStopWrite", QT_TRANSLATE_NOOP("ui", "停止导入"), &sensors::Sensors::cmdStopWrite},
    };
    int column = 0;
    for (const auto& a : actions) {
        auto* button = MakeButton(QString::fromLatin1(a.name), QCoreApplication::translate("ui", a.caption), frame);
        QObject::connect(button, &QPushButton::clicked, &logic, a.click);
        buttons->addWidget(button, 0, column++);
    }
    layout->addLayout(buttons);
    return frame;
}

QGroupBox* BuildFrame13(sensors::Sensors& logic)
{
    // Used twice, as the visible note and as the tooltip of the button, so both stay the same in
    // every language.
    const QString instruction = QCoreApplication::translate("ui", "操作前请确保传感器已接入到需要操作的设备指定通道");
    auto* frame = MakeFrame(QStringLiteral("Frame13"), QCoreApplication::translate("ui", "写传感器序列号"));
    auto* grid = new QGridLayout(frame);
    AddBoxRows(grid, frame, {{"txtObjStationID", QT_TRANSLATE_NOOP("ui", "地址"), logic.txtObjStationID},
                             {"txtObjChnid", QT_TRANSLATE_NOOP("ui", "通道号"), logic.txtObjChnid},
                             {"txtSensorReadID", QT_TRANSLATE_NOOP("ui", "位置编号"), logic.txtSensorReadID}});
    auto* note = MakeLabel(instruction, frame);
    // Without wrapping, the sentence would stay on one line and its length would set the least
    // width of the frame.
    note->setWordWrap(true);
    // The note takes row 4, after the three boxes; the button added next moves on to row 5.
    // Swapping the two statements would put the note below the button.
    grid->addWidget(note, grid->rowCount(), 0, 1, 2);
    auto* capture = AddButton(grid, frame, "cmdAutoInput", QT_TRANSLATE_NOOP("ui", "手动读入"), logic, &sensors::Sensors::cmdAutoInput);
    capture->setToolTip(instruction);
    return frame;
}

}  // namespace

// Returns a page without a parent, which the caller has to take over. The connections and bindings
// point into form.sensors, so the form must outlive the page.
QWidget* BuildPointsPage(FormLogic& form)
{
    sensors::Sensors& logic = form.sensors;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pagePoints"));
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(BuildFrmView(logic), 1);

    auto* side = new QGridLayout;
    side->addWidget(BuildFrame19(logic), 0, 0);
    side->addWidget(BuildFrame18(logic), 0, 1);
    // The search and read frames share the first row; this frame and the next span both of their
    // columns.
    side->addWidget(BuildFrame16(logic), 1, 0, 1, 2);
    side->addWidget(BuildFrame13(logic), 2, 0, 1, 2);
    // Row 3 holds nothing. Its stretch takes up the spare height, so the frames above stay
    // together at the top.
    side->setRowStretch(3, 1);
    layout->addLayout(side, 1);
    return page;
}

}  // namespace ui
