// The archive's records of a range as the analysis sees them: the columns
// read, the recording made of them, and the range the page studies.
#include "device/value_word.h"
#include "analysis_page/columns_recording.h"
#include "analysis_page/range_study.h"

#include "analysis/format.h"
#include "archive/logger_clock.h"

#include "archive_files.h"
#include "archive_fixture.h"

#include <QtTest>

using testing::ArchiveFolder;
using testing::Minutes;

namespace {

// Caption, unit and limits are the same for every number, so the number alone tells the points of
// these tests apart.
analysis::PointInfo Point(int number) { return {number, QStringLiteral("温度"), analysis::kCelsiusUnit, {}}; }

// Three records of 1, 3 and 2 values: the second holds point 3, the others lack it.
archive::RecordColumns ShortAndLong()
{
    // Columns as they come from a scan: each list of values belongs to one point, with one entry
    // per record. A record holds the first valueCounts[i] points of the list.
    archive::RecordColumns c;
    c.points = {1, 2, 3};
    c.stamps = {100, 160, 220};
    c.pointCounts = {3, 3, 3};
    // Point 3 stands third, so only a record with a value count of 3 holds it: the middle one, at
    // 160 s.
    c.valueCounts = {2, 3, 2};
    // The zeros in the third column only keep it as long as stamps. They are not measurements, and
    // a reader has to consult valueCounts before it takes them.
    c.values = {{10, 11, 12}, {20, 21, 22}, {0, 31, 0}};
    return c;
}

bool SameColumns(const archive::RecordColumns& a, const archive::RecordColumns& b)
{
    // The counts are compared along with the values, because a filler 0 and a measured 0 look
    // alike in a column and only valueCounts tells them apart.
    return a.points == b.points && a.stamps == b.stamps && a.pointCounts == b.pointCounts
           && a.valueCounts == b.valueCounts && a.values == b.values;
}

}  // namespace

class TestColumnsRecording : public QObject {
    Q_OBJECT
private slots:
    void columnsBecomeSeriesOfThePointsAsked()
    {
        const archive::RecordColumns columns = ShortAndLong();
        const archive::Logger logger{7, {}, 3, QStringLiteral("冷库 A")};
        // The three points asked for cover the three cases: a column every record fills, one that
        // a single record fills, and a point without a column. The series come back in the order
        // asked.
        const analysis::Recording r = analysis_page::RecordingOfColumns(columns, {Point(2), Point(3), Point(5)}, logger);
        QCOMPARE(r.logger, QStringLiteral("冷库 A"));
        QCOMPARE(int(r.station), 3);
        // Stamps are seconds and recording times are milliseconds, so 100 becomes 100000.
        QCOMPARE(r.times, (QVector<qint64>{100000, 160000, 220000}));
        QCOMPARE(r.series.size(), 3);
        // Point 2: every record holds it, so the series shares the column.
        QCOMPARE(r.series[0].point.number, 2);
        QCOMPARE(r.series[0].times, r.times);
        QCOMPARE(r.series[0].words, (QVector<qint16>{20, 21, 22}));
        // Equal addresses prove that the words are shared with the column. Comparing the values
        // alone would also pass for a copy.
        QCOMPARE(r.series[0].words.constData(), columns.values[1].constData());
        // Point 3: only the record that holds it, never the 0 of the others.
        QCOMPARE(r.series[1].times, (QVector<qint64>{160000}));
        QCOMPARE(r.series[1].words, (QVector<qint16>{31}));
        // Point 5: no column, no values.
        QVERIFY(r.series[2].isEmpty());
        // A point without data still gets its series, so the series keep the positions of the
        // points asked for.
        QCOMPARE(r.series[2].point.number, 5);
    }

