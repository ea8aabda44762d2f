#include "address.h"

#include "bus/frame.h"

namespace config {

void ReadAddress(panel::Context& ctx, panel::Field& current)
{
    bus::Cycle cycle;
    cycle.request = bus::BuildRequest(kAnyLoggerStation, kReadAddressFunction, 0x02, 0x00, 0x00, 0x01);
    cycle.replyThreshold = 6;
    cycle.waitMs = 500;
    const QByteArray reply = ctx.link.run(cycle).reply;
    if (reply.size() < 6 || quint8(reply[1]) != kReadAddressFunction)
        return;
    current.setText(QString::number(quint8(reply[5])));
}

void ChangeAddress(panel::Context& ctx, panel::Field& current, const panel::Field& next)
{
    const auto from = ctx.check(panel::CheckNumber(current.text(), QStringLiteral("将地址"), 1, 255));
    if (!from)
        return;
    const auto to = ctx.check(panel::CheckNumber(next.text(), QStringLiteral("改为"), 1, 255));
    if (!to)
        return;
    bus::Cycle cycle;
    cycle.request = bus::BuildRequest(quint8(*from), 0x06, kAddressRegisterH, kAddressRegisterL, 0x00, quint8(*to));
    cycle.replyThreshold = 8;
    cycle.waitMs = 500;
    const QByteArray reply = ctx.link.run(cycle).reply;
    // A function-6 write is confirmed by the echo of the whole request.
    if (!reply.startsWith(cycle.request))
        return;
    current.setText(QString::number(quint8(reply[5])));
}

}  // namespace config
