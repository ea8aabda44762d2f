/*
 * Chooses and opens the archive for the commands that read it, and turns a logger's stored records
 * into the recording that the analysis works on. A reading command calls ArchiveOf,
 * RefuseKeptOutputs and OpenForReading once, then StationRange and LoadRecording for a station,
 * and CorrectedRecording when corrected values are asked for. Stored stamps are seconds and limits
 * are tenths, while the analysis takes milliseconds and degrees; the change is made here. Nothing
 * is kept between calls. Failures come back as a Refusal or as an answer's problem, which must be
 * looked at before the value is used.
 */
#include "archive_recording.h"
#include "option_values.h"
#include "session.h"
#include "standard_output.h"

#include "analysis/units.h"
#include "analysis/wall_time.h"
#include "archive/address.h"
#include "bus/settings_files.h"
#include "live/sensor_kinds.h"
#include "platform/kept_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cli {
namespace {

constexpr int kKindedPoints = 32;  // ModSet.set gives the kinds of points 1..32

// An unset limit stays unset and does not become 0, which is a real limit; 80 becomes 8.0.
std::optional<double> Degrees(const std::optional<int>& tenths)
{
    return tenths ? std::optional<double>(*tenths / 10.0) : std::nullopt;
}

}  // namespace

// Warnings are passed on as notes, but a refused choice is returned like a good one: the caller
// must look at `refused`, as OpenForReading and the import do.
archive::ArchiveChoice ArchiveOf(Session& session, const QString& option)
{
    archive::ArchiveChoice choice = archive::ChooseArchive(session.common.programFolder, option);
    for (const QString& warning : choice.warnings)
        session.note(warning);
    return choice;
}

std::optional<Refusal> RefuseKeptOutputs(const Session& session, const archive::ArchiveChoice& choice,
                                         const QStringList& patterns, const QDateTime& started)
{
    platform::KeptFiles kept;
    kept.programFolder = session.common.programFolder;
    // The default archive and the outbox are kept from being overwritten even when the command
    // works on another archive.
    kept.archives << archive::DefaultArchivePath(session.common.programFolder) << choice.outboxPath;
    if (!choice.address.isEmpty()) {
        const archive::Address where = archive::ParseAddress(choice.address, QDir::currentPath());
        // Only an SQLite address has a file as its location; with another engine there is no path
        // to protect.
        if (where.engine == archive::Address::Engine::Sqlite)
            kept.archives << where.location;
    }
    for (const QString& pattern : patterns) {
        if (pattern.isEmpty())
            continue;
        // A pattern can give another name for each station, so each expanded name is checked, and
        // the first refused one ends the search.
        for (const int station : session.common.stations) {
            const QString path = ExpandFileName(pattern, station, started);
            if (IsStandardOutput(path))
                continue;
            if (const QString why = platform::RefusedOutput(path, kept); !why.isEmpty())
                return UsageError(why);
        }
    }
    return std::nullopt;
}

ReadArchive OpenForReading(const archive::ArchiveChoice& choice, bool untouched)
{
    if (!choice.refused.isEmpty())
        return {nullptr, Refusal{ExitCode::File, choice.refused}};
    const archive::Address where = archive::ParseAddress(choice.address, QDir::currentPath());
    // Asked before opening, so that a mistyped path is told as a missing archive. Other engines
    // have no file to look for.
    if (where.engine == archive::Address::Engine::Sqlite && !QFileInfo::exists(where.location))
        return {nullptr, Refusal{ExitCode::File, QStringLiteral("there is no records archive at %1").arg(where.location)}};
    archive::Options options = choice.options();
    options.setAside = false;  // a command that reads never sets the archive aside
    // `untouched` takes the same way of opening as the source of an import; the options are the
    // same for both.
    archive::Opening opening = untouched ? archive::Archive::openSource(choice.address, options)
                                         : archive::Archive::open(choice.address, options);
    if (!opening.archive || !opening.setAside.isEmpty())  // an unreadable archive set aside holds nothing now
        return {nullptr, Refusal{ExitCode::File, opening.problem.message()}, opening.problem};
    // The archive is moved out, so the caller owns it from here on.
    return {std::move(opening.archive), std::nullopt, {}};
}

QVector<int> SensorKinds(const QString& programFolder)
{
    QFile file(QDir(programFolder).filePath(QStringLiteral("ModSet.set")));
    // A missing or unreadable file is not an error: the points get kind 0, and units and captions
    // come from the default and the archive's settings.
    if (!file.open(QIODevice::ReadOnly))
        return QVector<int>(kKindedPoints, 0);
    return bus::ParseModSet(file.readAll()).settings.SensorKind;
}

