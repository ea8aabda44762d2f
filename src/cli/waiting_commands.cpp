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

// archive verify: no line. The hash chain of the archive's audit entries,
// recomputed: exit 5 (ExitCode::Tampered) with the first entry whose content
// or link does not match.
ExitCode RunArchiveVerify(Session& session, const ArchiveOptions&)
{
    return NotBuilt(session, QStringLiteral("archive verify"), QStringLiteral("the archive's hash chain"));
}

}  // namespace cli
