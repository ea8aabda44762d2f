// The built logger-tool's download against logger-sim on a pseudo-terminal,
// in real time: the CSV holds the simulated logger's records exactly,
// --clear-after clears and refuses after a failed block, a line of two
// loggers with a silent station between them, Ctrl-C, and the archive's
// records read back by archive stats and report.
#include "e2e_support.h"
#include "expected_csv.h"
#include "record_memory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>

using namespace e2e;

using expected::LoggersCsv;
using expected::Read;

namespace {

// Drives whole downloads through the tool's process and checks them in the files written, the exit
// code, the error output, the simulator's request log and the archive. Json takes either form of
// the output, one object or an array of stations, and unreadable text becomes an empty object.
// RecordsHeld asks the logger itself through a further tool run, which shows whether its memory
// was cleared. The simulator has to be alive for that call, and the archive checks need the same
// program folder as the download before them.
QJsonValue Json(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).isArray()
                                                 ? QJsonValue(QJsonDocument::fromJson(text.toUtf8()).array())
                                                 : QJsonValue(QJsonDocument::fromJson(text.toUtf8()).object()); }

// The records held, as info reads them.
int RecordsHeld(const QString& folder, int station = 2)
{
    // The default of -1 keeps a failed run or a missing key apart from a logger that holds 0
    // records, the result expected after a clear.
    const ToolRun info = Tool({"info", "--json", "--station", QString::number(station), "--program-folder", folder});
    return Json(info.out).toObject().value("records_held").toInt(-1);
}

}  // namespace

