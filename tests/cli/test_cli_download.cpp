// download run whole in this process on the simulated logger's record
// memory on virtual time: the frames, page.txt, the archive's merge, the
// workbook and the CSV, --clear-after and what keeps it from clearing,
// Ctrl-C and a lost port.
#include "archive/audit_words.h"
#include "command_rig.h"
#include "expected_csv.h"
#include "faults_at.h"
#include "record_memory.h"

#include "archive/archive.h"
#include "bus/reply_frame.h"
#include "platform/workbook_reader.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <algorithm>

using namespace testing;

using expected::LoggersCsv;
using expected::Read;

namespace {

class DownloadRig : public CommandRig {
public:
    DownloadRig(int points, int held)
    {
        memory = &sim::RecordMemory::Fill(rig.model, points, held);
    }
    QString file(const QString& name) const { return rig.folder.filePath(name); }
    QString archivePath() const { return file(QStringLiteral("archive.sqlite")); }
    // The records the archive holds of a station.
    qint64 archived(int station = 2) const
    {
        archive::Opening opening = archive::Archive::open(archivePath());
        if (!opening.archive)
            return -1;
        const auto logger = opening.archive->logger(station);
        return logger.value.id == 0 ? 0 : opening.archive->count({logger.value.id, {}, {}, {}}).value;
    }
    // The frames sent, without their CRC: "02 04 00 C8 00 64".
    QStringList frames()
    {
        QStringList out;
        for (const QString& f : rig.sent())
            out << f.left(f.size() - 7).trimmed();
        return out;
    }
    sim::RecordMemory* memory = nullptr;
};

const QStringList kInfoReads{"02 03 00 A1 00 01", "02 03 00 8A 00 01"};  // point count, record count
const QString kClearMemory = QStringLiteral("02 05 00 03 FF 00");

}  // namespace

class TestCliDownload : public QObject {
    Q_OBJECT
private slots:
    // 25 records of 2 points: three blocks, at the line's pace.
    void downloadMergesAndWritesTheFiles()
    {
        DownloadRig c(2, 25);
        const qint64 start = c.rig.clock.nowMs();
        const CommandRun run = c.run({"download", "--csv", c.file("{station}.csv"), "--xls", c.file("{station}.xls")});
        QCOMPARE(run.exitCode, 0);
        const QList<QStringList> table{{"STATION", "RECORDS", "NEW", "PRESENT", "SKIPPED", "FAILED", "BLOCKS"},
                                       {"2", "25", "25", "0", "0", "-"}};
        QCOMPARE(run.table(), table);
        QCOMPARE(c.frames(), (kInfoReads + QStringList{"02 04 00 00 00 64", "02 04 00 C8 00 64", "02 04 01 90 00 64"}));
        // Each reply 20 ms after its request; the line's gap after each block.
        QCOMPARE(c.rig.clock.nowMs() - start, 2 * 20 + 3 * (20 + bus::SilenceMs(9600)));
        QCOMPARE(Read(c.file("2.csv")), LoggersCsv(25, 2));
        QCOMPARE(c.archived(), 25);
        // page.txt: every block read, one quoted line.
        const QList<QByteArray> page = Read(c.file("page.txt")).split('\n');
        QCOMPARE(page.size(), 4);
        QVERIFY(page[0].startsWith("\" 5B 5D 15 12 25 18 30 00 ") && page[0].endsWith("\"\r"));
        // The workbook in the window's layout: title, header, one row a record.
        const auto cells = platform::ReadFirstSheet(c.file("2.xls"));
        QVERIFY(cells);
        QCOMPARE(std::get<QString>(cells->at({0, 0})), QStringLiteral("温度数据在线记录系统表"));
        QCOMPARE(std::get<QString>(cells->at({1, 2})), QStringLiteral("1#温度"));
        for (int r = 0; r < 25; ++r) {
            QCOMPARE(std::get<QString>(cells->at({2 + r, 0})),
                     sim::RecordMemory::TimeOf(r).toString(QStringLiteral("yyyy年MM月dd日HH时mm分ss秒 ")));
            for (int j = 0; j < 2; ++j)
                QCOMPARE(std::get<double>(cells->at({2 + r, 1 + j})), sim::RecordMemory::Tenths(r, j) / 10.0);
        }
        QVERIFY(run.err.contains(QStringLiteral("station 2: 3/3 blocks (100 %)")));

        const CommandRun again = c.run({"download", "--json"});
        QCOMPARE(again.exitCode, 0);
        const QJsonObject o = again.json().object();
        QCOMPARE(o.value("records").toInt(), 25);
        QCOMPARE(o.value("added").toInt(), 0);
        QCOMPARE(o.value("present").toInt(), 25);
        QCOMPARE(o.value("blocks").toInt(), 3);
        QCOMPARE(o.value("failed_blocks").toArray().size(), 0);
        QCOMPARE(c.archived(), 25);
    }

