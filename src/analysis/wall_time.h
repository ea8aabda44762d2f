#pragma once
#include <QDateTime>
#include <QtGlobal>

namespace analysis {

// Record times are the logger's clock readings. They are kept as wall-clock
// milliseconds: the reading counted from 1970-01-01 00:00:00 as if it were
// UTC. Steps between records are then the logger's own steps, whatever the
// PC's time zone and daylight-saving rules make of a local time.
qint64 WallMs(const QDate& date, const QTime& time);
qint64 WallMs(const QDateTime& reading);  // its date and time as read; the zone is ignored

// The reading back, as a QDateTime of local time with the same date and time.
QDateTime WallDateTime(qint64 ms);

constexpr qint64 kSecondMs = 1000;
constexpr qint64 kMinuteMs = 60 * kSecondMs;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;

// An inclusive range of wall-clock times.
struct TimeWindow {
    qint64 from = 0;
    qint64 to = 0;
    bool contains(qint64 t) const { return t >= from && t <= to; }
    qint64 span() const { return to - from; }
    bool operator==(const TimeWindow&) const = default;
};

}  // namespace analysis
