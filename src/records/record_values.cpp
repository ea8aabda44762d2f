#include "record_values.h"

namespace records {

qint64 SignedTenths(qint64 hi, qint64 lo)
{
    const qint64 raw = lo + hi * 256;
    return hi > 48 ? raw - 65536 : raw;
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
