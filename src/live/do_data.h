#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

namespace live {

// One value box to rewrite: txtValue1(k) gets text, in black.
struct ValueText {
    int k;
    QString text;
    bool operator==(const ValueText&) const = default;
};

// What a poll reply changes on the live page.
struct DecodedReply {
    QVector<ValueText> values;
    bool counted = false;  // lblCicle + 1: the reply went through all its registers
};

// A register as the logger reports a point: 65535 marks an absent sensor and
// shows 0, values above 40000 are negative (two's complement), 40000 stays
// positive.
int PointValue(int v);
// Tenths of the unit as "#00.0": at least two digits before the point, one
// after, the minus sign in front.
QString FormatTenths(int tenths);

// Decodes the registers of a poll reply (station, function, byte count, then
// MaxLength registers high byte first, then the CRC). A reply of fewer than six
// bytes changes nothing. Only complete registers before the two closing CRC
// bytes are decoded, so a short reply leaves the boxes past them as they are;
// registers past the 64th have no box.
DecodedReply DoData(const QByteArray& inx, int MaxLength);

}  // namespace live
