// The common options' defaults from the program folder's settings files, as
// the window reads them, and the port list with the ports/ links.
#include "cli/arguments.h"
#include "cli/common_settings.h"
#include "cli/port_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace cli;

namespace {

// Everything a ModSet.set line holds before its station number. It ends in a comma, so a row
// appends the station alone: kKinds + "5" gives a file whose station is 5.
const QByteArray kKinds = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";

// Returns void because QVERIFY leaves the function with a plain return. A failed open therefore
// marks the test as failed but ends only this helper; the caller runs on without the file. The
// bytes reach the disk when the QFile goes out of scope, so the file is complete once the call
// returns.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Takes the same two steps for each row: parse the arguments, then resolve them against the
// folder. A refusal from the parser is passed on as the result, so a test sees one kind of refusal
// whichever step gave it.
Checked<CommonSettings> Resolve(const QStringList& args, const QString& folder)
{
    const Checked<Invocation> inv = ParseArguments(args);
    if (!inv)
        return inv.refusal();
    return ResolveCommon(*inv, folder);
}

}  // namespace

// Each data row builds its own temporary folder where it needs settings files, so no row can pick
// up a file left by another.
class TestCliSettings : public QObject {
    Q_OBJECT
private slots:
    // A row gives the two files' contents and the arguments, then the port, baud rate, stations
    // and number of warnings expected from them.
    void defaultsFromTheSettingsFiles_data()
    {
        QTest::addColumn<QByteArray>("comm");   // empty: no file
        QTest::addColumn<QByteArray>("modset"); // empty: no file
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QVector<int>>("stations");
        QTest::addColumn<int>("warnings");
        const QByteArray none;
        // ModSet.set holds station 5 here, yet scan gets an empty station list: the file's station
        // is not its default. The next row has the same files, and info does take station 5.
        QTest::newRow("both files") << QByteArray("7,19200\r\n") << kKinds + "5\r\n" << QStringList{"scan"} << 7
                                    << 19200 << QVector<int>{} << 0;
        QTest::newRow("station from ModSet.set") << QByteArray("7,19200\r\n") << kKinds + "5\r\n"
                                                 << QStringList{"info"} << 7 << 19200 << QVector<int>{5} << 0;
        // A stored 0 is raised to 1 without a warning, whereas --station 0 on the command line is
        // refused.
        QTest::newRow("station 0 becomes 1") << QByteArray("4,9600") << kKinds + "0" << QStringList{"info"} << 4
                                             << 9600 << QVector<int>{1} << 0;
        QTest::newRow("no comm.set: COM4 at 9600, told") << none << kKinds + "3" << QStringList{"info"} << 4 << 9600
                                                          << QVector<int>{3} << 1;
        // A malformed file is dropped whole: port 7 is not salvaged from COM7, and the result is
        // the same 4 and 9600, with one warning, as when the file is missing.
        QTest::newRow("comm.set not well formed") << QByteArray("COM7,fast") << kKinds + "3" << QStringList{"info"}
                                                  << 4 << 9600 << QVector<int>{3} << 1;
        QTest::newRow("no ModSet.set: station 2, told") << QByteArray("4,9600") << none << QStringList{"info"} << 4
                                                        << 9600 << QVector<int>{2} << 1;
        // The files are sound but lose to the options on all three values, and the range 1-3
        // becomes the stations 1, 2 and 3.
        QTest::newRow("options over the files") << QByteArray("7,19200") << kKinds + "5"
                                                << QStringList{"info", "--port", "COM9", "--baud", "38400",
                                                               "--station", "1-3"}
                                                << 9 << 38400 << QVector<int>{1, 2, 3} << 0;
        // A missing file is worth a warning only when a value is needed from it. With port, baud
        // rate and station all given, both files may be absent and the count stays 0.
        QTest::newRow("options spare the missing files") << none << none
                                                         << QStringList{"info", "--port", "COM9", "--baud", "38400",
                                                                        "--station", "8"}
                                                         << 9 << 38400 << QVector<int>{8} << 0;
        // An off-line command ends with port 0 and no stations, and the missing files bring no
        // warning.
        QTest::newRow("off-line command reads no file") << none << none << QStringList{"archive", "verify"} << 0
                                                        << 9600 << QVector<int>{} << 0;
    }
    void defaultsFromTheSettingsFiles()
    {
        QFETCH(QByteArray, comm);
        QFETCH(QByteArray, modset);
        QFETCH(QStringList, args);
        QFETCH(int, port);
        QFETCH(int, baud);
        QFETCH(QVector<int>, stations);
        QFETCH(int, warnings);
        QTemporaryDir folder;
        // An empty array means the file is not created at all, so no row can stand for a file that
        // exists but is empty.
        if (!comm.isEmpty())
            Write(folder.filePath(QStringLiteral("comm.set")), comm);
        if (!modset.isEmpty())
            Write(folder.filePath(QStringLiteral("ModSet.set")), modset);
        const Checked<CommonSettings> s = Resolve(args, folder.path());
        QVERIFY2(s, qPrintable(s.refusal().message));
        QCOMPARE(s->port.number, port);
        QCOMPARE(s->baud, baud);
        QCOMPARE(s->stations, stations);
        QCOMPARE(s->warnings.size(), warnings);
        // A warning must begin with the folder's path, so the user can tell which settings file it
        // speaks of.
        for (const QString& w : s->warnings)
            QVERIFY2(w.startsWith(folder.path()), qPrintable(w));
        QCOMPARE(s->programFolder, folder.path());
    }

