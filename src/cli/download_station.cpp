/*
 * Downloads the record memory of one station and carries the result through to the archive, the
 * output files and, if asked, the clearing of the memory. The steps run in a fixed order: point
 * count, record blocks, merge, workbook and CSV, then the clear, which depends on what the earlier
 * steps found. Along the way the steps fill one StationDownload, adding a sentence to its problems
 * for each thing that went wrong. At the end these sentences, the state of the port and a file
 * failure flag decide the exit code.
 */
#include "download_station.h"

#include "archive_recording.h"
#include "option_values.h"
#include "standard_output.h"
#include "analysis/recording.h"
#include "archive/archive.h"
#include "archive/destination.h"
#include "bus/hex.h"
#include "decoding/spreadsheet_export.h"
#include "device/geometry.h"
#include "panel/point_count.h"
#include "platform/workbook_xls.h"
#include "records/record_files.h"
#include "records/record_writes_core.h"
#include "records/whole_records.h"
#include "writers/csv_writer.h"

#include <QDir>

namespace cli {
namespace {

// The merge log names the command that produced the records.
const QString kMergeCommand = QStringLiteral("logger-tool download");

QString BlockName(int step) { return QStringLiteral("block %1").arg(step); }

// Blocks 3 and 7 become "3, 7".
QString BlockList(const QVector<int>& blocks)
{
    QStringList names;
    for (int b : blocks)
        names << QString::number(b);
    return names.join(QStringLiteral(", "));
}

// The workbook in the window's layout: the decoding of the blocks read, up
// to the record count, as "处理并导出EXCEL" writes it.
void WriteWorkbook(platform::Files& files, const records::Download& dl, const QString& path, StationDownload& d,
                   bool& fileFailed)
{
    using Result = decoding::WorkbookExport::Result;
    // The logger's record count is handed over as text, as the limit of the export; the
    // LimitNotANumber result below belongs to it.
    const decoding::WorkbookExport w = decoding::ExportWorkbook(files, platform::MakeXlsWorkbook, path, dl.blocks.found,
                                                                QString::number(dl.info.count));
    if (!w.keptAs.isEmpty())
        d.problems << QStringLiteral("%1 was no workbook; it was kept as %2").arg(path, w.keptAs);
    switch (w.result) {
    case Result::Written:
        d.xls = path;
        // The workbook exists and counts as written, but the missing rows are told, so the station
        // does not end as a full success.
        if (w.notWritten > 0)
            d.problems << QStringLiteral("%1 records beyond the 65536 rows of %2 were not written to it")
                              .arg(w.notWritten)
                              .arg(path);
        return;
    // Nothing to export is not a failure of the file: it returns before fileFailed is set, so this
    // alone gives Partial and not File.
    case Result::EmptySource:
    case Result::LimitNotANumber:
        d.problems << QStringLiteral("no block was read; %1 was not written").arg(path);
        return;
    case Result::FolderRefused:
        d.problems << QStringLiteral("cannot make the folder %1; %2 was not written").arg(w.folder, path);
        break;
    case Result::NotKept:
        d.problems << QStringLiteral("%1 is no workbook and could not be renamed aside (%2); it was not written")
                          .arg(path, w.error);
        break;
    case Result::SaveFailed:
        d.problems << QStringLiteral("cannot write %1: %2").arg(path, w.error);
        break;
    }
    // Reached only by the three cases that break: no folder, no way to move the old file aside, or
    // a failed save. d.xls stays empty for them.
    fileFailed = true;
}

// The records as the analysis page's CSV: the points named as it names them.
void WriteCsv(const records::RecordSet& set, const DownloadPlan& plan, const QString& path, StationDownload& d,
              bool& fileFailed)
{
    QVector<archive::PointSetting> settings;
    QString name;
    if (plan.archive) {
        const auto logger = plan.archive->logger(set.station);
        // A logger with id 0 is treated as unknown to the archive. The CSV is then still written,
        // with no logger name and no point settings.
        if (logger.ok() && logger.value.id != 0) {
            name = logger.value.name;
            settings = plan.archive->pointSettings(logger.value.id).value;
        }
    }
    // Points are numbered from 1: a pointCount of 3 gives 1, 2, 3, and 0 gives none.
    QVector<int> points;
    for (int j = 1; j <= set.pointCount; ++j)
        points << j;
    const analysis::Recording recording = analysis::FromRecordSet(set, PointInfos(points, settings, plan.kinds), name);
    QString error;
    if (writers::WriteCsvFile(path, recording, analysis::TemperatureScale::Celsius, &error)) {
        d.csv = path;
        return;
    }
    d.problems << QStringLiteral("cannot write %1: %2").arg(path, error);
    fileFailed = true;
}

// Why the memory must not be cleared after this download, or nothing.
QStringList ClearingRisks(const bus::Outcome<records::Download>& outcome, const StationDownload& d, bool portLost,
                          bool committed)
{
    // Gathers all the reasons instead of stopping at the first, so the user sees everything that
    // held the clear back. An empty list is the only permission to clear.
    QStringList why;
    if (portLost)
        why << QStringLiteral("the port went away");
    if (d.stopped)
        why << QStringLiteral("the download was stopped");
    // The second branch catches faults that belong to no block: failedBlocks holds only faults
    // with a step of 0 or more, so an empty list does not yet mean a download without faults.
    if (!d.failedBlocks.isEmpty())
        why << QStringLiteral("block %1 was not read without a fault").arg(BlockList(d.failedBlocks));
    else if (!outcome.faults.isEmpty())
        why << QStringLiteral("a read was not answered right");
    if (d.unreachable > 0)
        why << QStringLiteral("%1 records lie beyond what a read can reach").arg(d.unreachable);
    if (!committed)
        why << QStringLiteral("the records are not committed to the archive");
    if (d.leftOut > 0)
        why << QStringLiteral("%1 records were not read whole and merged").arg(d.leftOut);
    return why;
}

// Clears the record memory, once the count shows that the logger took no
// record since the download; the count read again afterwards must be 0.
void Clear(bus::Link& link, quint8 station, int pointCount, StationDownload& d)
{
    const auto before = records::ReadRecordInfo(link, station, pointCount);
    if (!before.value) {
        d.notCleared = QStringLiteral("the record count could not be read again (%1)").arg(FaultsText(before.faults));
        return;
    }
    // A changed count means that the memory is no longer what was downloaded. With 500 records at
    // the download and 501 now, clearing would lose the new one, so the clear is not sent.
    if (before.value->count != d.info->count) {
        d.notCleared = QStringLiteral("the logger holds %1 records now, %2 at the download; download again")
                           .arg(before.value->count)
                           .arg(d.info->count);
        return;
    }
    // The reply to the clear does not settle the matter. The count read afterwards does: 0 counts
    // as cleared even if the reply was faulty, and any other count as not cleared even if it was
    // echoed.
    const auto clear = records::WriteRecords(link, station, records::RecordWriteKind::ClearMemory);
    const auto after = records::ReadRecordInfo(link, station, pointCount);
    if (after.value && after.value->count == 0) {
        d.cleared = true;
        return;
    }
    if (after.value) {
        d.notCleared = QStringLiteral("the logger still holds %1 records after the clear").arg(after.value->count);
        return;
    }
    // The clear may well have been taken: that is not known, so it is told
    // neither as done nor as not done.
    d.clearUnknown = clear.value.has_value() || !clear.faults.isEmpty();
    // The text can say that the records are in the archive because Clear is called only when
    // ClearingRisks found the merge committed and no record left out.
    d.notCleared = QStringLiteral("the clear was %1, and the count could not be read back (%2): whether the memory "
                                  "is empty is not known; its records are in the archive")
                       .arg(clear.ok() ? QStringLiteral("echoed") : FaultsText(clear.faults), FaultsText(after.faults));
}

}  // namespace

// The early returns for a bad point count or missing record information come before the merge, the
// output files and the clear. Later troubles do not return: they are collected, so that what was
// read is still kept as far as possible.
StationDownload DownloadStation(bus::Link& link, platform::Files& files, quint8 station, const DownloadPlan& plan)
{
    StationDownload d;
    d.station = station;
    const bus::Outcome<quint16> points = panel::ReadPointCount(link, station);
    if (!points.value) {
        d.end = EndOf(points, QStringLiteral("point count"));
        return d;
    }
    // Checked before use, because the point count is passed on to the record reads. A count of 0
    // passes.
    if (*points.value > device::kMaxPoints) {
        d.end = {ExitCode::Line, QStringLiteral("register %1 holds %2, not a point count 0..%3")
                                         .arg(device::kPointCountRegister)
                                         .arg(*points.value)
                                         .arg(device::kMaxPoints)};
        return d;
    }
    const int pointCount = *points.value;

    const QString pagePath = QDir(plan.programFolder).filePath(QStringLiteral("page.txt"));
    QString pageError;
    QString pageRotation;
    records::DownloadHooks hooks;
    hooks.stopRequested = plan.stop;
    hooks.progress = plan.progress;
    // Runs during the download, for each piece of data the reader logs. Appending is tried again
    // after an error, but only the first error and the first rotation are kept, so a full disk is
    // told once and not for every block.
    hooks.log = [&](const QByteArray& data) {
        const records::PageAppend page = records::AppendPageLine(files, pagePath, bus::ShowHex(data), plan.pageLimit);
        if (pageError.isEmpty())
            pageError = page.error;
        if (pageRotation.isEmpty())
            pageRotation = page.rotation;
    };
    const bus::Outcome<records::Download> outcome = records::DownloadRecords(link, station, pointCount, hooks);
    if (!outcome.value) {
        d.end = EndOf(outcome, QStringLiteral("record information"));
        return d;
    }
    const records::Download& dl = *outcome.value;
    d.info = dl.info;
    d.blocksRead = int(dl.blocks.blocks.size());
    // A step of 0 or more is a block number; a negative one belongs to no block. Faults at steps
    // -1, 4 and 7 give the failed blocks 4 and 7.
    for (const bus::StepFault& fault : outcome.faults)
        if (fault.step >= 0)
            d.failedBlocks << fault.step;
    d.stopped = dl.blocks.stopped;
    d.unreachable = dl.unreachable;
    d.records = int(dl.records.records.size());
    // A port found closed counts the same as one lost during the exchange.
    const bool portLost = outcome.portLost || outcome.refused == bus::Refusal::PortClosed;
    // Sets the progress to the blocks really read, which is fewer than the total after a stop or a
    // fault.
    if (plan.progress)
        plan.progress(d.blocksRead, dl.info.blocks);

    bool fileFailed = false;
    // Trouble with page.txt does not hold back the merge or the other files; it shows in the
    // problems and the exit code.
    if (!pageError.isEmpty()) {
        d.problems << QStringLiteral("cannot append to %1: %2").arg(pagePath, pageError);
        fileFailed = true;
    }
    if (!pageRotation.isEmpty()) {
        d.problems << pageRotation + QStringLiteral("; the blocks went on into it");
        fileFailed = true;
    }
    // Only whole records of blocks that passed the reply rule go into the
    // archive: what is kept there is kept for good.
    const records::WholeRecords whole = records::KeepWholeRecords(dl.records, dl.blocks.blocks);
    d.leftOut = int(whole.leftOut.size());
    bool committed = false;
    if (plan.destination) {
        const archive::Destination::Merged merged = plan.destination->merge(whole.kept, kMergeCommand);
        if (merged.result.ok()) {
            // The counts are set only on this path, and the table and the JSON take a missing
            // d.added as "no merge made".
            committed = true;
            d.added = merged.result.added;
            d.present = merged.result.present;
            d.skipped = merged.result.skipped;
        } else {
            // Told once for the outage: the stations after the first only say where their records wait.
            d.problems << (merged.queued && !merged.tell
                               ? QStringLiteral("the records wait in the outbox of %1 as well").arg(merged.outbox)
                               : merged.message());
            // Records that merely wait in an outbox leave committed false, so ClearingRisks
            // refuses the clear and the logger keeps its copy.
            fileFailed = true;
        }
        if (!whole.leftOut.isEmpty()) {
            const archive::AuditEntry entry =
                archive::LeftOutEntry(station, whole.leftOut.size(), whole.sentence(), kMergeCommand);
            // The audit entry is attempted whether or not the merge went through. If it cannot be
            // kept, that adds a problem but does not set fileFailed.
            if (const archive::Destination::Kept kept = plan.destination->audit(entry); !kept.ok())
                d.problems << kept.message();
        }
    }
    if (!whole.leftOut.isEmpty())
        d.problems << whole.sentence();
    // The workbook or the CSV; one named "-" is written aside, then goes to
    // standard output whole.
    const auto write = [&](const QString& pattern, QString& written, const std::function<void(const QString&)>& writer) {
        // The pattern is expanded for this station, so one option can give each station a file of
        // its own.
        const QString path = ExpandFileName(pattern, station, plan.started);
        if (!IsStandardOutput(path)) {
            writer(path);
            return;
        }
        // The writer reports success by filling written, which is d.xls or d.csv itself. If it is
        // still empty after the call, the returned text tells WriteOutputFile that there is no
        // file to send.
        const QString sent = WriteOutputFile(path, plan.toStdout, [&](const QString& file) {
            writer(file);
            return written.isEmpty() ? QStringLiteral("not written") : QString();
        });
        if (written.isEmpty())
            return;  // the writer said why
        // The writer stored the name of the file written aside; the name the user gave replaces
        // it. If the sending failed, the name is removed again, so the result does not list an
        // output that never arrived.
        written = path;
        if (!sent.isEmpty()) {
            written.clear();
            d.problems << sent;
            fileFailed = true;
        }
    };
    // Workbook and CSV are both made from everything that was read, not from whole.kept, so they
    // can hold records that the archive left out.
    if (!plan.options.xls.isEmpty())
        write(plan.options.xls, d.xls, [&](const QString& file) { WriteWorkbook(files, dl, file, d, fileFailed); });
    if (!plan.options.csv.isEmpty())
        write(plan.options.csv, d.csv, [&](const QString& file) { WriteCsv(dl.records, plan, file, d, fileFailed); });

    if (plan.options.clearAfter) {
        // Must come after the merge, as committed and d.leftOut are settled there. A workbook or
        // CSV that failed is not among the risks: the clear depends on the archive, not on these
        // files.
        const QStringList risks = ClearingRisks(outcome, d, portLost, committed);
        if (risks.isEmpty())
            Clear(link, station, pointCount, d);
        else
            d.notCleared = risks.join(QStringLiteral("; "));
        if (d.clearUnknown)
            d.problems << QStringLiteral("the record memory may or may not be cleared: %1").arg(d.notCleared);
        else if (!d.cleared)
            d.problems << QStringLiteral("the record memory was not cleared: %1").arg(d.notCleared);
    }

    // This and the two blocks further down prepend, so the last one run stands first in the
    // message: the lost port, then the stop, then the failed blocks, then the rest in the order
    // found.
    if (!d.failedBlocks.isEmpty())
        d.problems.prepend(QStringLiteral("%1 of %2 blocks not read right (%3); their records may be missing")
                               .arg(d.failedBlocks.size())
                               .arg(dl.info.blocks)
                               .arg(FaultsText(outcome.faults, BlockName)));
    if (d.unreachable > 0)
        d.problems << QStringLiteral("%1 records lie beyond the last block a read can address and were not read")
                          .arg(d.unreachable);
    // Shared by the next two messages, so that a cut-off download also tells what became of the
    // records already read.
    const QString kept = committed ? QStringLiteral("committed to the archive") : QStringLiteral("not archived");
    if (d.stopped)
        d.problems.prepend(QStringLiteral("stopped after %1 of %2 blocks; %3 records read and %4")
                               .arg(d.blocksRead)
                               .arg(dl.info.blocks)
                               .arg(d.records)
                               .arg(kept));
    if (portLost)
        d.problems.prepend(QStringLiteral("the port went away after %1 of %2 blocks; %3 records read and %4")
                               .arg(d.blocksRead)
                               .arg(dl.info.blocks)
                               .arg(d.records)
                               .arg(kept));

    // The first match decides. A lost port outranks a file failure: with 12 blocks read it ends as
    // Partial, with none as Line. A file failure outranks the other problems, and with no problem
    // at all d.end keeps its initial value.
    if (portLost)
        d.end = {d.blocksRead > 0 ? ExitCode::Partial : ExitCode::Line, d.problems.join(QStringLiteral("; ")), true};
    else if (fileFailed)
        d.end = {ExitCode::File, d.problems.join(QStringLiteral("; "))};
    else if (!d.problems.isEmpty())
        d.end = {ExitCode::Partial, d.problems.join(QStringLiteral("; "))};
    return d;
}

}  // namespace cli
