/*
 * Moves the record interval between its box and its register, and fills the two monitor labels
 * from one reply.
 */
#include "schedule.h"

#include "parameters.h"

#include "bus/frame.h"
#include "bus/requests.h"

namespace config {

void ReadRecordInterval(panel::Context& ctx, panel::Field& txtRecInt)
{
    ReadRegisterInto(ctx, kRecordIntervalRegister, 600, txtRecInt);
}

void WriteRecordInterval(panel::Context& ctx, const panel::Field& txtRecInt)
{
    WriteRegisterFrom(ctx, kRecordIntervalRegister, txtRecInt.text(), QStringLiteral("记录时间间隔"));
}

void ReadStorageMonitor(panel::Context& ctx, panel::Field& lblStartCount, panel::Field& lblMinuterCount)
{
    const auto station = ctx.station();
    if (!station)
        return;
    bus::Cycle cycle = bus::ReadHoldingRegisters(*station, kMonitorRegister, 2);
    cycle.waitMs = 600;
    const QByteArray reply = ctx.link.run(cycle).reply;
    // The size test comes first so that byte 1 exists. A Modbus exception reply carries 0x83 here
    // and leaves both labels alone.
    if (reply.size() < 2 || quint8(reply[1]) != 0x03)
        return;
    // The data follows station, function code and byte count: register 41 at byte 3, register 42
    // at byte 5.
    if (const int secondsToStart = bus::RegisterAt(reply, 3); secondsToStart >= 0)
        lblStartCount.setText(QString::number(secondsToStart));
    if (const int interval = bus::RegisterAt(reply, 5); interval >= 0)
        lblMinuterCount.setText(QString::number(interval));
}

}  // namespace config
