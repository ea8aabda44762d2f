// The commands whose operation cores are not in the tool yet. Their options
// are checked in full (command_options.cpp) before they get here; each then
// says so and sends nothing. Each comment names the call it is to make, per
// station of session.common.stations, on session.line().link() after
// session.openLine(). Every core returns a bus::Outcome<T>: its faults by
// step and portLost become the station's ExitCode in a StationTally (no
// reply or port lost: Line; faults with data: Partial), and the stop request
// (session.stop, Ctrl-C) is asked between exchanges.
#include "commands.h"

namespace cli {
namespace {

ExitCode NotBuilt(Session& session, const QString& command, const QString& waitsFor)
{
    return session.fail({ExitCode::NotBuilt, QStringLiteral("%1 is not built yet: it waits for %2. Nothing was sent.")
                                                 .arg(command, waitsFor)});
}

}  // namespace

// info: the point count (panel::ReadPointCount), then
//   bus::Outcome<QDateTime> config::ReadClock(bus::Link&, quint8 station)
//   bus::Outcome<records::RecordInfo> records::ReadRecordInfo(bus::Link&, quint8 station)  count, pointer, blocks
//   bus::Outcome<std::array<quint16, 15>> config::ReadParameters(bus::Link&, quint8 station)  registers 150..164
ExitCode RunInfo(Session& session)
{
    return NotBuilt(session, QStringLiteral("info"), QStringLiteral("the clock, record information and parameter read cores"));
}

// poll: once per station and interval, round the stations in turn,
//   bus::Outcome<QVector<qint16>> live::Poll(bus::Link&, live::PollRequest{station, 3, 0, count})
// count from options.points, or from the point-count read; values in tenths
// as DoData decodes them.
ExitCode RunPoll(Session& session, const PollOptions&)
{
    return NotBuilt(session, QStringLiteral("poll"), QStringLiteral("the live poll core"));
}

// download: per station, in its own archive transaction,
//   bus::Outcome<records::RecordSet> records::Download(bus::Link&, quint8 station,
//       const std::function<bool()>& stop, const std::function<void(int done, int total)>& progress)
// (progress into session.progress: "station N", blocks)
// then, unless options.noArchive, archive::Archive::open(options.archive, or
// archive::DefaultArchivePath(programFolder)) and archive.merge(set, command
// line): its MergeResult gives new (added), already there (present) and
// skipped, its problem exit 3 with the path. Then page.txt/data.txt, the
// workbook / the analysis page's CSV writer for options.xls / options.csv
// (ExpandFileName), and only after a faultless download and an ok merge
//   bus::Outcome<bus::Done> records::ClearRecords(bus::Link&, quint8 station).
ExitCode RunDownload(Session& session, const DownloadOptions&)
{
    return NotBuilt(session, QStringLiteral("download"), QStringLiteral("the download, archive and export cores"));
}

// clock: bus::Outcome<QDateTime> config::ReadClock(bus::Link&, quint8 station) against
// session.clock.localNow(); with sync (and the drift over maxDriftSeconds)
//   bus::Outcome<bus::Done> config::WriteClock(bus::Link&, quint8 station, const QDateTime& time)
ExitCode RunClock(Session& session, const ClockOptions&)
{
    return NotBuilt(session, QStringLiteral("clock"), QStringLiteral("the clock read and write cores"));
}

// param get/set:
//   bus::Outcome<quint16> config::ReadParameter(bus::Link&, quint8 station, int index)
//   bus::Outcome<quint16> config::WriteParameter(bus::Link&, quint8 station, int index, quint16 value)  read back
ExitCode RunParam(Session& session, const ParamOptions& options)
{
    return NotBuilt(session, options.value ? QStringLiteral("param set") : QStringLiteral("param get"),
                    QStringLiteral("the working-parameter read and write cores"));
}

// archive export / stats and report: no line. archive::Archive::open
// at options.archive (or the program folder's archive.sqlite), then per
// station archive.logger(station) and
//   archive.records(archive::RecordQuery{logger, range.from, range.to}) -> the CSV writer (options.file)
//   analysis statistics of those columns -> a table or JSON
//   archive.reportTrail(logger, range.from, range.to) -> the report's audit entries, sensors and chain head
//   the PDF report of records and statistics (options.file)
ExitCode RunArchiveExport(Session& session, const ArchiveOptions&)
{
    return NotBuilt(session, QStringLiteral("archive export"), QStringLiteral("the archive"));
}
ExitCode RunArchiveStats(Session& session, const ArchiveOptions&)
{
    return NotBuilt(session, QStringLiteral("archive stats"), QStringLiteral("the archive and the analysis"));
}
ExitCode RunReport(Session& session, const ArchiveOptions&)
{
    return NotBuilt(session, QStringLiteral("report"), QStringLiteral("the archive and the PDF report"));
}

}  // namespace cli
