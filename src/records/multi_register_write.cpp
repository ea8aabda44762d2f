#include "multi_register_write.h"

#include "bus/crc.h"
#include "bus/hex.h"
#include "bus/link.h"

namespace records {

QString ModbusSetMultiReg(bus::Link& link, quint8 station, quint16 address, quint16 count, const QByteArray& data)
{
    QByteArray request;
    request.append(char(station));
    request.append(char(16));
    request.append(char(address >> 8));
    request.append(char(address & 0xFF));
    request.append(char(count >> 8));
    request.append(char(count & 0xFF));
    request.append(char(quint8(2 * count)));
    request.append(data.leftJustified(2 * count, '\0', true));

    bus::Cycle cycle;
    cycle.request = bus::WithCrc(request);
    cycle.replyThreshold = link.ReplyThreshold;  // not changed by this write
    cycle.waitMs = 200;
    cycle.complete = [](const QByteArray& reply) { return reply.size() >= 8; };
    const bus::CycleResult result = link.run(cycle);
    return result.sent ? bus::ShowHex(result.reply) : QString();
}

}  // namespace records