    // page.txt over files.set's limit: kept as page.txt.1, the blocks go on
    // into a new page.txt; a files.set that cannot be used is named and the
    // default limit applies.
    void pageTxtKeptAsideAtItsLimit()
    {
        DownloadRig c(2, 25);
        QFile set(c.file("files.set"));
        QVERIFY(set.open(QIODevice::WriteOnly));
        set.write("page_txt_limit = 1 MiB\r\n");
        set.close();
        const QByteArray held(1024 * 1024 - 700, 'x');  // room for one block's line, not for two
        QFile page(c.file("page.txt"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(held);
        page.close();
        const CommandRun run = c.run({"download", "--no-archive"});
        QCOMPARE(run.exitCode, 0);
        const QByteArray kept = Read(c.file("page.txt.1"));
        QVERIFY(kept.startsWith(held));
        QCOMPARE(kept.mid(held.size()).count("\r\n"), 1);
        QCOMPARE(Read(c.file("page.txt")).count("\r\n"), 2);
        QVERIFY(!QFile::exists(c.file("page.txt.2")));

        QVERIFY(set.open(QIODevice::WriteOnly | QIODevice::Truncate));
        set.write("page_txt_limit = 12 parsecs\r\n");
        set.close();
        const CommandRun bad = c.run({"download", "--no-archive"});
        QCOMPARE(bad.exitCode, 0);
        QVERIFY2(bad.err.contains(QStringLiteral("files.set line 1 (page_txt_limit = 12 parsecs)")), qPrintable(bad.err));
        QCOMPARE(Read(c.file("page.txt")).count("\r\n"), 5);  // far below the default: nothing kept aside
        QVERIFY(!QFile::exists(c.file("page.txt.2")));
    }

    void noArchive()
    {
        DownloadRig c(2, 10);
        const CommandRun run = c.run({"download", "--no-archive", "--csv", c.file("r.csv")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.table().value(1), (QStringList{"2", "10", "-", "-", "-", "-"}));
        QVERIFY(!QFile::exists(c.archivePath()));
        QCOMPARE(Read(c.file("r.csv")), LoggersCsv(10, 2));
    }

    // Cleared only after every block read right, the commit, and no record
    // taken meanwhile; the count read again afterwards is 0.
    void clearAfterAFaultlessDownload()
    {
        DownloadRig c(2, 25);
        const CommandRun run = c.run({"download", "--clear-after"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.table().value(1), (QStringList{"2", "25", "25", "0", "0", "-", "yes"}));
        QCOMPARE(c.frames().mid(5), (QStringList{"02 03 00 8A 00 01", kClearMemory, "02 03 00 8A 00 01"}));
        QCOMPARE(c.rig.model.reg(138), 0);
        QCOMPARE(c.archived(), 25);
    }

    void clearAfterIsRefused_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");
        QTest::newRow("a block read wrong") << "bad block" << 4 << "block 1 was not read without a fault";
        QTest::newRow("a silent block") << "silent block" << 4 << "block 2 was not read without a fault";
        QTest::newRow("the archive not written") << "archive" << 3 << "the records are not committed to the archive";
        QTest::newRow("a record taken meanwhile") << "new record" << 4 << "the logger holds 26 records now, 25 at the download";
        QTest::newRow("the count not read again") << "count" << 4 << "the record count could not be read again";
    }
    void clearAfterIsRefused()
    {
        QFETCH(QString, cause);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        DownloadRig c(2, 25);
        if (cause == u"bad block")
            c.rig.model.faultFor = FaultAt(4, 200, {.badCrc = true});
        if (cause == u"silent block")
            c.rig.model.faultFor = FaultAt(4, 400, {.noReply = true});
        if (cause == u"archive")
            QVERIFY(QDir(c.rig.folder.path()).mkdir(QStringLiteral("archive.sqlite")));
        if (cause == u"new record")  // the logger takes a record while block 1 is read
            c.rig.model.faultFor = DuringRequest(c.rig.clock, 4, 200, [&] { c.rig.model.setReg(138, 26); });
        if (cause == u"count")  // the record count is read for the download, then goes unanswered
            c.rig.model.faultFor = [hits = 0](const QByteArray& request) mutable -> std::optional<sim::Faults> {
                if (IsRequest(request, 3, 0x8A) && hits++ > 0)
                    return sim::Faults{.noReply = true};
                return std::nullopt;
            };
        const CommandRun run = c.run({"download", "--clear-after"});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(QStringLiteral("the record memory was not cleared: ")) && run.err.contains(told),
                 qPrintable(run.err));
        QVERIFY(!c.frames().contains(kClearMemory));
        QVERIFY(c.rig.model.reg(138) >= 25);
    }

    // The clear went out, but no count came back: the memory may or may not
    // be empty, and the summary says neither yes nor no.
    void aClearWithoutACountReadBackIsUnknown()
    {
        DownloadRig c(2, 25);
        bool cleared = false;
        c.rig.model.faultFor = [&](const QByteArray& request) -> std::optional<sim::Faults> {
            if (IsRequest(request, 5, 0x03))
                cleared = true;
            if (cleared && IsRequest(request, 3, 0x8A))
                return sim::Faults{.noReply = true};
            return std::nullopt;
        };
        const CommandRun run = c.run({"download", "--clear-after"});
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(run.table().value(1), (QStringList{"2", "25", "25", "0", "0", "-", "unknown"}));
        QVERIFY2(run.err.contains(QStringLiteral("the record memory may or may not be cleared: the clear was echoed, "
                                                 "and the count could not be read back (no reply)")),
                 qPrintable(run.err));
        QCOMPARE(c.rig.model.reg(138), 0);  // it was, in fact

        c.rig.model.setReg(138, 25);
        cleared = false;
        const CommandRun json = c.run({"download", "--clear-after", "--json"});
        QCOMPARE(json.exitCode, 4);
        QVERIFY(json.json().object().contains(QStringLiteral("cleared")));
        QVERIFY(json.json().object().value(QStringLiteral("cleared")).isNull());
    }

    // --csv -: the CSV on standard output, byte for byte the file's, the
    // summary on stderr beside it, and no file named "-".
    void csvToStandardOutput()
    {
        DownloadRig c(2, 25);
        const CommandRun run = c.run({"download", "--csv", "-"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.outBytes, LoggersCsv(25, 2));
        QVERIFY2(run.err.contains(QStringLiteral("STATION")), qPrintable(run.err));
        QVERIFY(!QFile::exists(QStringLiteral("-")));
        QVERIFY(!QFile::exists(c.file(QStringLiteral("-"))));
    }

    // --quiet: no progress and no summary on stderr, but the errors.
    void quietLeavesOnlyTheErrors()
    {
        for (const bool quiet : {false, true}) {
            DownloadRig c(2, 25);
            c.rig.model.faultFor = FaultAt(4, 200, {.badCrc = true});
            const CommandRun run = c.run(quiet ? QStringList{"download", "--csv", "-", "--quiet"}
                                               : QStringList{"download", "--csv", "-"});
            QCOMPARE(run.exitCode, 4);
            QVERIFY2(run.err.contains(QStringLiteral("station 2: 1 of 3 blocks not read right")), qPrintable(run.err));
            QCOMPARE(run.err.contains(QStringLiteral("blocks (")), !quiet);  // the progress
            QCOMPARE(run.err.contains(QStringLiteral("STATION")), !quiet);   // the summary beside the CSV
            for (const QString& line : run.err.split(u'\n', Qt::SkipEmptyParts))
                QVERIFY2(!quiet || line.startsWith(QStringLiteral("logger-tool: station 2: ")), qPrintable(line));
        }
    }

    // Read three times, as the window reads a block that is not right; a
    // paced download reads it three times more after it fell back.
    void failedBlocksAreListed_data()
    {
        QTest::addColumn<QStringList>("pace");
        QTest::addColumn<int>("reads");
        QTest::newRow("window's pace") << QStringList{"--block-pause-ms", "600"} << 3;
        QTest::newRow("paced") << QStringList{} << 6;
    }
    void failedBlocksAreListed()
    {
        QFETCH(QStringList, pace);
        QFETCH(int, reads);
        DownloadRig c(2, 25);
        c.rig.model.faultFor = FaultAt(4, 200, {.badCrc = true});
        const CommandRun run = c.run(QStringList{"download"} + pace);
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(run.table().value(1).last(), QStringLiteral("1"));
        QVERIFY2(run.err.contains(QStringLiteral("station 2: 1 of 3 blocks not read right (block 1: CRC error)")),
                 qPrintable(run.err));
        QCOMPARE(c.frames().count(QStringLiteral("02 04 00 C8 00 64")), reads);
    }

    // The pause after every block: the line's gap by default, or the one
    // given. page.txt, the archive and the CSV are the same at every pace.
    void paceOfTheBlocks_data()
    {
        QTest::addColumn<QStringList>("pace");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("paced") << QStringList{} << bus::SilenceMs(9600);
        QTest::newRow("window's pace") << QStringList{"--block-pause-ms", "600"} << 600;
        QTest::newRow("none") << QStringList{"--block-pause-ms", "0"} << 0;
    }
    void paceOfTheBlocks()
    {
        QFETCH(QStringList, pace);
        QFETCH(int, pauseMs);
        DownloadRig c(2, 25);
        const qint64 start = c.rig.clock.nowMs();
        const CommandRun run = c.run(QStringList{"download", "--json", "--csv", c.file("r.csv")} + pace);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(c.rig.clock.nowMs() - start, 2 * 20 + 3 * (20 + pauseMs));
        QVERIFY2(!run.err.contains(QStringLiteral("line's pace")), qPrintable(run.err));
        QVERIFY(run.json().object().value("fell_back_at_block").isNull());
        DownloadRig atWindowsPace(2, 25);
        QCOMPARE(atWindowsPace.run({"download", "--block-pause-ms", "600", "--csv", atWindowsPace.file("r.csv")}).exitCode, 0);
        QCOMPARE(Read(c.file("page.txt")), Read(atWindowsPace.file("page.txt")));
        QCOMPARE(Read(c.file("r.csv")), Read(atWindowsPace.file("r.csv")));
        QCOMPARE(c.archived(), 25);
    }

    // A logger that leaves a block read unanswered when it comes sooner than
    // 300 ms after its last reply: the paced download misses block 0 (the
    // record count's reply was just before it), says so, and reads every
    // block again at the window's pace; page.txt is what a clean logger at
    // the window's pace gives.
    void pacedDownloadFallsBack()
    {
        DownloadRig c(2, 25);
        c.rig.model.memoryReadGapMs = 300;
        const CommandRun run = c.run({"download", "--json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(QStringLiteral("station 2: block 0 failed at the line's pace; the rest of this "
                                                 "download pauses 600 ms after every block")),
                 qPrintable(run.err));
        const QJsonObject o = run.json().object();
        QCOMPARE(o.value("fell_back_at_block").toInt(-1), 0);
        QCOMPARE(o.value("records").toInt(), 25);
        QVERIFY(o.value("failed_blocks").toArray().isEmpty());
        QCOMPARE(c.archived(), 25);
        DownloadRig clean(2, 25);
        QCOMPARE(clean.run({"download", "--block-pause-ms", "600"}).exitCode, 0);
        QCOMPARE(Read(c.file("page.txt")), Read(clean.file("page.txt")));
    }

    // A pause that is no whole number 0..65535 sends nothing; the entry is named as given.
    void badPauseIsRefused_data()
    {
        QTest::addColumn<QString>("pause");
        QTest::newRow("negative") << "-1";
        QTest::newRow("too long") << "65536";
        QTest::newRow("not a number") << "5%3";
        QTest::newRow("empty") << "";
    }
    void badPauseIsRefused()
    {
        QFETCH(QString, pause);
        DownloadRig c(2, 25);
        const CommandRun run = c.run({"download", "--block-pause-ms", pause});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("--block-pause-ms %1: expected a whole number 0..65535").arg(pause)),
                 qPrintable(run.err));
        QVERIFY(c.rig.sent().isEmpty());
    }

