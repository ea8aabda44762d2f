#pragma once
#include <QDateTime>
#include <QtGlobal>

namespace archive {

// The logger's clock knows no time zone and no daylight saving: a stamp is
// kept as the reading itself, in seconds from 1970-01-01 00:00:00 of that
// clock. So a change of the computer's zone or a daylight-saving night can
// neither merge two records into one key nor move a record.

// The reading of `stamp` (its date and time fields, whatever its Qt::TimeSpec).
qint64 ClockSeconds(const QDateTime& stamp);
// The reading as a date-time in UTC whose fields are the logger's.
QDateTime ClockTime(qint64 seconds);
// What the computer's wall clock showed at the moment `at`, on the same
// scale: the logger's clock is set from it, so the audit entries and serial
// events of a record range are found by the same numbers.
qint64 WallSeconds(const QDateTime& at);

}  // namespace archive
