// Reading back: records of a logger in a range of time, some or all points,
// the first and last time, counts, and a scan that can stop.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/logger_clock.h"

#include <QTest>

using testing::ArchiveFolder;
using testing::kStart;
using testing::Minutes;

// Checks what an archive answers to queries by time, point and logger. QtTest calls init before
// each test function, and before each row of a data-driven one, so a fresh archive with two filled
// loggers stands behind every case and a merge made in one test can't reach the next. The tests
// then ask through records, count, span or scan and work out the expected words from the pattern
// the records were filled with: base + 10 * record + column, with base 0 for station 1 and 5000
// for station 2. Answers come by column, so a value is found at values[column][record].
class TestArchiveQueries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void init();
    void cleanup();
    void rangesOfTime_data();
    void rangesOfTime();
    void chosenPoints_data();
    void chosenPoints();
    void allPointsOfRecordsOfDifferentLength();
    void spanOfEachLogger();
    void scanStopsWhenAsked();

private:
    // Declared before archive_, so that it is destroyed after it: the archive lives in this folder
    // and has to be closed first.
    std::unique_ptr<ArchiveFolder> folder_;
    std::unique_ptr<archive::Archive> archive_;
    qint64 station1_ = 0;
    qint64 station2_ = 0;
};

// Station 1: 100 records of 4 points from kStart, one a minute. Station 2:
// 100 records at the same minutes, so a query of one never shows the other's.
void TestArchiveQueries::init()
{
    folder_ = std::make_unique<ArchiveFolder>();
    auto opening = folder_->open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive_ = std::move(opening.archive);
    station1_ = archive_->merge(Minutes(1, 4, 100), QStringLiteral("one")).logger;
    // The base of 5000 keeps the two loggers' words apart. Station 1 ends at 10 * 99 + 3 = 993, so
    // a word of the wrong logger can't pass for a right one.
    station2_ = archive_->merge(Minutes(2, 4, 100, kStart, 5000), QStringLiteral("two")).logger;
    QVERIFY(station1_ && station2_);
}

void TestArchiveQueries::cleanup()
{
    // The archive goes before the folder it lies in, the reverse of the order in init.
    archive_.reset();
    folder_.reset();
}

void TestArchiveQueries::rangesOfTime_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("first");  // index of the first record expected, -1 for none
    QTest::addColumn<int>("count");

    const auto at = [](int minute) { return kStart.addSecs(60LL * minute); };
    // An invalid QDateTime leaves that end of the range open.
    QTest::newRow("everything") << QDateTime() << QDateTime() << 0 << 100;
    QTest::newRow("both ends included") << at(10) << at(19) << 10 << 10;
    // One second after minute 10 and one before minute 19 leave minutes 11 to 18, which is 8
    // records.
    QTest::newRow("ends between records") << at(10).addSecs(1) << at(19).addSecs(-1) << 11 << 8;
    QTest::newRow("open start") << QDateTime() << at(4) << 0 << 5;
    QTest::newRow("open end") << at(95) << QDateTime() << 95 << 5;
    QTest::newRow("one instant") << at(42) << at(42) << 42 << 1;
    QTest::newRow("before all") << kStart.addDays(-2) << kStart.addSecs(-1) << -1 << 0;
    // The last record is at minute 99, so minute 100 is the first whole minute past them all.
    QTest::newRow("after all") << at(100) << at(200) << -1 << 0;
    // A reversed range is an empty answer, not a problem: the test asks for ok() before it looks
    // at the size.
    QTest::newRow("ends reversed") << at(50) << at(40) << -1 << 0;
}

void TestArchiveQueries::rangesOfTime()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, first);
    QFETCH(int, count);

    const auto answer = archive_->records({station1_, from, to, {1, 2, 3, 4}});
    QVERIFY2(answer.ok(), qPrintable(answer.problem.message()));
    const archive::RecordColumns& columns = answer.value;
    QCOMPARE(columns.size(), qsizetype(count));
    // The count of the same range must agree with the records handed over, though it names no
    // points.
    QCOMPARE(archive_->count({station1_, from, to, {}}).value, qint64(count));
    for (int r = 0; r < count; ++r) {
        // The answer begins at the range's first record, not at the logger's. In the row "ends
        // between records", r = 0 is record 11, whose third column holds 10 * 11 + 2 = 112.
        const int record = first + r;
        QCOMPARE(columns.stamps[r], archive::ClockSeconds(kStart.addSecs(60LL * record)));
        QCOMPARE(columns.pointCounts[r], quint8(4));
        for (int c = 0; c < 4; ++c) {
            QVERIFY(columns.has(c, r));
            QCOMPARE(columns.values[c][r], qint16(10 * record + c));
        }
    }
}

void TestArchiveQueries::chosenPoints_data()
{
    QTest::addColumn<QVector<int>>("asked");
    QTest::addColumn<QVector<int>>("columns");
    QTest::newRow("one point") << QVector<int>{3} << QVector<int>{3};
    QTest::newRow("in point order, once each") << QVector<int>{4, 1, 4} << QVector<int>{1, 4};
    QTest::newRow("points past the logger's are empty") << QVector<int>{2, 9} << QVector<int>{2, 9};
    // A list with nothing but impossible points gives no columns. That differs from an empty list,
    // which asks for all points. The two records of the range are still counted.
    QTest::newRow("no such points") << QVector<int>{0, 65, -1} << QVector<int>{};
}