    // A reply changed in flight fails its CRC on every try: none of the
    // records of that block goes into the archive, for good or otherwise; the
    // summary and the trail name them and why, and a later download that
    // reads the block right adds them with the logger's own values.
    void recordsOfABlockReadWrongAreNotMerged()
    {
        DownloadRig c(2, 25);
        const int record = 19;  // from 0; in block 1 (records 17..33 touch it)
        const int valueAt = record * 12 + 8;  // marker and stamp before its first value
        const quint8 original = quint8(sim::RecordMemory::RecordBytes(record, 2)[8]);
        c.memory->setByte(c.rig.model, valueAt, original ^ 0x40);
        c.rig.model.faultFor = FaultAt(4, 200, {.badCrc = true});
        const CommandRun run = c.run({"download"});
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(c.archived(), 16);
        QVERIFY2(run.err.contains(QStringLiteral("9 records were not merged into the archive: records 17-25 "
                                                 "(block 1 failed the reply rule)")),
                 qPrintable(run.err));
        {
            archive::Opening opening = archive::Archive::open(c.archivePath());
            QVERIFY(opening.archive);
            const auto entries = opening.archive->auditEntries({0, {}, {}, {archive::AuditKind::Merge}}).value;
            const auto leftOut = std::find_if(entries.begin(), entries.end(), [](const archive::AuditEntry& e) {
                return e.outcome == archive::AuditOutcome::Failed;
            });
            QVERIFY(leftOut != entries.end());
            QCOMPARE(leftOut->newValue, archive::AuditCode("records-left-out", {"9"}));
            QVERIFY2(leftOut->detail.contains(QStringLiteral("records 17-25 (block 1 failed the reply rule)")),
                     qPrintable(leftOut->detail));
        }

        c.memory->setByte(c.rig.model, valueAt, original);
        c.rig.model.faultFor = {};
        const CommandRun again = c.run({"download", "--json"});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.json().object().value("added").toInt(), 9);
        QCOMPARE(again.json().object().value("present").toInt(), 16);
        archive::Opening opening = archive::Archive::open(c.archivePath());
        QVERIFY(opening.archive);
        const auto logger = opening.archive->logger(2);
        const auto kept = opening.archive->records({logger.value.id, {}, {}, {}});
        QVERIFY(kept.ok());
        QCOMPARE(kept.value.size(), 25);
        QCOMPARE(int(kept.value.values[0][record]), sim::RecordMemory::Tenths(record, 0));
    }

    // A download cut by Ctrl-C or a lost port after block 1 of 8 points: the
    // record at the cut holds 4 of its 8 values and is not merged; with
    // --clear-after the memory is not cleared (exit 4), and a later download
    // takes the cut record whole.
    void aCutRecordIsNotMergedAndNothingIsCleared_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("Ctrl-C") << false;
        QTest::newRow("port lost") << true;
    }
    void aCutRecordIsNotMergedAndNothingIsCleared()
    {
        QFETCH(bool, unplug);
        DownloadRig c(8, 100);
        std::function<void()> stop;
        if (unplug)
            c.rig.model.faultFor = DuringRequest(c.rig.clock, 4, 400, [&] { c.rig.port.unplug(); });
        else
            c.rig.model.faultFor = DuringRequest(c.rig.clock, 4, 200, [&] { stop(); });
        const CommandRun run = c.run({"download", "--clear-after"}, [&](cli::Session& s) {
            stop = [&s] { s.stop.request(); };
        });
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(c.archived(), 16);  // 2 blocks of 200 bytes: 16 records of 24 bytes whole, the 17th cut
        QVERIFY2(run.err.contains(QStringLiteral("record 17 (cut off: 4 of 8 values read)")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("the record memory was not cleared: ")), qPrintable(run.err));
        QVERIFY(!c.frames().contains(kClearMemory));
        QCOMPARE(c.rig.model.reg(138), 100);

        c.rig.model.faultFor = {};
        if (unplug) {  // plugged in again
            c.rig.port.available.append(c.rig.port.openedPort);
            c.rig.openPort(c.rig.port.openedPort);
        }
        const CommandRun again = c.run({"download", "--json"});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.json().object().value("added").toInt(), 84);
        QCOMPARE(c.archived(), 100);
    }

    // An archive.set that names a server and cannot be used is an error
    // (exit 3): nothing is merged into the file archive in its place and the
    // logger is neither read nor cleared.
    void anArchiveSetThatCannotBeUsedStopsTheDownload_data()
    {
        QTest::addColumn<QByteArray>("set");
        QTest::newRow("a password in the address") << QByteArray("postgresql://u:pw@127.0.0.1/records\r\n");
        QTest::newRow("an options= query") << QByteArray("postgresql://u@127.0.0.1/records?options=-c%20x\r\n");
        QTest::newRow("a host= query") << QByteArray("postgresql://u@127.0.0.1/records?host=/tmp\r\n");
        QTest::newRow("a host with a space") << QByteArray("postgresql://u@db host/records\r\n");
        QTest::newRow("a site with a tab") << QByteArray("postgresql://u@127.0.0.1/records\r\nhall\t3\r\n");
    }
    void anArchiveSetThatCannotBeUsedStopsTheDownload()
    {
        QFETCH(QByteArray, set);
        DownloadRig c(2, 25);
        c.rig.writeFile(QStringLiteral("archive.set"), set);
        c.rig.sent();
        const CommandRun run = c.run({"download", "--clear-after"});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(c.file(QStringLiteral("archive.set"))) && run.err.contains(QStringLiteral("cannot be used")),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(c.archivePath()));
        QCOMPARE(c.rig.sent(), QStringList());
        QCOMPARE(c.rig.model.reg(138), 25);
        QCOMPARE(c.run({"archive", "stats", "--last", "7d"}).exitCode, 3);
        QVERIFY(!QFile::exists(c.archivePath()));
    }

    // Ctrl-C during block 3 of 9: that block is read to its end, nothing is
    // sent after it, and what was read is committed.
    void ctrlCKeepsWhatWasRead()
    {
        DownloadRig c(2, 100);
        std::function<void()> stop;
        c.rig.model.faultFor = DuringRequest(c.rig.clock, 4, 600, [&] { stop(); });
        const CommandRun run = c.run({"download", "--csv", c.file("r.csv"), "--clear-after"}, [&](cli::Session& s) {
            stop = [&s] { s.stop.request(); };
        });
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(QStringLiteral("station 2: stopped after 4 of 9 blocks; 66 records read and "
                                                 "committed to the archive")),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("not cleared: the download was stopped")), qPrintable(run.err));
        QCOMPARE(c.frames().last(), QStringLiteral("02 04 02 58 00 64"));
        QCOMPARE(c.archived(), 66);
        QCOMPARE(Read(c.file("r.csv")), LoggersCsv(66, 2));
    }

    void lostPortEndsTheRun()
    {
        DownloadRig c(2, 25);
        c.rig.model.faultFor = DuringRequest(c.rig.clock, 4, 200, [&] { c.rig.port.unplug(); });
        const CommandRun run = c.run({"download", "--station", "2,3"});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(QStringLiteral("the port went away after 1 of 3 blocks")), qPrintable(run.err));
        QCOMPARE(c.archived(), 16);  // block 0 holds records 1..16 whole
        for (const QString& frame : c.rig.sent())
            QVERIFY2(!frame.startsWith(QStringLiteral("03 ")), qPrintable(frame));  // station 3 was not asked
    }

    // A silent station is listed; the others are downloaded.
    void silentStation()
    {
        DownloadRig c(2, 10);
        const CommandRun run = c.run({"download", "--station", "3,2", "--json"});
        QCOMPARE(run.exitCode, 4);
        const QJsonArray stations = run.json().array();
        QCOMPARE(stations.size(), 2);
        QCOMPARE(stations[0].toObject().value("error").toString(), QStringLiteral("point count: no reply"));
        QCOMPARE(stations[1].toObject().value("added").toInt(), 10);
        QCOMPARE(run.err.count(QStringLiteral("station 3: point count: no reply")), 1);

        const CommandRun silent = c.run({"download", "--station", "3"});
        QCOMPARE(silent.exitCode, 2);
    }

    // Commands that only read never set the archive aside nor make one; a
    // file --archive names that is no archive of ours is refused and left as
    // it is: only the program folder's own archive.sqlite is set aside.
    void readersAndForeignFilesLeaveTheFileAsItIs()
    {
        DownloadRig c(2, 5);
        const QByteArray junk("these are not the records");
        c.rig.writeFile(QStringLiteral("archive.sqlite"), junk);
        const QDir folder(c.rig.folder.path());
        const QList<QStringList> readers{{"archive", "export", "--last", "7d", "--csv", c.file("r.csv")},
                                         {"archive", "stats", "--last", "7d"},
                                         {"archive", "sensors"},
                                         {"report", "--last", "7d", "--pdf", c.file("r.pdf")}};
        for (const QStringList& args : readers) {
            const CommandRun run = c.run(args);
            QCOMPARE(run.exitCode, 3);
            QCOMPARE(Read(c.archivePath()), junk);
            QVERIFY2(folder.entryList({QStringLiteral("*.bad-*")}).isEmpty(), qPrintable(args.join(u' ')));
        }
        c.rig.writeFile(QStringLiteral("notes.txt"), junk);
        const CommandRun run = c.run({"download", "--archive", c.file("notes.txt")});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("left as it is")), qPrintable(run.err));
        QCOMPARE(Read(c.file("notes.txt")), junk);
        QVERIFY(folder.entryList({QStringLiteral("*.bad-*")}).isEmpty());
    }

    void unreadableArchiveIsSetAside()
    {
        DownloadRig c(2, 5);
        QFile junk(c.archivePath());
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("these are not the records");
        junk.close();
        const CommandRun run = c.run({"download"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(QStringLiteral("it was renamed to")), qPrintable(run.err));
        QCOMPARE(c.archived(), 5);
    }
};

QTEST_GUILESS_MAIN(TestCliDownload)
#include "test_cli_download.moc"
