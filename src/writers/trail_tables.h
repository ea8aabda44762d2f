#pragma once
#include "text_table.h"
#include "report_input.h"

#include <QStringList>

namespace writers {

// The report's sections from the archive's trail, as texts; empty when the
// input has no trail.

// One row per audit entry of the range: time, user@host, kind, target, the
// value last read there (with the time of that read), the new value, the outcome.
Table AuditTable(const ReportInput& input);
// One row per serial in effect at a shown point during the range: its
// channel, serial, first and last sighting, and whether reads confirm it
// ("unconfirmed" when no read covers the range); a change of serial within
// the range is named on the row of the new serial. A point with no sighting
// has a row saying so.
Table SensorTable(const ReportInput& input);
// The chain head that covers the range, how to check it later, and the
// records of the range stored before the chain began.
QStringList ChainLines(const ReportInput& input);

// "unconfirmed" with what it means, as the sensor table marks a point.
QString UnconfirmedText();

}  // namespace writers
