/*
 * Checks each index against the frame's size, so a short reply is not read past its end.
 */
#include "core_reply.h"

namespace sensors {

SerialBytes SerialAt(const QByteArray& frame, int offset)
{
    SerialBytes serial;
    for (int i = 0; i < 8; ++i)
        serial[std::size_t(i)] = offset + i < frame.size() ? quint8(frame[offset + i]) : 0xFF;
    return serial;
}

}  // namespace sensors
