// Option values: stations, times, ports, numbers, output files, and each
// command's own options, checked before anything is sent.
#include "cli/arguments.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/common_settings.h"
#include "cli/option_values.h"
#include "cli/port_choice.h"
#include "cli/scan.h"
#include "cli/station_list.h"
#include "cli/time_syntax.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace cli;

namespace {

using Stations = QVector<int>;

// Both ends are included, so Range(3, 5) gives 3, 4, 5. A from above to gives an empty list.
QVector<int> Range(int from, int to)
{
    QVector<int> out;
    for (int s = from; s <= to; ++s)
        out << s;
    return out;
}

// A command line checked as Run checks it, up to the command's own options.
template <class Options, class Parse>
Checked<Options> Check(const QStringList& args, const QString& folder, Parse parse)
{
    // The folder option is appended here so that each case names only the options it is about.
    // Each stage needs the result of the one before, so the first refusal is returned at once and
    // parse never runs on a half-checked command line.
    const Checked<Invocation> inv = ParseArguments(args + QStringList{QStringLiteral("--program-folder"), folder});
    if (!inv)
        return inv.refusal();
    const Checked<CommonSettings> common = ResolveCommon(*inv, folder);
    if (!common)
        return common.refusal();
    // parse gets references to locals of this function, so its result must not keep pointers into
    // them.
    return parse(*inv, *common);
}

// A fixed moment stands in for the clock, so relative times have exact answers. Its one-digit hour
// and minute show whether a file name pads them: 09:03:07 becomes 0903.
const QDateTime kNow(QDate(2024, 5, 5), QTime(9, 3, 7));

}  // namespace

// Each slot with a _data partner runs once per row of that partner, and the QFETCH names must
// match the column names there. Accepted input is compared by value. Refused input is checked by
// its message, mostly with its exit code as well, because the message has to lead the user to the
// faulty option.
class TestCliValues : public QObject {
    Q_OBJECT
private slots:
    void stationLists_data()
    {
        // The stations keep the order typed, and a station named again is dropped, not moved.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Stations>("stations");
        QTest::newRow("one") << "5" << Stations{5};
        QTest::newRow("list in its order") << "1,2,5" << Stations{1, 2, 5};
        QTest::newRow("range") << "1-8" << Range(1, 8);
        QTest::newRow("list of ranges") << "1-3,7,10-11" << Stations{1, 2, 3, 7, 10, 11};
        // The 3 comes first because it was typed first. The range then adds 1 and 2, skips the 3
        // already there and adds 4.
        QTest::newRow("each once") << "3,1-4" << Stations{3, 1, 2, 4};
        QTest::newRow("the ends") << "1,255" << Stations{1, 255};
        QTest::newRow("one-station range") << "9-9" << Stations{9};
    }
    void stationLists()
    {
        QFETCH(QString, text);
        QFETCH(Stations, stations);
        const Checked<Stations> parsed = ParseStationList(text, QStringLiteral("--station"));
        QVERIFY2(parsed, qPrintable(parsed.refusal().message));
        QCOMPARE(*parsed, stations);
    }

