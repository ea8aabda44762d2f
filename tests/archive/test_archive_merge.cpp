// Merging downloads: each record once per (logger, time), bad stamps skipped,
// values and point counts kept, each merge logged, one transaction a merge.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/logger_clock.h"

#include <QTest>

// Feeds sets of records built in memory to an archive in a temporary folder and compares what
// comes back: the counts in the merge result, the rows and log read through the archive, and in
// places plain SQL on the same file. Each test builds a set with Minutes, bends a few records,
// merges it, and uses the logger id the merge returns as the key for later reads. Each test has a
// folder of its own, so no state passes between them. Where the stored state matters, a test
// closes the archive by leaving a scope and opens the same file again.
Q_DECLARE_METATYPE(archive::PointSetting)

using testing::ArchiveFolder;
using testing::kStart;
using testing::Minutes;

namespace {

using Span = QPair<int, int>;  // (first record, count) of a record memory
using Spans = QVector<Span>;

// All records of a logger as (stamp, point count, values).
struct Row {
    qint64 stamp;
    // The count declared for the whole set, kept apart from the number of values because a short
    // record holds fewer values than the logger has points.
    int pointCount;
    QVector<qint16> values;
    bool operator==(const Row&) const = default;
};

// A failed scan only prints a warning and returns the rows gathered so far, so callers must check
// the number of rows before they index into them. The values are copied, so a row stays valid
// after the scan has moved on.
QVector<Row> Rows(const archive::Archive& a, qint64 logger)
{
    QVector<Row> rows;
    const archive::Problem p = a.scan({logger, {}, {}, {}}, [&](const archive::StoredRecord& r) {
        rows.append({r.stamp, r.pointCount, QVector<qint16>(r.values.begin(), r.values.end())});
        return true;
    });
    if (!p.ok())
        qWarning() << p.message();
    return rows;
}

// Copying the whole set first keeps the station and point count, so each slice belongs to the same
// logger. The stamps stay as they were: Slice(memory, 20, 30) gives records 20 to 49, which
// overlap a later merge of the full memory.
records::RecordSet Slice(const records::RecordSet& set, int from, int count)
{
    records::RecordSet part = set;
    part.records = set.records.mid(from, count);
    return part;
}

}  // namespace

class TestArchiveMerge : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots and runs none of them if it fails or skips.
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void countsOfRepeatedAndOverlappingMerges_data();
    void countsOfRepeatedAndOverlappingMerges();
    void badStampsAreCountedNeverStored();
    void valuesAndPointCountsComeBackAsSent();
    void eachMergeIsLogged();
    void stationsAndSitesAreSeparateLoggers();
    void stampsAreTheLoggerClockReading();
    void aFailureMidMergeLeavesNothingOfIt();
    void refusedSetsStoreNothing();
    void namesAndPointSettingsAreKept();
    void namesAndSettingsAreChecked_data();
    void namesAndSettingsAreChecked();
};

// Each row: merges made before, the merge, and its counts.
void TestArchiveMerge::countsOfRepeatedAndOverlappingMerges_data()
{
    // In each row added and present together make up the size of the merge, and total is what the
    // archive holds after it and all earlier merges.
    QTest::addColumn<Spans>("before");
    QTest::addColumn<Span>("merge");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("total");

    QTest::newRow("first download") << Spans{} << Span{0, 100} << 100 << 0 << 100;
    QTest::newRow("same memory twice adds nothing") << Spans{{0, 100}} << Span{0, 100} << 0 << 100 << 100;
    QTest::newRow("three times still once") << Spans{{0, 100}, {0, 100}} << Span{0, 100} << 0 << 100 << 100;
    // Records 0 to 59 are already held, so of 0 to 99 only 60 to 99 are new: 40 added, 60 present.
    QTest::newRow("memory grown since") << Spans{{0, 60}} << Span{0, 100} << 40 << 60 << 100;
    // Records 20 to 49 are held. The full memory then adds 0 to 19 and 50 to 99, 20 + 50 = 70,
    // around the 30 present.
    QTest::newRow("overlap at both ends") << Spans{{20, 30}} << Span{0, 100} << 70 << 30 << 100;
    // The later half arrives first, so insertion order and time order differ. The order check at
    // the end of the test depends on this row.
    QTest::newRow("older part later") << Spans{{50, 50}} << Span{0, 50} << 50 << 0 << 100;
}

