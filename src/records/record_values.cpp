#include "record_values.h"

namespace records {
namespace {

constexpr qint64 kLowest = 0x3100 - 65536;  // high byte 0x31: the first negative
constexpr qint64 kHighest = 0x30FF;         // high byte 0x30: the largest positive

}  // namespace

qint64 SignedTenths(qint64 hi, qint64 lo)
{
    const qint64 raw = lo + hi * 256;
    return hi > 48 ? raw - 65536 : raw;
}

std::optional<qint16> TenthsWord(qint64 tenths)
{
    if (tenths < kLowest || tenths > kHighest)
        return std::nullopt;
    return qint16(quint16(tenths < 0 ? tenths + 65536 : tenths));
}

QString FormatTenths(qint64 tenths)
{
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    return QStringLiteral("%1%2.%3")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 10);
}

}  // namespace records
