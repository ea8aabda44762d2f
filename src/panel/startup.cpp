/*
 * Brings the window from its settings files to a laid-out grid. RunStartup() reads both files,
 * sets up and opens the port, reads the point count and applies it. The count travels through the
 * txtSetValues_11 text box: ReadPointCount() writes it there and ApplyPointCount() gets the box's
 * text. File, baud rate and count problems are gathered on the way and told together at the end.
 */
#include "startup.h"

#include "context.h"
#include "read_notice.h"
#include "point_grid.h"
#include "port_settings.h"

#include "bus/settings_files.h"
#include "platform/files.h"
#include "platform/serial_port.h"

#include <QCoreApplication>
#include <QStringList>

namespace panel {

void ReadPointCount(Context& ctx)
{
    // The range 0 to 255 is what lets the value fit the quint8 cast below.
    const auto station = CheckNumber(ctx.shared.txtStationID.text(), QCoreApplication::translate("panel", "设备地址"), 0, 255);
    if (!station) {
        ctx.echo.clear();
        ctx.echo.notice.setText(station.error);
        return;
    }
    const bus::Outcome<quint16> count = ReadPointCount(ctx.link, quint8(*station));
    // The count goes into the box unchecked against the point limit; ApplyPointCount() tests it
    // afterwards, so a reply of 200 shows in the box but is not applied.
    if (count.value)
        ctx.shared.txtSetValues_11.setText(QString::number(*count.value));
    ShowReadOutcome(ctx.echo.notice, count);
}

QString ApplyPointCount(Context& ctx, PointGrid& grid, const QString& text)
{
    const FieldValue count =
        CheckNumber(text, device::ParameterName(device::kPointCountParameter), 0, device::kMaxPoints, Rounding::HalfEven);
    // Returns before the first write, so a refused text leaves the data length, the count and the
    // grid as they were.
    if (!count)
        return QCoreApplication::translate("panel", "测点总数“%1”不在 0 到 %2 之间，测点显示和采集数据长度保持不变。")
            .arg(text, QString::number(device::kMaxPoints));
    ctx.shared.txtDataLength.setText(text);
    ctx.shared.PointCount = *count;
    grid.layout(*count);
    return {};
}

void RunStartup(Context& ctx, PortSettings& ports, PointGrid& grid)
{
    auto lease = ctx.link.begin();
    QStringList problems;

    const QString commPath = ctx.path(QStringLiteral("comm.set"));
    const auto commBytes = ctx.files.readAll(commPath);
    const bus::CommParse comm = bus::ParseCommSet(commBytes.value_or(QByteArray()));
    if (!commBytes || !comm.wellFormed)
        problems << QCoreApplication::translate("panel", "串口设置文件 %1 %2，已按 COM4、9600 波特率启动。")
                        .arg(commPath, commBytes ? QCoreApplication::translate("panel", "内容有误") : QCoreApplication::translate("panel", "无法读取"));
    // All or nothing: a file that is missing or malformed contributes neither its port nor its
    // rate.
    const bus::CommSettings settings = commBytes && comm.wellFormed ? comm.settings : bus::CommSettings{};
    ports.PortNumber = settings.PortNumber;
    ports.BaudRate = settings.BaudRate;

    const QString modPath = ctx.path(QStringLiteral("ModSet.set"));
    const auto modBytes = ctx.files.readAll(modPath);
    const bus::ModParse mod = bus::ParseModSet(modBytes.value_or(QByteArray()));
    if (!modBytes || !mod.wellFormed)
        problems << QCoreApplication::translate("panel", "测点设置文件 %1 %2，缺少的传感器类型按 0、设备地址按界面默认值处理。")
                        .arg(modPath, modBytes ? QCoreApplication::translate("panel", "内容有误") : QCoreApplication::translate("panel", "无法读取"));
    // Unlike comm.set, a malformed ModSet.set is still used for whatever the parser got from it.
    ctx.shared.SensorKind = mod.settings.SensorKind;
    if (mod.settings.StationAddress) {
        // Station 0 in the file is taken as 1. Without a station in the file, the address and its
        // box keep their initial values.
        ctx.shared.StationAddress = *mod.settings.StationAddress == 0 ? 1 : *mod.settings.StationAddress;
        ctx.shared.txtStationID.setText(QString::number(ctx.shared.StationAddress));
    }

    // A port number below 1 leaves CommPort at the value it had.
    if (ports.PortNumber >= 1)
        ports.CommPort = ports.PortNumber;
    if (!ctx.port.applySettings(platform::SettingsText(ports.BaudRate)))
        problems << QCoreApplication::translate("panel", "串口不接受波特率 %1。").arg(ports.BaudRate);
    // A rate missing from the list, such as 4800, gives -1: the list shows no selection although
    // the rate has been passed to the port.
    ports.selectBaud(PortSettings::BaudEntries().indexOf(QString::number(ports.BaudRate)));

    const int entry = PortSettings::PortEntries().indexOf(QStringLiteral("COM%1").arg(ports.PortNumber));
    // Numbers outside 1 to 25 have no entry, so no port is opened here.
    if (entry >= 0) {
        // pick() takes its own lease and does nothing if it gets none, so this one is given back
        // first and taken again afterwards.
        lease.reset();  // the pick is an operation of its own
        ports.pick(entry);
        lease = ctx.link.begin();
    }

    // Comes after the pick, since the read needs the open port. If it brings no count, the box
    // keeps its text, initially "2", and that is what gets applied.
    ReadPointCount(ctx);
    const QString countProblem = ApplyPointCount(ctx, grid, ctx.shared.txtSetValues_11.text());
    if (!countProblem.isEmpty()) {
        problems << countProblem;
        // ApplyPointCount() did not touch the grid when it refused the text, so the grid is laid
        // out here with the count already in use.
        grid.layout(ctx.shared.PointCount);
    }
    if (ctx.shared.PointCount >= 1)
        grid.DivShow(0, ctx.shared.SensorKind[0]);

    // Given back before the problems are told, so the link is not held during the message.
    lease.reset();
    if (!problems.isEmpty())
        ctx.tell(problems.join(u'\n'));
}

}  // namespace panel
