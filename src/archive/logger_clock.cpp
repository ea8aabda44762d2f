/*
 * Converts between date-times and the logger's zoneless seconds by reading date and time fields as
 * if they were UTC.
 */
#include "logger_clock.h"

#include <QTimeZone>

namespace archive {

qint64 ClockSeconds(const QDateTime& stamp)
{
    return QDateTime(stamp.date(), stamp.time(), QTimeZone::utc()).toSecsSinceEpoch();
}

qint64 WallSeconds(const QDateTime& at) { return ClockSeconds(at.toLocalTime()); }

QDateTime ClockTime(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()); }

}  // namespace archive
