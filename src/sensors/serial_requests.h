#pragma once
#include <QByteArray>
#include <array>

namespace sensors {

using SerialBytes = std::array<quint8, 8>;

// Function 0x22 operation 0x02: the channel's table, count serials from position 1.
QByteArray ReadSerialsRequest(quint8 station, quint8 channel, quint8 count);
// Function 0x22 operation 0x0C, 15 bytes: one serial into one position of the table.
QByteArray WriteSerialRequest(quint8 station, quint8 channel, quint8 position, const SerialBytes& serial);
// Function 0x22 operation 0x01: the logger reads the attached sensor and stores it at position.
QByteArray CaptureRequest(quint8 station, quint8 channel, quint8 position);
// Function 6 to register 0x0C00 + first with value 0x0100 + channels: search the channels.
QByteArray SearchRequest(quint8 station, quint8 first, quint8 channels);

}  // namespace sensors
