#pragma once
#include "device/value_word.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

#include <optional>

namespace analysis {

// The limits the operator set for a point, in the point's own unit (degrees
// Celsius for a temperature point). A record is out of limits when its value
// is strictly above the upper or strictly below the lower limit. An excursion
// shorter than the alarm delay is listed but not counted as an alarm.
struct Limits {
    std::optional<double> lower;
    std::optional<double> upper;
    qint64 alarmDelayMs = 0;

    bool isSet() const { return lower.has_value() || upper.has_value(); }
    // Finite limits, the lower not above the upper, a delay not negative.
    bool isValid() const;
    bool operator==(const Limits&) const = default;
};

// One measuring point of a logger as the operator sees it.
struct PointInfo {
    int number = 0;    // 1-based, as on the live page
    QString caption;   // "温度", "环境湿度", or what the operator named it
    QString unit;      // "℃", "%RH", ...
    Limits limits;
    bool operator==(const PointInfo&) const = default;
};

// The values of one point, in time order: the records of a range that hold
// a value of this point (a record without the point, or with the no-sensor
// word in its place, has none). Times are wall-clock milliseconds
// (wall_time.h). Each value is the point's word as the logger sent it, two
// bytes as the archive keeps them (a year of 64 points is 67 MB), and reads
// as tenths of the point's unit by the record memory's sign rule. Series of
// one logger share one time vector when every record holds every point
// (QVector shares its data on copy).
struct Series {
    PointInfo point;
    QVector<qint64> times;
    QVector<qint16> words;

    // A word of a series by the sign rule; no-sensor words never enter one.
    static qint32 TenthsOf(qint16 word) { return device::StoredSignedTenths(quint16(word)); }
    // Whether a record's word for a point is a value of it.
    static bool HoldsValue(qint16 word) { return !device::IsNoSensor(quint16(word)); }

    qsizetype size() const { return times.size(); }
    bool isEmpty() const { return times.isEmpty(); }
    qint32 tenths(qsizetype i) const { return TenthsOf(words[i]); }
    double value(qsizetype i) const { return tenths(i) / 10.0; }
};

// The word the logger sends for a value in tenths: the inverse of the sign
// rule for -52992..12543 (-5299.2..1254.3), for series made from values; a
// value no word holds becomes the no-sensor word.
qint16 WordOfTenths(qint32 tenths);

// The smallest tenths value that is strictly above the limit, and the
// largest that is strictly below it, exactly as "tenths / 10.0 > limit" and
// "tenths / 10.0 < limit" decide.
qint64 FirstTenthsAbove(double limit);
qint64 LastTenthsBelow(double limit);

}  // namespace analysis
