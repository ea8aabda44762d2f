#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace live {

// One register of a poll reply as a point's value.
struct PointReading {
    bool came = false;           // the reply held this register whole, before its CRC
    std::optional<int> tenths;   // the value in tenths of the unit (-25535..40000); none: no sensor
    QString shown;               // as the value box shows it, "#00.0" (no sensor: "00.0"); empty when it did not come
    bool operator==(const PointReading&) const = default;
};

// What DoData made of a poll reply.
struct DecodedReply {
    QVector<PointReading> points;  // one per register asked for: points[k] is register k of the reply
    bool counted = false;          // lblCicle + 1: the reply went through all its registers
};

// Decodes the registers of a poll reply (station, function, byte count, then
// MaxLength registers high byte first, then the CRC). A reply of fewer than six
// bytes decodes nothing and is not counted. Only complete registers before the
// two closing CRC bytes come, so of a short reply the points past them did not
// come. Every register asked for has its place, the 64 of the grid and past them.
DecodedReply DoData(const QByteArray& inx, int MaxLength);

}  // namespace live