void TestArchiveQueries::chosenPoints()
{
    QFETCH(QVector<int>, asked);
    QFETCH(QVector<int>, columns);
    // Both ends are included, so minutes 7 and 8 give two records.
    const auto answer = archive_->records({station2_, kStart.addSecs(60 * 7), kStart.addSecs(60 * 8), asked});
    QVERIFY(answer.ok());
    const archive::RecordColumns& got = answer.value;
    QCOMPARE(got.points, columns);
    QCOMPARE(got.values.size(), columns.size());
    QCOMPARE(got.size(), 2);
    for (int c = 0; c < columns.size(); ++c)
        for (int r = 0; r < 2; ++r) {
            const int point = columns[c];
            // Point 9 has a column because it was asked for, but the logger sent 4 points, so
            // has() is false in it.
            QCOMPARE(got.has(c, r), point <= 4);
            // A missing value reads as 0, and has() is what tells it from a measured 0. Point 4 of
            // the second record is 5000 + 10 * 8 + 3 = 5083.
            QCOMPARE(got.values[c][r], qint16(point <= 4 ? 5000 + 10 * (7 + r) + point - 1 : 0));
        }
}

void TestArchiveQueries::allPointsOfRecordsOfDifferentLength()
{
    // The operator raised the point count from 2 to 6 between two downloads,
    // and one record of the second came short.
    records::RecordSet before = Minutes(3, 2, 3);
    // Starts at minute 3, straight after the three records at minutes 0 to 2, so no stamps meet
    // and the six records come back in this order.
    records::RecordSet after = Minutes(3, 6, 3, kStart.addSecs(180), 100);
    // Drops the sixth word but leaves the point count at 6, which is why pointCounts and
    // valueCounts differ for this record below.
    after.records[1].words.resize(5);
    const qint64 logger = archive_->merge(before, QStringLiteral("a")).logger;
    QVERIFY(archive_->merge(after, QStringLiteral("b")).ok());

    const auto answer = archive_->records({logger, {}, {}, {}});
    QVERIFY(answer.ok());
    const archive::RecordColumns& got = answer.value;
    // The columns reach to the longest record, not to the length of the first one.
    QCOMPARE(got.points, (QVector<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(got.size(), 6);
    QCOMPARE(got.pointCounts, (QVector<quint8>{2, 2, 2, 6, 6, 6}));
    QCOMPARE(got.valueCounts, (QVector<quint8>{2, 2, 2, 6, 5, 6}));
    // Columns are all as long as the list of records, also where early records lack the point, so
    // one index r fits every column.
    for (int c = 0; c < 6; ++c)
        QCOMPARE(got.values[c].size(), 6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Rows 0 to 2 come from the first download and 3 to 5 from the second. Row 4 is
            // after.records[1], the short one, so its column 5 must be empty.
            const records::RecordSet& set = r < 3 ? before : after;
            const QVector<qint16>& sent = set.records[r % 3].words;
            QCOMPARE(got.has(c, r), c < sent.size());
            QCOMPARE(got.values[c][r], c < sent.size() ? sent[c] : qint16(0));
        }
}

void TestArchiveQueries::spanOfEachLogger()
{
    // Moves the start of station 1 three days back. Its end and the whole of station 2 must stay
    // where they were.
    QVERIFY(archive_->merge(Minutes(1, 4, 1, kStart.addDays(-3)), QStringLiteral("older")).ok());
    const auto one = archive_->span(station1_);
    // The expected time goes through clock seconds and back, so that both sides are compared in
    // the form the archive's clock gives.
    QCOMPARE(one.value.first, archive::ClockTime(archive::ClockSeconds(kStart.addDays(-3))));
    QCOMPARE(one.value.last, archive::ClockTime(archive::ClockSeconds(kStart.addSecs(99 * 60))));
    const auto two = archive_->span(station2_);
    QCOMPARE(two.value.first, archive::ClockTime(archive::ClockSeconds(kStart)));
    // An id that no logger has: the answer is ok with two invalid times, not a failure.
    const auto none = archive_->span(station2_ + 100);
    QVERIFY(none.ok());
    QVERIFY(!none.value.first.isValid());
    QVERIFY(!none.value.last.isValid());
}

void TestArchiveQueries::scanStopsWhenAsked()
{
    QVector<qint64> seen;
    // Fifty records, minutes 50 to 99, match this range. The callback takes the record before it
    // answers, so the third one is kept and its false ends the scan there.
    const archive::Problem p = archive_->scan({station1_, kStart.addSecs(60 * 50), {}, {}},
                                              [&](const archive::StoredRecord& r) {
                                                  seen.append(r.stamp);
                                                  return seen.size() < 3;
                                              });
    // Being stopped by the callback doesn't count as a problem.
    QVERIFY(p.ok());
    QCOMPARE(seen, (QVector<qint64>{archive::ClockSeconds(kStart.addSecs(60 * 50)),
                                    archive::ClockSeconds(kStart.addSecs(60 * 51)),
                                    archive::ClockSeconds(kStart.addSecs(60 * 52))}));
}

QTEST_GUILESS_MAIN(TestArchiveQueries)
#include "test_archive_queries.moc"
