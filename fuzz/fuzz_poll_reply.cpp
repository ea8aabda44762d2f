// A live poll reply as it comes off the line: any bytes, any station and any
// register count asked for, through the one-byte realignment and DoData.
#include "bus/frame.h"
#include "bus/hex.h"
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
    QByteArray reply(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const qsizetype length = reply.size();

    bus::Realign(reply, station);
    if (reply.size() != length)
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
