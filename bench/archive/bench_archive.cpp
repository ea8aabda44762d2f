// Prints the merge time of a full record memory (328 blocks: 5,466 records of
// 2 points, 483 of 64), and for a year at one record a minute with 64 points
// (525,600 records): the file size against the raw record bytes (6 time
// bytes and 2 per point), the time to open it (integrity check included), to
// read it all back, and to merge a full memory into it. The merges include
// their link in the hash chain; its share (the canonical form of the added
// records and its SHA-256) is printed apart, and so is the time to verify
// the chain of a full memory and of the year.
#include "archive/archive.h"
#include "archive/chain_form.h"
#include "archive/logger_clock.h"
#include "archive/stored_values.h"
#include "support/minute_records.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <tuple>

namespace {

// Shared by both groups of figures. It is buffered, so text may appear late, at the latest when
// the stream is destroyed at exit.
QTextStream out(stdout);

// The first record time of both groups; YearFigures counts its days from here.
const QDateTime kStart(QDate(2025, 1, 1), QTime(0, 0));

// What the chain adds to a merge: the form of its records and its digest.
double ChainMs(const records::RecordSet& set)
{
    QElapsedTimer timer;
    timer.start();
    archive::Form form = archive::MergeForm({});
    for (const records::Record& record : set.records)
        archive::AddRecord(form, archive::ClockSeconds(record.time), set.pointCount, archive::PackValues(record.words));
    // The first argument only needs the length of a digest here: the time of hashing depends on
    // how many bytes go in, not on their values.
    const QByteArray digest = archive::LinkDigest(QByteArray(archive::kDigestBytes, '\0'), form.data());
    // The size check also puts the digest to use. A wrong length gives -1, which wins the minimum
    // in MergeFigures and so shows in the table.
    return digest.size() == archive::kDigestBytes ? timer.nsecsElapsed() / 1e6 : -1;
}

// Times four things for each of the two memory shapes: the first merge, the same merge repeated,
// the verification of the chain and the chain's share. Each column is the best of five runs. An
// error or an unexpected result prints a line and ends this function, while main still goes on to
// YearFigures.
void MergeFigures()
{
    out << "full record memory   records   new merge ms   again ms (all present)   chain share ms   verify ms\n";
    for (const auto& [points, count] : {std::pair{2, 5466}, std::pair{64, 483}}) {
        const records::RecordSet set = bench::MinuteRecords(1, points, count, kStart);
        double best = 1e9, bestAgain = 1e9, bestChain = 1e9, bestVerify = 1e9;
        for (int run = 0; run < 5; ++run) {
            // A new folder for each run, so the first merge meets an empty archive. In a reused
            // one the records would already be present and the check of first.added would fail.
            QTemporaryDir dir;
            archive::Opening opening = archive::Archive::open(dir.filePath(QStringLiteral("archive.sqlite")));
            if (!opening.archive) {
                out << opening.problem.message() << '\n';
                return;
            }
            QElapsedTimer timer;
            timer.start();
            const archive::MergeResult first = opening.archive->merge(set, QStringLiteral("bench"));
            best = std::min(best, timer.nsecsElapsed() / 1e6);
            timer.restart();
            // The same set once more: no record is new, so this times how the archive recognises
            // what it already holds.
            const archive::MergeResult again = opening.archive->merge(set, QStringLiteral("bench"));
            bestAgain = std::min(bestAgain, timer.nsecsElapsed() / 1e6);
            // The times only mean something if the first merge added every record and the second
            // found every one present, for example 5,466 and 5,466 for the set of 2 points.
            if (first.added != count || again.present != count) {
                out << "unexpected counts " << first.added << ' ' << again.present << ' '
                    << first.problem.message() << '\n';
                return;
            }
            timer.restart();
            const auto check = opening.archive->verifyChain();
            bestVerify = std::min(bestVerify, timer.nsecsElapsed() / 1e6);
            // Two questions: whether the check could be carried out, and whether the chain it read
            // holds together. The value is only looked at when the first is answered yes.
            if (!check.ok() || !check.value.intact()) {
                out << "the chain does not verify\n";
                return;
            }
            // Measured apart from the archive on the same records, so it can be set against the
            // merge time, which already contains this work.
            bestChain = std::min(bestChain, ChainMs(set));
        }
        out << QStringLiteral("%1 points            %2   %3   %4              %5   %6\n")
                   .arg(points, 2)
                   .arg(count, 7)
                   .arg(best, 12, 'f', 2)
                   .arg(bestAgain, 12, 'f', 2)
                   .arg(bestChain, 12, 'f', 2)
                   .arg(bestVerify, 9, 'f', 2);
    }
}

// Builds a year's archive, closes it, opens it again and times reads, merges and the chain check
// on it. The order matters: the two late merges come after the reads and before the verification,
// which therefore covers them too.
void YearFigures()
{
    constexpr int kPoints = 64;
    constexpr int kPerDay = 24 * 60;
    constexpr int kDays = 365;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    QElapsedTimer timer;
    timer.start();
    {
        // Lives only in this block, so it is gone before the file's size is read and the file is
        // opened a second time.
        archive::Opening opening = archive::Archive::open(path);
        if (!opening.archive) {
            out << opening.problem.message() << '\n';
            return;
        }
        for (int day = 0; day < kDays; ++day) {
            // One merge per day, 1,440 records each, so the chain grows by a link a day.
            const archive::MergeResult merged =
                opening.archive->merge(bench::MinuteRecords(1, kPoints, kPerDay, kStart.addDays(day)), QStringLiteral("bench"));
            if (!merged.ok()) {
                out << merged.problem.message() << '\n';
                return;
            }
        }
    }
    // Includes the first open and the making of the records by MinuteRecords, not the merges
    // alone.
    const double buildS = timer.nsecsElapsed() / 1e9;
    const qint64 records = qint64(kPerDay) * kDays;
    // 6 + 2 x 64 = 134 bytes a record, so 525,600 records make 70,430,400 bytes.
    const qint64 raw = records * (6 + 2 * kPoints);
    const qint64 size = QFileInfo(path).size();
    out << QStringLiteral("year of 64 points: %1 records in %2 merges of a day, built in %3 s\n")
               .arg(records)
               .arg(kDays)
               .arg(buildS, 0, 'f', 1);
    // A file of 77,473,440 bytes would print as 1.100 x raw.
    out << QStringLiteral("file %1 bytes, raw records %2 bytes: %3 x raw\n")
               .arg(size)
               .arg(raw)
               .arg(double(size) / double(raw), 0, 'f', 3);

    timer.restart();
    archive::Opening opening = archive::Archive::open(path);
    out << QStringLiteral("open with integrity check: %1 ms\n").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1);
    if (!opening.archive)
        return;
    archive::Archive& a = *opening.archive;
    const qint64 logger = a.logger(1).value.id;