void TestArchiveMerge::countsOfRepeatedAndOverlappingMerges()
{
    QFETCH(Spans, before);
    // The alias is needed here: the comma in QPair<int, int> would split the macro's arguments.
    QFETCH(Span, merge);
    QFETCH(int, added);
    QFETCH(int, present);
    QFETCH(int, total);

    ArchiveFolder folder;
    auto opening = folder.open();
    // A failed check returns from the test, so the reference taken next is never bound to a null
    // archive. That reference is valid only while the opening lives, as the opening owns the
    // archive.
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive::Archive& a = *opening.archive;
    const records::RecordSet memory = Minutes(3, 4, 100);
    for (const auto& [from, count] : before)
        QVERIFY(a.merge(Slice(memory, from, count), QStringLiteral("before")).ok());

    const archive::MergeResult result = a.merge(Slice(memory, merge.first, merge.second), QStringLiteral("download"));
    QVERIFY2(result.ok(), qPrintable(result.problem.message()));
    QCOMPARE(result.added, added);
    QCOMPARE(result.present, present);
    QCOMPARE(result.skipped, 0);
    // Only the logger is set in the filter. The other fields stay empty and narrow nothing, so
    // this counts all its records, and the scan below must agree.
    QCOMPARE(a.count({result.logger, {}, {}, {}}).value, qint64(total));
    const QVector<Row> rows = Rows(a, result.logger);
    QCOMPARE(rows.size(), total);
    // Strictly less checks two things at once: the scan returns rows in time order, and no stamp
    // occurs twice.
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY(rows[i - 1].stamp < rows[i].stamp);
}

void TestArchiveMerge::badStampsAreCountedNeverStored()
{
    ArchiveFolder folder;
    auto opening = folder.open();
    QVERIFY(opening.archive);
    records::RecordSet set = Minutes(1, 2, 6);
    // Unwritten memory and a corrupted stamp decode to no date.
    set.records[1].time = QDateTime();
    // Month 13, day 40 and hour 25 are all out of range, so Qt makes an invalid QDateTime, just
    // like the default one.
    set.records[4].time = QDateTime(QDate(2025, 13, 40), QTime(25, 0));
    // A seventh record, with values but no stamp. Having values does not save it, since the stamp
    // is part of the key. With records 1 and 4 this makes 3 skipped and 7 - 3 = 4 added.
    set.records.append(records::Record{QDateTime(), {-1, -1}, 9, -1});

    const archive::MergeResult result = opening.archive->merge(set, QStringLiteral("download"));
    QVERIFY(result.ok());
    QCOMPARE(result.added, 4);
    QCOMPARE(result.skipped, 3);
    QCOMPARE(result.present, 0);
    QVector<qint64> stamps;
    for (const Row& row : Rows(*opening.archive, result.logger))
        stamps.append(row.stamp);
    const QVector<int> kept = {0, 2, 3, 5};
    // The sizes must be compared before the loop, which indexes stamps by positions in kept.
    QCOMPARE(stamps.size(), kept.size());
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(stamps[i], archive::ClockSeconds(set.records[kept[i]].time));

    // The same download again: still skipped, nothing new.
    const archive::MergeResult again = opening.archive->merge(set, QStringLiteral("download"));
    QCOMPARE(again.added, 0);
    QCOMPARE(again.present, 4);
    QCOMPARE(again.skipped, 3);
}

