#include "do_data.h"

#include "bus/frame.h"
#include "device/value_word.h"

namespace live {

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
        // A place without a sensor has no value; its box shows 00.0 all the same.
        const std::optional<int> tenths = device::LiveTenths(quint16(bus::RegisterAt(inx, 3 + 2 * k)));
        decoded.points[k] = {true, tenths, device::FormatTenths(tenths.value_or(0))};
    }
    decoded.counted = true;
    return decoded;
}

}  // namespace live