    // A record that holds a point with the no-sensor word holds no value of
    // it: the series skips that record instead of charting -0.1.
    void noSensorWordsAreNoValues()
    {
        archive::RecordColumns columns = ShortAndLong();
        // This replaces the 11 of point 1 at 160 s. The columns hold signed words, hence the cast.
        // The series then keeps only 10 and 12, at 100000 and 220000 ms.
        columns.values[0][1] = qint16(device::kNoSensorWord);
        const archive::Logger logger{7, {}, 3, {}};
        const analysis::Recording r = analysis_page::RecordingOfColumns(columns, {Point(1), Point(2)}, logger);
        QCOMPARE(r.series[0].times, (QVector<qint64>{100000, 220000}));
        QCOMPARE(r.series[0].words, (QVector<qint16>{10, 12}));
        QCOMPARE(r.series[1].words.constData(), columns.values[1].constData());  // untouched: still shared
    }

    void windowsBecomeWholeSecondsWithin_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<qint64>("firstSecond");
        QTest::addColumn<qint64>("lastSecond");
        // The start of a window is rounded up and its end down, so no second outside the window is
        // asked for. Whole seconds stay as they are.
        QTest::newRow("whole seconds") << qint64(60000) << qint64(120000) << qint64(60) << qint64(120);
        QTest::newRow("parts of seconds") << qint64(60001) << qint64(120999) << qint64(61) << qint64(120);
        // Below zero the rounding must still go up and down, not toward zero: -1.5 s goes up to
        // -1, and -0.5 s goes down to -1. Plain integer division would turn -500 ms into second 0,
        // which lies after the window.
        QTest::newRow("before 1970") << qint64(-1500) << qint64(-500) << qint64(-1) << qint64(-1);
    }
    void windowsBecomeWholeSecondsWithin()
    {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(qint64, firstSecond);
        QFETCH(qint64, lastSecond);
        const archive::RecordQuery q = analysis_page::QueryOf(4, {from, to}, {2});
        QCOMPARE(q.logger, qint64(4));
        QCOMPARE(q.points, QVector<int>{2});
        QCOMPARE(archive::ClockSeconds(q.from), firstSecond);
        QCOMPARE(archive::ClockSeconds(q.to), lastSecond);
    }

    // The columns read in one scan are those the archive's own query answers.
    void readColumnsAnswerAsTheArchive_data()
    {
        QTest::addColumn<QVector<int>>("points");
        QTest::addColumn<int>("fromMinute");
        QTest::addColumn<int>("toMinute");  // -1: open
        QTest::newRow("everything") << QVector<int>{} << 0 << -1;
        // Unsorted, with point 5 twice and with point 70, which no record holds. Both ways of
        // reading must treat such a list alike.
        QTest::newRow("some points") << QVector<int>{5, 1, 5, 70} << 0 << -1;
        QTest::newRow("a range") << QVector<int>{} << 10 << 25;
        // The archive of this test ends before minute 50, so nothing is found, and that has to be
        // an empty answer rather than an error.
        QTest::newRow("a range of nothing") << QVector<int>{2} << 500 << 600;
        QTest::newRow("points the later records bring") << QVector<int>{} << 35 << -1;
    }
    // The archive's own records() is the reference: the same query goes through both ways and the
    // results must match, so the rows need no expected values.
    void readColumnsAnswerAsTheArchive()
    {
        QFETCH(QVector<int>, points);
        QFETCH(int, fromMinute);
        QFETCH(int, toMinute);
        ArchiveFolder folder;
        auto opening = folder.open();
        QVERIFY(opening.archive);
        archive::Archive& a = *opening.archive;
        // 30 records of 2 points, then 20 of 6 points.
        QVERIFY(a.merge(Minutes(1, 2, 30), QStringLiteral("small")).ok());
        // The second download starts at minute 30, right after the last of the first 30 records,
        // so the two do not overlap and the width changes from 2 to 6 points there.
        QVERIFY(a.merge(Minutes(1, 6, 20, testing::kStart.addSecs(30 * 60), 1000), QStringLiteral("wide")).ok());
        const qint64 logger = a.logger(1).value.id;
        // A null QDateTime leaves the end of the query open.
        const archive::RecordQuery query{logger, testing::kStart.addSecs(60LL * fromMinute),
                                         toMinute < 0 ? QDateTime() : testing::kStart.addSecs(60LL * toMinute), points};
        const auto expected = a.records(query);
        const auto read = analysis_page::ReadColumns(a, query);
        QVERIFY(expected.ok() && read.ok());
        QVERIFY(SameColumns(read.value, expected.value));
    }

    // A range of a logger with two downloads and the operator's settings.
    void aRangeIsStudiedWithThePointSettings()
    {
        ArchiveFolder folder;
        auto opening = folder.open();
        QVERIFY(opening.archive);
        archive::Archive& a = *opening.archive;
        QVERIFY(a.merge(Minutes(2, 3, 40), QStringLiteral("one")).ok());
        const archive::Logger logger = a.logger(2).value;
        // The setting is stored before load(), so the study has to bring it along: 200 tenths come
        // back below as an upper limit of 20.0.
        archive::PointSetting damp;
        damp.point = 2;
        damp.caption = QStringLiteral("环境湿度");
        damp.unit = QStringLiteral("%RH");
        damp.upperTenths = 200;
        QVERIFY(a.setPointSetting(logger.id, damp).ok());

        analysis_page::RangeStudy study;
        const analysis::TimeWindow window{analysis::WallMs(testing::kStart.addSecs(600)),
                                          analysis::WallMs(testing::kStart.addSecs(1800))};
        // Every sensor kind is 0, so the humidity caption and unit of point 2 can only come from
        // the stored setting.
        QVERIFY(study.load(a, logger, window, QVector<int>(32, 0)).ok());
        QCOMPARE(study.recording().records(), 21);  // minutes 10 to 30
        QCOMPARE(study.interval(), analysis::kMinuteMs);
        // Records lie exactly on both ends, minutes 10 and 30, so the window of the records equals
        // the one asked for.
        QCOMPARE(study.recordWindow(), window);
        QCOMPARE(study.shown(), (QVector<int>{1, 2, 3}));
        const QVector<analysis::PointInfo> points = study.points();
        QCOMPARE(points[0].caption, QStringLiteral("温度"));
        QCOMPARE(points[1].caption, QStringLiteral("环境湿度"));
        QCOMPARE(points[1].unit, QStringLiteral("%RH"));
        QCOMPARE(points[1].limits.upper, std::optional<double>(20.0));
        // Point 2 of record r holds 10 r + 1: minutes 10..30 are 101..301.
        QCOMPARE(study.recording().series[1].tenths(0), 101);

        // The points are given as 3, 1, but the shown recording lists them in the order of the
        // study: 1, then 3.
        study.setShown({3, 1});
        const analysis::Recording shown = study.shownRecording();
        QCOMPARE(shown.series.size(), 2);
        QCOMPARE(shown.series[0].point.number, 1);
        QCOMPARE(shown.series[1].point.number, 3);
        const analysis::Analysis figures = study.analyse(analysis::kDefaultActivationKelvin);
        QCOMPARE(figures.points.size(), 2);
        QCOMPARE(figures.points[1].records, qsizetype(21));
        // Index 1 is point 3, whose record r holds 10 r + 2: 102 at minute 10 and 302 at minute
        // 30.
        QCOMPARE(figures.points[1].minimum, 102);
        QCOMPARE(figures.points[1].maximum, 302);

        // Limits changed in memory; the reducers are made once for the chart.
        analysis::PointInfo first = points[0];
        // By the same pattern point 1 climbs from 10.0 to 30.0. It passes 15.0 once and stays
        // above, which makes one excursion. analyse() must use the new limit without another
        // load().
        first.limits.upper = 15.0;
        study.setPoint(first);
        QCOMPARE(study.analyse(analysis::kDefaultActivationKelvin).points[0].excursions.size(), 1);
        study.prepareReducers({1, 3});
        const analysis::Reducer* reducer = study.reducer(1);
        QVERIFY(reducer);
        // The same address twice shows that the reducer is kept and not built again for each call.
        QCOMPARE(study.reducer(1), reducer);
        QCOMPARE(reducer->series().size(), qsizetype(21));
        // A point no reducer was prepared for yields null, so callers have to test the pointer.
        QVERIFY(!study.reducer(9));
    }
};

QTEST_GUILESS_MAIN(TestColumnsRecording)
#include "test_columns_recording.moc"