void TestArchiveMerge::valuesAndPointCountsComeBackAsSent()
{
    ArchiveFolder folder;
    // Declared outside the block because the id must outlive the first archive. It still names the
    // same logger after the file is opened again.
    qint64 logger = 0;
    records::RecordSet set = Minutes(7, 5, 4);
    // The 16-bit words as the logger sent them, whatever their sign rule:
    // 0xFF38 (-20.0), 0x3039, 0x3100, the extremes.
    set.records[0].words = {qint16(0xFF38), qint16(0x3039), qint16(0x3100), qint16(0x7FFF), qint16(-32768)};
    set.records[1].words = {250, 0};          // a short record: two of five points
    set.records[2].words = {};                // a stamp and no whole value
    set.records[3].words = {1, 2, 3, 4, 5};
    {
        auto opening = folder.open();
        QVERIFY(opening.archive);
        const archive::MergeResult result = opening.archive->merge(set, QStringLiteral("download"));
        QVERIFY(result.ok());
        logger = result.logger;
    }
    auto reopened = folder.open();  // from the file, not from a cache
    QVERIFY(reopened.archive);
    const QVector<Row> rows = Rows(*reopened.archive, logger);
    QCOMPARE(rows.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rows[i].stamp, archive::ClockSeconds(set.records[i].time));
        // The count is 5 even for the records with two values and with none, so a reader can tell
        // missing points from a logger with fewer points.
        QCOMPARE(rows[i].pointCount, 5);
        QCOMPARE(rows[i].values, set.records[i].words);
    }
}

void TestArchiveMerge::eachMergeIsLogged()
{
    ArchiveFolder folder;
    auto opening = folder.open();
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;

    records::RecordSet first = Minutes(2, 2, 10);
    // This one bad stamp shapes two log entries: the first merge adds 9 and skips 1. In the second
    // merge record 3 has a valid stamp, so it is added with records 10 to 14, giving 6 added and 9
    // present.
    first.records[3].time = QDateTime();
    QVERIFY(a.merge(first, QStringLiteral("一键读取所有记录")).ok());
    // The clock is moved while the archive stays open, and the next log entry must carry the new
    // time, so the time is taken at each merge and not at opening.
    folder.clock = folder.clock.addSecs(3600);
    QVERIFY(a.merge(Minutes(2, 2, 15), QStringLiteral("处理数据")).ok());
    folder.clock = folder.clock.addSecs(60);
    QVERIFY(a.merge(Minutes(5, 8, 3, kStart.addDays(1)), QStringLiteral("处理并导出EXCEL")).ok());
    folder.clock = folder.clock.addSecs(60);
    // With no records the station has to be set by hand. Such a merge still succeeds and gets a
    // log entry, with zero counts and no first or last stamp.
    records::RecordSet empty;
    empty.station = 2;
    empty.pointCount = 2;
    QVERIFY(a.merge(empty, QStringLiteral("处理数据")).ok());

    const auto all = a.mergeLog();
    QVERIFY(all.ok());
    QCOMPARE(all.value.size(), 4);
    const QDateTime t0 = QDateTime(QDate(2025, 4, 2), QTime(9, 30), QTimeZone::utc());
    const qint64 station2 = a.logger(2).value.id;
    const qint64 station5 = a.logger(5).value.id;
    // Newest first, with times that add up the clock steps: 3600, 3660, then 3720 seconds. The
    // first and last stamps cover the valid records of the whole download, not just the added
    // ones: the second merge of station 2 starts at kStart, although its earliest new record is
    // three minutes later.
    const QVector<archive::MergeEntry> expected = {
        {all.value[0].id, t0.addSecs(3720), station2, 2, 0, 0, 0, {}, {}, QStringLiteral("处理数据")},
        {all.value[1].id, t0.addSecs(3660), station5, 5, 3, 0, 0, archive::ClockTime(archive::ClockSeconds(kStart.addDays(1))),
         archive::ClockTime(archive::ClockSeconds(kStart.addDays(1).addSecs(120))), QStringLiteral("处理并导出EXCEL")},
        {all.value[2].id, t0.addSecs(3600), station2, 2, 6, 9, 0, archive::ClockTime(archive::ClockSeconds(kStart)),
         archive::ClockTime(archive::ClockSeconds(kStart.addSecs(14 * 60))), QStringLiteral("处理数据")},
        {all.value[3].id, t0, station2, 2, 9, 0, 1, archive::ClockTime(archive::ClockSeconds(kStart)),
         archive::ClockTime(archive::ClockSeconds(kStart.addSecs(9 * 60))), QStringLiteral("一键读取所有记录")},
    };
    QCOMPARE(all.value, expected);
    // The expected entries borrow their ids from the result, so the comparison above says nothing
    // about them. Their falling order is checked here instead.
    QVERIFY(all.value[0].id > all.value[1].id && all.value[1].id > all.value[2].id);

    const auto ofStation2 = a.mergeLog(station2);
    QCOMPARE(ofStation2.value, (QVector<archive::MergeEntry>{expected[0], expected[2], expected[3]}));
    // The limit counts from the newest entry, so 1 gives the empty merge made last.
    const auto last = a.mergeLog(station2, 1);
    QCOMPARE(last.value, QVector<archive::MergeEntry>{expected[0]});
}

