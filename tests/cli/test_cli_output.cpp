// What a run prints: progress on stderr, JSON and tables on stdout, the
// messages for a port that does not open, and the exit code of a run over
// several stations.
#include "manual_clock.h"

#include "cli/json_output.h"
#include "cli/run.h"
#include "cli/line.h"
#include "cli/progress.h"
#include "cli/station_tally.h"
#include "cli/stop_request.h"
#include "cli/text_table.h"

#include <QJsonDocument>
#include <QtTest>
#include <csignal>

using namespace cli;

// The tests call the parts of the command line that write for a person or a script and compare the
// text they give, whole or by the words it must hold. Progress runs on a ManualClock, so rates and
// times left come out exact without waiting. openFailures and stationTally take their rows from
// the _data slot of the same name, and the metatype declarations let PortChoice and DeviceAccess
// be columns there. One test goes through Run; the last raises a real SIGINT in this process.
Q_DECLARE_METATYPE(cli::PortChoice)
Q_DECLARE_METATYPE(cli::DeviceAccess)

class TestCliOutput : public QObject {
    Q_OBJECT
private slots:
    // --quiet: a settings file that cannot be used is a note, not an error;
    // the port that does not open is.
    void quietPrintsOnlyErrors()
    {
        QTemporaryDir folder;  // no comm.set
        // Each call has its own strings, so the loud and the quiet run can be compared line by
        // line. The port is a path in the empty folder, with no device behind it.
        const auto run = [&](const QStringList& extra) {
            QString out;
            QString err;
            QTextStream o(&out);
            QTextStream e(&err);
            Console console{o, e, false};
            const int code = Run(QStringList{"param", "get", "3", "--station", "2", "--port", folder.filePath("ttyNone")} + extra,
                                 console, folder.path());
            e.flush();
            return std::pair{code, err.split(u'\n', Qt::SkipEmptyParts)};
        };
        const auto [code, told] = run({});
        QCOMPARE(code, 2);
        QCOMPARE(told.size(), 2);
        QVERIFY2(told[0].contains(QStringLiteral("comm.set cannot be read")), qPrintable(told[0]));
        const auto [quietCode, quietTold] = run({QStringLiteral("--quiet")});
        QCOMPARE(quietCode, 2);
        // mid(1) drops the first line, the note about comm.set: the quiet run must print the port
        // error word for word as before and nothing else.
        QCOMPARE(quietTold, told.mid(1));
    }

    // Not on a terminal: one line per tenth of the blocks, and never twice.
    void plainProgressEveryTenth()
    {
        sim::ManualClock clock;
        QString text;
        QTextStream err(&text);
        ProgressPrinter progress(err, false, clock);
        progress.start(QStringLiteral("station 2"), 40, QStringLiteral("blocks"));
        // A tenth of 40 is 4 blocks, so a line is due at 4, 8 and so on up to 40, while 5 to 7
        // print nothing. The second call with the same count must not print its line again.
        for (int done = 1; done <= 40; ++done) {
            progress.update(done);
            progress.update(done);
        }
        progress.finish();
        QStringList expected;
        for (int tenth = 1; tenth <= 10; ++tenth)
            expected << QStringLiteral("station 2: %1/40 blocks (%2 %)").arg(tenth * 4).arg(tenth * 10);
        QCOMPARE(text.split(u'\n', Qt::SkipEmptyParts), expected);
    }

    // With fewer blocks than tenths, one block passes several tenths and still gives one line. The
    // share is cut down to a whole tenth: 1 of 3 is 33 %, told as 30 %, and 2 of 3 is 66 %, told
    // as 60 %.
    void plainProgressOfFewBlocks()
    {
        sim::ManualClock clock;
        QString text;
        QTextStream err(&text);
        ProgressPrinter progress(err, false, clock);
        progress.start(QStringLiteral("station 1"), 3, QStringLiteral("blocks"));
        progress.update(1);
        progress.update(2);
        progress.update(3);
        QCOMPARE(text, QStringLiteral("station 1: 1/3 blocks (30 %)\nstation 1: 2/3 blocks (60 %)\n"
                                      "station 1: 3/3 blocks (100 %)\n"));
    }

