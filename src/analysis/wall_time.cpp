/*
 * Converts between dates with times and milliseconds by day arithmetic alone, so no time zone rule
 * enters the count.
 */
#include "wall_time.h"

namespace analysis {

namespace {
constexpr qint64 kUnixEpochJulianDay = 2440588;

// Rounds down for negatives too: -1 ms is day -1 with 86399999 ms left, a valid time of day, where
// plain division would leave -1.
qint64 FloorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

qint64 WallMs(const QDate& date, const QTime& time)
{
    return (date.toJulianDay() - kUnixEpochJulianDay) * kDayMs + time.msecsSinceStartOfDay();
}

qint64 WallMs(const QDateTime& reading) { return WallMs(reading.date(), reading.time()); }

QDateTime WallDateTime(qint64 ms)
{
    const qint64 day = FloorDiv(ms, kDayMs);
    return QDateTime(QDate::fromJulianDay(day + kUnixEpochJulianDay),
                     QTime::fromMSecsSinceStartOfDay(int(ms - day * kDayMs)));
}

}  // namespace analysis
