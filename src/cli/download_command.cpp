// download: the one-key download of each station, its records merged into
// the archive (one transaction a station), page.txt as the window writes
// it, the workbook and the CSV; --clear-after only after a faultless
// download and commit. Ctrl-C stops after the exchange under way.
#include "archive_recording.h"
#include "commands.h"
#include "download_station.h"
#include "json_output.h"
#include "standard_output.h"
#include "station_run.h"
#include "text_table.h"
#include "archive/archive.h"
#include "archive/destination.h"
#include "platform/clock.h"
#include "platform/disk_files.h"
#include "records/page_file.h"

namespace cli {
namespace {

// Gives "-" for a count that was never made, to keep it apart from a real 0; CountJson gives null
// for the same reason.
QString Count(const std::optional<int>& n) { return n ? QString::number(*n) : QStringLiteral("-"); }
QJsonValue CountJson(const std::optional<int>& n) { return n ? QJsonValue(*n) : QJsonValue(); }

// The cells must stay in the order of the header in RunDownload. The present and skipped counts
// mean something only after a merge, so they hang on d.added: 120 records with 20 added, 100
// present and none skipped give 120, 20, 100, 0, while without a merge the last three are dashes.
QStringList Row(const StationDownload& d, bool clearAfter)
{
    QStringList failed;
    for (int b : d.failedBlocks)
        failed << QString::number(b);
    QStringList row{QString::number(d.station),
                    QString::number(d.records),
                    Count(d.added),
                    d.added ? QString::number(d.present) : QStringLiteral("-"),
                    d.added ? QString::number(d.skipped) : QStringLiteral("-"),
                    failed.isEmpty() ? QStringLiteral("-") : failed.join(u',')};
    // An unknown outcome is shown as such and not as "no", since the memory may in fact be empty.
    if (clearAfter)
        row << (d.cleared ? QStringLiteral("yes") : d.clearUnknown ? QStringLiteral("unknown") : QStringLiteral("no"));
    return row;
}

QJsonObject Json(const StationDownload& d, bool clearAfter)
{
    QJsonObject o{{QStringLiteral("station"), d.station}};
    // Without the record information nothing was downloaded, so the object holds just the station
    // and its error.
    if (d.info) {
        QJsonArray failed;
        for (int b : d.failedBlocks)
            failed.append(b);
        o.insert(QStringLiteral("records_held"), d.info->count);
        o.insert(QStringLiteral("blocks"), d.info->blocks);
        o.insert(QStringLiteral("blocks_read"), d.blocksRead);
        o.insert(QStringLiteral("records"), d.records);
        o.insert(QStringLiteral("added"), CountJson(d.added));
        o.insert(QStringLiteral("present"), d.added ? QJsonValue(d.present) : QJsonValue());
        o.insert(QStringLiteral("skipped"), d.added ? QJsonValue(d.skipped) : QJsonValue());
        o.insert(QStringLiteral("failed_blocks"), failed);
        o.insert(QStringLiteral("stopped"), d.stopped);
        o.insert(QStringLiteral("fell_back_at_block"), d.fellBackAt ? QJsonValue(*d.fellBackAt) : QJsonValue());
        o.insert(QStringLiteral("unreachable"), d.unreachable);
        o.insert(QStringLiteral("xls"), d.xls.isEmpty() ? QJsonValue() : QJsonValue(d.xls));
        o.insert(QStringLiteral("csv"), d.csv.isEmpty() ? QJsonValue() : QJsonValue(d.csv));
        // The key appears only when clearing was asked for; null stands for an outcome that is not
        // known.
        if (clearAfter)
            o.insert(QStringLiteral("cleared"), d.clearUnknown ? QJsonValue() : QJsonValue(d.cleared));
    }
    if (!d.end.done())
        o.insert(QStringLiteral("error"), d.end.fault);
    return o;
}

}  // namespace

// Whatever can refuse the run comes before the line is opened: the choice of archive, the output
// files, the login. A refusal there leaves the loggers untouched.
ExitCode RunDownload(Session& session, const DownloadOptions& options)
{
    DownloadPlan plan;
    plan.options = options;
    plan.programFolder = session.common.programFolder;
    // Taken once for the whole run, so file names expanded from it carry the same time for each
    // station.
    plan.started = session.clock.localNow();
    plan.kinds = SensorKinds(session.common.programFolder);
    plan.stop = [&] { return session.stop.requested(); };
    plan.toStdout = SinkOf(session.console);
    platform::DiskFiles files;
    const records::PageLimit pageLimit = records::ReadPageLimit(files, session.common.programFolder);
    plan.pageLimit = pageLimit.bytes;
    if (!pageLimit.problem.isEmpty())
        session.warn(pageLimit.problem);

    // The records and the clearing's audit entry go to one destination; a
    // server that is away costs no record, the records wait in its outbox.
    const archive::ArchiveChoice choice = options.noArchive ? archive::ArchiveChoice{} : ArchiveOf(session, options.archive);
    if (!choice.refused.isEmpty())  // nothing read that could not be kept, nothing cleared
        return session.fail({ExitCode::File, choice.refused});
    if (const auto refused = RefuseKeptOutputs(session, choice, {options.xls, options.csv}, plan.started))
        return session.fail(*refused);
    plan.destination = session.keepIn(choice);
    if (const auto refused = session.logIn(accounts::Action::Download))
        return session.fail(*refused);
    if (plan.destination) {
        // To name the CSV's points; none while the archive cannot be reached.
        const archive::Destination::Reached reached = plan.destination->reach();
        plan.archive = reached.archive;
        if (reached.archive && reached.tell)
            session.warn(reached.tell->message());  // an unreadable archive set aside, a new one begun
    }
    if (const auto refused = session.openLine())
        return session.fail(*refused);

    QList<QStringList> rows;
    QJsonArray objects;
    qsizetype rowsBefore = 0, objectsBefore = 0;
    const StationTally tally = RunStations(session, [&](quint8 station) {
        // When a station is run again, the lists are cut back to their length before its first
        // attempt. If station 1 left one row and station 2 dropped after adding its own,
        // rowsBefore is 1 and the second row goes. An attempt that added nothing loses nothing.
        if (session.stationAgain) {  // the attempt the line dropped under is not summed up
            rows.resize(rowsBefore);
            // QJsonArray has no resize, so the entries are taken off the end one by one.
            while (objects.size() > objectsBefore)
                objects.removeLast();
        }
        rowsBefore = rows.size();
        objectsBefore = objects.size();
        // The number of blocks is known only once the download reports progress, so the bar is
        // started by the first call and not here.
        bool started = false;
        // The hook refers to this call's station and started flag, so it may be used only while
        // DownloadStation below is running. The next station puts its own hook in its place.
        plan.progress = [&](int block, int blocks) {
            if (!started)
                session.progress.start(QStringLiteral("station %1").arg(station), blocks, QStringLiteral("blocks"));
            started = true;
            session.progress.update(block);
        };
        plan.fellBack = [&](int block) {
            session.note(QStringLiteral("station %1: block %2 failed at the line's pace; the rest of this download "
                                        "pauses %3 ms after every block")
                             .arg(QString::number(station), QString::number(block),
                                  QString::number(records::kSpecifiedPauseMs)));
        };
        // The plan is shared by all stations; just its hooks change from one to the next.
        const StationDownload d = DownloadStation(session.link(), files, station, plan);
        session.progress.finish();
        // A station that gave no record information gets no table row, but it still gets a JSON
        // object with its error. The table can therefore be shorter than the list of stations.
        if (d.info)
            rows.append(Row(d, options.clearAfter));
        objects.append(Json(d, options.clearAfter));
        return d.end;
    });

    if (session.common.json) {
        session.printStations(objects);
    } else if (!rows.isEmpty()) {
        QStringList header{QStringLiteral("STATION"), QStringLiteral("RECORDS"), QStringLiteral("NEW"),
                           QStringLiteral("PRESENT"), QStringLiteral("SKIPPED"), QStringLiteral("FAILED BLOCKS")};
        // This must follow the same condition as the extra cell in Row, or header and rows would
        // differ in width.
        if (options.clearAfter)
            header << QStringLiteral("CLEARED");
        // With a file on standard output the summary goes beside it, on stderr.
        if (!IsStandardOutput(options.xls) && !IsStandardOutput(options.csv))
            session.console.out << TextTable(header, rows);
        else if (!session.common.quiet)
            session.console.err << TextTable(header, rows);
        // QTextStream buffers its text; flushed here, the table is out before anything written
        // later.
        session.console.out.flush();
        session.console.err.flush();
    }
    return Conclude(session, tally);
}

}  // namespace cli
