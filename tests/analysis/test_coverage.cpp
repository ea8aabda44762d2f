// How much of a range the records cover, worked by hand: a day (or a month)
// at five minutes, with stretches missing at the start, at the end, inside,
// everywhere, and a schedule changed in the middle.
#include "analysis/coverage.h"
#include "analysis/statistics.h"

#include <QtTest>

using namespace analysis;

namespace {

qint64 Day(int day) { return WallMs(QDate(2024, 6, 1).addDays(day - 1), QTime(0, 0)); }
qint64 Clock(int hour, int minute, int day = 1) { return Day(day) + hour * kHourMs + minute * kMinuteMs; }

// Records from `from` up to but not including `to`, every `step` minutes.
QVector<qint64> Every(qint64 from, qint64 to, int stepMinutes)
{
    QVector<qint64> times;
    for (qint64 t = from; t < to; t += stepMinutes * kMinuteMs)
        times.append(t);
    return times;
}

QVector<qint64> Without(const QVector<qint64>& times, qint64 from, qint64 to)
{
    QVector<qint64> kept;
    for (qint64 t : times)
        if (t < from || t >= to)
            kept.append(t);
    return kept;
}

const TimeWindow kOneDay{Clock(0, 0), Clock(0, 0, 2)};  // 24 h

}  // namespace

Q_DECLARE_METATYPE(analysis::TimeWindow)
Q_DECLARE_METATYPE(QVector<analysis::Gap>)

class TestCoverage : public QObject {
    Q_OBJECT
private slots:
    void coverage_data()
    {
        QTest::addColumn<QVector<qint64>>("times");
        QTest::addColumn<TimeWindow>("range");
        QTest::addColumn<qint64>("stated");  // 0: the interval the records show
        QTest::addColumn<qint64>("atStart");
        QTest::addColumn<qint64>("atEnd");
        QTest::addColumn<QVector<Gap>>("gaps");
        QTest::addColumn<double>("share");

        const QVector<qint64> day = Every(Clock(0, 0), Clock(0, 0, 2), 5);  // 00:00 .. 23:55
        // The last record at 23:55 stands for the five minutes to midnight.
        QTest::newRow("nothing missing") << day << kOneDay << qint64(0) << qint64(0) << qint64(0) << QVector<Gap>{}
                                         << 1.0;
        // A first record three minutes into the range is the schedule's phase, not a missed record.
        QTest::newRow("first record within one interval of the start")
            << Every(Clock(0, 3), Clock(0, 0, 2), 5) << kOneDay << qint64(0) << qint64(0) << qint64(0)
            << QVector<Gap>{} << 1.0;
        // 00:00 .. 06:00 missing: 6 h of 24.
        QTest::newRow("gap at the start") << Every(Clock(6, 0), Clock(0, 0, 2), 5) << kOneDay << qint64(0)
                                          << 6 * kHourMs << qint64(0) << QVector<Gap>{} << 0.75;
        // Last record 17:55: 6 h 5 min to midnight, 365 of 1440 minutes.
        QTest::newRow("gap at the end") << Every(Clock(0, 0), Clock(18, 0), 5) << kOneDay << qint64(0) << qint64(0)
                                        << 6 * kHourMs + 5 * kMinuteMs << QVector<Gap>{} << 1 - 365.0 / 1440;
        // 11:55 to 14:00 without a record: 125 of 1440 minutes.
        QTest::newRow("a gap inside") << Without(day, Clock(12, 0), Clock(14, 0)) << kOneDay << qint64(0) << qint64(0)
                                      << qint64(0) << QVector<Gap>{{Clock(11, 55), Clock(14, 0)}}
                                      << 1 - 125.0 / 1440;
        // Ten minutes between two records is one record missed: a gap only past two intervals.
        QTest::newRow("one record missed is no gap")
            << Without(day, Clock(12, 0), Clock(12, 5)) << kOneDay << qint64(0) << qint64(0) << qint64(0)
            << QVector<Gap>{} << 1.0;
        QTest::newRow("everything missing") << QVector<qint64>{} << kOneDay << qint64(0) << 24 * kHourMs << qint64(0)
                                            << QVector<Gap>{} << 0.0;
        // One record tells no interval: it covers nothing, the rest is missing on both sides.
        QTest::newRow("a single record") << QVector<qint64>{Clock(12, 0)} << kOneDay << qint64(0) << 12 * kHourMs
                                         << 12 * kHourMs << QVector<Gap>{} << 0.0;
        // Every minute until 11:59, every ten minutes from 12:00 to 23:50; missing
        // 03:00..03:09 (02:59 to 03:10, 11 min) and 18:00..19:50 (17:50 to 20:00,
        // 130 min). Measured by one interval for the whole day, every ten-minute
        // step would be a gap.
        const QVector<qint64> changed =
            Without(Without(Every(Clock(0, 0), Clock(12, 0), 1) + Every(Clock(12, 0), Clock(0, 0, 2), 10),
                            Clock(3, 0), Clock(3, 10)),
                    Clock(18, 0), Clock(20, 0));
        QTest::newRow("interval changed in the middle")
            << changed << kOneDay << qint64(0) << qint64(0) << qint64(0)
            << QVector<Gap>{{Clock(2, 59), Clock(3, 10)}, {Clock(17, 50), Clock(20, 0)}} << 1 - 141.0 / 1440;
        // June at five minutes on the 3rd, 10th, 17th and 24th only: 2 days before,
        // three gaps and the end each 6 d 5 min; 4 d - 20 min of 30 d covered.
        const QVector<qint64> sparse = Every(Day(3), Day(4), 5) + Every(Day(10), Day(11), 5) +
                                       Every(Day(17), Day(18), 5) + Every(Day(24), Day(25), 5);
        const qint64 week = 6 * kDayMs + 5 * kMinuteMs;
        QTest::newRow("records on four days of a month")
            << sparse << TimeWindow{Day(1), Day(31)} << qint64(0) << 2 * kDayMs << week
            << QVector<Gap>{{Clock(23, 55, 3), Day(10)}, {Clock(23, 55, 10), Day(17)}, {Clock(23, 55, 17), Day(24)}}
            << (4 * 1440 - 20) / (30.0 * 1440);
        // A record a day looks like a daily schedule, unless the interval is stated.
        QTest::newRow("a record a day at a stated five minutes")
            << QVector<qint64>{Clock(0, 0), Clock(0, 0, 2), Clock(0, 0, 3)} << TimeWindow{Day(1), Day(3)}
            << 5 * kMinuteMs << qint64(0) << qint64(0)
            << QVector<Gap>{{Day(1), Day(2)}, {Day(2), Day(3)}} << 0.0;
    }