    // On a terminal: the bar is redrawn in place with the rate and the time left.
    void terminalBar()
    {
        sim::ManualClock clock;
        QString text;
        QTextStream err(&text);
        ProgressPrinter progress(err, true, clock);
        progress.start(QStringLiteral("station 2"), 40, QStringLiteral("blocks"));
        // start() draws the bar at once; with nothing done there is no rate yet, hence the dashes.
        // The carriage return goes back to the start of the line, and the escape sequence at the
        // end clears what a longer earlier text left there.
        QCOMPARE(text, QStringLiteral("\rstation 2 [........................] 0/40 blocks  -- blocks/s  --:-- left\x1b[K"));
        text.clear();
        clock.advance(4000);
        progress.update(10);  // 2.5 blocks a second, 30 to go: 12 s
        // The bar has 24 cells: 10 of 40 blocks fill 6 of them.
        QCOMPARE(text, QStringLiteral("\rstation 2 [######..................] 10/40 blocks  2.5 blocks/s  0:12 left\x1b[K"));
        text.clear();
        // Now 16 s have passed for 40 blocks, again 2.5 a second. update() and finish() together
        // draw the bar one time and end the line, so later output starts on a new one.
        clock.advance(12000);
        progress.update(40);
        progress.finish();
        QCOMPARE(text, QStringLiteral("\rstation 2 [########################] 40/40 blocks  2.5 blocks/s  0:00 left\x1b[K\n"));
    }

    // Hours appear once there are some, and then the minutes take two digits: 3723 s is 3600 + 2 *
    // 60 + 3, so 1:02:03.
    void durations()
    {
        QCOMPARE(DurationText(0), QStringLiteral("0:00"));
        QCOMPARE(DurationText(59), QStringLiteral("0:59"));
        QCOMPARE(DurationText(61), QStringLiteral("1:01"));
        QCOMPARE(DurationText(3723), QStringLiteral("1:02:03"));
    }

    void jsonOnOneLine()
    {
        QString text;
        QTextStream out(&text);
        PrintJson(out, QJsonObject{{QStringLiteral("station"), 2}, {QStringLiteral("values"), QJsonArray{21.5, -3.0}}});
        PrintJson(out, QJsonArray{1, 2});
        QCOMPARE(text.count(u'\n'), 2);
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        QJsonParseError error;
        QCOMPARE(QJsonDocument::fromJson(lines[0].toUtf8(), &error).object().value(QStringLiteral("station")).toInt(), 2);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(QJsonDocument::fromJson(lines[1].toUtf8()).isArray());
    }

    void times()
    {
        // 7200 s is an offset of two hours: 09:03:07.250 here is 07:03:07.250 in UTC. The logger's
        // form keeps 09:03:07 and drops the milliseconds as well as the offset.
        const QDateTime utcPlus2(QDate(2024, 5, 5), QTime(9, 3, 7, 250), Qt::OffsetFromUTC, 7200);
        // The computer's instants in UTC with Z, whatever zone they were taken in.
        QCOMPARE(ComputerTimeJson(utcPlus2), QStringLiteral("2024-05-05T07:03:07.250Z"));
        // The logger's readings as they read, with no zone, whatever zone the value carries.
        QCOMPARE(LoggerTimeJson(utcPlus2), QStringLiteral("2024-05-05T09:03:07"));
        QCOMPARE(LoggerTimeJson(QDateTime(QDate(2024, 1, 1), QTime(0, 9, 30), Qt::UTC)),
                 QStringLiteral("2024-01-01T00:09:30"));
        QCOMPARE(TextTime(QDateTime(QDate(2024, 5, 5), QTime(9, 3, 7, 5))), QStringLiteral("2024-05-05 09:03:07.005"));
    }

    void table()
    {
        // A column is as wide as its widest cell, header included, with two spaces before the
        // next; the last one is not padded. STATION is 7 wide, so the 2 gets 6 spaces to fill its
        // column and 2 more to part it from POINTS.
        QCOMPARE(TextTable({QStringLiteral("STATION"), QStringLiteral("POINTS")},
                           {{QStringLiteral("2"), QStringLiteral("8")}, {QStringLiteral("115"), QStringLiteral("64")}}),
                 QStringLiteral("STATION  POINTS\n2        8\n115      64\n"));
        // A Chinese character takes two columns on the terminal, ℃ one.
        QCOMPARE(TextTable({QStringLiteral("N"), QStringLiteral("NAME"), QStringLiteral("VALUE")},
                           {{QStringLiteral("3"), QStringLiteral("工作时间间隔"), QStringLiteral("180")},
                            {QStringLiteral("9"), QStringLiteral("参数 9"), QStringLiteral("2")},
                            {QStringLiteral("1"), QStringLiteral("1 温度 (℃)"), QStringLiteral("5")}}),
                 QStringLiteral("N  NAME          VALUE\n"
                                "3  工作时间间隔  180\n"
                                "9  参数 9        2\n"
                                "1  1 温度 (℃)    5\n"));
    }

