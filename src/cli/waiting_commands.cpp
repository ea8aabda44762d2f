// The commands whose operation cores are not in the tool yet. Their options
// are checked in full (command_options.cpp) before they get here; each then
// says so and sends nothing. Each comment names the call it is to make, per
// station of session.common.stations, on session.line().link() after
// session.openLine(), with the per-station ends gathered in a StationTally
// and the stop request (Ctrl-C) asked between exchanges.
#include "commands.h"

namespace cli {
namespace {

ExitCode NotBuilt(Session& session, const QString& command, const QString& waitsFor)
{
    return session.fail({ExitCode::NotBuilt, QStringLiteral("%1 is not built yet: it waits for %2. Nothing was sent.")
                                                 .arg(command, waitsFor)});
}

}  // namespace

// info: the point count (panel::PointCountCycle), then
//   config::ClockOutcome config::ReadClock(bus::Link&, quint8 station)
//   records::RecordInfoOutcome records::ReadRecordInfo(bus::Link&, quint8 station)   count, pointer, blocks
//   config::ParametersOutcome config::ReadParameters(bus::Link&, quint8 station)     registers 150..164
ExitCode RunInfo(Session& session) { return NotBuilt(session, QStringLiteral("info"), QStringLiteral("the clock, record information and parameter read cores")); }

// poll: once per station and interval, round the stations in turn,
//   live::PollOutcome live::Poll(bus::Link&, live::PollRequest{station, 3, 0, count})
// count from options.points, or from the point-count read; values in tenths
// as DoData decodes them.
ExitCode RunPoll(Session& session, const PollOptions&) { return NotBuilt(session, QStringLiteral("poll"), QStringLiteral("the live poll core")); }

// download: per station, in its own archive transaction,
//   records::RecordSet / records::DownloadOutcome records::Download(bus::Link&, quint8 station,
//       const std::function<bool()>& stop, const std::function<void(int done, int total)>& progress)
// then the archive merge (new, already there, skipped), page.txt/data.txt,
// export::WriteWorkbook / the analysis page's CSV writer for options.xls /
// options.csv (ExpandFileName), and only after a faultless download and a
// committed merge records::ClearRecords(bus::Link&, quint8 station).
ExitCode RunDownload(Session& session, const DownloadOptions&) { return NotBuilt(session, QStringLiteral("download"), QStringLiteral("the download, archive and export cores")); }

// clock: config::ClockOutcome config::ReadClock(bus::Link&, quint8 station) against
// session.clock.localNow(); with sync (and the drift over maxDriftSeconds)
//   config::WriteOutcome config::WriteClock(bus::Link&, quint8 station, const QDateTime& time)
ExitCode RunClock(Session& session, const ClockOptions&) { return NotBuilt(session, QStringLiteral("clock"), QStringLiteral("the clock read and write cores")); }

// param get/set:
//   config::RegisterOutcome config::ReadParameter(bus::Link&, quint8 station, int index)
//   config::RegisterOutcome config::WriteParameter(bus::Link&, quint8 station, int index, quint16 value)
ExitCode RunParam(Session& session, const ParamOptions& options)
{
    return NotBuilt(session, options.value ? QStringLiteral("param set") : QStringLiteral("param get"),
                    QStringLiteral("the working-parameter read and write cores"));
}

// archive export / stats / verify and report: no line. The archive opened at
// options.archive (or the program folder's), then per station
//   archive::Store::records(station, range) -> CSV writer (options.file)
//   analysis::Statistics(series)
//   archive::Store::verifyChain() -> first entry that does not match (exit 5)
//   report::WritePdf(records, statistics, options.file)
ExitCode RunArchiveExport(Session& session, const ArchiveOptions&) { return NotBuilt(session, QStringLiteral("archive export"), QStringLiteral("the archive")); }
ExitCode RunArchiveStats(Session& session, const ArchiveOptions&) { return NotBuilt(session, QStringLiteral("archive stats"), QStringLiteral("the archive and the analysis")); }
ExitCode RunArchiveVerify(Session& session, const ArchiveOptions&) { return NotBuilt(session, QStringLiteral("archive verify"), QStringLiteral("the archive's hash chain")); }
ExitCode RunReport(Session& session, const ArchiveOptions&) { return NotBuilt(session, QStringLiteral("report"), QStringLiteral("the archive and the PDF report")); }

}  // namespace cli
