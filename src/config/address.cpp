/*
 * Reads and changes the address of the logger for the panel, writing the box for the current
 * address only after a reply has passed its check, so a failed exchange leaves the old text
 * standing.
 */
#include "address.h"

#include "bus/requests.h"

namespace config {

void ReadAddress(panel::Context& ctx, panel::Field& current)
{
    const QByteArray reply = ctx.link.run(bus::ReadAddress()).reply;
    if (reply.size() < 6 || quint8(reply[1]) != bus::kReadAddressFunction)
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
    bus::Cycle cycle = bus::WriteRegister(quint8(*from), kAddressRegister, quint16(*to));
    cycle.replyThreshold = 8;
    const QByteArray reply = ctx.link.run(cycle).reply;
    // A function-6 write is confirmed by the echo of the whole request.
    if (!reply.startsWith(cycle.request))
        return;
    // Byte 5 of the echo is the low byte of the value written, which holds the whole address since
    // it is at most 255.
    current.setText(QString::number(quint8(reply[5])));
}

}  // namespace config
