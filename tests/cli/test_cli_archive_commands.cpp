// archive export, archive stats and report run whole in this process on a
// real SQLite archive in the program folder: the records of the station and
// range, the points as the analysis shows them, the report's trail and
// sign-off, and the refusals.
#include "archive/audit_words.h"
#include "command_rig.h"
#include "device/value_word.h"
#include "pdf_text.h"

#include "archive/archive.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtTest>

using namespace testing;

namespace {

// Records of station `station` every ten minutes from 2015-12-25 18:30,
// point j of record r holding tenths(r, j).
records::RecordSet Records(quint8 station, int count, int points, const std::function<int(int, int)>& tenths,
                           int skipFrom = -1, int skipTo = -1)
{
    records::RecordSet set{station, points, {}};
    for (int r = 0; r < count; ++r) {
        // The skipped records are the half-open range from skipFrom up to but not including
        // skipTo, and the defaults of -1 skip none. A skipped record still uses up its ten
        // minutes: 4 and 7 leave 19:00 followed by 19:40.
        if (r >= skipFrom && r < skipTo)
            continue;
        records::Record record;
        // The LL makes the product 64 bits wide, as addSecs takes it.
        record.time = QDateTime(QDate(2015, 12, 25), QTime(18, 30)).addSecs(600LL * r);
        // The word keeps the low 16 bits of the value, so a number outside the signed range wraps:
        // -52992 is stored as 12544, which is 0x3100.
        for (int j = 0; j < points; ++j)
            record.words.append(qint16(tenths(r, j)));
        set.records.append(record);
    }
    return set;
}

// The file's text after its byte-order mark, which it must have.
QString ReadText(const QString& path)
{
    // A file that cannot be opened reads as no bytes, so it takes the branch without a mark below.
    // The text returned then fails the comparison and shows why, instead of passing for an empty
    // file.
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("(no byte-order mark) ") + QString::fromUtf8(bytes);
    return QString::fromUtf8(bytes.mid(3));
}

// The command rig with an archive in its program folder. The helpers open the archive for one call
// and let it go again, so a command that runs next opens the file by itself.
class ArchiveRig : public CommandRig {
public:
    // The name is the one the commands look for in the program folder, so a run without --archive
    // finds what the helpers wrote.
    QString archivePath() const { return rig.folder.filePath(QStringLiteral("archive.sqlite")); }
    // Opening makes the archive when there is none. A test that needs the archive to be missing
    // must therefore run its command before the first merge.
    void merge(const records::RecordSet& set)
    {
        archive::Opening opening = archive::Archive::open(archivePath());
        QVERIFY(opening.archive);
        QVERIFY(opening.archive->merge(set, QStringLiteral("test")).ok());
    }
    // Besides the point's setting this names the logger, and the id that comes back from the
    // naming is what the setting is stored under. A test that calls it sees the name in the stats
    // heading: "station 2 (冷库, A)" instead of "station 2".
    void set(int station, const archive::PointSetting& setting)
    {
        archive::Opening opening = archive::Archive::open(archivePath());
        const auto id = opening.archive->setLoggerName(station, QStringLiteral("冷库, A"));
        QVERIFY(opening.archive->setPointSetting(id.value, setting).ok());
    }
    QString file(const QString& name) const { return rig.folder.filePath(name); }
};

}  // namespace

