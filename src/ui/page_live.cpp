/*
 * Builds the live page: a side column of three framed groups plus the download controls, and a
 * centre that takes the spare width. BuildLivePage is the entry point and calls the frame builders
 * in this namespace; each returns a frame that the page's layout then adopts. State lives in
 * FormLogic, not in the widgets: boxes and labels are bound to its fields, and buttons and lists
 * are connected to its member objects. The port list also keeps a reference to the form, so the
 * form must outlive the page.
 */
#include "bind.h"
#include "counter_pair.h"
#include "form_logic.h"
#include "lamp.h"
#include "pages.h"
#include "solid_ground.h"
#include "caption_aware_frame.h"
#include "widgets.h"
#include "platform/serial_port.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

QGroupBox* BuildFrame10(FormLogic& form)
{
    auto* frame = MakeFrame(QStringLiteral("Frame10"), QCoreApplication::translate("ui", "MODBUS-RTU设置"));
    auto* grid = new QGridLayout(frame);
    // The captions are only marked here and are looked up in the loop, so the context "ui" has to
    // be the same in both places. A further setting needs just one more row.
    const struct {
        const char* name;
        const char* label;
        panel::Field& field;
    } rows[] = {
        {"txtStationID", QT_TRANSLATE_NOOP("ui", "设备地址"), form.shared.txtStationID},
        {"txtStartID", QT_TRANSLATE_NOOP("ui", "起始地址"), form.shared.txtStartID},
        {"txtFunID", QT_TRANSLATE_NOOP("ui", "功能号"), form.shared.txtFunID},
        {"txtDataLength", QT_TRANSLATE_NOOP("ui", "数据长度"), form.shared.txtDataLength},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* edit = MakeEdit(QString::fromLatin1(r.name), frame);
        BindEdit(edit, r.field);
        grid->addWidget(MakeLabel(QCoreApplication::translate("ui", r.label), frame), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    return frame;
}

QGroupBox* BuildFrame6(FormLogic& form)
{
    auto* frame = new CaptionAwareFrame(QCoreApplication::translate("ui", "采集状态"));
    frame->setObjectName(QStringLiteral("Frame6"));
    auto* layout = new QHBoxLayout(frame);
    QWidget* lamp = BuildLamp(form.echo, frame);
    layout->addWidget(lamp);
    // Both labels start empty and take their text from the polling fields. They do not enter the
    // row on their own: the CounterPair below receives them, along with the row's spacing.
    auto* cicle = MakeLabel({}, frame, QStringLiteral("lblCicle"));
    BindLabel(cicle, form.polling.lblCicle);
    auto* counter = MakeLabel({}, frame, QStringLiteral("lblCounter"));
    BindLabel(counter, form.polling.lblCounter);
    // They change on every poll; the frame beneath them need not repaint.
    for (QWidget* w : {lamp, static_cast<QWidget*>(cicle), static_cast<QWidget*>(counter)})
        KeepSolidGround(w);
    layout->addWidget(new CounterPair(cicle, counter, layout->spacing(), frame));
    return frame;
}

QGroupBox* BuildFrame5(FormLogic& form)
{
    auto* frame = MakeFrame(QStringLiteral("Frame5"), QCoreApplication::translate("ui", "串口设置"));
    auto* grid = new QGridLayout(frame);
    auto* ports = new QComboBox(frame);
    ports->setObjectName(QStringLiteral("Combo1"));
    ports->addItems(panel::PortSettings::PortEntries());
    ports->setPlaceholderText(QStringLiteral("COM4"));
    auto* bauds = new QComboBox(frame);
    bauds->setObjectName(QStringLiteral("Combo2"));
    bauds->addItems(panel::PortSettings::BaudEntries());
    bauds->setPlaceholderText(QStringLiteral("9600"));
    auto* save = MakeButton(QStringLiteral("cmdCom"), QCoreApplication::translate("ui", "保存"), frame);

    panel::PortSettings& settings = form.ports;
    // Adding items to an empty list selects the first one, so the stored indexes are applied after
    // both lists are filled. An index of -1 selects nothing and lets the placeholder show.
    ports->setCurrentIndex(settings.combo1Index());
    bauds->setCurrentIndex(settings.combo2Index());
    QObject::connect(&settings, &panel::PortSettings::combo1IndexChanged, ports, &QComboBox::setCurrentIndex);
    QObject::connect(&settings, &panel::PortSettings::combo2IndexChanged, bauds, &QComboBox::setCurrentIndex);
    // QComboBox sends activated for a choice by the user, not for setCurrentIndex, so an index
    // arriving from the settings does not come back to them as a new choice.
    QObject::connect(ports, &QComboBox::activated, &settings, &panel::PortSettings::pick);
    QObject::connect(bauds, &QComboBox::activated, &settings, &panel::PortSettings::selectBaud);
    QObject::connect(save, &QPushButton::clicked, &settings, &panel::PortSettings::cmdCom);
    // The device behind each entry as its tooltip, and a green dot on the
    // entries whose device is there now; the entry texts stay "COM1".."COM25".
    QPixmap dot(10, 10);
    // A new pixmap has undefined content; it must be cleared because the circle leaves the corners
    // unpainted.
    dot.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied into the icon. The circle covers
        // pixels 1 to 8, which leaves a margin of one pixel on each side.
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(30, 190, 50));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(1, 1, 8, 8);
    }
    // Ports are numbered from 1 and entries from 0, so entry 3, "COM4", asks for device 4. An
    // empty icon takes the dot off an entry whose device has gone.
    const auto describe = [ports, &form, present = QIcon(dot)] {
        for (int i = 0; i < ports->count(); ++i) {
            const QString device = form.ctx.port.deviceFor(i + 1);
            ports->setItemData(i, device, Qt::ToolTipRole);
            ports->setItemIcon(i, form.ctx.port.deviceExists(i + 1) ? present : QIcon());
        }
    };
    describe();
    // Checks the devices again whenever the highlight moves in the open list, so the dots follow
    // plugging and unplugging without a timer. Each move walks through all entries, so deviceFor
    // and deviceExists need to stay quick.
    QObject::connect(ports, &QComboBox::highlighted, ports, [describe](int) { describe(); });

    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "串口号"), frame), 0, 0);
    grid->addWidget(ports, 0, 1);
    grid->addWidget(MakeLabel(QCoreApplication::translate("ui", "波特率"), frame), 1, 0);
    grid->addWidget(bauds, 1, 1);
    grid->addWidget(save, 2, 1);
    return frame;
}

}  // namespace

