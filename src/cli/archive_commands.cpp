// archive export and archive stats: the archive's records of each station
// in a range, as the analysis page's CSV or its statistics. No line.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "option_values.h"
#include "standard_output.h"
#include "station_run.h"
#include "text_table.h"
#include "analysis/coverage_text.h"
#include "analysis/format.h"
#include "analysis/statistics.h"
#include "platform/clock.h"
#include "writers/csv_writer.h"

namespace cli {
namespace {

using analysis::TemperatureScale;

// The logger of a station in the archive, or why there is none.
std::optional<StationEnd> LoggerOf(const archive::Archive& archive, int station, archive::Logger* logger)
{
    // A failed query and an unknown station end differently: the first is a file error, the second
    // a usage error, since the archive could be read. An answer can be ok and still hold no
    // logger, which id 0 marks. The caller's logger is written on success alone, so it must not be
    // used when an end is returned.
    const auto answer = archive.logger(station);
    if (!answer.ok())
        return StationEnd{ExitCode::File, answer.problem.message()};
    if (answer.value.id == 0)
        return StationEnd{ExitCode::Usage, QStringLiteral("the archive %1 holds no logger at station %2")
                                               .arg(archive.path())
                                               .arg(station)};
    *logger = answer.value;
    return std::nullopt;
}

// The archive and each station's recording of the range; a station that
// has none gets its error into `objects`.
ExitCode ForEachRecording(Session& session, const ArchiveOptions& options, QJsonArray& objects,
                          const std::function<StationEnd(const archive::Archive&, const archive::Logger&,
                                                         const TimeRange&, const analysis::Recording&)>& use)
{
    // The output names are checked before the archive is opened, so one refused name ends the
    // command before a station is run. An empty file pattern passes, as RefuseKeptOutputs skips
    // it.
    const archive::ArchiveChoice choice = ArchiveOf(session, options.archive);
    if (const auto refused = RefuseKeptOutputs(session, choice, {options.file}, session.clock.localNow()))
        return session.fail(*refused);
    const ReadArchive opened = OpenForReading(choice, true);  // read only: nothing set aside, nothing made
    if (opened.refused)
        return session.fail(*opened.refused);
    // The kinds come from the program folder and not from the archive, so one read before the loop
    // serves the whole run.
    const QVector<int> kinds = SensorKinds(session.common.programFolder);
    const StationTally tally = RunStations(session, [&](quint8 station) {
        // The count before the station's work; compared again below, it shows whether `use` has
        // appended an object of its own.
        const qsizetype told = objects.size();
        // The inner lambda lets the early returns meet in one `end`, so the error object is made
        // in a single place whichever step failed.
        const StationEnd end = [&] {
            archive::Logger logger;
            if (const auto missing = LoggerOf(*opened.archive, station, &logger))
                return *missing;
            // With lastSeconds set, the range is worked out from this logger's own records, so two
            // stations of one run can get different ranges. Without it options.range comes back as
            // given.
            const auto range =
                StationRange(*opened.archive, logger, options.range, options.lastSeconds, session.clock.localNow());
            if (!range.ok())
                return StationEnd{ExitCode::File, range.problem.message()};
            const auto recording = LoadRecording(*opened.archive, logger, range.value, kinds);
            if (!recording.ok())
                return StationEnd{ExitCode::File, recording.problem.message()};
            // The archive, logger and recording live no longer than this call: what `use` wants to
            // keep for the output it must copy into the caller's own lists.
            return use(*opened.archive, logger, range.value, recording.value);
        }();
        // A station done in part may have told its own object already.
        if (!end.done() && objects.size() == told)
            objects.append(QJsonObject{{QStringLiteral("station"), station}, {QStringLiteral("error"), end.fault}});
        return end;
    });
    // Failed stations do not stop the callers from printing: they write what was collected after
    // this returns, whatever the code is.
    return Conclude(session, tally);
}

QString WallText(qint64 ms) { return analysis::FormatWallTime(ms); }
// A reading of the logger's clock for machines: "2015-12-25T18:30:00", no zone.
QJsonValue WallJson(qint64 ms) { return LoggerTimeJson(analysis::WallDateTime(ms)); }
// An unset value becomes a JSON null, so its key stays in the object and a reader can tell "not
// known" from 0.
QJsonValue Optional(const std::optional<double>& v) { return v ? QJsonValue(*v) : QJsonValue(); }

QString OrDash(const std::optional<double>& v, int decimals)
{
    return v ? analysis::FormatFixed(*v, decimals) : QStringLiteral("-");
}

// The cells must keep the order of the twelve heads that RunArchiveStats gives to TextTable; a
// cell moved here would stand under the wrong head.
QStringList StatisticsRow(const analysis::PointStatistics& s)
{
    const analysis::PointInfo& p = s.point;
    const TemperatureScale c = TemperatureScale::Celsius;
    // A point without records has no minimum, maximum or times to show, so its row ends after the
    // count with two cells.
    if (s.records == 0)
        return {analysis::PointLabel(p, c), QStringLiteral("0")};
    // Without limits nothing can be out of them, and a 0 would look like a measured result, so the
    // last three cells become dashes. With limits, 2 alarms in 5 excursions read "2/5", and the
    // longest one is still a dash when there was no excursion.
    const bool limited = p.limits.isSet();
    return {analysis::PointLabel(p, c),
            QString::number(s.records),
            analysis::FormatPointTenths(p, s.minimum, c),
            WallText(s.minimumTime),
            analysis::FormatPointTenths(p, s.maximum, c),
            WallText(s.maximumTime),
            analysis::FormatFixed(s.mean, 2),
            OrDash(s.standardDeviation, 2),
            OrDash(s.meanKinetic, 2),
            limited ? QStringLiteral("%1/%2").arg(s.alarms).arg(s.excursions.size()) : QStringLiteral("-"),
            limited ? analysis::FormatDuration(s.timeOutOfLimits) : QStringLiteral("-"),
            limited && s.longest ? analysis::FormatDuration(s.longest->duration()) : QStringLiteral("-")};
}

// The machine form of StatisticsRow. Unlike the row it writes the alarm and excursion counts also
// for a point without limits; the null upper_limit and lower_limit tell that case.
QJsonObject StatisticsJson(const analysis::PointStatistics& s)
{
    const analysis::PointInfo& p = s.point;
    QJsonObject o{{QStringLiteral("point"), p.number},
                  {QStringLiteral("caption"), p.caption},
                  {QStringLiteral("unit"), p.unit},
                  {QStringLiteral("records"), qint64(s.records)}};
    // Here the keys are left out and not set to null: a point without records has just the four
    // above, so a reader must look at "records" first.
    if (s.records == 0)
        return o;
    o.insert(QStringLiteral("first_logger_time"), WallJson(s.firstTime));
    o.insert(QStringLiteral("last_logger_time"), WallJson(s.lastTime));
    // Minimum and maximum are held in tenths, so 215 goes out as 21.5. The mean below is written
    // as it is, without the division.
    o.insert(QStringLiteral("min"), s.minimum / 10.0);
    o.insert(QStringLiteral("min_logger_time"), WallJson(s.minimumTime));
    o.insert(QStringLiteral("max"), s.maximum / 10.0);
    o.insert(QStringLiteral("max_logger_time"), WallJson(s.maximumTime));
    o.insert(QStringLiteral("mean"), s.mean);
    o.insert(QStringLiteral("standard_deviation"), Optional(s.standardDeviation));
    o.insert(QStringLiteral("mean_kinetic"), Optional(s.meanKinetic));
    o.insert(QStringLiteral("upper_limit"), Optional(p.limits.upper));
    o.insert(QStringLiteral("lower_limit"), Optional(p.limits.lower));
    o.insert(QStringLiteral("excursions"), int(s.excursions.size()));
    o.insert(QStringLiteral("alarms"), s.alarms);
    // Durations are held in milliseconds and written in seconds, as the key's ending says: 90000
    // becomes 90.
    o.insert(QStringLiteral("out_of_limits_s"), s.timeOutOfLimits / analysis::kSecondMs);
    // With no excursion this is null and not 0, while "excursions" itself is 0.
    o.insert(QStringLiteral("longest_excursion_s"),
             s.longest ? QJsonValue(s.longest->duration() / analysis::kSecondMs) : QJsonValue());
    return o;
}

// The coverage of the range for machines: the share and the missing stretches in seconds.
QJsonObject CoverageJson(const analysis::Coverage& c)
{
    // The missing stretches are written even when they are 0, so the keys are the same for each
    // station; CoverageText leaves such lines out.
    return {{QStringLiteral("from_logger_time"), WallJson(c.range.from)},
            {QStringLiteral("to_logger_time"), WallJson(c.range.to)},
            {QStringLiteral("share"), c.share},
            {QStringLiteral("missing_at_start_s"), c.missingAtStart / analysis::kSecondMs},
            {QStringLiteral("missing_at_end_s"), c.missingAtEnd / analysis::kSecondMs},
            {QStringLiteral("missing_s"), c.missing / analysis::kSecondMs},
            {QStringLiteral("records"), qint64(c.records)}};
}

// "coverage 97.3 % of 2024-06-01 00:00:00 .. 2024-06-30 23:59:59", then the
// stretches missing at the start and the end, when there are.
QString CoverageText(const analysis::Coverage& c)
{
    QString text = QStringLiteral("coverage %1 of %2 .. %3\n")
                       .arg(analysis::FormatShare(c.share), WallText(c.range.from), WallText(c.range.to));
    // The stretch is counted forward from the start of the range: from 00:00:00 with 3600000 ms
    // missing it reads 00:00:00 .. 01:00:00. A range without records gets no such line, as there
    // is no first record for the stretch to end at.
    if (c.records > 0 && c.missingAtStart > 0)
        text += QStringLiteral("missing at the start %1 .. %2 (%3)\n")
                    .arg(WallText(c.range.from), WallText(c.range.from + c.missingAtStart),
                         analysis::FormatDuration(c.missingAtStart));
    // Counted back from the end of the range, and written also when there are no records.
    if (c.missingAtEnd > 0)
        text += QStringLiteral("missing at the end %1 .. %2 (%3)\n")
                    .arg(WallText(c.range.to - c.missingAtEnd), WallText(c.range.to),
                         analysis::FormatDuration(c.missingAtEnd));
    return text;
}

}  // namespace

// Writes one CSV per station through ForEachRecording and gathers a table row and a JSON object
// for each file written; which of the two is printed is decided after the last station.
ExitCode RunArchiveExport(Session& session, const ArchiveOptions& options)
{
    // Taken once before the loop, so that the files of one run carry the same time in their names
    // however long the stations take.
    const QDateTime started = session.clock.localNow();
    QList<QStringList> rows;
    QJsonArray objects;
    const ExitCode code = ForEachRecording(session, options, objects, [&](const archive::Archive&, const archive::Logger&,
                                                                          const TimeRange&, const analysis::Recording& recording) {
        const QString path = ExpandFileName(options.file, recording.station, started);
        // Messages name the path that was asked for, or standard output by its own name, and not
        // the `file` handed to the writer, which need not be the same.
        const QString name = IsStandardOutput(path) ? kStandardOutputName : path;
        const QString error = WriteOutputFile(path, SinkOf(session.console), [&](const QString& file) {
            QString why;
            // Both texts go into one arg call, which fills them in a single pass: a path that
            // holds "%2" is left as it is and not replaced by the reason.
            if (!writers::WriteCsvFile(file, recording, TemperatureScale::Celsius, &why))
                return QStringLiteral("cannot write %1: %2").arg(name, why);
            return QString();
        });
        if (!error.isEmpty())
            return StationEnd{ExitCode::File, error};
        // Reached after a successful write. A station that failed is thus missing from the table,
        // while its error object is added by ForEachRecording.
        rows.append({QString::number(recording.station), QString::number(recording.records()), path});
        objects.append(QJsonObject{{QStringLiteral("station"), recording.station},
                                   {QStringLiteral("records"), qint64(recording.records())},
                                   {QStringLiteral("file"), path}});
        return StationEnd{};
    });
    // With no file written the table is empty text, so no lone heading is printed.
    const QString table =
        rows.isEmpty() ? QString() : TextTable({QStringLiteral("STATION"), QStringLiteral("RECORDS"), QStringLiteral("FILE")}, rows);
    // The choice looks at the pattern, not at the expanded paths. Quiet drops the table where it
    // would go to the error stream, but not where it goes to standard output.
    if (session.common.json)
        session.printStations(objects);
    else if (IsStandardOutput(options.file) && !session.common.quiet)
        session.console.err << table;  // standard output holds the CSV
    else if (!IsStandardOutput(options.file))
        session.console.out << table;
    session.console.out.flush();
    session.console.err.flush();
    return code;
}

// Builds the text and the JSON of a station side by side from one analysis, so that both tell the
// same numbers, and prints one of them after the last station.
ExitCode RunArchiveStats(Session& session, const ArchiveOptions& options)
{
    QString text;
    QJsonArray objects;
    const ExitCode code = ForEachRecording(session, options, objects, [&](const archive::Archive& store,
                                                                          const archive::Logger& logger,
                                                                          const TimeRange& range,
                                                                          const analysis::Recording& raw) {
        analysis::AnalysisOptions asked;
        // The analysis needs the asked range beside the records: they alone cannot tell what is
        // missing before the first or after the last of them.
        asked.range = WindowOf(range);
        // A copy, since `raw` is const and is also the input of the correction below.
        analysis::Recording recording = raw;
        // "corrected" is written in both cases, so a reader can tell which values the statistics
        // rest on; the two counts follow only for corrected ones.
        QJsonObject values{{QStringLiteral("corrected"), options.corrected}};
        if (options.corrected) {
            const auto corrected = CorrectedRecording(store, logger, raw, range);
            if (!corrected.ok())
                return StationEnd{ExitCode::File, corrected.problem.message()};
            recording = corrected.value.recording;
            values.insert(QStringLiteral("corrected_values"), qint64(corrected.value.corrected));
            values.insert(QStringLiteral("values_as_read"), qint64(corrected.value.asRead));
        }
        // Must come after the correction: minimum, mean and excursions are then those of the
        // corrected values and not of the values as read.
        const analysis::Analysis a = analysis::Analyse(recording, asked);
        const analysis::Coverage& c = a.coverage;
        QJsonArray points;
        QList<QStringList> rows;
        for (const analysis::PointStatistics& s : a.points) {
            points.append(StatisticsJson(s));
            rows.append(StatisticsRow(s));
        }
        QJsonArray gaps;
        for (const analysis::Gap& g : a.gaps)
            gaps.append(QJsonObject{{QStringLiteral("from_logger_time"), WallJson(g.from)},
                                    {QStringLiteral("to_logger_time"), WallJson(g.to)},
                                    {QStringLiteral("duration_s"), g.duration() / analysis::kSecondMs}});
        QJsonObject o{{QStringLiteral("station"), recording.station},
                      {QStringLiteral("name"), recording.logger},
                      {QStringLiteral("records"), qint64(a.records)},
                      {QStringLiteral("interval_s"), a.interval / analysis::kSecondMs},
                      {QStringLiteral("points"), points},
                      {QStringLiteral("gaps"), gaps},
                      {QStringLiteral("coverage"), CoverageJson(c)},
                      {QStringLiteral("values"), values}};
        // Without records there is no first or last time, so the two keys are left out.
        if (a.records > 0) {
            o.insert(QStringLiteral("first_logger_time"), WallJson(a.firstTime));
            o.insert(QStringLiteral("last_logger_time"), WallJson(a.lastTime));
        }
        // Appended before the empty range is reported below; ForEachRecording counts on this order
        // and then adds no second object for the station.
        objects.append(o);

        QString head = QStringLiteral("station %1").arg(recording.station);
        if (!recording.logger.isEmpty())
            head += QStringLiteral(" (%1)").arg(recording.logger);
        head += QStringLiteral(": %1 records").arg(a.records);
        if (a.records > 0)
            head += QStringLiteral(", %1 .. %2, interval %3, %4 gaps")
                        .arg(WallText(a.firstTime), WallText(a.lastTime), analysis::FormatDuration(a.interval))
                        .arg(a.gaps.size());
        // The head of an empty range reads "station 3: 0 records: no records in this range".
        if (a.records == 0)
            head += QStringLiteral(": no records in this range");
        text += head + u'\n' + CoverageText(c);
        // Read back from `values`, because the answer of the correction ended with its block
        // above.
        if (options.corrected)
            text += QStringLiteral("values corrected by the sensors' calibrations: %1, as read (no calibration): %2\n")
                        .arg(values.value(QStringLiteral("corrected_values")).toInteger())
                        .arg(values.value(QStringLiteral("values_as_read")).toInteger());
        // An empty range gets no table, but its head and coverage line have been written already.
        if (a.records > 0)
            text += TextTable({QStringLiteral("POINT"), QStringLiteral("RECORDS"), QStringLiteral("MIN"),
                               QStringLiteral("AT"), QStringLiteral("MAX"), QStringLiteral("AT"),
                               QStringLiteral("MEAN"), QStringLiteral("SD"), QStringLiteral("MKT"),
                               QStringLiteral("ALARMS/EXCURSIONS"), QStringLiteral("OUT OF LIMITS"),
                               QStringLiteral("LONGEST")},
                              rows);
        for (const analysis::Gap& g : a.gaps)
            text += QStringLiteral("gap %1 .. %2 (%3)\n")
                        .arg(WallText(g.from), WallText(g.to), analysis::FormatDuration(g.duration()));
        // The station counts as done in part, not as failed: its text and object are kept, and the
        // exit code still tells scripts that there was nothing to analyse.
        if (c.noRecords())
            return StationEnd{ExitCode::Partial,
                              QStringLiteral("station %1: no records in this range").arg(recording.station)};
        return StationEnd{};
    });
    if (session.common.json)
        session.printStations(objects);
    else
        session.console.out << text;
    session.console.out.flush();
    return code;
}

}  // namespace cli
