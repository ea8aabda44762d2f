// A live poll reply as it comes off the line: any bytes, any station and any
// register count asked for, through the one-byte realignment and DoData.
#include "bus/frame.h"
#include "bus/hex.h"
#include "live/do_data.h"
#include "live/grid.h"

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
    if (decoded.values.size() > qMin<qsizetype>(qMin<qsizetype>(count, registers), live::Grid::kPoints))
        __builtin_trap();
    for (int i = 0; i < decoded.values.size(); ++i) {
        const live::ValueText& value = decoded.values[i];
        if (value.k != i || !tenths.match(value.text).hasMatch())
            __builtin_trap();
    }
    if (decoded.counted != (length >= 6))
        __builtin_trap();
    return 0;
}