    void coverage()
    {
        QFETCH(QVector<qint64>, times);
        QFETCH(TimeWindow, range);
        QFETCH(qint64, stated);
        QFETCH(qint64, atStart);
        QFETCH(qint64, atEnd);
        QFETCH(QVector<Gap>, gaps);
        QFETCH(double, share);
        const Coverage c = ComputeCoverage(times, range, stated);
        QCOMPARE(c.records, times.size());
        QCOMPARE(c.missingAtStart, atStart);
        QCOMPARE(c.missingAtEnd, atEnd);
        QCOMPARE(c.gaps, gaps);
        qint64 missing = atStart + atEnd;
        for (const Gap& g : gaps)
            missing += g.duration();
        QCOMPARE(c.missing, missing);
        QVERIFY2(qAbs(c.share - share) < 1e-9, qPrintable(QString::number(c.share, 'f', 9)));
        QCOMPARE(c.noRecords(), times.isEmpty());
    }

    // The statistics take the range asked for, and list the gaps the coverage finds.
    void analysisOfARange()
    {
        Recording r;
        r.station = 3;
        r.times = Without(Every(Clock(6, 0), Clock(0, 0, 2), 5), Clock(12, 0), Clock(14, 0));
        AnalysisOptions options;
        options.range = kOneDay;
        const Analysis a = Analyse(r, options);
        QCOMPARE(a.coverage.range, kOneDay);
        QCOMPARE(a.coverage.missingAtStart, 6 * kHourMs);
        QCOMPARE(a.gaps, (QVector<Gap>{{Clock(11, 55), Clock(14, 0)}}));
        QCOMPARE(a.gaps, a.coverage.gaps);
        // Without a range the first to the last record.
        const Analysis all = Analyse(r);
        QCOMPARE(all.coverage.range, (TimeWindow{r.times.first(), r.times.last()}));
        QCOMPARE(all.coverage.missingAtStart, qint64(0));
        QVERIFY(all.coverage.share < 1.0);
        QCOMPARE(Analyse(Recording{}, options).coverage.noRecords(), true);
    }

    void localIntervals()
    {
        // A lone long step takes the interval of its neighbours; a new schedule
        // takes over where its steps are the majority around a step.
        const QVector<qint64> times = Every(Clock(0, 0), Clock(1, 0), 1) + Every(Clock(1, 0), Clock(3, 0), 10);
        const QVector<qint64> local = LocalIntervals(times);
        QCOMPARE(local.size(), times.size() - 1);
        QCOMPARE(local.first(), kMinuteMs);
        QCOMPARE(local.last(), 10 * kMinuteMs);
        QCOMPARE(LocalIntervals({Clock(0, 0)}), QVector<qint64>{});
    }
};

QTEST_APPLESS_MAIN(TestCoverage)
#include "test_coverage.moc"