    // A value in a settings file that no command could use is refused like
    // a bad option, naming the file.
    void refusedSettings_data()
    {
        QTest::addColumn<QByteArray>("comm");
        QTest::addColumn<QByteArray>("modset");
        QTest::addColumn<QString>("named");
        QTest::newRow("baud the logger does not run at") << QByteArray("4,4800") << kKinds + "2" << "comm.set holds 4800 baud";
        QTest::newRow("port 0") << QByteArray("0,9600") << kKinds + "2" << "comm.set holds port 0";
        // 300 does not fit the one byte a station has, so it must be refused and not cut down to
        // 44.
        QTest::newRow("station beyond a byte") << QByteArray("4,9600") << kKinds + "300" << "ModSet.set holds station 300";
        QTest::newRow("negative station") << QByteArray("4,9600") << kKinds + "-2" << "ModSet.set holds station -2";
    }
    void refusedSettings()
    {
        QFETCH(QByteArray, comm);
        QFETCH(QByteArray, modset);
        QFETCH(QString, named);
        QTemporaryDir folder;
        Write(folder.filePath(QStringLiteral("comm.set")), comm);
        Write(folder.filePath(QStringLiteral("ModSet.set")), modset);
        const Checked<CommonSettings> s = Resolve({QStringLiteral("info")}, folder.path());
        QVERIFY(!s);
        // A bad value in a file ends with the same exit code as a bad option.
        QCOMPARE(s.refusal().code, ExitCode::Usage);
        QVERIFY2(s.refusal().message.contains(named), qPrintable(s.refusal().message));
    }