// Each test has its own rig and folder. The language of the translators belongs to the whole
// process, though, so the tests that read Chinese or English text choose it with --lang or install
// it themselves where it matters.
class TestCliArchiveCommands : public QObject {
    Q_OBJECT
private slots:
    // The records of the range exactly: the analysis page's CSV, BOM, CR LF,
    // one decimal by the logger's sign rule.
    void exportWritesTheRecordsOfTheRange()
    {
        ArchiveRig c;
        // The sign rule turns at 0x3100. 0x30FF is still positive and reads 1254.3, while 0x3100
        // is 12544 and reads as 12544 - 65536 = -52992, hence -5299.2. A plain signed reading
        // would give 1254.4 there.
        const int values[] = {250, -200, 12345, 12543, -52992, -1};  // 0x3039, 0x30FF, 0x3100 among them
        c.merge(Records(2, 6, 2, [&](int r, int j) { return j == 0 ? values[r] : r * 10; }));
        // Station 3 has records at the same times, with 99.9 at both points. No --station is given
        // below, and a mix-up of the two loggers would show in the file at once.
        c.merge(Records(3, 6, 2, [](int, int) { return 999; }));
        // Both ends of the range count: the records at 18:40 and 19:10 are written, those at 18:30
        // and 19:20 are not, which leaves four.
        const CommandRun run = c.run({"archive", "export", "--from", "2015-12-25 18:40", "--to", "2015-12-25 19:10",
                                      "--csv", c.file("out.csv")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.table().value(1), (QStringList{"2", "4", c.file("out.csv")}));
        QCOMPARE(ReadText(c.file("out.csv")),
                 QStringLiteral("时间,1 温度 (℃),2 温度 (℃)\r\n"
                                "2015-12-25 18:40:00,-20.0,1.0\r\n"
                                "2015-12-25 18:50:00,1234.5,2.0\r\n"
                                "2015-12-25 19:00:00,1254.3,3.0\r\n"
                                "2015-12-25 19:10:00,-5299.2,4.0\r\n"));
        // Export reads the archive alone, so nothing may have been sent to the logger's port.
        QVERIFY(c.rig.port.written.isEmpty());  // no line
    }

    // Captions and units: the archive's point settings first, then the kinds
    // of ModSet.set as the live grid shows them.
    void exportNamesThePointsAsTheAnalysis()
    {
        ArchiveRig c;
        // The file has to lie in the program folder before the command runs. Points 1 to 3 have no
        // setting in the archive and take their captions and units from here.
        c.rig.writeFile(QStringLiteral("ModSet.set"),
                        "0,2,13,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
        // The values do not matter, as only the heading of the CSV is compared. One record is
        // enough to have a file written.
        c.merge(Records(2, 1, 4, [](int, int j) { return j; }));
        // The comma in the caption forces the quotes around the whole heading in the CSV; without
        // them the row would seem to have one more column.
        c.set(2, {4, QStringLiteral("门口, 外"), QStringLiteral("℃"), 80, 20, 0});
        // A bare date given for both ends means the whole day, so the record at 18:30 is in the
        // range. {station} and {date} in the file name are filled in by the command.
        const CommandRun run = c.run({"archive", "export", "--from", "2015-12-25", "--to", "2015-12-25", "--csv",
                                      c.file("{station}-{date}.csv"), "--json"});
        QCOMPARE(run.exitCode, 0);
        // {date} is the day of the run by the rig's clock, not the day of the records.
        const QString path = c.file(QStringLiteral("2-%1.csv").arg(c.rig.clock.localNow().toString("yyyy-MM-dd")));
        QCOMPARE(run.json().object().value("file").toString(), path);
        QCOMPARE(run.json().object().value("records").toInt(), 1);
        QCOMPARE(ReadText(path).split(QStringLiteral("\r\n")).value(0),
                 QStringLiteral("时间,1 温度 (℃),2 环境湿度 (%RH),3 (℃),\"4 门口, 外 (℃)\""));
    }

    // A place without a sensor (its word 0xFFFF) is an empty cell, and no
    // reading in the statistics: neither 0 nor the -0.1 the sign rule makes of it.
    void noSensorIsAnEmptyCellAndNoReading()
    {
        ArchiveRig c;
        // Only record 1 of point 2 lacks a sensor. Point 1 keeps its value in the same record, so
        // the row itself has to stay.
        c.merge(Records(2, 3, 2, [](int r, int j) { return j == 1 && r == 1 ? qint16(device::kNoSensorWord) : 100 + r; }));
        const QStringList day{"--from", "2015-12-25", "--to", "2015-12-25"};
        const CommandRun run = c.run(QStringList{"archive", "export", "--csv", c.file("n.csv")} + day);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadText(c.file("n.csv")), QStringLiteral("时间,1 温度 (℃),2 温度 (℃)\r\n"
                                                          "2015-12-25 18:30:00,10.0,10.0\r\n"
                                                          "2015-12-25 18:40:00,10.1,\r\n"
                                                          "2015-12-25 18:50:00,10.2,10.2\r\n"));
        const QJsonArray points = c.run(QStringList{"archive", "stats", "--json"} + day).json().object().value("points").toArray();
        const QJsonObject p2 = points[1].toObject();
        // Two readings are left, 10.0 and 10.2, with a mean of 10.1. Counted as a reading, the
        // -0.1 would make the minimum -0.1 and pull the mean down to 6.7.
        QCOMPARE(p2.value("records").toInt(), 2);
        QCOMPARE(p2.value("min").toDouble(), 10.0);
        QCOMPARE(p2.value("mean").toDouble(), 10.1);
    }

    // "-" is standard output: the CSV or the PDF goes there, whole, and no
    // file named "-" is made; the summary goes to stderr beside it.
    void aFileNamedDashIsStandardOutput()
    {
        ArchiveRig c;
        c.merge(Records(2, 3, 2, [](int r, int) { return 100 + r; }));
        const QStringList day{"--from", "2015-12-25", "--to", "2015-12-25"};
        // The path is relative, so this looks in the current folder. A file left there from before
        // would make the checks after the runs mean nothing.
        QVERIFY(!QFile::exists(QStringLiteral("-")));
        // The same export into a file gives the bytes to compare with, so mark, line ends and
        // content are checked in one step.
        const CommandRun file = c.run(QStringList{"archive", "export", "--csv", c.file("e.csv")} + day);
        const CommandRun dash = c.run(QStringList{"archive", "export", "--csv", "-"} + day);
        QCOMPARE(dash.exitCode, 0);
        QVERIFY(!QFile::exists(QStringLiteral("-")));
        QFile written(c.file("e.csv"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Bytes are compared, not text. A line feed translated on the way, a lost byte-order mark
        // or a summary line mixed into the stream would each make them differ.
        QCOMPARE(dash.outBytes, written.readAll());
        // The summary row has the same three columns as for a file, station, records and file,
        // with "-" as the file.
        QVERIFY2(dash.err.contains(QStringLiteral("2        3        -")), qPrintable(dash.err));

        const CommandRun pdf = c.run(QStringList{"report", "--pdf", "-"} + day);
        QCOMPARE(pdf.exitCode, 0);
        // The PDF signature has to be the very first thing on the stream, so nothing may be
        // printed ahead of it.
        QVERIFY(pdf.outBytes.startsWith("%PDF-"));
        QVERIFY(!QFile::exists(QStringLiteral("-")));

        // One stream takes one station's file, and not beside the JSON.
        const CommandRun several = c.run(QStringList{"archive", "export", "--csv", "-", "--station", "2,3"} + day);
        // Station 3 is not in the archive. Had the export begun, station 2 would have been written
        // and the run done in part, with exit 4; exit 1 tells that the arguments were refused
        // beforehand.
        QCOMPARE(several.exitCode, 1);
        QVERIFY2(several.err.contains(QStringLiteral("--csv - writes to standard output")), qPrintable(several.err));
        const CommandRun json = c.run(QStringList{"report", "--pdf", "-", "--json"} + day);
        QCOMPARE(json.exitCode, 1);
        QVERIFY2(json.err.contains(QStringLiteral("--pdf - and --json both write to standard output")), qPrintable(json.err));
    }

    // --last counts back from the logger's last record, as the analysis
    // page's 最近7天; -7d counts back from now, where an archive brought
    // home later holds nothing.
    void lastCountsBackFromTheLastRecord()
    {
        ArchiveRig c;
        c.merge(Records(2, 20, 1, [](int r, int) { return r; }));  // 18:30 .. 21:40, the computer's clock in 2024
        const QJsonObject lastHour = c.run({"archive", "stats", "--last", "1h", "--json"}).json().object();
        QCOMPARE(lastHour.value("records").toInt(), 6);  // 20:50 .. 21:40: the one at 20:40 is an hour before, out
        QCOMPARE(lastHour.value("first_logger_time").toString(), QStringLiteral("2015-12-25T20:50:00"));
        QCOMPARE(lastHour.value("last_logger_time").toString(), QStringLiteral("2015-12-25T21:40:00"));
        QCOMPARE(c.run({"archive", "stats", "--last", "7d", "--json"}).json().object().value("records").toInt(), 20);
        // The same seven days counted from the rig's clock reach none of the records of 2015,
        // which shows the difference between the two ways of asking.
        QCOMPARE(c.run({"archive", "stats", "--from", "-7d", "--to", "now", "--json"}).json().object().value("records").toInt(), 0);

        const CommandRun csv = c.run({"archive", "export", "--last", "24h", "--csv", c.file("l.csv")});
        QCOMPARE(csv.exitCode, 0);
        // The records span 3 hours and 10 minutes, so the 24 hours before the last one take in all
        // 20.
        QCOMPARE(csv.table().value(1).value(1), QStringLiteral("20"));

        // --last already fixes both ends of the range, so together with --from it is refused
        // rather than one of them being passed over.
        const CommandRun both = c.run({"archive", "stats", "--last", "7d", "--from", "-7d"});
        QCOMPARE(both.exitCode, 1);
        // The unit w is not known, and in the next line a span with a minus sign is no length.
        // Both end with exit 1, as wrong arguments do.
        QCOMPARE(c.run({"archive", "stats", "--last", "7w"}).exitCode, 1);
        QCOMPARE(c.run({"archive", "stats", "--last", "-7d"}).exitCode, 1);
    }

    void exportOfSeveralStations()
    {
        ArchiveRig c;
        c.merge(Records(2, 3, 1, [](int r, int) { return r; }));
        c.merge(Records(5, 2, 1, [](int r, int) { return r; }));
        // A file cannot be opened for writing where a folder of that name lies, so station 5 fails
        // at the write while its records are fine.
        QVERIFY(QDir(c.rig.folder.path()).mkdir(QStringLiteral("out5")));  // a folder where station 5's file goes
        // The three stations meet three fates: 2 is written, 4 is unknown to the archive and 5
        // cannot be written. One failure does not stop the others, and the mixed result is exit 4.
        const CommandRun run = c.run({"archive", "export", "--station", "2,4,5", "--from", "2015-01-01", "--to",
                                      "now", "--csv", c.file("out{station}")});
        QCOMPARE(run.exitCode, 4);
        // The table has its heading and the row of station 2; the failed stations appear on stderr
        // only.
        QCOMPARE(run.table().size(), 2);
        QCOMPARE(run.table().value(1).mid(0, 2), (QStringList{"2", "3"}));
        QVERIFY2(run.err.contains(QStringLiteral("station 4: the archive %1 holds no logger at station 4")
                                      .arg(c.archivePath())),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("station 5: cannot write %1").arg(c.file("out5"))), qPrintable(run.err));
    }

    void exportRefusals()
    {
        ArchiveRig c;
        // This run has to come before the merge further down, which makes the archive.
        const CommandRun missing = c.run({"archive", "export", "--from", "-7d", "--to", "now", "--csv", c.file("a.csv")});
        QCOMPARE(missing.exitCode, 3);
        QCOMPARE(missing.err, QStringLiteral("logger-tool: there is no records archive at %1\n").arg(c.archivePath()));
        QVERIFY(!QFile::exists(c.archivePath()));  // a read makes no archive

        // A file that is there but is no database ends with the same exit code as a missing one,
        // and the message has to name the path given with --archive, not the default.
        c.rig.writeFile(QStringLiteral("notes.sqlite"), "not a database");
        const CommandRun unreadable = c.run({"archive", "export", "--from", "-7d", "--to", "now", "--csv",
                                             c.file("a.csv"), "--archive", c.file("notes.sqlite")});
        QCOMPARE(unreadable.exitCode, 3);
        QVERIFY2(unreadable.err.contains(c.file("notes.sqlite")), qPrintable(unreadable.err));

        c.merge(Records(2, 1, 1, [](int, int) { return 1; }));
        // The range holds no records in any case, as they are from 2015. The unknown station is
        // still what gets reported, with exit 1 and not the 4 of an empty range.
        const CommandRun unknown = c.run({"archive", "export", "--station", "9", "--from", "-7d", "--to", "now",
                                          "--csv", c.file("a.csv")});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY(!QFile::exists(c.file("a.csv")));
        // With --json the refusal is an object too, naming station and error, so a script need not
        // read stderr.
        const CommandRun json = c.run({"archive", "stats", "--station", "9", "--from", "-7d", "--to", "now", "--json"});
        QCOMPARE(json.json().object().value("station").toInt(), 9);
        QCOMPARE(json.json().object().value("error").toString(),
                 QStringLiteral("the archive %1 holds no logger at station 9").arg(c.archivePath()));
    }

    // The statistics of the range per point, with a gap of the records that
    // are missing; limits from the archive.
    void statsOfTheRange()
    {
        ArchiveRig c;
        // Point 1: 10.0, 20.0, 30.0, ... ; point 2: always 5.0. Records 4..6 missing.
        c.merge(Records(2, 10, 2, [](int r, int j) { return j == 0 ? 100 * (r + 1) : 50; }, 4, 7));
        // The limit is kept in tenths, so 650 is 65.0. Caption and unit are left empty, and the
        // point then keeps its usual heading, "1 温度 (℃)", in the table below.
        c.set(2, {1, {}, {}, 650, std::nullopt, 0});
        const CommandRun json = c.run({"archive", "stats", "--from", "2015-12-25", "--to", "2015-12-26", "--json"});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject o = json.json().object();
        QCOMPARE(o.value("records").toInt(), 7);
        // The usual step between records is found in spite of the one long step over the gap.
        QCOMPARE(o.value("interval_s").toInt(), 600);
        QCOMPARE(o.value("first_logger_time").toString(), QStringLiteral("2015-12-25T18:30:00"));
        QCOMPARE(o.value("last_logger_time").toString(), QStringLiteral("2015-12-25T20:00:00"));
        const QJsonArray gaps = o.value("gaps").toArray();
        QCOMPARE(gaps.size(), 1);
        // A gap runs from the last record before it to the first one after it, 19:00 to 19:40.
        // That is 2400 s, though just three records are missing.
        QCOMPARE(gaps[0].toObject().value("from_logger_time").toString(), QStringLiteral("2015-12-25T19:00:00"));
        QCOMPARE(gaps[0].toObject().value("duration_s").toInt(), 2400);
        // Of the two days asked (172799 s), 18:30 (66600 s) before the first
        // record and 27:59:59 (100799 s) after the last are missing, and the gap.
        const QJsonObject coverage = o.value("coverage").toObject();
        QCOMPARE(coverage.value("from_logger_time").toString(), QStringLiteral("2015-12-25T00:00:00"));
        QCOMPARE(coverage.value("to_logger_time").toString(), QStringLiteral("2015-12-26T23:59:59"));
        QCOMPARE(coverage.value("missing_at_start_s").toInt(), 66600);
        QCOMPARE(coverage.value("missing_at_end_s").toInt(), 100799);
        QCOMPARE(coverage.value("missing_s").toInt(), 66600 + 100799 + 2400);
        // What is covered is 18:30 to 19:00 and 19:40 to 20:00, 1800 + 1200 = 3000 s, here in
        // milliseconds. The last day ends at its last millisecond, so the whole is 172799999 ms.
        QCOMPARE(coverage.value("share").toDouble(), 3000000.0 / 172799999);  // to 23:59:59.999
        const QJsonObject p1 = o.value("points").toArray()[0].toObject();
        QCOMPARE(p1.value("min").toDouble(), 10.0);
        QCOMPARE(p1.value("max").toDouble(), 100.0);
        QCOMPARE(p1.value("max_logger_time").toString(), QStringLiteral("2015-12-25T20:00:00"));
        // The records left out, with 50, 60 and 70, do not count, and the mean is 370 / 7. It is
        // not weighted by time, so the gap does not give 40 or 80 more weight.
        QCOMPARE(p1.value("mean").toDouble(), (10 + 20 + 30 + 40 + 80 + 90 + 100) / 7.0);
        QCOMPARE(p1.value("upper_limit").toDouble(), 65.0);
        // The three values above 65.0 follow each other, so they are one excursion and not three.
        QCOMPARE(p1.value("excursions").toInt(), 1);  // 80, 90, 100
        const QJsonObject p2 = o.value("points").toArray()[1].toObject();
        // For a temperature that never changes the mean kinetic temperature is that temperature,
        // which gives an exact value to test against.
        QCOMPARE(p2.value("mean_kinetic").toDouble(), 5.0);
        QCOMPARE(p2.value("standard_deviation").toDouble(), 0.0);
        // Point 2 has no setting in the archive; a limit that is not set is written as null, so it
        // cannot be taken for a limit of 0.
        QVERIFY(p2.value("upper_limit").isNull());

        const CommandRun text = c.run({"archive", "stats", "--from", "2015-12-25", "--to", "2015-12-26"});
        QCOMPARE(text.exitCode, 0);
        const QStringList lines = text.lines();
        QCOMPARE(lines.value(0), QStringLiteral("station 2 (冷库, A): 7 records, 2015-12-25 18:30:00 .. "
                                                "2015-12-25 20:00:00, interval 00:10:00, 1 gaps"));
        QCOMPARE(lines.value(1), QStringLiteral("coverage 1.7 % of 2015-12-25 00:00:00 .. 2015-12-26 23:59:59"));
        // The missing stretches are told with both ends and their length. The one at the end is
        // longer than a day and is written as 1 d 03:59:59, the 27:59:59 from above.
        QCOMPARE(lines.value(2), QStringLiteral("missing at the start 2015-12-25 00:00:00 .. 2015-12-25 18:30:00 (18:30:00)"));
        QCOMPARE(lines.value(3), QStringLiteral("missing at the end 2015-12-25 20:00:00 .. 2015-12-26 23:59:59 (1 d 03:59:59)"));
        QVERIFY2(lines.value(5).startsWith(QStringLiteral("1 温度 (℃)  7        10.0  2015-12-25 18:30:00  100.0")),
                 qPrintable(lines.value(5)));
        QCOMPARE(lines.value(7), QStringLiteral("gap 2015-12-25 19:00:00 .. 2015-12-25 19:40:00 (00:40:00)"));
    }

    void statsOfARangeWithoutRecords()
    {
        ArchiveRig c;
        c.merge(Records(2, 3, 1, [](int, int) { return 1; }));
        // Nothing of the range is a clean period: told on stdout and stderr, done in part.
        const CommandRun run = c.run({"archive", "stats", "--from", "2016-01-01", "--to", "2016-01-02", "--json"});
        // Exit 4, not 0: a job that looks at the exit code alone must not take an empty range for
        // a good one.
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(run.json().object().value("records").toInt(), 0);
        QVERIFY(run.json().object().value("points").toArray().isEmpty());
        QCOMPARE(run.json().object().value("coverage").toObject().value("share").toDouble(), 0.0);
        // With no record in it the whole range is missing, two days less one second.
        QCOMPARE(run.json().object().value("coverage").toObject().value("missing_s").toInt(), 172799);
        // The notice goes to stderr even with --json, so stdout stays a document that can be
        // parsed.
        QVERIFY2(run.err.contains(QStringLiteral("no records in this range")), qPrintable(run.err));
        const CommandRun text = c.run({"archive", "stats", "--from", "2016-01-01", "--to", "2016-01-02"});
        QCOMPARE(text.exitCode, 4);
        // No logger name was set in this test, so the heading has none in brackets.
        QCOMPARE(text.lines().value(0), QStringLiteral("station 2: 0 records: no records in this range"));
        QCOMPARE(text.lines().value(1), QStringLiteral("coverage 0.0 % of 2016-01-01 00:00:00 .. 2016-01-02 23:59:59"));
    }

    // report: the names of --prepared-by and --reviewed-by on the last page's
    // sign-off block (a blank line when left out), the chain head of the
    // range, and one sign-off entry in the archive per report written; none
    // for a report that could not be written.
    void reportSignedOffAndAudited_data()
    {
        // The last two columns are the names expected on paper and in the trail. They are empty in
        // the rows that fail, since the test returns before it reads them.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<QString>("reviewed");
        QTest::newRow("both names") << QStringList{"--prepared-by", "王五", "--reviewed-by", "Li Si"} << "r.pdf" << 0
                                    << "王五" << "Li Si";
        QTest::newRow("no names: lines to sign on") << QStringList{} << "r.pdf" << 0 << "" << "";
        // An option given with an empty value counts as one left out: the report gets a blank line
        // to sign on.
        QTest::newRow("an empty name") << QStringList{"--prepared-by=", "--reviewed-by", "Li Si"} << "r.pdf" << 0 << ""
                                       << "Li Si";
        // The folder "missing" does not exist and the command does not make it, so the file cannot
        // be written and no sign-off may be recorded for it.
        QTest::newRow("not written") << QStringList{"--prepared-by", "王五"} << "missing/r.pdf" << 3 << "" << "";
        // The over-long name is refused as an argument, with exit 1, before there is a report.
        // Writing first would leave a PDF on disk whose sign-off could not be stored.
        QTest::newRow("a name longer than the trail keeps")
            << QStringList{"--reviewed-by", QString(4001, u'x')} << "r.pdf" << 1 << "" << "";
    }
    void reportSignedOffAndAudited()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, pdf);
        QFETCH(int, exitCode);
        QFETCH(QString, prepared);
        QFETCH(QString, reviewed);
        ArchiveRig c;
        c.merge(Records(2, 6, 1, [](int r, int) { return 100 + r; }));
        const QString path = c.file(pdf);
        const CommandRun run =
            c.run(QStringList{"--lang", "zh", "report", "--from", "2015-12-25", "--to", "2015-12-26", "--pdf", path} + names);
        QCOMPARE(run.exitCode, exitCode);

        // The test opens the archive itself once the command is done, to see what was really
        // stored and not just what the command said.
        archive::Opening opening = archive::Archive::open(c.archivePath());
        QVERIFY(opening.archive);
        const qint64 logger = opening.archive->logger(2).value.id;
        // The filter takes sign-off entries only, so whatever else the trail holds does not
        // disturb the count.
        const auto signOffs = opening.archive->auditEntries({logger, {}, {}, {archive::AuditKind::SignOff}});
        // For the rows that fail, the message has to name the cause: the option when a name was
        // refused, the path when the file could not be written. Neither the PDF nor an entry may
        // be there afterwards.
        if (exitCode != 0) {
            QVERIFY2(run.err.contains(exitCode == 1 ? QStringLiteral("--reviewed-by") : path), qPrintable(run.err));
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(signOffs.value.isEmpty());
            return;
        }
        QCOMPARE(run.out.trimmed(), path);
        QCOMPARE(signOffs.value.size(), 1);
        const archive::AuditEntry& entry = signOffs.value[0];
        // The file, and the digest of the bytes written.
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The digest ties the entry to this very file. It is taken over the finished bytes, so the
        // entry can only be made once the report is written, and a report changed later no longer
        // fits it.
        QCOMPARE(entry.detail, QStringLiteral("%1; sha256 %2")
                                   .arg(path, QString::fromLatin1(
                                                  QCryptographicHash::hash(written.readAll(), QCryptographicHash::Sha256)
                                                      .toHex())));
        // The command line shows it in English (the report above was made in Chinese).
        QVERIFY(language::InstallCommandLineTranslators(*QCoreApplication::instance(), language::Language::English).isEmpty());
        const QString shown = archive::AuditShown(entry.newValue);
        // An empty name leaves nothing between the colon and the bracket but the two spaces around
        // it, so the same pattern serves the rows with and without a name.
        QVERIFY2(shown.startsWith(QStringLiteral("prepared by: %1 (").arg(prepared)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("; reviewed by: %1 (").arg(reviewed)), qPrintable(shown));

        // The number of pages is also the number of the last page, as pages are counted from 1.
        const QString last = testing::PdfText(path, testing::PdfPages(path));
        for (const auto& [role, name] : {std::pair{QStringLiteral("编制人"), prepared}, std::pair{QStringLiteral("审核人"), reviewed}}) {
            // For a blank line only white space may stand between the role and the place to sign,
            // so a name printed by mistake fails here. A given name is escaped, since it may hold
            // signs that mean something in a pattern.
            const QString line = name.isEmpty() ? QStringLiteral("%1：\\s+签名：").arg(role)
                                                : QStringLiteral("%1：\\s*%2\\s+签名：").arg(role, QRegularExpression::escape(name));
            QVERIFY2(last.contains(QRegularExpression(line)), qPrintable(line + u'\n' + last));
        }
        // The chain head of the range, as the archive gives it for the report's range.
        const auto trail = opening.archive->reportTrail(logger, QDateTime(QDate(2015, 12, 25), QTime(0, 0)),
                                                        QDateTime(QDate(2015, 12, 26), QTime(23, 59, 59)));
        // Without this a trail that found nothing would have the test look for link 0 and an empty
        // digest. The sign-off entry is already stored at this point, and the head of the range
        // must still be the one the PDF printed.
        QVERIFY(trail.value.headSeq > 0);
        const QString text = testing::PdfText(path);
        QVERIFY2(text.contains(QStringLiteral("数据链第 %1 环").arg(trail.value.headSeq)), qPrintable(text));
        // The digest has to stand on a line of its own, whole and not broken over two, so that it
        // can be copied from the report and given to archive verify.
        QVERIFY2(text.contains(u'\n' + trail.value.headDigest + u'\n'), qPrintable(text));
    }

