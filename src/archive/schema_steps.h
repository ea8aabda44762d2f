#pragma once
// The schema's later versions, each in the file of the part it serves; the
// list of versions is Migrations() in schema.cpp (version 2, the audit trail,
// hash chain and serial history, is TrailStep in trail_schema.h).
#include <QStringList>

namespace archive {

// Version 3: the outbox of downloads waiting for a server (outbox.h), and the
// key a queued download is delivered with, kept in the merge log.
QStringList OutboxStep();

// Version 4: record_values, the view of one row per value (value_view.cpp).
QStringList ValueViewStep();

// Version 5: the outbox of audit entries and serial events waiting for a
// server, and the keys of the queued entries an archive took.
QStringList OutboxEntriesStep();

// Version 6: the monitor's alarms, the points' hysteresis and warning band,
// how far each logger's memory was read, and the outbox of notifications
// (monitor_schema.cpp).
QStringList MonitorStep();

}  // namespace archive
