#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace bus {

struct CrcBytes {
    quint8 CrcLo = 0xFF;
    quint8 CrcHi = 0xFF;
};

// CRC-16/MODBUS over bytes 0..j inclusive (j is the last index covered, not a
// count); a negative j covers nothing and gives FF FF.
CrcBytes Crc16(const QByteArray& cmdstring, int j);

// Bytes 0..L-3 followed by their CRC, low byte first: the frame as sent.
QByteArray WithCrc(QByteArray frame);
// True when the last two bytes are the CRC of the bytes before them.
bool HasValidCrc(const QByteArray& frame);

}  // namespace bus