void TestArchiveMerge::stationsAndSitesAreSeparateLoggers()
{
    ArchiveFolder folder;
    {
        auto opening = folder.open();
        QVERIFY(opening.archive);
        // Two loggers recording at the same minutes: the key is (logger, time).
        const auto one = opening.archive->merge(Minutes(1, 2, 20), QStringLiteral("a"));
        const auto two = opening.archive->merge(Minutes(2, 2, 20), QStringLiteral("b"));
        QCOMPARE(one.added, 20);
        QCOMPARE(two.added, 20);
        QVERIFY(one.logger != two.logger);
    }
    {
        // Station 1 of another site is another logger.
        auto elsewhere = folder.open(QStringLiteral("plant-2"));
        QVERIFY(elsewhere.archive);
        QCOMPARE(elsewhere.archive->merge(Minutes(1, 2, 20), QStringLiteral("c")).added, 20);
        const auto loggers = elsewhere.archive->loggers();
        // The list covers the whole file, not just the site the archive was opened for: two
        // loggers without a site and one of plant-2.
        QCOMPARE(loggers.value.size(), 3);
        QCOMPARE(loggers.value[0].site, QString());
        QCOMPARE(loggers.value[0].station, 1);
        QCOMPARE(loggers.value[1].station, 2);
        QCOMPARE(loggers.value[2].site, QStringLiteral("plant-2"));
        QCOMPARE(loggers.value[2].station, 1);
    }
    // A tool that sets no site writes the column's default, an empty text.
    testing::RawConnection raw(folder.path());
    // In SQL a NULL site would not match this comparison, so the count of 2 also shows that the
    // rows hold text and not NULL.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM loggers WHERE site = ''")).toInt(), 2);
}

void TestArchiveMerge::stampsAreTheLoggerClockReading()
{
    // The same reading however the stamp's QDateTime is zoned is one key; a
    // conversion through the computer's zone would make them differ (or merge
    // two readings of a daylight-saving night).
    ArchiveFolder folder;
    auto opening = folder.open();
    QVERIFY(opening.archive);
    // On this night clocks in much of Europe go back from 03:00 to 02:00, so 02:30 occurs twice
    // there.
    const QDate day(2025, 10, 26);
    const QTime at(2, 30);
    records::RecordSet set = Minutes(1, 1, 3);
    // The three stamps are different instants: 02:30 UTC, 18:30 UTC the day before, and 07:30 UTC.
    // Only their date and time as read are equal, and the key is made from that reading.
    set.records[0].time = QDateTime(day, at, QTimeZone::utc());
    set.records[1].time = QDateTime(day, at, QTimeZone(8 * 3600));
    set.records[2].time = QDateTime(day, at, QTimeZone(-5 * 3600));
    const auto result = opening.archive->merge(set, QStringLiteral("download"));
    // The first record takes the key and the other two count as present, so a repeat inside one
    // download is treated like a record from an earlier merge.
    QCOMPARE(result.added, 1);
    QCOMPARE(result.present, 2);
    const auto span = opening.archive->span(result.logger);
    QCOMPARE(span.value.first.date(), day);
    QCOMPARE(span.value.first.time(), at);
}

