/*
 * Connects a report with the archive in both directions: AddTrail reads the trail for the report's
 * range and points into the input, and AuditSignOff stores an entry about the written file. Both
 * take their times from RangeInArchive, so they name the same range. AddTrail has to run first if
 * the sign-off entry is to name the setting sources, because those are read from input.trail.
 */
#include "report_trail_input.h"

#include "setting_sources.h"

namespace writers {

ArchiveRange RangeInArchive(const ReportInput& input)
{
    const analysis::TimeWindow range = ShownRange(input);
    return {analysis::WallDateTime(range.from), analysis::WallDateTime(range.to)};
}

QVector<int> ShownPoints(const ReportInput& input)
{
    QVector<int> points;
    for (const analysis::Series& series : input.recording.series)
        points.append(series.point.number);
    return points;
}

archive::Problem AddTrail(ReportInput& input, const archive::Archive& archive, qint64 logger)
{
    // Dropped before the query, so the early return below cannot leave the trail of an earlier
    // call behind.
    input.trail.reset();
    const ArchiveRange range = RangeInArchive(input);
    const archive::Answer<archive::ReportTrail> trail =
        archive.reportTrail(logger, range.from, range.to, ShownPoints(input));
    if (!trail.ok())
        return trail.problem;
    input.trail = trail.value;
    input.archivePath = archive.path();
    // A site already in the input wins over the archive's.
    if (input.site.isEmpty())
        input.site = archive.site();
    return {};
}

archive::Answer<archive::AuditEntry> AuditSignOff(archive::Archive& archive, const ReportInput& input,
                                                  const QString& file, const QString& digest)
{
    const ArchiveRange range = RangeInArchive(input);
    archive::AuditEntry entry =
        archive::SignOffEntry(input.recording.station, range.from, range.to, file, input.signOff, digest);
    // The settings its excursions and limits came from, by their entries.
    if (const QString settings = SettingSourcesDetail(input); !settings.isEmpty())
        entry.detail += QStringLiteral("; ") + settings;
    return archive.audit(entry);
}

}  // namespace writers