class TestCliEndToEndDownload : public QObject {
    Q_OBJECT
private slots:
    // One download feeds the checks that follow: the table on standard output, the CSV and XLS
    // files, the page file, and then the archive through stats and report.
    void downloadCsvHoldsTheLoggersRecords()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {"--points", "3", "--records", "30"});
        // The tool puts the station number in place of {station}, so this path becomes
        // station-2.csv.
        const QString csv = folder.dir.filePath(QStringLiteral("station-{station}.csv"));
        const ToolRun run = Tool({"download", "--csv", csv, "--xls", folder.dir.filePath("{station}.xls"),
                                  "--program-folder", folder.path()});
        QCOMPARE(run.exitCode, 0);
        // The second output line is the row of station 2. Empty parts are skipped so that the
        // column padding does not count.
        QCOMPARE(run.out.split(u'\n').value(1).split(u' ', Qt::SkipEmptyParts),
                 (QStringList{"2", "30", "30", "0", "0", "-"}));
        QCOMPARE(Read(folder.dir.filePath("station-2.csv")), LoggersCsv(30, 3));
        QVERIFY(QFile::exists(folder.dir.filePath("2.xls")));
        QVERIFY(QFile::exists(folder.dir.filePath("archive.sqlite")));
        // 30 x 14 is 420 bytes; 420 / 200 is 2 in whole numbers, and one more makes 3, with one
        // line for each block.
        QCOMPARE(Read(folder.dir.filePath("page.txt")).count('\n'), 3);  // (30 x 14 bytes) / 200 + 1 blocks
        QVERIFY2(run.err.contains(QStringLiteral("station 2: 3/3 blocks (100 %)")), qPrintable(run.err));

        // The archive holds them: its statistics and its PDF report, without a display.
        const ToolRun stats = Tool({"archive", "stats", "--from", "2015-12-25", "--to", "2015-12-26", "--json",
                                    "--program-folder", folder.path()});
        QCOMPARE(stats.exitCode, 0);
        QCOMPARE(Json(stats.out).toObject().value("records").toInt(), 30);
        const QString pdf = folder.dir.filePath(QStringLiteral("report-{station}.pdf"));
        const ToolRun report = Tool({"report", "--from", "2015-12-25", "--to", "2015-12-26", "--pdf", pdf,
                                     "--program-folder", folder.path()});
        QCOMPARE(report.exitCode, 0);
        // The report has to leave the error output empty, so even a warning from a library fails
        // the test.
        QVERIFY2(report.err.isEmpty(), qPrintable(report.err));
        QCOMPARE(report.out.trimmed(), folder.dir.filePath(QStringLiteral("report-2.pdf")));
        // A missing pdftotext fails the test rather than skipping it, so the text of the PDF
        // cannot go unchecked unnoticed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed; scripts/setup installs it");
        QProcess text;
        // The "-" makes pdftotext write to its standard output instead of a file.
        text.start(QStringLiteral("pdftotext"), {folder.dir.filePath("report-2.pdf"), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("station 2")));  // English unless --lang zh
    }

    // Both halves use one program folder. The first must leave the memory alone after a fault, the
    // second must clear it after a whole download.
    void clearAfterClearsAndRefusesAfterAFailedBlock()
    {
        ProgramFolder folder;
        {
            // The block ends the first simulator before the second one starts on the same folder.
            SimLine sim(folder.path(), {"--points", "2", "--records", "25", "--bad-block", "1"});
            const ToolRun run = Tool({"download", "--clear-after", "--program-folder", folder.path()});
            QCOMPARE(run.exitCode, 4);
            QVERIFY2(run.err.contains(QStringLiteral("block 1: CRC error")), qPrintable(run.err));
            QVERIFY2(run.err.contains(QStringLiteral("the record memory was not cleared: block 1 was not read "
                                                     "without a fault")),
                     qPrintable(run.err));
            // This frame switches coil 3 on and is the clear command. Its absence from the log
            // shows that it was never sent, and the count of 25 below shows that the memory is
            // intact.
            QVERIFY(!sim.requests().contains(QStringLiteral("02 05 00 03 FF 00 7C 09")));
            QCOMPARE(RecordsHeld(folder.path()), 25);
        }
        SimLine sim(folder.path(), {"--points", "2", "--records", "25"});
        const ToolRun run = Tool({"download", "--clear-after", "--json", "--program-folder", folder.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(Json(run.out).toObject().value("cleared").toBool(), true);
        // The same frame must now be in the log, so "cleared" in the JSON is backed by what the
        // logger received.
        QVERIFY(sim.requests().contains(QStringLiteral("02 05 00 03 FF 00 7C 09")));
        QCOMPARE(RecordsHeld(folder.path()), 0);
    }

    // Two loggers on one line and a silent station between them: each
    // station its own archive transaction, the silent one listed.
    void severalStations()
    {
        ProgramFolder folder;
        // The lists go together by position: station 2 has two points and station 5 has four,
        // which is why the CSV of station 5 is compared with four points.
        SimLine sim(folder.path(), {"--station", "2,5", "--points", "2,4", "--records", "12"});
        const ToolRun run = Tool({"download", "--station", "2,3,5", "--json", "--csv",
                                  folder.dir.filePath("{station}.csv"), "--program-folder", folder.path()});
        // One silent station is enough for exit code 4, although the other two were downloaded in
        // full.
        QCOMPARE(run.exitCode, 4);
        // With several stations the output is an array in the order asked for: index 0 is station
        // 2, index 1 the silent station 3, index 2 station 5.
        const QJsonArray stations = Json(run.out).toArray();
        QCOMPARE(stations.size(), 3);
        QCOMPARE(stations[0].toObject().value("added").toInt(), 12);
        QCOMPARE(stations[1].toObject().value("error").toString(), QStringLiteral("point count: no reply"));
        QCOMPARE(stations[2].toObject().value("added").toInt(), 12);
        // The fault is also told on the error output, in addition to the JSON.
        QVERIFY2(run.err.contains(QStringLiteral("station 3: point count: no reply")), qPrintable(run.err));
        QCOMPARE(Read(folder.dir.filePath("5.csv")), LoggersCsv(12, 4));
    }

    // Ctrl-C: the block under way is read, the records so far are committed,
    // exit 4 with the count.
    void ctrlCInADownload()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {"--points", "2", "--records", "100"});  // nine blocks
        // The tool is started without waiting for its end, because the signal has to reach it
        // while it is downloading.
        QProcess download;
        StartTool(download, {"download", "--program-folder", folder.path()});
        // 0x0190 is 400, the start of block 2 at 200 bytes a block, and 0x64 is 100 registers,
        // which are 200 bytes. Waiting for this request places the signal after blocks 0 and 1.
        QVERIFY(sim.hears(QStringLiteral("02 04 01 90 00 64")));  // block 2
        ::kill(pid_t(download.processId()), SIGINT);
        const ToolRun run = Finish(download);
        QCOMPARE(run.exitCode, 4);
        const auto stopped = QRegularExpression(QStringLiteral("stopped after (\\d+) of 9 blocks; (\\d+) records read "
                                                               "and committed to the archive"))
                                 .match(run.err);
        QVERIFY2(stopped.hasMatch(), qPrintable(run.err));
        const int blocks = stopped.captured(1).toInt();
        // Blocks 0, 1 and 2 had been asked for when the signal went out, so at least three count
        // as read. Nine would mean that the download ran to its end.
        QVERIFY2(blocks >= 3 && blocks < 9, qPrintable(run.err));
        // Function 04 reads the record memory, so these requests are counted and the others passed
        // over.
        int reads = 0;
        for (const QString& request : sim.requests())
            reads += request.startsWith(QStringLiteral("02 04")) ? 1 : 0;
        QCOMPARE(reads, blocks);  // nothing went out after the stop
        const int records = stopped.captured(2).toInt();
        // A record of two points takes 12 bytes. Three blocks are 600 bytes and 50 records; four
        // are 800 bytes and 66 records, since a record cut off at the end of the last block does
        // not count.
        QCOMPARE(records, blocks * 200 / 12);
        // The archive must hold as many records as the message claimed, so the stop did not lose
        // what had been read.
        const ToolRun stats = Tool({"archive", "stats", "--from", "2015-01-01", "--to", "now", "--json",
                                    "--program-folder", folder.path()});
        QCOMPARE(Json(stats.out).toObject().value("records").toInt(), records);
        QCOMPARE(RecordsHeld(folder.path()), 100);  // not cleared
    }
};

// A core application is enough here: the PDF report is made in the tool's own process.
QTEST_GUILESS_MAIN(TestCliEndToEndDownload)
#include "test_cli_e2e_download.moc"