void TestArchiveMerge::aFailureMidMergeLeavesNothingOfIt()
{
    ArchiveFolder folder;
    auto opening = folder.open();
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;
    // Sets the state a rollback must return to: one logger, one log entry and ten records.
    QVERIFY(a.merge(Minutes(1, 2, 10), QStringLiteral("earlier")).ok());

    // The database refuses the 30th record of the next download: a station
    // new to the archive, so the logger row is part of the merge too.
    const records::RecordSet set = Minutes(9, 2, 50, kStart.addDays(1));
    // Index 29 is the 30th record, so 29 acceptable ones come before it in the download and must
    // not remain.
    const qint64 refused = archive::ClockSeconds(set.records[29].time);
    {
        testing::RawConnection raw(folder.path());
        QVERIFY(raw.refuseRecordAt(refused));
    }
    const archive::MergeResult failed = a.merge(set, QStringLiteral("failing"));
    QCOMPARE(failed.problem.kind, archive::Problem::Kind::Failed);
    QVERIFY(failed.problem.detail.contains(QStringLiteral("refused by the test")));
    QVERIFY(failed.problem.message().contains(folder.path()));
    // The result must not report partial progress either: 0, not 29.
    QCOMPARE(failed.added, 0);
    QCOMPARE(a.loggers().value.size(), 1);
    // Asking for an unknown station gives id 0, which here shows that the new logger row was
    // rolled back with the records.
    QCOMPARE(a.logger(9).value.id, 0);
    QCOMPARE(a.mergeLog().value.size(), 1);
    testing::RawConnection raw(folder.path());
    // Read from the table itself, past the archive's own queries: the 10 earlier records and
    // nothing else.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 10);

    // The archive goes on: without the trigger the same download merges whole.
    QVERIFY(raw.allowRecords());
    // Uses the same open archive on purpose: the failed merge must have ended its transaction, or
    // this one could not begin. All 50 count as added, so none was left from the failed attempt.
    const archive::MergeResult merged = a.merge(set, QStringLiteral("again"));
    QVERIFY(merged.ok());
    QCOMPARE(merged.added, 50);
    QCOMPARE(a.mergeLog().value.size(), 2);
}

// The limit is 64 points, and it applies in two places: the count declared for the set and the
// words of each single record. Each set breaks one of them. Unlike an empty set, a refused one
// leaves no log entry and no logger row.
void TestArchiveMerge::refusedSetsStoreNothing()
{
    ArchiveFolder folder;
    auto opening = folder.open();
    QVERIFY(opening.archive);
    records::RecordSet tooMany = Minutes(1, 2, 3);
    tooMany.pointCount = 65;
    records::RecordSet longRecord = Minutes(1, 2, 3);
    // Only the last of three records is too long, so the two good ones before it must not be
    // stored either.
    longRecord.records[2].words = QVector<qint16>(65, 1);
    for (const records::RecordSet& set : {tooMany, longRecord}) {
        const auto result = opening.archive->merge(set, QStringLiteral("download"));
        QCOMPARE(result.problem.kind, archive::Problem::Kind::BadInput);
        QCOMPARE(result.added, 0);
    }
    QCOMPARE(opening.archive->loggers().value.size(), 0);
    QCOMPARE(opening.archive->mergeLog().value.size(), 0);
}

void TestArchiveMerge::namesAndPointSettingsAreKept()
{
    ArchiveFolder folder;
    qint64 cold = 0;
    // The limits are in tenths and the delay in seconds: upper 8.0, lower 2.0, and 900 s, which is
    // 15 minutes.
    const archive::PointSetting first{1, QStringLiteral("冷库 A"), QStringLiteral("℃"), 80, 20, 900};
    // An upper limit of 75.0 with no lower limit and no delay. The unset fields must come back
    // unset and not as 0, which would be a real limit.
    const archive::PointSetting humidity{2, QStringLiteral("湿度"), QStringLiteral("%RH"), 750, std::nullopt, std::nullopt};
    {
        auto opening = folder.open();
        QVERIFY(opening.archive);
        archive::Archive& a = *opening.archive;
        // A logger can be named before its first download.
        const auto named = a.setLoggerName(4, QStringLiteral("  冷库 1 "));
        QVERIFY(named.ok());
        cold = named.value;
        // The merge finds the row made by the naming and reuses its id. A second row for station 4
        // would split the logger's name from its records.
        QCOMPARE(a.merge(Minutes(4, 2, 5), QStringLiteral("download")).logger, cold);
        QCOMPARE(a.setLoggerName(4, QStringLiteral("Cold room 1")).value, cold);
        QVERIFY(a.setPointSetting(cold, first).ok());
        QVERIFY(a.setPointSetting(cold, humidity).ok());
        // Accepted at the edges: point 3 although this logger's download has two points, a lower
        // limit equal to the upper one, and a delay of 0.
        QVERIFY(a.setPointSetting(cold, {3, QStringLiteral("x"), {}, 1, 1, 0}).ok());
        QVERIFY(a.setPointSetting(cold, {3, {}, {}, std::nullopt, std::nullopt, std::nullopt}).ok());  // cleared
    }
    auto opening = folder.open();
    QVERIFY(opening.archive);
    const auto loggers = opening.archive->loggers();
    QCOMPARE(loggers.value, (QVector<archive::Logger>{{cold, {}, 4, QStringLiteral("Cold room 1")}}));
    const auto settings = opening.archive->pointSettings(cold);
    // The cleared point 3 is still listed, with empty texts and unset numbers: clearing empties a
    // setting but does not remove its entry.
    QCOMPARE(settings.value,
             (QVector<archive::PointSetting>{first, humidity, {3, {}, {}, std::nullopt, std::nullopt, std::nullopt}}));
    QVERIFY(opening.archive->setLoggerName(4, {}).ok());
    QCOMPARE(opening.archive->logger(4).value.name, QString());
    // An id that belongs to no logger gives an empty list.
    QCOMPARE(opening.archive->pointSettings(cold + 1).value.size(), 0);
}

