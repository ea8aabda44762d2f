// report --from T --to T --pdf FILE [--prepared-by NAME] [--reviewed-by NAME]:
// the analysis page's PDF report of each station's records in the range, with
// the archive's trail of the range and the sign-off names, audited once the
// file is written. No line.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "option_values.h"
#include "standard_output.h"
#include "station_run.h"
#include "platform/clock.h"
#include "writers/calibration_input.h"
#include "writers/pdf_report.h"
#include "writers/report_input.h"
#include "writers/report_trail_input.h"

namespace cli {

ExitCode RunReport(Session& session, const ArchiveOptions& options)
{
    const QDateTime started = session.clock.localNow();
    const archive::ArchiveChoice choice = ArchiveOf(session, options.archive);
    if (const auto refused = RefuseKeptOutputs(session, choice, {options.file}, started))
        return session.fail(*refused);
    const ReadArchive opened = OpenForReading(choice);
    if (opened.refused)
        return session.fail(*opened.refused);
    const QVector<int> kinds = SensorKinds(session.common.programFolder);
    QJsonArray objects;
    QStringList written;
    const auto reportOf = [&](quint8 station) {
        const auto logger = opened.archive->logger(station);
        if (!logger.ok())
            return StationEnd{ExitCode::File, logger.problem.message()};
        if (logger.value.id == 0)
            return StationEnd{ExitCode::Usage, QStringLiteral("the archive %1 holds no logger at station %2")
                                                   .arg(opened.archive->path())
                                                   .arg(station)};
        const auto range =
            StationRange(*opened.archive, logger.value, options.range, options.lastSeconds, session.clock.localNow());
        if (!range.ok())
            return StationEnd{ExitCode::File, range.problem.message()};
        const auto recording = LoadRecording(*opened.archive, logger.value, range.value, kinds);
        if (!recording.ok())
            return StationEnd{ExitCode::File, recording.problem.message()};
        const QString path = ExpandFileName(options.file, station, started);
        const QString name = IsStandardOutput(path) ? kStandardOutputName : path;
        writers::ReportInput input = writers::PrepareReport(recording.value, WindowOf(range.value),
                                                          analysis::TemperatureScale::Celsius, started);
        if (const archive::Problem p = writers::AddTrail(input, *opened.archive, logger.value.id); !p.ok())
            return StationEnd{ExitCode::File, p.message()};
        if (const archive::Problem p = writers::AddCalibrations(input, *opened.archive); !p.ok())
            return StationEnd{ExitCode::File, p.message()};
        if (options.corrected)
            writers::UseCorrectedValues(input, {});
        input.signOff = writers::ReportSignOff(options.preparedBy, options.reviewedBy, started);
        if (options.minCoverage)
            input.coverageThreshold = *options.minCoverage;
        const QString error = WriteOutputFile(path, SinkOf(session.console), [&](const QString& file) {
            QString why;
            if (!writers::WritePdfReport(file, input, &why))
                return QStringLiteral("cannot write %1: %2").arg(name, why);
            return QString();
        });
        if (!error.isEmpty())
            return StationEnd{ExitCode::File, error};
        if (!IsStandardOutput(path))
            written << path;
        if (const auto audited = writers::AuditSignOff(*opened.archive, input, name); !audited.ok())
            return StationEnd{ExitCode::File,
                              QStringLiteral("wrote %1, but its sign-off could not be audited: %2")
                                  .arg(name, audited.problem.message())};
        const analysis::Coverage& coverage = input.analysis.coverage;
        objects.append(QJsonObject{{QStringLiteral("station"), station},
                                   {QStringLiteral("records"), qint64(recording.value.records())},
                                   {QStringLiteral("coverage"), coverage.share},
                                   {QStringLiteral("file"), path}});
        // A report of nothing is written, so the job leaves a document, but it
        // is not a report of a clean period.
        if (coverage.noRecords())
            return StationEnd{ExitCode::Partial, QStringLiteral("%1: no records in this range").arg(name)};
        return StationEnd{};
    };
    const StationTally tally = RunStations(session, [&](quint8 station) {
        const qsizetype told = objects.size();
        const StationEnd end = reportOf(station);
        if (!end.done() && objects.size() == told)
            objects.append(QJsonObject{{QStringLiteral("station"), station}, {QStringLiteral("error"), end.fault}});
        return end;
    });
    if (session.common.json)
        session.printStations(objects);
    else
        for (const QString& path : written)
            session.console.out << path << '\n';
    session.console.out.flush();
    return Conclude(session, tally);
}

}  // namespace cli
