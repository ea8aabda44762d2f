#pragma once
#include "archive/audit.h"
#include "archive/sensor_history.h"

#include "sensors/serial_types.h"

#include <QString>

namespace archive_feed {

// A table the sensors page read, as the serial history keeps it.
archive::SerialTableRead TableReadOf(const sensors::SerialTable& table, const QString& source);

// A serial write the page tried: its audit entry (the serial last read at
// that place as the old value) and, when it went out, the history's note.
archive::AuditEntry SerialWriteEntryOf(const sensors::SerialWriteTried& tried, const QString& source);
archive::SerialWriteNote SerialWriteNoteOf(const sensors::SerialWriteTried& tried, const QString& source);
// Whether the write went out: one that was refused changes no table.
bool WentOut(const sensors::SerialWriteTried& tried);

}  // namespace archive_feed
