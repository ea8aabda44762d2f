#pragma once
#include <QByteArray>

namespace bus {

// The 8-byte request: station, function, two address bytes, two count or
// value bytes, then CrcLo and CrcHi over bytes 0..5.
QByteArray BuildRequest(quint8 station, quint8 function, quint8 b2, quint8 b3, quint8 b4, quint8 b5);

// Register value of reply bytes i and i+1, high byte first; -1 when missing.
int RegisterAt(const QByteArray& reply, int i);

}  // namespace bus