    void refusedStations_data()
    {
        // The second column is a word the message must contain, so a row fails if the text is
        // refused for another reason than the one meant.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("broadcast") << "0" << "broadcast";
        QTest::newRow("broadcast in a list") << "1,0,5" << "broadcast";
        // One bad end refuses the whole range: 0-4 is not trimmed to 1-4, nor is 250-300 below cut
        // off at 255.
        QTest::newRow("broadcast as a range end") << "0-4" << "broadcast";
        QTest::newRow("over 255") << "256" << "outside";
        QTest::newRow("over 255 in a range") << "250-300" << "outside";
        QTest::newRow("backwards") << "8-1" << "backwards";
        QTest::newRow("empty item") << "1,,2" << "neither";
        QTest::newRow("empty") << "" << "needs";
        QTest::newRow("sign") << "+3" << "not a station";
        QTest::newRow("word") << "two" << "not a station";
        QTest::newRow("three ends") << "1-2-3" << "neither";
        // Blanks are not trimmed, so the item after the comma is " 2" and fails as a number.
        QTest::newRow("blank") << "1, 2" << "not a station";
        QTest::newRow("decimal") << "2.0" << "not a station";
    }
    void refusedStations()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        const Checked<Stations> parsed = ParseStationList(text, QStringLiteral("--station"));
        QVERIFY(!parsed);
        QCOMPARE(parsed.refusal().code, ExitCode::Usage);
        // The message opens with the option name handed to the parser, which is how one parser can
        // serve several options.
        QVERIFY2(parsed.refusal().message.startsWith(QStringLiteral("--station")), qPrintable(parsed.refusal().message));
        QVERIFY2(parsed.refusal().message.contains(why), qPrintable(parsed.refusal().message));
    }

    void stationListText()
    {
        // A run is folded into a range only when it is long enough: 1 to 4 becomes 1-4, but the
        // pair 9, 10 stays as two items.
        QCOMPARE(StationListText({1, 2, 3, 4, 7, 9, 10}), QStringLiteral("1-4, 7, 9, 10"));
        QCOMPARE(StationListText(Range(1, 247)), QStringLiteral("1-247"));
    }

    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bound");
        QTest::addColumn<QDateTime>("time");
        // The bound travels through the table as an int, and times() turns it back into a
        // TimeBound.
        const int start = int(TimeBound::Start);
        const int end = int(TimeBound::End);
        QTest::newRow("now") << "now" << start << kNow;
        QTest::newRow("hours back") << "-24h" << start << kNow.addSecs(-24 * 3600);
        // A relative time keeps its time of day even as an end: seven days before kNow is
        // 2024-04-28 09:03:07, not the last moment of that day.
        QTest::newRow("days back") << "-7d" << end << kNow.addDays(-7);
        QTest::newRow("date as a start") << "2024-05-01" << start << QDateTime(QDate(2024, 5, 1), QTime(0, 0));
        // Only a bare date depends on the bound. As an end it means the last millisecond of the
        // day, so the day itself is included.
        QTest::newRow("date as an end") << "2024-05-01" << end << QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59, 999));
        // A time with minutes is exact for either bound; as an end it stays 13:45:00 and is not
        // stretched to 13:45:59.
        QTest::newRow("minutes") << "2024-05-01 13:45" << end << QDateTime(QDate(2024, 5, 1), QTime(13, 45));
        QTest::newRow("seconds") << "2024-05-01 13:45:09" << start << QDateTime(QDate(2024, 5, 1), QTime(13, 45, 9));
        QTest::newRow("ISO T") << "2024-12-31T23:59:59" << start << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59));
        QTest::newRow("leap day") << "2024-02-29" << start << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    }
    void times()
    {
        QFETCH(QString, text);
        QFETCH(int, bound);
        QFETCH(QDateTime, time);
        const Checked<QDateTime> parsed = ParseTime(text, kNow, TimeBound(bound), QStringLiteral("--from"));
        QVERIFY2(parsed, qPrintable(parsed.refusal().message));
        QCOMPARE(*parsed, time);
    }

    void refusedTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "yesterday";
        // 2023 is not a leap year, so this date is refused, while 2024-02-29 is accepted in
        // times_data. The calendar is checked, not just the pattern.
        QTest::newRow("no such day") << "2023-02-29";
        QTest::newRow("month 13") << "2024-13-01";
        // Midnight at the end of a day cannot be written as 24:00; the bare date as an end covers
        // that need.
        QTest::newRow("hour 24") << "2024-05-01 24:00";
        QTest::newRow("minute 60") << "2024-05-01 12:60";
        QTest::newRow("short year") << "24-05-01";
        QTest::newRow("hours only") << "2024-05-01 12";
        QTest::newRow("forward") << "+24h";
        QTest::newRow("other unit") << "-3w";
        QTest::newRow("no number") << "-h";
        QTest::newRow("empty") << "";
        QTest::newRow("day first") << "01.05.2024";
    }
    void refusedTimes()
    {
        QFETCH(QString, text);
        const Checked<QDateTime> parsed = ParseTime(text, kNow, TimeBound::Start, QStringLiteral("--to"));
        QVERIFY(!parsed);
        QCOMPARE(parsed.refusal().code, ExitCode::Usage);
        // The message must quote the text exactly as typed, right after the option, as in --to
        // "yesterday".
        QVERIFY2(parsed.refusal().message.startsWith(QStringLiteral("--to \"") + text + u'"'),
                 qPrintable(parsed.refusal().message));
    }

    void timeRanges()
    {
        // The same date at both ends is a full day, not an empty range: 00:00:00.000 to
        // 23:59:59.999 is 86,400,000 - 1 ms.
        const Checked<TimeRange> day = ParseTimeRange(QStringLiteral("2024-05-01"), QStringLiteral("2024-05-01"), kNow);
        QVERIFY(day);
        QCOMPARE(day->from.msecsTo(day->to), qint64(24 * 3600 * 1000 - 1));
        // Each end is valid alone; only their order is wrong. The ends are not swapped, and the
        // message quotes both as typed, not as computed times.
        const Checked<TimeRange> back = ParseTimeRange(QStringLiteral("now"), QStringLiteral("-24h"), kNow);
        QVERIFY(!back);
        QVERIFY(back.refusal().message.contains(QStringLiteral("--from \"now\" is not before --to \"-24h\"")));
        // A good start does not save a range whose end cannot be read.
        QVERIFY(!ParseTimeRange(QStringLiteral("-1d"), QStringLiteral("bad"), kNow));
    }

    void ports_data()
    {
        // A COM name yields its number and a default device, while a path or bare device name
        // yields number 0, meaning no COM number was given.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("device");
        // COM1 to COM4 count from ttyS0, so the device index is the number less 1: COM4 gives
        // ttyS3.
        QTest::newRow("COM1") << "COM1" << 1 << "/dev/ttyS0";
        QTest::newRow("lower case") << "com4" << 4 << "/dev/ttyS3";
        // From COM5 on the devices are USB ones and the index is the number less 5: COM5 gives
        // ttyUSB0 and COM25 gives ttyUSB20.
        QTest::newRow("COM5") << "COM5" << 5 << "/dev/ttyUSB0";
        QTest::newRow("COM25") << "COM25" << 25 << "/dev/ttyUSB20";
        // A COM number past the defaults is still accepted, but with an empty device, so a caller
        // must be ready for a choice that names no device.
        QTest::newRow("COM26 has no default") << "COM26" << 26 << "";
        QTest::newRow("device path") << "/dev/ttyACM0" << 0 << "/dev/ttyACM0";
        QTest::newRow("bare name") << "ttyUSB3" << 0 << "/dev/ttyUSB3";
        QTest::newRow("by-id path") << "/dev/serial/by-id/usb-x-if00" << 0 << "/dev/serial/by-id/usb-x-if00";
    }
    void ports()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, device);
        // The fresh folder holds no ports subfolder, so no link there can replace the default
        // devices expected by the table.
        QTemporaryDir folder;
        const Checked<PortChoice> port = ParsePort(text, folder.path());
        QVERIFY2(port, qPrintable(port.refusal().message));
        QCOMPARE(port->number, number);
        QCOMPARE(port->device, device);
    }

    void portLinkedInThePortsFolder()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("ports")));
        // The link must win over the default, which for COM4 would be /dev/ttyS3. /dev/null serves
        // as a target that exists without any serial hardware.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), folder.filePath(QStringLiteral("ports/COM4"))));
        const Checked<PortChoice> port = ParsePort(QStringLiteral("COM4"), folder.path());
        QVERIFY(port);
        QCOMPARE(port->device, QStringLiteral("/dev/null"));
        QCOMPARE(port->label(), QStringLiteral("COM4 (/dev/null)"));
        // A device path that is a link names the device behind it too.
        const QString alias = folder.filePath(QStringLiteral("alias"));
        // The alias points to a link that itself points to /dev/null, so the label is right only
        // if the whole chain is followed.
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("ports/COM4")), alias));
        const Checked<PortChoice> byPath = ParsePort(alias, folder.path());
        QVERIFY(byPath);
        QCOMPARE(byPath->label(), alias + QStringLiteral(" (/dev/null)"));
    }

    void refusedPorts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("COM0") << "COM0";
        QTest::newRow("COM without number") << "COM";
        QTest::newRow("COM word") << "COMx";
        QTest::newRow("empty") << "";
        // COM26 passes in ports_data although it has no default device, so this row shows that the
        // number still has an upper limit.
        QTest::newRow("huge") << "COM99999";
    }
    void refusedPorts()
    {
        QFETCH(QString, text);
        const Checked<PortChoice> port = ParsePort(text, QDir::tempPath());
        QVERIFY(!port);
        QVERIFY2(port.refusal().message.startsWith(QStringLiteral("--port")), qPrintable(port.refusal().message));
    }

    void wholeNumbers()
    {
        // Both limits are themselves allowed, here 1 and 10; the loop below tries 0 and 11 just
        // beyond them.
        QCOMPARE(*ParseWhole(QStringLiteral("--count"), QStringLiteral("1"), 1, 10), 1);
        QCOMPARE(*ParseWhole(QStringLiteral("--count"), QStringLiteral("10"), 1, 10), 10);
        // Besides the range, the whole text must be a number: no blank, fraction or trailing
        // letter. The last value does not fit a 32-bit int and must be refused, not wrapped into
        // some smaller number.
        for (const char* bad : {"0", "11", "-1", "1.5", "", " 3", "3x", "99999999999"}) {
            const Checked<int> n = ParseWhole(QStringLiteral("--count"), QString::fromLatin1(bad), 1, 10);
            QVERIFY2(!n, bad);
            QVERIFY(n.refusal().message.startsWith(QStringLiteral("--count")));
        }
        // Seconds may have a fraction, unlike the whole numbers above, but may not be negative.
        QCOMPARE(*ParseSeconds(QStringLiteral("--max-drift"), QStringLiteral("2.5")), 2.5);
        QVERIFY(!ParseSeconds(QStringLiteral("--max-drift"), QStringLiteral("-1")));
    }

    void outputFiles()
    {
        QTemporaryDir folder;
        const QString pattern = folder.filePath(QStringLiteral("station-{station}-{date}-{time}.xls"));
        // {time} becomes hours and minutes without the seconds, so two expansions within the same
        // minute give the same name.
        QCOMPARE(ExpandFileName(pattern, 3, kNow), folder.filePath(QStringLiteral("station-3-2024-05-05-0903.xls")));
        // Three stations may share one pattern because {station} gives each its own file.
        QVERIFY(CheckOutputFile(QStringLiteral("--xls"), pattern, {1, 2, 3}, kNow));

        // Without {station} both stations would write to the same a.xls, so the message points to
        // the field that is needed. The same name passes below for a single station.
        const Checked<QString> shared = CheckOutputFile(QStringLiteral("--xls"), folder.filePath("a.xls"), {1, 2}, kNow);
        QVERIFY(!shared);
        QCOMPARE(shared.refusal().code, ExitCode::Usage);
        QVERIFY(shared.refusal().message.contains(QStringLiteral("{station}")));
        QVERIFY(CheckOutputFile(QStringLiteral("--xls"), folder.filePath("a.xls"), {1}, kNow));

        // An unknown field in braces is refused by name instead of ending up literally in the file
        // name.
        const Checked<QString> field = CheckOutputFile(QStringLiteral("--csv"), folder.filePath("{day}.csv"), {1}, kNow);
        QVERIFY(!field);
        QVERIFY(field.refusal().message.contains(QStringLiteral("{day}")));

        // The form of the option is right but the disk does not fit it, hence the File code
        // instead of Usage. The message names the folder that is absent.
        const QString missing = folder.filePath(QStringLiteral("no/such/a.csv"));
        const Checked<QString> nowhere = CheckOutputFile(QStringLiteral("--csv"), missing, {1}, kNow);
        QVERIFY(!nowhere);
        QCOMPARE(nowhere.refusal().code, ExitCode::File);
        QVERIFY(nowhere.refusal().message.contains(folder.filePath(QStringLiteral("no/such"))));

        // A path that is itself a folder cannot be written as a file, and counts as a File refusal
        // too.
        const Checked<QString> aFolder = CheckOutputFile(QStringLiteral("--pdf"), folder.path(), {1}, kNow);
        QVERIFY(!aFolder);
        QCOMPARE(aFolder.refusal().code, ExitCode::File);
    }

    void scanOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Stations>("stations");
        QTest::addColumn<int>("waitMs");
        // Without a station option the scan covers 1 to 247. The wait of 116 ms is the 16 ms line
        // time at 9600 baud plus 100 ms for the answer.
        QTest::newRow("default range") << QStringList{"scan", "--baud", "9600"} << Range(1, 247) << 116;
        QTest::newRow("from and to") << QStringList{"scan", "--baud", "9600", "--from", "3", "--to", "5"} << Range(3, 5) << 116;
        // Stations above the default end of 247 are searched only when asked for.
        QTest::newRow("to 255") << QStringList{"scan", "--baud", "9600", "--from", "250", "--to", "255"} << Range(250, 255) << 116;
        QTest::newRow("station list") << QStringList{"scan", "--baud", "9600", "--station", "2,7"} << Stations{2, 7} << 116;
        // At 38400 baud the line time falls to 4 ms while the 100 ms allowance stays, giving 104.
        QTest::newRow("faster line") << QStringList{"scan", "--baud", "38400", "--to", "2"} << Range(1, 2) << 104;
        // A wait given by the user replaces the computed one; nothing is added to the 400.
        QTest::newRow("own wait") << QStringList{"scan", "--baud", "9600", "--to", "2", "--wait-ms", "400"} << Range(1, 2) << 400;
    }
    void scanOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(Stations, stations);
        QFETCH(int, waitMs);
        QTemporaryDir folder;
        const auto o = Check<ScanOptions>(args + QStringList{"--port", "COM1"}, folder.path(), ParseScanOptions);
        QVERIFY2(o, qPrintable(o.refusal().message));
        QCOMPARE(o->stations, stations);
        QCOMPARE(o->waitMs, waitMs);
    }

    void scanWaitIsTheLineTime()
    {
        // 15 bytes of 10 bits: 15.6 ms at 9600, 7.8 at 19200, 3.9 at 38400, rounded up.
        QCOMPARE(ScanLineTimeMs(9600), 16);
        QCOMPARE(ScanLineTimeMs(19200), 8);
        QCOMPARE(ScanLineTimeMs(38400), 4);
        // This line follows the constant, but the 116 and 104 in scanOptions_data are written out
        // and must be changed by hand if the allowance changes.
        QCOMPARE(ScanWaitMs(9600), 16 + kAnswerAllowanceMs);
    }

    // Every command's own options, refused with the option named.
    void refusedCommandOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        // The text must appear somewhere in the message, usually the option with its bad value, so
        // rewording a refusal can break a row here.
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("code");
        const int usage = int(ExitCode::Usage);
        const int file = int(ExitCode::File);
        QTest::newRow("scan from 0") << QStringList{"scan", "--from", "0"} << "--from 0" << usage;
        QTest::newRow("scan to 256") << QStringList{"scan", "--to", "256"} << "--to 256" << usage;
        QTest::newRow("scan backwards") << QStringList{"scan", "--from", "9", "--to", "3"} << "--from 9" << usage;
        QTest::newRow("scan both ways") << QStringList{"scan", "--station", "2", "--to", "3"} << "--station" << usage;
        // The test runs at 9600 baud, where the line time alone is 16 ms, so a wait of 10 would
        // end before the bytes had passed.
        QTest::newRow("scan wait shorter than the line") << QStringList{"scan", "--wait-ms", "10"} << "--wait-ms 10" << usage;
        QTest::newRow("poll points 0") << QStringList{"poll", "--points", "0"} << "--points 0" << usage;
        QTest::newRow("poll points 65") << QStringList{"poll", "--points", "65"} << "--points 65" << usage;
        QTest::newRow("poll count 0") << QStringList{"poll", "--count", "0"} << "--count 0" << usage;
        QTest::newRow("poll interval 0") << QStringList{"poll", "--interval-ms", "0"} << "--interval-ms 0" << usage;
        QTest::newRow("poll interval 65536") << QStringList{"poll", "--interval-ms", "65536"} << "--interval-ms 65536" << usage;
        QTest::newRow("download without archive but clearing") << QStringList{"download", "--no-archive", "--clear-after"} << "--clear-after" << usage;
        QTest::newRow("download archive both ways") << QStringList{"download", "--no-archive", "--archive", "a.db"} << "--no-archive" << usage;
        QTest::newRow("download one file for two stations") << QStringList{"download", "--station", "1,2", "--xls", "a.xls"} << "--xls" << usage;
        // This row alone expects the File code: its options are well formed, but the folder does
        // not exist.
        QTest::newRow("download into no folder") << QStringList{"download", "--csv", "/no/such/folder/a.csv"} << "/no/such/folder" << file;
        // Two outputs to one path would overwrite each other. The message names --xls first
        // although --csv was typed first.
        QTest::newRow("download same file twice") << QStringList{"download", "--csv", "a", "--xls", "a"} << "--xls and --csv" << usage;
        QTest::newRow("max-drift without sync") << QStringList{"clock", "--max-drift", "5"} << "--max-drift" << usage;
        // --sync is given so that the drift value itself is judged; without it the refusal of the
        // row above would apply.
        QTest::newRow("max-drift negative") << QStringList{"clock", "--sync", "--max-drift", "-5"} << "--max-drift -5" << usage;
        QTest::newRow("param 15") << QStringList{"param", "get", "15"} << "parameter N 15" << usage;
        QTest::newRow("param word") << QStringList{"param", "get", "eleven"} << "parameter N eleven" << usage;
        QTest::newRow("param value over 65535") << QStringList{"param", "set", "3", "65536"} << "VALUE 65536" << usage;
        QTest::newRow("param value negative") << QStringList{"param", "set", "3", "-1"} << "VALUE -1" << usage;
        QTest::newRow("param value word") << QStringList{"param", "set", "3", "ten"} << "VALUE ten" << usage;
        // The point count is only read: page 3 has no 设置 for it.
        QTest::newRow("param set point count") << QStringList{"param", "set", "11", "5"} << "parameter 11" << usage;
        QTest::newRow("export without from") << QStringList{"archive", "export", "--to", "now", "--csv", "a.csv"} << "--from" << usage;
        QTest::newRow("export without csv") << QStringList{"archive", "export", "--from", "-7d", "--to", "now"} << "--csv" << usage;
        QTest::newRow("stats bad time") << QStringList{"archive", "stats", "--from", "2024-02-30", "--to", "now"} << "--from \"2024-02-30\"" << usage;
        QTest::newRow("report range backwards") << QStringList{"report", "--from", "now", "--to", "-1d", "--pdf", "r.pdf"} << "--from \"now\"" << usage;
        QTest::newRow("report without pdf") << QStringList{"report", "--from", "-1d", "--to", "now"} << "--pdf" << usage;
    }
    void refusedCommandOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        QFETCH(int, code);
        QTemporaryDir folder;
        // Relative names in the rows, such as a.csv or r.pdf, then fall in an existing temporary
        // folder, so a missing folder cannot cause the refusal by mistake.
        QDir::setCurrent(folder.path());
        const QStringList common{"--port", "COM1", "--baud", "9600", "--station", "1"};
        // The scan searches a range unless --station is given.
        const bool ownStations = args.contains(QStringLiteral("--station")) || args.first() == u"scan";
        // mid(0, 4) keeps port and baud and drops the last two items, --station 1. The command
        // word must stay first in args, since the test above reads it there.
        const QStringList full = ownStations ? args + common.mid(0, 4) : args + common;
        const Checked<Invocation> inv = ParseArguments(full + QStringList{"--program-folder", folder.path()});
        // The first two stages must pass, which proves that the refusal comes from PrepareJob and
        // the command's own options.
        QVERIFY2(inv, qPrintable(inv.refusal().message));
        const Checked<CommonSettings> settings = ResolveCommon(*inv, folder.path());
        QVERIFY2(settings, qPrintable(settings.refusal().message));
        const Checked<Job> job = PrepareJob(*inv, *settings, kNow);
        QVERIFY(!job);
        QCOMPARE(int(job.refusal().code), code);
        QVERIFY2(job.refusal().message.contains(named), qPrintable(job.refusal().message));
    }

    void acceptedCommandOptions()
    {
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        const QStringList common{"--port", "COM1", "--baud", "9600"};
        // The lambda fits the parser to the two arguments Check passes and supplies the fixed
        // time.
        const auto download = Check<DownloadOptions>(
            QStringList{"download", "--station", "1-4", "--xls", "d/{station}.xls", "--clear-after"} + common,
            folder.path(), [](const Invocation& i, const CommonSettings& c) { return ParseDownloadOptions(i, c, kNow); });
        QVERIFY(!download);  // the folder d is not there yet
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("d")));
        // The command is the same as before; only the folder d is new, so its absence was the
        // reason for the refusal.
        const auto again = Check<DownloadOptions>(
            QStringList{"download", "--station", "1-4", "--xls", "d/{station}.xls", "--clear-after"} + common,
            folder.path(), [](const Invocation& i, const CommonSettings& c) { return ParseDownloadOptions(i, c, kNow); });
        QVERIFY2(again, qPrintable(again.refusal().message));
        // The pattern is stored unexpanded, since one option stands for four files.
        QCOMPARE(again->xls, QStringLiteral("d/{station}.xls"));
        QVERIFY(again->clearAfter && !again->noArchive);

        const auto set = Check<ParamOptions>(QStringList{"param", "set", "12", "12.5"} + common, folder.path(),
                                             [](const Invocation& i, const CommonSettings&) { return ParseParamOptions(i); });
        QVERIFY(set);
        QCOMPARE(set->index, 12);
        QCOMPARE(set->value, std::optional<int>(12));  // page 3 rounds halves to even

        const auto poll = Check<PollOptions>(QStringList{"poll", "--count", "3"} + common, folder.path(),
                                             [](const Invocation& i, const CommonSettings& c) { return ParsePollOptions(i, c); });
        QVERIFY(poll);
        QCOMPARE(poll->count, std::optional<int>(3));
        // An option left out stays unset, so it can be told from a given value, while the interval
        // falls back to 1000 ms.
        QVERIFY(!poll->points);
        QCOMPARE(poll->intervalMs, 1000);

        const auto stats = Check<ArchiveOptions>(
            QStringList{"archive", "stats", "--from", "2024-05-01", "--to", "2024-05-02"} + common, folder.path(),
            [](const Invocation& i, const CommonSettings& c) { return ParseArchiveOptions(i, c, kNow, {}); });
        QVERIFY(stats);
        // The two dates cover both days in full, from the first midnight to the last millisecond
        // of May 2.
        QCOMPARE(stats->range.from, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        QCOMPARE(stats->range.to, QDateTime(QDate(2024, 5, 2), QTime(23, 59, 59, 999)));
    }
};

// The option checks need an event loop at most, never a window, so the tests also run without a
// display.
QTEST_GUILESS_MAIN(TestCliValues)
#include "test_cli_values.moc"
