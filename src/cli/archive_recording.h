#pragma once
#include "refusal.h"
#include "time_syntax.h"
#include "analysis/recording.h"
#include "archive/archive.h"
#include "archive/archive_settings.h"
#include "calibration/point_calibrations.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace cli {

class Session;

// The archive a command names: --archive as given (a relative path from the
// working folder), else archive.set's, else archive.sqlite in the program
// folder; the site from archive.set, else the host name. An archive.set that
// cannot be used is named on stderr.
archive::ArchiveChoice ArchiveOf(Session& session, const QString& option);

// The first of the output files `patterns` names (each expanded for every
// station of the run at `started`; empty ones and "-" aside) that would take
// the place of the archive of `choice`, the program folder's archive and its
// outbox, or a settings file of the program folder: exit 1, the path named.
std::optional<Refusal> RefuseKeptOutputs(const Session& session, const archive::ArchiveChoice& choice,
                                         const QStringList& patterns, const QDateTime& started);

// An archive to read: one that is not there is not made (exit 3, its path named).
struct ReadArchive {
    std::unique_ptr<archive::Archive> archive;
    std::optional<Refusal> refused;
    archive::Problem problem;  // the archive's own, when it did not open
};
// `untouched`: opened as an import's source is, so that the check of an
// archive never changes it (not migrated, not set aside when unreadable).
ReadArchive OpenForReading(const archive::ArchiveChoice& choice, bool untouched = false);

// ModSet.set's 32 sensor kind codes, as start-up reads them; all 0 (温度, ℃)
// when the file cannot be read.
QVector<int> SensorKinds(const QString& programFolder);

// Each point as the analysis shows it: the caption, unit and limits the
// operator set in the archive; otherwise the live grid's caption and unit
// for the kind ModSet.set gives points 1..32, and ℃ beyond them (the
// caption then stays the point's number).
QVector<analysis::PointInfo> PointInfos(const QVector<int>& points, const QVector<archive::PointSetting>& settings,
                                        const QVector<int>& kinds);

// The logger's records of the range, every point they hold, as a recording.
archive::Answer<analysis::Recording> LoadRecording(const archive::Archive& archive, const archive::Logger& logger,
                                                    const TimeRange& range, const QVector<int>& kinds);

// The recording with its values corrected by the calibrations of the sensors
// that measured them (the archive's sensor history of the range).
archive::Answer<calibration::CorrectedRecording> CorrectedRecording(const archive::Archive& archive,
                                                                     const archive::Logger& logger,
                                                                     const analysis::Recording& recording,
                                                                     const TimeRange& range);

// A station's range: the one given, or with --last (`lastSeconds`) the span
// up to the logger's last record. A logger without records gets the span up
// to `now`, which holds none either.
archive::Answer<TimeRange> StationRange(const archive::Archive& archive, const archive::Logger& logger,
                                        const TimeRange& given, std::optional<qint64> lastSeconds, const QDateTime& now);

// The range as the analysis counts time: the readings of the logger's clock.
analysis::TimeWindow WindowOf(const TimeRange& range);

}  // namespace cli