    void openFailures_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<PortChoice>("port");
        QTest::addColumn<DeviceAccess>("access");
        QTest::addColumn<QStringList>("says");
        // A PortChoice holds the COM number, 0 for a port known by its path alone, and then the
        // device path. The flag in DeviceAccess tells whether the group may open the device.
        const PortChoice com5{5, QStringLiteral("/dev/ttyUSB0")};
        const DeviceAccess dialout{QStringLiteral("root"), QStringLiteral("dialout"), true};
        using R = platform::OpenResult;
        QTest::newRow("busy") << int(R::InUse) << com5 << dialout
                              << QStringList{"COM5 (/dev/ttyUSB0) is busy", "Nothing was sent"};
        QTest::newRow("permission, dialout") << int(R::NoPermission) << com5 << dialout
                                             << QStringList{"/dev/ttyUSB0", "permission denied", "group dialout",
                                                            "usermod -aG dialout"};
        QTest::newRow("permission, other group")
            << int(R::NoPermission) << PortChoice{0, QStringLiteral("/dev/ttyACM0")}
            << DeviceAccess{QStringLiteral("root"), QStringLiteral("uucp"), true}
            << QStringList{"/dev/ttyACM0", "group uucp", "usermod -aG uucp", "dialout"};
        // Joining a group opens nothing here, so the text must turn to the owner and to udev
        // instead.
        QTest::newRow("permission, owner only")
            << int(R::NoPermission) << com5 << DeviceAccess{QStringLiteral("root"), QStringLiteral("root"), false}
            << QStringList{"/dev/ttyUSB0", "only its owner root", "dialout", "udev"};
        QTest::newRow("missing device") << int(R::NotFound) << com5 << dialout
                                        << QStringList{"COM5 (/dev/ttyUSB0)", "no such device"};
        // With no device path to show, the message has to name the entry ports/COM30 under the
        // program folder, which openFailures() passes as /folder.
        QTest::newRow("COMn without a device") << int(R::NotFound) << PortChoice{30, {}} << dialout
                                               << QStringList{"COM30", "/folder/ports/COM30"};
        QTest::newRow("not a serial port") << int(R::Failed) << PortChoice{0, QStringLiteral("/tmp/x")} << dialout
                                           << QStringList{"/tmp/x", "serial port"};
    }
    void openFailures()
    {
        QFETCH(int, result);
        QFETCH(PortChoice, port);
        QFETCH(DeviceAccess, access);
        QFETCH(QStringList, says);
        const QString text = OpenFailureText(platform::OpenResult(result), port, QStringLiteral("/folder"), access);
        for (const QString& part : says)
            QVERIFY2(text.contains(part), qPrintable(text + u'|' + part));
    }

    void stationTally_data()
    {
        QTest::addColumn<QList<int>>("codes");  // one per station 1, 2, ...
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("exit");
        QTest::addColumn<int>("listed");
        // These must stay equal to the values of cli::ExitCode, since stationTally() casts them to
        // it.
        const int ok = 0, line = 2, file = 3, partial = 4;
        QTest::newRow("all done") << QList<int>{ok, ok, ok} << false << ok << 0;
        QTest::newRow("one silent of three") << QList<int>{ok, line, ok} << false << partial << 1;
        QTest::newRow("one station, silent") << QList<int>{line} << false << line << 1;
        // Stations that fail alike pass their own code on; a mix, be it with good stations or with
        // another kind of failure, gives partial.
        QTest::newRow("all silent") << QList<int>{line, line} << false << line << 2;
        QTest::newRow("silent and unwritable") << QList<int>{line, file} << false << partial << 2;
        // A stop makes the run partial even when the stations asked were all good, yet it adds no
        // line to the failures.
        QTest::newRow("stopped") << QList<int>{ok} << true << partial << 0;
        QTest::newRow("one partial") << QList<int>{partial} << false << partial << 1;
    }
    void stationTally()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, stopped);
        QFETCH(int, exit);
        QFETCH(int, listed);
        StationTally tally;
        for (int i = 0; i < codes.size(); ++i)
            tally.add(i + 1, ExitCode(codes[i]), codes[i] ? QStringLiteral("no reply") : QString());
        if (stopped)
            tally.markStopped();
        QCOMPARE(int(tally.exitCode()), exit);
        QCOMPARE(tally.failures().size(), listed);
        for (const QString& line : tally.failures())
            QVERIFY(line.startsWith(QStringLiteral("station ")) && line.endsWith(QStringLiteral(": no reply")));
    }

    // Ctrl-C reaches the event loop as a stop request; the program goes on.
    void interruptIsARequest()
    {
        // The object has to be there before the signal: under SIGINT's default action, raise()
        // would end the test program.
        StopRequest stop;
        QSignalSpy raised(&stop, &StopRequest::raised);
        QVERIFY(!stop.requested());
        ::raise(SIGINT);
        // QTRY_VERIFY turns the event loop while it waits; a plain QVERIFY could look before the
        // request has come through.
        QTRY_VERIFY(stop.requested());
        QCOMPARE(raised.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "test_cli_output.moc"