void TestArchiveMerge::namesAndSettingsAreChecked_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("name");
    QTest::addColumn<archive::PointSetting>("setting");

    // A valid setting that each row below spoils in one field only, so a refusal can be traced to
    // that field. The lambda changes a copy, so this one stays valid for the next row.
    const archive::PointSetting fine{1, QStringLiteral("a"), QStringLiteral("℃"), 10, 0, 0};
    auto with = [&](auto change) {
        archive::PointSetting s = fine;
        change(s);
        return s;
    };
    const QString tooLong(archive::kMaxNameLength + 1, u'名');
    QTest::newRow("name too long") << 1 << tooLong << fine;
    QTest::newRow("station above 255") << 256 << QStringLiteral("x") << fine;
    // From here on the name is null and the station is 1, which tells the test to try the setting
    // and not the name.
    QTest::newRow("point 0") << 1 << QString() << with([](auto& s) { s.point = 0; });
    QTest::newRow("point 65") << 1 << QString() << with([](auto& s) { s.point = 65; });
    QTest::newRow("caption too long") << 1 << QString() << with([&](auto& s) { s.caption = tooLong; });
    QTest::newRow("unit too long") << 1 << QString() << with([&](auto& s) { s.unit = tooLong; });
    // The upper limit is 10, so 11 is the smallest lower limit that must be refused. Equal limits
    // are allowed.
    QTest::newRow("lower above upper") << 1 << QString() << with([](auto& s) { s.lowerTenths = 11; });
    QTest::newRow("negative delay") << 1 << QString() << with([](auto& s) { s.alarmDelaySeconds = -1; });
}

void TestArchiveMerge::namesAndSettingsAreChecked()
{
    QFETCH(int, station);
    QFETCH(QString, name);
    QFETCH(archive::PointSetting, setting);
    ArchiveFolder folder;
    auto opening = folder.open();
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;
    const qint64 logger = a.merge(Minutes(1, 2, 1), QStringLiteral("download")).logger;
    // A valid setting for point 1 is stored first, so a refused change to that point would be
    // noticed if it overwrote or cleared anything.
    QVERIFY(a.setPointSetting(logger, {1, QStringLiteral("kept"), {}, 5, 1, 2}).ok());

    if (!name.isNull() || station != 1) {
        QCOMPARE(a.setLoggerName(station, name).problem.kind, archive::Problem::Kind::BadInput);
        // Still one logger: the refused station 256 must not leave a row behind, since naming an
        // unknown station otherwise creates one.
        QCOMPARE(a.loggers().value.size(), 1);
        QCOMPARE(a.loggers().value[0].name, QString());
    } else {
        QCOMPARE(a.setPointSetting(logger, setting).kind, archive::Problem::Kind::BadInput);
        QCOMPARE(a.pointSettings(logger).value,
                 (QVector<archive::PointSetting>{{1, QStringLiteral("kept"), {}, 5, 1, 2}}));
    }
}

// The guiless main makes a QCoreApplication, so the test runs without a display. The moc output is
// included after it because a Q_OBJECT class defined in a source file needs its generated code in
// the same file.
QTEST_GUILESS_MAIN(TestArchiveMerge)
#include "test_archive_merge.moc"
