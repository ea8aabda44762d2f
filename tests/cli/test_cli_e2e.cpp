// The built logger-tool in its command-line mode against logger-sim on a
// pseudo-terminal, as separate processes in real time, with no display.
#include "e2e_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

// Checks the tool from outside, by exit code, standard output, standard error and the requests
// that logger-sim received, so that a refusal that sent nothing can be told from an exchange that
// failed. Tests that use the line make their own ProgramFolder first and then a SimLine on its
// path, and the tool finds the simulator through that folder as COM4. The class has no fields, so
// no test depends on another. Tool runs a command to its end; StartTool and Finish split the run
// where a test must act while the tool is working.
class TestCliEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersionWithoutADisplay()
    {
        const ToolRun help = Tool({"--help"});
        QCOMPARE(help.exitCode, 0);
        // The leading spaces in the exit code entry are part of the match, so it has to stand as
        // an indented row of the list and not just somewhere in the prose.
        for (const char* part : {"Usage: logger-tool", "download", "archive verify", "--station N", "Exit codes:",
                                 "  4  done in part", "dialout"})
            QVERIFY2(help.out.contains(QString::fromLatin1(part)), part);
        QVERIFY(help.err.isEmpty());

        const ToolRun download = Tool({"download", "--help"});
        QCOMPARE(download.exitCode, 0);
        QVERIFY(download.out.startsWith(QStringLiteral("Usage: logger-tool download [options]")));
        QVERIFY(download.out.contains(QStringLiteral("--clear-after")));

        const ToolRun version = Tool({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QStringLiteral("logger-tool 1.0\n"));
    }

    // Each command's help, as listed by --help, from a process with no
    // display and no platform plugin chosen: a command that made a GUI
    // application there would end before printing anything.
    void everyCommandsHelpWithoutADisplay()
    {
        const ToolRun help = Tool({"--help"});
        // Takes what follows the heading, then cuts at the first blank line. Without the heading
        // the result is empty, which the check on info and report below turns into a failure.
        const QString listing = help.out.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
        QStringList commands;
        // One or two lower-case words after exactly two spaces, ended by an upper-case argument
        // name, the gap before the description, or the end of the line. A row "  param get N"
        // gives "param get"; a line indented further gives nothing, as its third character is a
        // space.
        static const QRegularExpression kCommand(QStringLiteral("^  ([a-z]+(?: [a-z]+)?)(?: [A-Z]|  |$)"));
        for (const QString& line : listing.split(u'\n'))
            if (const QRegularExpressionMatch m = kCommand.match(line); m.hasMatch())
                commands << m.captured(1);
        // Guards the loop below, which would pass without running anything if the listing were no
        // longer parsed.
        QVERIFY2(commands.contains(QStringLiteral("info")) && commands.contains(QStringLiteral("report")),
                 qPrintable(commands.join(u',')));
        for (const QString& command : commands) {
            // A two-word command has to reach the tool as two arguments: "archive verify" becomes
            // archive, verify, --help.
            const ToolRun run = Tool(command.split(u' ') + QStringList{QStringLiteral("--help")});
            QVERIFY2(run.exitCode == 0, qPrintable(command + u':' + run.err));
            QVERIFY2(run.out.startsWith(QStringLiteral("Usage: logger-tool ") + command), qPrintable(command + u':' + run.out));
            QVERIFY2(run.err.isEmpty(), qPrintable(command + u':' + run.err));
        }
    }

    // The window with no display: one line that points to the commands, and
    // no page of Qt's about platform plugins.
    void windowWithoutADisplayPointsToTheCommands()
    {
        const ToolRun window = Tool({});
        QCOMPARE(window.exitCode, 1);
        QCOMPARE(window.out, QString());
        // One newline in all, together with the check that the text ends with it, means exactly
        // one line.
        QCOMPARE(window.err.count(u'\n'), 1);
        QVERIFY2(window.err.endsWith(u'\n'), qPrintable(window.err));
        QVERIFY2(window.err.startsWith(QStringLiteral("logger-tool: no display")), qPrintable(window.err));
        QVERIFY2(window.err.contains(QStringLiteral("logger-tool --help")), qPrintable(window.err));
    }

    // Every refusal: exit 1, the option named on stderr, nothing on stdout,
    // and not one byte on the line.
    void refusedBeforeAnythingIsSent()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        // An empty path would mean that there is no simulated line, and the check at the end that
        // nothing was sent would then prove nothing.
        QVERIFY(!sim.slave.isEmpty());
        const QStringList common{"--program-folder", folder.path()};
        // Each row holds the arguments and the text that the error must contain. Stations are
        // tried just outside their range, at 0 and 256, and "1,256" shows that one bad entry
        // refuses the whole list. The range 1-4 with the fixed name a.xls must be answered with
        // {station}, since four stations would share one file.
        const QList<QPair<QStringList, QString>> rows{
            {{"frobnicate"}, "unknown command \"frobnicate\""},
            {{"scan", "--frob"}, "unknown option --frob"},
            {{"scan", "--station", "0"}, "--station 0"},
            {{"scan", "--station", "1,256"}, "--station 1,256"},
            {{"scan", "--to", "256"}, "--to 256"},
            {{"scan", "--baud", "4800"}, "--baud 4800"},
            {{"scan", "--port", "COM0"}, "--port COM0"},
            {{"scan", "--port"}, "--port needs a value"},
            {{"scan", "--xls", "a.xls"}, "--xls"},
            {{"poll", "--count", "0"}, "--count 0"},
            {{"download", "--station", "1-4", "--xls", "a.xls"}, "{station}"},
            {{"download", "--no-archive", "--clear-after"}, "--clear-after"},
            {{"clock", "--max-drift", "3"}, "--max-drift"},
            {{"param", "get", "15"}, "parameter N 15"},
            {{"param", "set", "3"}, "VALUE"},
            {{"archive", "stats", "--from", "yesterday", "--to", "now"}, "--from \"yesterday\""},
            {{"report", "--from", "-1d", "--to", "2024-02-30", "--pdf", "r.pdf"}, "--to \"2024-02-30\""},
            {{"param"}, "param needs a subcommand"},
            {{"--json"}, "no command given"},
        };
        for (const auto& [args, named] : rows) {
            // The common options go in front, so that a row's last argument is also the last on
            // the command line. After {"scan", "--port"} nothing may follow, or --program-folder
            // would stand where the missing value belongs.
            const ToolRun run = Tool(common + args);
            QVERIFY2(run.exitCode == 1, qPrintable(args.join(u' ') + u' ' + QString::number(run.exitCode)));
            QVERIFY2(run.err.contains(named), qPrintable(args.join(u' ') + u'|' + run.err));
            QVERIFY2(run.err.startsWith(QStringLiteral("logger-tool: ")), qPrintable(run.err));
            QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        }
        QVERIFY2(sim.requests().isEmpty(), qPrintable(sim.log()));
    }

    // Reads the same list as a table and as JSON. The table's header shifts the index by one: COM4
    // is lines[4] but ports[3].
    void portsLists()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        const ToolRun table = Tool({"ports", "--program-folder", folder.path()});
        QCOMPARE(table.exitCode, 0);
        const QStringList lines = table.out.split(u'\n', Qt::SkipEmptyParts);
        // One header and 25 ports. A failed comparison leaves the test here, before the lines are
        // indexed.
        QCOMPARE(lines.size(), 26);
        QVERIFY(lines[0].startsWith(QStringLiteral("PORT")));
        QCOMPARE(lines[4].split(u' ', Qt::SkipEmptyParts),
                 (QStringList{"COM4", sim.slave, "yes", "ports/COM4"}));
        // Only the name and the device are compared, since whether /dev/ttyUSB0 exists depends on
        // the machine that runs the test.
        QCOMPARE(lines[5].split(u' ', Qt::SkipEmptyParts).mid(0, 2), (QStringList{"COM5", "/dev/ttyUSB0"}));

        const ToolRun json = Tool({"--json", "ports", "--program-folder", folder.path()});
        QCOMPARE(json.exitCode, 0);
        const QJsonArray ports = QJsonDocument::fromJson(json.out.toUtf8()).array();
        QCOMPARE(ports.size(), 25);
        QCOMPARE(ports[3].toObject().value("port").toString(), QStringLiteral("COM4"));
        QCOMPARE(ports[3].toObject().value("device").toString(), sim.slave);
        QCOMPARE(ports[3].toObject().value("exists").toBool(), true);
        QCOMPARE(ports[3].toObject().value("linked").toBool(), true);
        QVERIFY(sim.requests().isEmpty());
    }

    // The simulator answers as station 2 with 8 points and station 5 with 12; the other stations
    // asked stay silent, which a scan takes as a normal result and still exits 0.
    void scanFindsTheTwoLoggersOfTheLine()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {"--station", "2,5", "--points", "8,12"});
        const ToolRun table = Tool({"scan", "--from", "1", "--to", "8", "--program-folder", folder.path()});
        QCOMPARE(table.exitCode, 0);
        const QStringList lines = table.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1].split(u' ', Qt::SkipEmptyParts).mid(0, 2), (QStringList{"2", "8"}));
        QCOMPARE(lines[2].split(u' ', Qt::SkipEmptyParts).mid(0, 2), (QStringList{"5", "12"}));
        QVERIFY(table.err.contains(QStringLiteral("scan: 8/8 stations (100 %)")));  // not a terminal: plain lines
        // Eight stations, eight requests: a silent station is asked once and not again.
        QCOMPARE(sim.requests().size(), 8);

        // The stations are given out of order on purpose of the checks below: results come in the
        // order asked, 5 before 2, and are not sorted. Station 9 is silent, so three are asked and
        // two found, yet the scan counts as complete.
        const ToolRun json = Tool({"scan", "--station", "5,2,9", "--json", "--program-folder", folder.path()});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject doc = QJsonDocument::fromJson(json.out.toUtf8()).object();
        const QJsonArray found = doc.value("stations").toArray();
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].toObject().value("station").toInt(), 5);
        QCOMPARE(found[0].toObject().value("points").toInt(), 12);
        QCOMPARE(found[1].toObject().value("station").toInt(), 2);
        QCOMPARE(found[1].toObject().value("points").toInt(), 8);
        QCOMPARE(doc.value("asked").toInt(), 3);
        QCOMPARE(doc.value("wait_ms").toInt(), 116);
        QVERIFY(doc.value("complete").toBool());
    }

    // Port and baud rate from comm.set in the executable's folder, as the
    // window takes them.
    void defaultsFromTheExecutablesFolder()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        // No --program-folder is passed here, so the tool has to run from a copy that lies beside
        // comm.set. QFile::copy carries the permissions over, which keeps the copy executable.
        const QString copy = folder.dir.filePath(QStringLiteral("logger-tool"));
        QVERIFY(QFile::copy(kTool, copy));
        const ToolRun run = Tool({"scan", "--station", "2"}, copy);
        QCOMPARE(run.exitCode, 0);
        // Row 1 is the first below the header. value() gives an empty string for a missing row or
        // column, so short output fails the comparison and does not index out of range.
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts).value(1).split(u' ', Qt::SkipEmptyParts).value(0),
                 QStringLiteral("2"));
        QCOMPARE(sim.requests(), QStringList{ScanRequest(2)});

        // Without comm.set the port must come from the command line. The unreadable file is then
        // reported on stderr but does not fail the run.
        QFile::remove(folder.dir.filePath(QStringLiteral("comm.set")));
        const ToolRun told = Tool({"scan", "--station", "2", "--port", "COM4"}, copy);
        QCOMPARE(told.exitCode, 0);
        QVERIFY2(told.err.contains(folder.dir.filePath(QStringLiteral("comm.set")) + QStringLiteral(" cannot be read")),
                 qPrintable(told.err));
    }

    // Covers codes 0, 2, 3 and 4; code 1 belongs to the refusals above. The steps share one folder
    // and one line, so their order matters: archive verify at the end needs the archive that the
    // plain download fills.
    void exitCodes()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        const QStringList common{"--program-folder", folder.path()};

        // Neither station is simulated, so the port opens and requests go out, but no reply comes.
        // When nobody answers the scan exits 2, with nothing on stdout.
        const ToolRun silent = Tool(QStringList{"scan", "--station", "7,9"} + common);
        QCOMPARE(silent.exitCode, 2);
        QVERIFY2(silent.err.contains(QStringLiteral("no logger answered on COM4 (%1)").arg(sim.slave)), qPrintable(silent.err));
        QVERIFY(silent.out.isEmpty());

        const ToolRun missing = Tool(QStringList{"scan", "--port", "/dev/no-such-adapter"} + common);
        QCOMPARE(missing.exitCode, 2);
        QVERIFY2(missing.err.contains(QStringLiteral("/dev/no-such-adapter: there is no such device")), qPrintable(missing.err));

        const ToolRun unmapped = Tool(QStringList{"scan", "--port", "COM30"} + common);
        QCOMPARE(unmapped.exitCode, 2);
        QVERIFY2(unmapped.err.contains(QStringLiteral("ports/COM30")), qPrintable(unmapped.err));

        // An existing ordinary file gets past the test for a missing device and has to fail when
        // it is used as a serial port.
        const ToolRun notAPort = Tool(QStringList{"scan", "--port", folder.dir.filePath("comm.set")} + common);
        QCOMPARE(notAPort.exitCode, 2);
        QVERIFY2(notAPort.err.contains(QStringLiteral("as a serial port")), qPrintable(notAPort.err));

        const ToolRun unwritable = Tool(QStringList{"download", "--csv", "/no/such/folder/{station}.csv"} + common);
        QCOMPARE(unwritable.exitCode, 3);
        QVERIFY2(unwritable.err.contains(QStringLiteral("/no/such/folder")), qPrintable(unwritable.err));

        // The archive cannot be written: the download goes on, the records
        // go nowhere but the files, and the path is named.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("archive-folder")));
        // A directory at the archive's path cannot be opened as a file even by root, whom mere
        // permission bits would not stop.
        const QString notAFile = folder.dir.filePath(QStringLiteral("archive-folder"));
        const ToolRun noArchive = Tool(QStringList{"download", "--archive", notAFile, "--csv",
                                                   folder.dir.filePath("r.csv")} + common);
        QCOMPARE(noArchive.exitCode, 3);
        QVERIFY2(noArchive.err.contains(QStringLiteral("Records archive %1").arg(notAFile)), qPrintable(noArchive.err));
        QVERIFY(QFile::exists(folder.dir.filePath("r.csv")));

        // With no file options the records go to the folder's own archive, the one verified below.
        const ToolRun done = Tool(QStringList{"download"} + common);
        QCOMPARE(done.exitCode, 0);

        // Station 2 answers and station 7 does not, which makes the result partial: 4, and not the
        // 2 given when no station answers.
        const ToolRun partial = Tool(QStringList{"param", "get", "3", "--station", "2,7"} + common);
        QCOMPARE(partial.exitCode, 4);
        QVERIFY2(partial.err.contains(QStringLiteral("station 7: parameter 3: no reply")), qPrintable(partial.err));

        // Earlier steps have already used the line, so the count is taken here and compared again
        // after the verify; an empty request list cannot be expected.
        const int heard = int(sim.requests().size());
        // The download's merge is in the archive's chain, which holds.
        const ToolRun verified = Tool(QStringList{"archive", "verify"} + common);
        QCOMPARE(verified.exitCode, 0);
        QVERIFY2(verified.out.contains(QStringLiteral("the chain is intact")), qPrintable(verified.out));
        QCOMPARE(int(sim.requests().size()), heard);  // nothing was sent
    }

    // Ctrl-C ends the scan after the exchange under way: what was found is
    // printed, and the run is done in part.
    void interruptedScanIsDoneInPart()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        QProcess scan;
        StartTool(scan, {"scan", "--from", "1", "--to", "60", "--program-folder", folder.path()});
        // Stations are asked one after another, so once the request to station 3 is heard, station
        // 2 has had its turn and must appear in the output. Sending the signal earlier could stop
        // the scan with nothing found.
        QVERIFY(sim.hears(ScanRequest(3)));
        ::kill(pid_t(scan.processId()), SIGINT);
        const ToolRun run = Finish(scan);
        QCOMPARE(run.exitCode, 4);
        const auto stopped = QRegularExpression(QStringLiteral("stopped after (\\d+) of 60 stations")).match(run.err);
        QVERIFY2(stopped.hasMatch(), qPrintable(run.err));
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts).value(1).split(u' ', Qt::SkipEmptyParts).value(0),
                 QStringLiteral("2"));
        // Each request that went out was answered or waited for to its end,
        // and none went out after the stop.
        const int asked = stopped.captured(1).toInt();
        // At least 3, because the third request was heard before the signal, and below 60, because
        // the scan must not have run to its end.
        QVERIFY2(asked >= 3 && asked < 60, qPrintable(run.err));
        QCOMPARE(int(sim.requests().size()), asked);
    }

    // Two programs on one port: the second is told it is busy, exits 2 and
    // sends nothing; the first's exchanges run on undisturbed.
    void busyPort()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        QProcess first;
        StartTool(first, {"scan", "--from", "1", "--to", "40", "--program-folder", folder.path()});
        // The first request shows that the first program has the port open. Without this wait the
        // second could get there first.
        QVERIFY(sim.hears(ScanRequest(1)));
        // The same device by another name, as /dev/serial/by-id gives it: a
        // link to the link in ports/.
        const QString alias = folder.dir.filePath(QStringLiteral("by-id-adapter"));
        QVERIFY(QFile::link(folder.dir.filePath(QStringLiteral("ports/COM4")), alias));
        for (const QString& port : {QStringLiteral("COM4"), sim.slave, alias}) {
            // Station 100 lies outside the first scan's 1 to 40, so a request that slipped through
            // would show up as an extra entry in the comparison below.
            const ToolRun second = Tool({"scan", "--station", "100", "--port", port, "--program-folder", folder.path()});
            QCOMPARE(second.exitCode, 2);
            // The exit code alone would not do, as a scan without an answer also ends with 2.
            // Whichever name was given, the message must contain the device path itself.
            QVERIFY2(second.err.contains(QStringLiteral("is busy")) && second.err.contains(sim.slave), qPrintable(second.err));
        }
        const ToolRun run = Finish(first);
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        // The station is written as two upper-case hex digits: 10 gives "0A 03 00 A1 00 01" and 40
        // starts with "28".
        for (int s = 1; s <= 40; ++s)
            expected << QStringLiteral("%1 03 00 A1 00 01").arg(s, 2, 16, QLatin1Char('0')).toUpper();
        QStringList heard;
        // Six bytes of two digits with five spaces between them make 17 characters; what follows
        // them in the request is left out of the comparison. Comparing the whole lists also
        // catches a lost, repeated or reordered request.
        for (const QString& r : sim.requests())
            heard << r.left(17);
        QCOMPARE(heard, expected);
        QVERIFY(!sim.log().contains(QStringLiteral("dropped")));
    }

    // The window holds the port: the command line is told so.
    void portHeldByTheWindow()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        // The window is started without arguments, so it takes its port from the comm.set beside
        // its executable, hence the copy.
        const QString copy = folder.dir.filePath(QStringLiteral("logger-tool"));
        QVERIFY(QFile::copy(kTool, copy));
        QProcessEnvironment offscreen = Headless();
        // The offscreen platform lets the window start with no display. Only this process gets the
        // setting.
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess window;
        window.setProcessEnvironment(offscreen);
        window.start(copy, {});
        QVERIFY(sim.hears(ScanRequest(2)));  // its start-up read of the point count
        // Station 3 differs from the station 2 that the window reads, so the log can show whose
        // request it was.
        const ToolRun cli = Tool({"scan", "--station", "3", "--program-folder", folder.path()});
        // Ended before the checks, since a failing one returns from the test at once.
        window.kill();
        window.waitForFinished(5000);
        QCOMPARE(cli.exitCode, 2);
        QVERIFY2(cli.err.contains(QStringLiteral("COM4 (%1) is busy").arg(sim.slave)), qPrintable(cli.err));
        QVERIFY(!sim.log().contains(ScanRequest(3)));
    }

    // A user outside the device's group: exit 2, the device and dialout named.
    void withoutPermission()
    {
        const group* dialout = getgrnam("dialout");
        // Root is needed to change the device's group and to switch to another user; where a
        // condition is not met the test is skipped, not failed.
        if (::geteuid() != 0 || !dialout || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("needs root, the dialout group and setpriv to run the tool as another user");
        ProgramFolder folder;
        // The other user must be able to enter and read the folder, or the run would fail there
        // and never reach the device.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ReadOther | QFile::ExeOther));
        SimLine sim(folder.path(), {});
        const QByteArray slave = sim.slave.toLocal8Bit();
        // An owner of -1 leaves the owner as it is and changes only the group.
        QCOMPARE(::chown(slave.constData(), uid_t(-1), dialout->gr_gid), 0);
        // Mode 0660 gives the owner and the group access and all others none, which is what the
        // user below is.
        QCOMPARE(::chmod(slave.constData(), 0660), 0);
        // The program run here is setpriv, which switches to user and group 65534 and then starts
        // the tool named by kTool with the rest. Clearing the supplementary groups matters, as
        // inherited ones could still open the device.
        const ToolRun run = Tool({"--reuid=65534", "--regid=65534", "--clear-groups", kTool, "scan", "--station", "2",
                                  "--program-folder", folder.path()},
                                 QStandardPaths::findExecutable(QStringLiteral("setpriv")));
        QCOMPARE(run.exitCode, 2);
        for (const QString& part : {QStringLiteral("COM4 (%1)").arg(sim.slave), QStringLiteral("permission denied"),
                                    QStringLiteral("usermod -aG dialout")})
            QVERIFY2(run.err.contains(part), qPrintable(run.err));
        QVERIFY(sim.requests().isEmpty());
    }
};

// Runs the private slots as tests under a QCoreApplication, so the test program needs no display
// either. The moc output is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestCliEndToEnd)
#include "test_cli_e2e.moc"