    // A monthly job over a month without a record still leaves its report,
    // marked as such, and says it is done in part. One below the share asked
    // for is marked on its first page.
    void reportOfARangeWithoutRecords()
    {
        ArchiveRig c;
        c.merge(Records(2, 6, 1, [](int r, int) { return 100 + r; }));  // 2015-12-25
        const QString empty = c.file("empty.pdf");
        // Exit 4 and a written file go together here: the JSON names the PDF and the record count
        // of 0, and stderr tells what is wrong.
        const CommandRun run = c.run({"--lang", "zh", "report", "--from", "2016-06-01", "--to", "2016-06-30", "--pdf", empty, "--json"});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(QStringLiteral("no records in this range")), qPrintable(run.err));
        QCOMPARE(run.json().object().value("records").toInt(), 0);
        QCOMPARE(run.json().object().value("file").toString(), empty);
        const QString first = testing::PdfText(empty, 1);
        QVERIFY2(first.contains(QStringLiteral("本范围内没有记录（no records in this range）")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("记录覆盖率：0.0 %")), qPrintable(first));

        // Six records at ten minutes from 18:30 cover 18:30 to 19:20 and the ten minutes after: 3000 s of the day.
        const QString thin = c.file("thin.pdf");
        // Thin coverage does not change the exit code. The report is complete for what it covers,
        // and the warning stands on its first page.
        const CommandRun day = c.run({"--lang", "zh", "report", "--from", "2015-12-25", "--to", "2015-12-25", "--pdf", thin});
        QCOMPARE(day.exitCode, 0);
        const QString page = testing::PdfText(thin, 1);
        // 3000 of 86400 seconds are 3.47 %. The page says 3.4, so the share is cut to one decimal
        // and not rounded up, and a report cannot show more coverage than it has. The 95.0 %
        // applies when --min-coverage is not given.
        QVERIFY2(page.contains(QStringLiteral("注意：记录覆盖率 3.4 %，低于要求的 95.0 %")), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("范围开始处缺失：2015-12-25 00:00:00 至 2015-12-25 18:30:00（18:30:00）")),
                 qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("站点：")) && page.contains(QStringLiteral("生成工具：logger-tool ")),
                 qPrintable(page));
        const CommandRun lenient =
            c.run({"report", "--from", "2015-12-25", "--to", "2015-12-25", "--pdf", thin, "--min-coverage", "3"});
        QCOMPARE(lenient.exitCode, 0);
        QVERIFY(!testing::PdfText(thin, 1).contains(QStringLiteral("注意：记录覆盖率")));
        // A share has to be a number from 0 to 100, so one above, one below, a word and an empty
        // value are each refused with exit 1.
        for (const char* bad : {"101", "-1", "many", ""})
            QCOMPARE(c.run({"report", "--from", "2015-12-25", "--to", "2015-12-25", "--pdf", thin, "--min-coverage", bad})
                         .exitCode,
                     1);
    }

    // A sensor's calibration kept, listed, imported once, refused when wrong,
    // and used only when asked: the statistics and the report of corrected
    // values, the report's calibration table and its warning of a due date.
    void calibrationsKeptAndUsed()
    {
        ArchiveRig c;
        c.merge(Records(2, 6, 1, [](int r, int) { return 100 + 10 * r; }));  // 10.0 .. 15.0 from 18:30
        {
            // The block closes the archive again before the first calibration command opens it.
            archive::Opening opening = archive::Archive::open(c.archivePath());
            const archive::Serial serial{0x28, 0xFF, 0x4C, 0x1D, 0x93, 0x16, 0x04, 0x7B};
            // The two reads, at 18:00 and 20:00, find the same sensor at position 1 and enclose
            // the six records from 18:30 to 19:20. Through them the calibration of a serial finds
            // its way to the values of point 1.
            for (const QTime at : {QTime(18, 0), QTime(20, 0)})
                QVERIFY(opening.archive
                            ->noteSerialTable({2, 1, QDateTime(QDate(2015, 12, 25), at), {serial}, QStringLiteral("test")})
                            .ok());
        }
        // The serial is the one noted above, here without blanks. The due date is the day of the
        // records, so the report further down has to warn of it.
        const CommandRun added = c.run({"calibration", "add", "--sensor", "28FF4C1D9316047B", "--date", "2015-01-05",
                                        "--due", "2015-12-25", "--certificate", "K-7", "--correction", "offset",
                                        "--points", "0/0.5", "--json"});
        QCOMPARE(added.exitCode, 0);
        // The offset comes from the pair 0/0.5, the first number less the second: 0 - 0.5 = -0.5.
        // It is added to each reading.
        QCOMPARE(added.json().object().value("offset").toDouble(), -0.5);
        // A due date before the calibration date is refused. K-8 must not turn up in the list
        // below.
        const CommandRun wrong = c.run({"calibration", "add", "--sensor", "28FF4C1D9316047B", "--date", "2015-01-05",
                                        "--due", "2014-12-25", "--certificate", "K-8"});
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY2(wrong.err.contains(QStringLiteral("nothing stored: due date 2014-12-25")), qPrintable(wrong.err));

        // The sensor in this file ends in 7C, not 7B, so its certificate K-9 has no part in the
        // values of point 1.
        QFile csv(c.file("certificates.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("sensor,calibrated_on,due_on,certificate,correction,points\n"
                  "28 FF 4C 1D 93 16 04 7C,2015-02-01,2016-02-01,K-9,none,\n");
        csv.close();
        const CommandRun first = c.run({"calibration", "import", c.file("certificates.csv")});
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        QVERIFY2(first.out.contains(QStringLiteral("1 calibrations read, 1 new, 0 already there")), qPrintable(first.out));
        // Importing the same file twice stores nothing new, so a list that grows can be imported
        // again as a whole.
        const CommandRun again = c.run({"calibration", "import", c.file("certificates.csv")});
        QVERIFY2(again.out.contains(QStringLiteral("1 calibrations read, 0 new, 1 already there")), qPrintable(again.out));
        QVERIFY(csv.open(QIODevice::Append));
        csv.write("28 FF 4C 1D 93 16 04 7D,2015-02-01,2016-02-01,K-10,none,\nbad,2015-02-01,2016-02-01,K-11,none,\n");
        csv.close();
        const CommandRun refused = c.run({"calibration", "import", c.file("certificates.csv")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("line 4: sensor \"bad\"")), qPrintable(refused.err));

        const CommandRun list = c.run({"calibration", "list", "--json"});
        QCOMPARE(list.json().array().size(), 2);  // K-7 and K-9; nothing of the refused file
        QCOMPARE(list.json().array()[0].toObject().value("certificate").toString(), QStringLiteral("K-7"));
        QVERIFY(list.json().array()[0].toObject().value("matches_trail").toBool());
        // A serial may be written with colons, with blanks or without either; the same sensor is
        // found.
        QCOMPARE(c.run({"calibration", "list", "--sensor", "28:FF:4C:1D:93:16:04:7C", "--json"}).json().array().size(), 1);
        // Calibrations are kept in the archive whose chain verify checks, so adding and importing
        // them must leave it intact.
        QCOMPARE(c.run({"archive", "verify"}).exitCode, 0);

        // As recorded unless asked; corrected by -0.5 when asked.
        const QStringList range{"--from", "2015-12-25", "--to", "2015-12-25", "--json"};
        const QJsonObject raw = c.run(QStringList{"archive", "stats"} + range).json().object();
        QCOMPARE(raw.value("points").toArray()[0].toObject().value("min").toDouble(), 10.0);
        const QJsonObject corrected = c.run(QStringList{"archive", "stats", "--corrected"} + range).json().object();
        // The lowest reading is 10.0 and the highest 15.0, so with -0.5 they become 9.5 and 14.5.
        // The run without --corrected above still gives 10.0: the correction is made on reading
        // and the stored records stay as they are.
        QCOMPARE(corrected.value("points").toArray()[0].toObject().value("min").toDouble(), 9.5);
        QCOMPARE(corrected.value("points").toArray()[0].toObject().value("max").toDouble(), 14.5);
        // Each of the six records was corrected. A smaller number would mean that some values had
        // no calibration to go by.
        QCOMPARE(corrected.value("values").toObject().value("corrected_values").toInt(), 6);

        const QString pdf = c.file("calibrated.pdf");
        QCOMPARE(c.run({"--lang", "zh", "report", "--from", "2015-12-25", "--to", "2015-12-25", "--pdf", pdf, "--corrected"}).exitCode, 0);
        const QString text = testing::PdfText(pdf);
        for (const QString& line :
             {QStringLiteral("数值：校准后，按各传感器的校准记录修正（记录存档中的原始读数不变）"),
              QStringLiteral("注意：1 温度 (℃) 的传感器 28 FF 4C 1D 93 16 04 7B 校准在本范围内到期（到期日 2015-12-25）"),
              QStringLiteral("传感器校准（各测点传感器的校准证书与到期日）")})
            QVERIFY2(text.contains(line), qPrintable(line + u'\n' + text));
        // The row of the calibration table in one piece: point, serial, certificate, both dates,
        // the offset with three decimals and the remark that it falls due in the range. The
        // pattern leaves the width of the spaces open, as it depends on the layout.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral(
                     "1 温度 \\(℃\\)\\s+28 FF 4C 1D 93 16 04 7B\\s+K-7\\s+2015-01-05\\s+2015-12-25\\s+offset -0.500\\s+本范围内到期"))),
                 qPrintable(text));
        // The statistics' minimum, corrected, with its time.
        const QString drawn = testing::PdfRawText(pdf);
        QVERIFY2(drawn.contains(QStringLiteral("\n9.5\n2015-12-25 18:30:00\n")), qPrintable(drawn));
        // The same path is written again without --corrected, and the report has to say that its
        // values are raw. A reader must be able to tell the two kinds apart from the paper alone.
        QCOMPARE(c.run({"--lang", "zh", "report", "--from", "2015-12-25", "--to", "2015-12-25", "--pdf", pdf}).exitCode, 0);
        QVERIFY(testing::PdfText(pdf).contains(QStringLiteral("数值：原始读数，未经校准修正")));
        // Without --lang the report is English.
        QCOMPARE(c.run({"report", "--from", "2015-12-25", "--to", "2015-12-25", "--pdf", pdf}).exitCode, 0);
        QVERIFY(testing::PdfText(pdf).contains(QStringLiteral("Values: raw readings, not corrected by calibration")));
    }
};

QTEST_MAIN(TestCliArchiveCommands)  // the report needs fonts: a QGuiApplication
#include "test_cli_archive_commands.moc"
