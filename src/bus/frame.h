#pragma once
#include <QByteArray>

namespace bus {

// The 8-byte request: station, function, two address bytes, two count or
// value bytes, then CrcLo and CrcHi over bytes 0..5.
QByteArray BuildRequest(quint8 station, quint8 function, quint8 b2, quint8 b3, quint8 b4, quint8 b5);

// Drops one stray leading byte the way the logger's replies need it: when
// byte 0 is not the station, every byte moves one place toward the front and
// the last byte keeps its value (the reply keeps its length). Done once.
void Realign(QByteArray& reply, quint8 station);

// Register value of reply bytes i and i+1, high byte first; -1 when missing.
int RegisterAt(const QByteArray& reply, int i);

}  // namespace bus