// The page is returned without a parent, so the caller has to take ownership of it.
QWidget* BuildLivePage(FormLogic& form)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageLive"));
    auto* layout = new QHBoxLayout(page);

    auto* side = new QVBoxLayout;
    side->addWidget(BuildFrame10(form));
    side->addWidget(BuildFrame6(form));
    side->addWidget(BuildFrame5(form));
    side->addStretch();
    auto* readAll = MakeButton(QStringLiteral("cmdReadAllpage"), QCoreApplication::translate("ui", "一键读取所有记录"), page);
    // This goes to the exporting object, while the check box below sets its option on the records
    // object.
    QObject::connect(readAll, &QPushButton::clicked, &form.exporting, &decoding::Exporting::cmdReadAllpage);
    auto* fast = new QCheckBox(QCoreApplication::translate("ui", "快速下载"), page);
    fast->setObjectName(QStringLiteral("chkFastDownload"));
    fast->setToolTip(QCoreApplication::translate("ui", "下一块在上一块的回复收完、线路静默 3.5 个字符后即发出；"
                                    "某块读取失败后，本次下载其余各块按每块 600 毫秒的间隔读取。"));
    // Set before connecting, so showing the stored choice does not call setFastDownload.
    fast->setChecked(form.records.fastDownload());
    QObject::connect(fast, &QCheckBox::toggled, &form.records, &records::Records::setFastDownload);
    // Under the one-key download, not beside it, so the column keeps the
    // width of its frames and the page its size.
    side->addWidget(readAll);
    side->addWidget(fast);
    layout->addLayout(side);

    auto* centre = new QVBoxLayout;
    centre->addWidget(BuildPointGrid(form), 1);
    centre->addWidget(BuildFrame11(form));
    centre->addWidget(BuildPointCountRow(form));
    layout->addLayout(centre, 1);
    return page;
}

}  // namespace ui
