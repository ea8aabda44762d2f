// Statistics of a point over a range, worked by hand, and the mean kinetic
// temperature against the textbook formula.
#include "series_fixture.h"

#include "analysis/recording.h"
#include "analysis/statistics.h"

#include <QtTest>

#include <cmath>

using namespace analysis;
using fixture::At;
using fixture::MakeSeries;
using fixture::Minutes;
using fixture::Repeat;

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// MKT as the textbook writes it, for records at equal steps.
double TextbookMkt(const QVector<qint32>& tenths, double activation)
{
    double sum = 0;
    for (qint32 t : tenths)
        sum += std::exp(-activation / (t / 10.0 + 273.15));
    return activation / -std::log(sum / double(tenths.size())) - 273.15;
}

}  // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void pointStatistics_data()
    {
        QTest::addColumn<QVector<int>>("minutes");
        QTest::addColumn<QVector<int>>("tenths");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("activation");
        QTest::addColumn<int>("lowAt");   // index of the record holding the minimum
        QTest::addColumn<int>("highAt");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");  // NaN: none
        QTest::addColumn<double>("mkt");        // NaN: none
        QTest::addColumn<int>("gaps");

        // Ten records at 5.0: every figure is 5.0, no spread.
        QTest::newRow("constant temperature: MKT equals it")
            << Minutes(10) << Repeat(50, 10) << kCelsiusUnit << 10000.0 << 0 << 0 << 5.0 << 0.0 << 5.0 << 0;
        // 5.0 and 25.0 for six minutes each: mean 15.0; s = sqrt(12 * 10² / 11) = 10.4447;
        // MKT = 10000 / -ln((e^(-10000/278.15) + e^(-10000/298.15)) / 2) - 273.15 = 19.6977.
        QTest::newRow("two levels, equal time, equal steps")
            << Minutes(12) << Repeat(50, 6) + Repeat(250, 6) << kCelsiusUnit << 10000.0 << 0 << 6 << 15.0 << 10.4447
            << 19.6977 << 0;
        // The same with ΔH/R = 8000 K: 8000 / -ln((e^(-8000/278.15) + e^(-8000/298.15)) / 2) - 273.15 = 18.9310.
        QTest::newRow("two levels, ΔH/R 8000 K")
            << Minutes(12) << Repeat(50, 6) + Repeat(250, 6) << kCelsiusUnit << 8000.0 << 0 << 6 << 15.0 << 10.4447
            << 18.9310 << 0;
        // 25.0 at minutes 0 and 2, then 5.0 at 4, 5, 6 and 7: each level stands
        // for four minutes (2 + 2 and 1 + 1 + 1 + 1, the last record one
        // interval), so the MKT is that of equal time, 19.6977, not the 16.9251
        // of two records in six. The mean is of the records: (2 * 25 + 4 * 5) / 6.
        QTest::newRow("two levels, equal time, unequal steps")
            << QVector<int>{0, 2, 4, 5, 6, 7} << Repeat(250, 2) + Repeat(50, 4) << kCelsiusUnit << 10000.0 << 2 << 0
            << 70.0 / 6 << 10.3280 << 19.6977 << 0;
        // 5.0 at minutes 0, 1, 2; no records for 58 minutes; 25.0 at 60, 61, 62.
        // The record before the gap stands for one interval, not for the gap:
        // equal time again, 19.6977. s = sqrt(6 * 10² / 5) = 10.9545.
        QTest::newRow("a gap does not lend its time")
            << QVector<int>{0, 1, 2, 60, 61, 62} << Repeat(50, 3) + Repeat(250, 3) << kCelsiusUnit << 10000.0 << 0
            << 3 << 15.0 << 10.9545 << 19.6977 << 1;
        QTest::newRow("one record") << QVector<int>{5} << QVector<int>{73} << kCelsiusUnit << 10000.0 << 0 << 0
                                    << 7.3 << kNone << 7.3 << 0;
        QTest::newRow("a humidity point gets no MKT")
            << Minutes(4) << QVector<int>{455, 610, 455, 500} << QStringLiteral("%RH") << 10000.0 << 0 << 1
            << 50.5 << 7.3144 << kNone << 0;
        // -20.0 and 0.0: 10000 / -ln((e^(-10000/253.15) + e^(-10000/273.15)) / 2) - 273.15 = -4.6872.
        QTest::newRow("below zero") << Minutes(2) << QVector<int>{-200, 0} << kCelsiusUnit << 10000.0 << 0 << 1
                                    << -10.0 << 14.1421 << -4.6872 << 0;
        // The first record of an equal value is the one named.
        QTest::newRow("minimum and maximum at their first records")
            << Minutes(5) << QVector<int>{30, 10, 40, 10, 40} << kCelsiusUnit << 10000.0 << 1 << 2 << 2.6 << 1.5166
            << 2.7125 << 0;
    }
    void pointStatistics()
    {
        QFETCH(QVector<int>, minutes);
        QFETCH(QVector<int>, tenths);
        QFETCH(QString, unit);
        QFETCH(double, activation);
        QFETCH(int, lowAt);
        QFETCH(int, highAt);
        QFETCH(double, mean);
        QFETCH(double, deviation);
        QFETCH(double, mkt);
        QFETCH(int, gaps);

        Recording recording;
        recording.series = {MakeSeries(minutes, tenths, unit)};
        recording.times = recording.series[0].times;
        const Analysis a = Analyse(recording, {activation, 0});
        QCOMPARE(a.points.size(), 1);
        const PointStatistics& s = a.points[0];
        QCOMPARE(s.records, minutes.size());
        QCOMPARE(s.firstTime, At(minutes.first()));
        QCOMPARE(s.lastTime, At(minutes.last()));
        QCOMPARE(s.minimum, tenths[lowAt]);
        QCOMPARE(s.minimumTime, At(minutes[lowAt]));
        QCOMPARE(s.maximum, tenths[highAt]);
        QCOMPARE(s.maximumTime, At(minutes[highAt]));
        QVERIFY2(std::abs(s.mean - mean) < 1e-9, qPrintable(QString::number(s.mean, 'g', 17)));
        QCOMPARE(s.standardDeviation.has_value(), !std::isnan(deviation));
        if (s.standardDeviation)
            QVERIFY2(std::abs(*s.standardDeviation - deviation) < 5e-5,
                     qPrintable(QString::number(*s.standardDeviation, 'g', 17)));
        QCOMPARE(s.meanKinetic.has_value(), !std::isnan(mkt));
        if (s.meanKinetic)
            QVERIFY2(std::abs(*s.meanKinetic - mkt) < 5e-5, qPrintable(QString::number(*s.meanKinetic, 'g', 17)));
        QCOMPARE(a.gaps.size(), gaps);
        QCOMPARE(a.records, minutes.size());
    }

    // For records at equal steps the weighted mean is the textbook formula
    // itself, to the last bit.
    void mktAtEqualStepsIsTheTextbookFormula_data()
    {
        QTest::addColumn<QVector<int>>("tenths");
        QTest::newRow("a cold room's day") << QVector<int>{21, 25, 33, 48, 80, 61, 40, 35, 30, 22, 19, 27};
        QTest::newRow("wide spread, many records")
            << [] {
                   QVector<int> v;
                   for (int k = 0; k < 5000; ++k)
                       v.append((k * 37) % 700 - 200);
                   return v;
               }();
    }
    void mktAtEqualStepsIsTheTextbookFormula()
    {
        QFETCH(QVector<int>, tenths);
        const Series s = MakeSeries(Minutes(int(tenths.size()), 0, 5), tenths);
        const std::optional<double> mkt = MeanKineticTemperature(s, 5 * kMinuteMs);
        QVERIFY(mkt.has_value());
        const double textbook = TextbookMkt(fixture::Tenths(s), kDefaultActivationKelvin);
        QVERIFY2(*mkt == textbook, qPrintable(QStringLiteral("%1 != %2").arg(*mkt, 0, 'g', 17).arg(textbook, 0, 'g', 17)));
    }

    void noMktWithoutMeaning_data()
    {
        QTest::addColumn<QVector<int>>("tenths");
        QTest::addColumn<double>("activation");
        QTest::newRow("no records") << QVector<int>{} << 10000.0;
        QTest::newRow("below absolute zero") << QVector<int>{50, -5299} << 10000.0;
        QTest::newRow("ΔH/R zero") << QVector<int>{50, 60} << 0.0;
        QTest::newRow("ΔH/R negative") << QVector<int>{50, 60} << -100.0;
    }
    void noMktWithoutMeaning()
    {
        QFETCH(QVector<int>, tenths);
        QFETCH(double, activation);
        const Series s = MakeSeries(Minutes(int(tenths.size())), tenths);
        QVERIFY(!MeanKineticTemperature(s, kMinuteMs, activation).has_value());
    }

    // The excursion figures of the table: alarms, time out of limits, longest.
    void excursionFigures()
    {
        Limits limits;
        limits.upper = 8.0;
        limits.lower = 2.0;
        limits.alarmDelayMs = 3 * kMinuteMs;
        // Above for 2 minutes (no alarm), below for 4 (alarm), above to the end: 1 record + 1 interval.
        const Series s =
            MakeSeries(Minutes(12), {50, 85, 90, 50, 10, 15, 12, 19, 50, 50, 50, 81}, kCelsiusUnit, limits);
        const PointStatistics st = ComputeStatistics(s, kMinuteMs);
        QCOMPARE(st.excursions.size(), 3);
        QCOMPARE(st.alarms, 1);
        QCOMPARE(st.timeOutOfLimits, (2 + 4 + 1) * kMinuteMs);
        QVERIFY(st.longest.has_value());
        QCOMPARE(st.longest->start, At(4));
        QCOMPARE(st.longest->duration(), 4 * kMinuteMs);
    }

    void intervalIsTheMedianStep_data()
    {
        QTest::addColumn<QVector<int>>("minutes");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("equal steps") << Minutes(6, 0, 10) << 10 * kMinuteMs;
        QTest::newRow("a gap does not move it") << QVector<int>{0, 1, 2, 3, 100, 101} << kMinuteMs;
        QTest::newRow("one record") << QVector<int>{0} << qint64(0);
        QTest::newRow("no records") << QVector<int>{} << qint64(0);
        QTest::newRow("schedule changed, the more common step wins") << QVector<int>{0, 5, 10, 15, 16, 17} << 5 * kMinuteMs;
    }
    void intervalIsTheMedianStep()
    {
        QFETCH(QVector<int>, minutes);
        QFETCH(qint64, interval);
        QVector<qint64> times;
        for (int m : minutes)
            times.append(At(m));
        QCOMPARE(RecordingInterval(times), interval);
    }

    void gapsAreStepsLongerThanTwoIntervals()
    {
        // Interval 1 minute: a step of exactly 2 minutes is no gap, 3 minutes is one.
        QVector<qint64> times;
        for (int m : {0, 1, 2, 4, 5, 8, 9, 10, 30})
            times.append(At(m));
        const QVector<Gap> gaps = FindGaps(times, RecordingInterval(times));
        QCOMPARE(gaps, (QVector<Gap>{{At(5), At(8)}, {At(10), At(30)}}));
        QCOMPARE(gaps[1].duration(), 20 * kMinuteMs);
        QVERIFY(FindGaps(times, 0).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
