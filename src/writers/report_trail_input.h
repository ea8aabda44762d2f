#pragma once
#include "report_input.h"

#include "archive/archive.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace writers {

// The report's range as the archive is asked about it: the readings of the
// logger's clock, which the computer's wall clock sets, so the audit entries
// and serial events of the range are found by the same times.
struct ArchiveRange {
    QDateTime from;
    QDateTime to;
};
ArchiveRange RangeInArchive(const ReportInput& input);

// The numbers of the points the report shows.
QVector<int> ShownPoints(const ReportInput& input);

// Reads into input.trail what the archive holds for the report's range and
// shown points of `logger`: the audit entries, the sensors and the chain
// head. On a problem the input keeps no trail.
archive::Problem AddTrail(ReportInput& input, const archive::Archive& archive, qint64 logger);

// The sign-off of a report written to `file`, audited: one entry with the
// station, range, file and the names as typed. Called only once the file is written.
archive::Answer<archive::AuditEntry> AuditSignOff(archive::Archive& archive, const ReportInput& input,
                                                  const QString& file, const QString& digest = {});

}  // namespace writers