// Builds one info per point in the order of `points`, which LoadRecording relies on when it pairs
// infos with columns. The default comes first, then the sensor kind, then the archive's settings,
// so the later source wins: a setting with a caption but no unit keeps the unit of the kind.
QVector<analysis::PointInfo> PointInfos(const QVector<int>& points, const QVector<archive::PointSetting>& settings,
                                        const QVector<int>& kinds)
{
    QVector<analysis::PointInfo> infos;
    for (const int number : points) {
        analysis::PointInfo info;
        info.number = number;
        info.unit = analysis::kCelsiusUnit;  // the caption stays the point's number, as on the grid
        if (number <= kKindedPoints) {
            // Point 1 is at index 0. A list shorter than 32 gives kind 0 for the points it lacks.
            if (const auto kind = live::KindKeyText(kinds.value(number - 1, 0))) {
                if (!kind->caption.isEmpty())
                    info.caption = kind->caption;
                info.unit = kind->unit;
            }
        }
        for (const archive::PointSetting& s : settings) {
            if (s.point != number)
                continue;
            if (!s.caption.isEmpty())
                info.caption = s.caption;
            if (!s.unit.isEmpty())
                info.unit = s.unit;
            // Unlike caption and unit, limits are taken even when unset, so with two settings for
            // one point the later decides the limits alone.
            info.limits.upper = Degrees(s.upperTenths);
            info.limits.lower = Degrees(s.lowerTenths);
            // A delay of 300 seconds becomes 300000 ms, and an unset one 0. The value is widened
            // before the multiplication, so that a long delay cannot overflow an int.
            info.limits.alarmDelayMs = qint64(s.alarmDelaySeconds.value_or(0)) * analysis::kSecondMs;
        }
        infos.append(info);
    }
    return infos;
}

archive::Answer<analysis::Recording> LoadRecording(const archive::Archive& archive, const archive::Logger& logger,
                                                    const TimeRange& range, const QVector<int>& kinds)
{
    archive::Answer<analysis::Recording> answer;
    const auto columns = archive.records({logger.id, range.from, range.to, {}});
    if (!columns.ok()) {
        answer.problem = columns.problem;
        return answer;
    }
    const auto settings = archive.pointSettings(logger.id);
    if (!settings.ok()) {
        answer.problem = settings.problem;
        return answer;
    }
    const archive::RecordColumns& c = columns.value;
    analysis::Recording& r = answer.value;
    r.logger = logger.name;
    r.station = quint8(logger.station);
    r.times.reserve(c.size());
    for (const qint64 stamp : c.stamps)
        r.times.append(stamp * analysis::kSecondMs);
    const QVector<analysis::PointInfo> infos = PointInfos(c.points, settings.value, kinds);
    for (qsizetype col = 0; col < c.points.size(); ++col) {
        analysis::Series series;
        series.point = infos[col];
        // A column with a value in each record can take the common times whole; Qt's shared lists
        // make that cheap. The search stops at the first record without one.
        bool everyRecord = true;
        for (qsizetype i = 0; i < c.size() && everyRecord; ++i)
            everyRecord = c.has(int(col), i) && analysis::Series::HoldsValue(c.values[col][i]);
        if (everyRecord) {
            series.times = r.times;
            series.words = c.values[col];
        } else {
            // Time and value are appended together, so both lists keep the same length: of four
            // records with the third empty, the series gets three times and three words.
            for (qsizetype i = 0; i < c.size(); ++i) {
                if (!c.has(int(col), i) || !analysis::Series::HoldsValue(c.values[col][i]))
                    continue;
                series.times.append(r.times[i]);
                series.words.append(c.values[col][i]);
            }
        }
        r.series.append(series);
    }
    return answer;
}

archive::Answer<TimeRange> StationRange(const archive::Archive& archive, const archive::Logger& logger,
                                        const TimeRange& given, std::optional<qint64> lastSeconds, const QDateTime& now)
{
    if (!lastSeconds)
        return {given, {}};
    const archive::Answer<archive::Archive::Span> span = archive.span(logger.id);
    if (!span.ok())
        return {{}, span.problem};
    // "Last" is measured on the logger's own records and not on today's date, so an old recording
    // still gives a range. When LastRange gives none, the session's clock decides: 3600 then
    // covers the hour up to now.
    if (const auto range = LastRange(*lastSeconds, span.value.first, span.value.last))
        return {*range, {}};
    return {TimeRange{now.addSecs(-*lastSeconds), now}, {}};
}

analysis::TimeWindow WindowOf(const TimeRange& range)
{
    return {analysis::WallMs(range.from), analysis::WallMs(range.to)};
}

archive::Answer<calibration::CorrectedRecording> CorrectedRecording(const archive::Archive& archive,
                                                                     const archive::Logger& logger,
                                                                     const analysis::Recording& recording,
                                                                     const TimeRange& range)
{
    QVector<int> points;
    for (const analysis::Series& s : recording.series)
        points.append(s.point.number);
    // The window is the one the statistics use, so sensors are looked up for the same stretch as
    // is analysed.
    const analysis::TimeWindow window = WindowOf(range);
    const auto sensors = archive.sensorsInEffect(logger.id, analysis::WallDateTime(window.from),
                                                 analysis::WallDateTime(window.to), points);
    if (!sensors.ok())
        return {{}, sensors.problem};
    const auto records = archive.calibrations();
    if (!records.ok())
        return {{}, records.problem};
    // The given recording is left as it was; the corrected one is a new value, returned with its
    // counts.
    return {calibration::CorrectRecording(recording, sensors.value, records.value), {}};
}

}  // namespace cli
