#include "serial_requests.h"

#include "bus/crc.h"
#include "bus/frame.h"

namespace sensors {

namespace {
constexpr quint8 kSerialFunction = 0x22;
}

QByteArray ReadSerialsRequest(quint8 station, quint8 channel, quint8 count)
{
    return bus::BuildRequest(station, kSerialFunction, 0x02, channel, 0x00, count);
}

QByteArray WriteSerialRequest(quint8 station, quint8 channel, quint8 position, const SerialBytes& serial)
{
    QByteArray frame;
    frame.append(char(station));
    frame.append(char(kSerialFunction));
    frame.append(char(0x0C));
    frame.append(char(channel));
    frame.append(char(position));
    for (quint8 b : serial)
        frame.append(char(b));
    return bus::WithCrc(frame);
}

QByteArray CaptureRequest(quint8 station, quint8 channel, quint8 position)
{
    // 0x04: four registers, the eight serial bytes of the reply.
    return bus::BuildRequest(station, kSerialFunction, 0x01, channel, position, 0x04);
}

QByteArray SearchRequest(quint8 station, quint8 first, quint8 channels)
{
    return bus::BuildRequest(station, 0x06, 0x0C, first, 0x01, channels);
}

}  // namespace sensors
