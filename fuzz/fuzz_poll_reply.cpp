// A live poll reply as it comes off the line: any bytes, any station and any
// register count asked for, through the one-byte realignment and DoData.
#include "bus/exchange.h"
#include "bus/hex.h"
#include "bus/requests.h"
#include "live/do_data.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const quint8 station = data[0];
    const quint8 count = data[1];  // d4: the request's register count byte
    const QByteArray received(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const qsizetype length = received.size();

    const bus::Cycle cycle = bus::LivePoll(station, 3, 0, count);
    bus::Exchange exchange;
    exchange.request = cycle.request;
    exchange.take(received, cycle.expectedLength);
    const QByteArray reply = exchange.realigned();
    // As long as it came, moved by one place when byte 0 is not the station,
    // or when a frame of the poll's follows a byte that is.
    const bool strayByStation = length > 0 && quint8(received[0]) != station;
    const bool moved = exchange.replyStart == 1;
    if (reply.size() != length || (moved ? !strayByStation && exchange.frameLength == 0 : strayByStation))
        __builtin_trap();
    if (reply != received && reply != received.mid(1) + received.right(1))
        __builtin_trap();
    if (bus::ShowHex(reply).size() != 3 * length)
        __builtin_trap();

    static const QRegularExpression tenths(QStringLiteral(R"(^-?\d{2,}\.\d$)"));
    const live::DecodedReply decoded = live::DoData(reply, count);
    const qsizetype registers = length < 6 ? 0 : (length - 5) / 2;
    if (decoded.points.size() != count)
        __builtin_trap();
    for (int i = 0; i < decoded.points.size(); ++i) {
        const live::PointReading& point = decoded.points[i];
        if (point.came != (i < registers))  // the points that came are those before the CRC, in order
            __builtin_trap();
        if (point.came && !tenths.match(point.shown).hasMatch())
            __builtin_trap();
        if (point.tenths && (!point.came || *point.tenths < -25535 || *point.tenths > 40000))
            __builtin_trap();
        if (!point.came && !point.shown.isEmpty())
            __builtin_trap();
    }
    if (decoded.counted != (length >= 6))
        __builtin_trap();
    return 0;
}
