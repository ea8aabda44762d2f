#include "do_data.h"

#include "bus/frame.h"
#include "bus/value_word.h"

#include <cstdlib>

namespace live {

int PointValue(int v)
{
    if (bus::IsNoSensor(quint16(v)))
        return 0;
    if (v > 40000)
        return v - 65536;
    return v;
}

QString FormatTenths(int tenths)
{
    const int size = std::abs(tenths);
    return QStringLiteral("%1%2.%3")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(size / 10, 2, 10, QLatin1Char('0'))
        .arg(size % 10);
}

DecodedReply DoData(const QByteArray& inx, int MaxLength)
{
    DecodedReply decoded;
    decoded.points.resize(qMax(MaxLength, 0));
    if (inx.size() < 6)
        return decoded;
    // The last two bytes are the CRC; they never stand for a value, even when
    // the reply holds fewer registers than asked for.
    const int complete = qMin(int(inx.size() - 5) / 2, int(decoded.points.size()));
    for (int k = 0; k < complete; ++k) {
        const int word = bus::RegisterAt(inx, 3 + 2 * k);
        const int tenths = PointValue(word);
        decoded.points[k] = {true, tenths, FormatTenths(tenths), bus::IsNoSensor(quint16(word))};
    }
    decoded.counted = true;
    return decoded;
}

}  // namespace live