    // The second column is a part of the message that must appear, mostly the option with its
    // value as typed, so the user sees which one was refused.
    void refusedCommonOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("baud") << QStringList{"ports", "--baud", "4800"} << "--baud 4800";
        QTest::newRow("baud word") << QStringList{"ports", "--baud", "fast"} << "--baud fast";
        QTest::newRow("station 0") << QStringList{"ports", "--station", "0"} << "--station 0";
        // An off-line command is held to the station range too, although it talks to no station.
        QTest::newRow("station 256") << QStringList{"archive", "verify", "--station", "256"} << "--station 256";
        QTest::newRow("port") << QStringList{"ports", "--port", "COM0"} << "--port COM0";
        QTest::newRow("program folder") << QStringList{"ports", "--program-folder", "/no/such/folder"} << "--program-folder /no/such/folder";
        // --wait-ms is every command's; scan takes it as its wait for each station.
        QTest::newRow("scan wait word") << QStringList{"scan", "--wait-ms", "soon"} << "--wait-ms soon";
        // One millisecond past the longest wait, 60000, to pin the limit itself.
        QTest::newRow("reply wait over a minute") << QStringList{"info", "--wait-ms", "60001"} << "--wait-ms 60001";
        QTest::newRow("connect pause not whole") << QStringList{"poll", "--connect-pause-ms", "1.5"} << "--connect-pause-ms 1.5";
        QTest::newRow("address with a path") << QStringList{"info", "--port", "tcp://10.0.0.7:4001/x"} << "has a path";
        QTest::newRow("address without port") << QStringList{"info", "--port", "rfc2217://gw.example"} << "has no port";
        QTest::newRow("raw address with unit") << QStringList{"info", "--port", "tcp://gw:502?unit=3"} << "takes no options";
    }
    void refusedCommonOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const Checked<CommonSettings> s = Resolve(args, QDir::tempPath());
        QVERIFY(!s);
        QCOMPARE(s.refusal().code, ExitCode::Usage);
        QVERIFY2(s.refusal().message.contains(named), qPrintable(s.refusal().message));
    }

    void portListWithLinks()
    {
        QTemporaryDir folder;
        QDir dir(folder.path());
        QVERIFY(dir.mkpath(QStringLiteral("ports")));
        // COM4 and COM6 lie within the built-in COM1 to COM25, so these links take over existing
        // entries and do not lengthen the list. COM40 lies outside it and adds one.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("ports/COM4"))));
        // The target does not exist. QFile::link makes the link all the same, which gives the case
        // of an adapter that is unplugged.
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("ports/COM6"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("ports/COM40"))));
        Write(dir.filePath(QStringLiteral("ports/COM41")), "not a link");
        // The line end belongs to the file and not to the address: the device expected below is
        // without it.
        Write(dir.filePath(QStringLiteral("ports/COM42")), "rfc2217://gw-hall3:4001\r\n");

        const QVector<PortEntry> ports = ListPorts(folder.path());
        QCOMPARE(ports.size(), 28);  // COM1..COM25, the link COM40 and the address files COM41, COM42
        QCOMPARE(ports[0].name, QStringLiteral("COM1"));
        QCOMPARE(ports[0].device, QStringLiteral("/dev/ttyS0"));
        QVERIFY(!ports[0].linked);
        // Up to COM25 the index is the port number less one, so ports[3] is COM4, now showing its
        // link's target in place of the built-in device.
        QCOMPARE(ports[3].device, QStringLiteral("/dev/null"));
        QVERIFY(ports[3].linked && ports[3].present);
        QCOMPARE(ports[5].device, folder.filePath(QStringLiteral("gone")));
        // A dangling link stays in the list with its target, marked as linked but not present.
        QVERIFY(ports[5].linked && !ports[5].present);
        QCOMPARE(ports[24].device, QStringLiteral("/dev/ttyUSB20"));
        // Entries past COM25 follow in order of number with the gap left out, so COM40 comes right
        // after COM25 at index 25.
        QCOMPARE(ports[25].name, QStringLiteral("COM40"));
        QCOMPARE(ports[25].device, QStringLiteral("/dev/zero"));
        QVERIFY(ports[25].present);
        // A file that holds no address is listed with what is wrong, as absent.
        QCOMPARE(ports[26].name, QStringLiteral("COM41"));
        QVERIFY2(ports[26].device.contains(QStringLiteral("is no network address")), qPrintable(ports[26].device));
        QVERIFY(ports[26].linked && !ports[26].present);
        QCOMPARE(ports[27].device, QStringLiteral("rfc2217://gw-hall3:4001"));
        QVERIFY(ports[27].present);
    }
};

QTEST_GUILESS_MAIN(TestCliSettings)
#include "test_cli_settings.moc"