    timer.restart();
    const auto span = a.span(logger);
    out << QStringLiteral("first and last time: %1 ms (%2 .. %3)\n")
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 2)
               .arg(span.value.first.toString(Qt::ISODate), span.value.last.toString(Qt::ISODate));

    // The second pass may find data cached by the first, so the two times can differ.
    for (int repeat = 0; repeat < 2; ++repeat) {
        timer.restart();
        // The empty braces set no time bounds and name no points, which asks for everything of
        // this logger.
        const auto year = a.records({logger, {}, {}, {}});
        const double ms = timer.nsecsElapsed() / 1e6;
        // The size in memory, unlike the raw size above: 8 + 2 + 2 x 64 = 138 bytes a record, 72.5
        // MB for the year.
        const qint64 bytes = year.value.size() * qint64(sizeof(qint64) + 2 + 2 * year.value.points.size());
        out << QStringLiteral("whole year, all 64 points: %1 records, %2 columns (%3 MB) in %4 ms\n")
                   .arg(year.value.size())
                   .arg(year.value.points.size())
                   .arg(bytes / 1e6, 0, 'f', 1)
                   .arg(ms, 0, 'f', 1);
    }
    timer.restart();
    const auto few = a.records({logger, {}, {}, {1, 2, 3}});
    out << QStringLiteral("whole year, 3 points: %1 records in %2 ms\n")
               .arg(few.value.size())
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1);
    timer.restart();
    // The second taken off keeps out midnight of the following day, so the range holds the 1,440
    // minutes from 00:00 to 23:59.
    const auto day = a.records({logger, kStart.addDays(200), kStart.addDays(201).addSecs(-1), {}});
    out << QStringLiteral("one day, all 64 points: %1 records in %2 ms\n")
               .arg(day.value.size())
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 2);
    // A full memory merged into the year's archive, after its end.
    for (const auto& [station, points, count] : {std::tuple{2, 2, 5466}, std::tuple{3, 64, 483}}) {
        // Day 365 is the first after the year's last record, so no time here meets one already
        // stored for the year.
        records::RecordSet set = bench::MinuteRecords(1, points, count, kStart.addDays(kDays));
        // Both sets start at the same minute, so each gets a station of its own, 2 and 3, apart
        // from the year's 1.
        set.station = quint8(station);
        timer.restart();
        const archive::MergeResult merged = a.merge(set, QStringLiteral("bench"));
        out << QStringLiteral("full memory of %1 points into the year's archive: %2 new in %3 ms\n")
                   .arg(points)
                   .arg(merged.added)
                   .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 2);
    }
    timer.restart();
    const auto check = a.verifyChain();
    // "NOT intact" is also printed when the check itself could not be carried out.
    out << QStringLiteral("verify the year's chain: %1 links, %2 in %3 ms\n")
               .arg(check.value.links)
               .arg(check.ok() && check.value.intact() ? QStringLiteral("intact") : QStringLiteral("NOT intact"))
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1);
    timer.restart();
    qint64 scanned = 0;
    // The comma expression counts the record and then returns true, so the answer is the same for
    // every record and nothing is collected.
    a.scan({logger, {}, {}, {}}, [&](const archive::StoredRecord&) { return ++scanned, true; });
    out << QStringLiteral("whole year scanned without columns: %1 records in %2 ms\n")
               .arg(scanned)
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1);
}

}  // namespace

// The two groups use temporary folders of their own and share no archive, so neither depends on
// the other having succeeded.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MergeFigures();
    YearFigures();
    return 0;
}
