// The min/max reduction for charts: few points per column, no spike lost,
// gaps kept as gaps, the same extremes per column as every record gives.
#include "series_fixture.h"

#include "analysis/gaps.h"
#include "analysis/reduction.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace analysis;
using fixture::At;
using fixture::MakeSeries;
using fixture::Minutes;
using fixture::Repeat;

namespace {

TimeWindow Whole(const Series& s) { return {s.times.first(), s.times.last()}; }

// Records every minute; `bursts` of `length` records each followed by a gap
// of `gapMinutes`.
Series Bursts(int bursts, int length, int gapMinutes, QRandomGenerator& random)
{
    QVector<int> minutes;
    QVector<int> tenths;
    int m = 0;
    for (int b = 0; b < bursts; ++b) {
        for (int k = 0; k < length; ++k) {
            minutes.append(m++);
            tenths.append(int(random.bounded(-300, 300)));
        }
        m += gapMinutes;
    }
    return MakeSeries(minutes, tenths);
}

// The points the reduction placed on each segment, checked against the
// records: each point is a record, segments break exactly at gaps.
void CheckPointsAreRecordsAndGapsBreak(const Series& s, const Reduction& r)
{
    const qint64 threshold = GapThreshold(RecordingInterval(s.times));
    for (qsizetype k = 0; k < r.segmentCount(); ++k) {
        QVERIFY(r.segmentBegin(k) < r.segmentEnd(k));
        for (qsizetype i = r.segmentBegin(k); i < r.segmentEnd(k); ++i) {
            const qint64 t = qint64(r.points[i].x());
            const qsizetype at = std::lower_bound(s.times.begin(), s.times.end(), t) - s.times.begin();
            QVERIFY2(at < s.size() && s.times[at] == t, "a point that is no record");
            QCOMPARE(r.points[i].y(), s.value(at));
            if (i > r.segmentBegin(k)) {
                // No gap between two points of one segment, unless both lie in
                // one column (the extremes between a column's first and last gap).
                const qint64 previous = qint64(r.points[i - 1].x());
                QVERIFY(previous < t);
            }
        }
        if (k > 0) {
            // Between two segments there is a gap in the records.
            const qint64 before = qint64(r.points[r.segmentEnd(k - 1) - 1].x());
            const qint64 after = qint64(r.points[r.segmentBegin(k)].x());
            const auto from = std::upper_bound(s.times.begin(), s.times.end(), before);
            const auto to = std::lower_bound(s.times.begin(), s.times.end(), after);
            bool gap = false;
            for (auto it = from; it <= to && it != s.times.end(); ++it)
                gap = gap || *it - *(it - 1) > threshold;
            QVERIFY2(gap, "a segment break where no records are missing");
        }
    }
}

}  // namespace

class TestReduction : public QObject {
    Q_OBJECT
private slots:
    void aOneRecordSpikeIsKept_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("spikeAt");
        QTest::addColumn<int>("spike");
        QTest::addColumn<int>("columns");
        QTest::newRow("high spike, a year to 1000 columns") << 525600 << 300001 << 300 << 1000;
        QTest::newRow("low spike, a week to 800 columns") << 10080 << 77 << -250 << 800;
        QTest::newRow("spike on the first record") << 10000 << 0 << 400 << 100;
        QTest::newRow("spike on the last record") << 10000 << 9999 << 400 << 100;
        QTest::newRow("spike in a block's middle, one column") << 4096 << 2080 << -1 << 1;
    }
    void aOneRecordSpikeIsKept()
    {
        QFETCH(int, records);
        QFETCH(int, spikeAt);
        QFETCH(int, spike);
        QFETCH(int, columns);
        QVector<int> tenths = Repeat(50, records);
        tenths[spikeAt] = spike;
        const Series s = MakeSeries(Minutes(records), tenths);
        const Reduction r = Reducer(s, kMinuteMs).reduce(Whole(s), columns);
        QVERIFY(r.points.size() <= 4 * (columns + 2));
        QCOMPARE(r.segmentCount(), 1);
        const auto hit = std::find_if(r.points.begin(), r.points.end(),
                                      [&](const QPointF& p) { return p.y() == spike / 10.0; });
        QVERIFY2(hit != r.points.end(), "the spike is lost");
        QCOMPARE(qint64(hit->x()), At(spikeAt));
    }

    // Per column the reduction keeps exactly the lowest and highest record
    // (the first of equal ones), whatever the zoom; every point is a record.
    void extremesPerColumnAsEveryRecordGives_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("fromMinute");
        QTest::addColumn<int>("toMinute");
        QTest::newRow("everything, 500 columns") << 500 << 0 << 0;
        QTest::newRow("everything, 7 columns") << 7 << 0 << 0;
        QTest::newRow("a zoom in the middle") << 300 << 12345 << 23456;
        QTest::newRow("deep zoom: fewer records than columns") << 400 << 40000 << 40100;
    }
    void extremesPerColumnAsEveryRecordGives()
    {
        QFETCH(int, columns);
        QFETCH(int, fromMinute);
        QFETCH(int, toMinute);
        QRandomGenerator random(7);
        const Series s = Bursts(60, 1000, 5, random);  // 60,000 records, 59 gaps of 5 minutes
        const TimeWindow window = toMinute > 0 ? TimeWindow{At(fromMinute), At(toMinute)} : Whole(s);
        const Reduction r = Reducer(s, kMinuteMs).reduce(window, columns);
        CheckPointsAreRecordsAndGapsBreak(s, r);

        for (int c = 0; c < columns; ++c) {
            const qint64 from = window.from + qint64(double(window.span()) * c / columns);
            const qint64 to = c + 1 < columns ? window.from + qint64(double(window.span()) * (c + 1) / columns)
                                              : window.to + 1;
            qint32 low = std::numeric_limits<qint32>::max();
            qint32 high = std::numeric_limits<qint32>::min();
            for (qsizetype i = 0; i < s.size(); ++i)
                if (s.times[i] >= from && s.times[i] < to) {
                    low = std::min(low, s.tenths(i));
                    high = std::max(high, s.tenths(i));
                }
            double shownLow = std::numeric_limits<double>::max();
            double shownHigh = -shownLow;
            int inColumn = 0;
            for (const QPointF& p : r.points)
                if (p.x() >= from && p.x() < to) {
                    shownLow = std::min(shownLow, p.y());
                    shownHigh = std::max(shownHigh, p.y());
                    ++inColumn;
                }
            if (high < low) {
                QCOMPARE(inColumn, 0);
                continue;
            }
            QCOMPARE(shownLow, low / 10.0);
            QCOMPARE(shownHigh, high / 10.0);
            QVERIFY2(inColumn <= 10, qPrintable(QStringLiteral("%1 points in column %2").arg(inColumn).arg(c)));
        }
    }

    void fewRecordsAreAllKept()
    {
        const Series s = MakeSeries(Minutes(20), {1, 5, 2, 8, 3, 9, 4, 7, 5, 6, 1, 5, 2, 8, 3, 9, 4, 7, 5, 6});
        const Reduction r = Reducer(s, kMinuteMs).reduce(Whole(s), 1000);
        QCOMPARE(r.points.size(), s.size());
        for (qsizetype i = 0; i < s.size(); ++i)
            QCOMPARE(r.points[i], QPointF(double(s.times[i]), s.value(i)));
    }

    void gapsStayGaps()
    {
        // 0..99, nothing for an hour, 160..259, a lone record at 400, 600..699.
        QVector<int> minutes = Minutes(100) + Minutes(100, 160) + QVector<int>{400} + Minutes(100, 600);
        const Series s = MakeSeries(minutes, Repeat(50, int(minutes.size())));
        for (int columns : {3, 50, 2000}) {
            const Reduction r = Reducer(s, kMinuteMs).reduce(Whole(s), columns);
            CheckPointsAreRecordsAndGapsBreak(s, r);
            QCOMPARE(r.segmentCount(), 4);
            QCOMPARE(r.segmentEnd(2) - r.segmentBegin(2), 1);  // the lone record: a dot
            QCOMPARE(r.points[r.segmentBegin(2)].x(), double(At(400)));
        }
    }

    // Many gaps inside one column: a few points still, and its extremes.
    void manyGapsInOneColumn()
    {
        QRandomGenerator random(11);
        const Series s = Bursts(200, 3, 10, random);
        const Reduction r = Reducer(s, kMinuteMs).reduce(Whole(s), 1);
        QVERIFY2(r.points.size() <= 4 + 2 + 4 + 2, qPrintable(QString::number(r.points.size())));
        QVERIFY(r.segmentCount() <= 3);
        const QVector<qint32> tenths = fixture::Tenths(s);
        const auto [low, high] = std::minmax_element(tenths.begin(), tenths.end());
        const auto shown = std::minmax_element(r.points.begin(), r.points.end(),
                                               [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        QCOMPARE(shown.first->y(), *low / 10.0);
        QCOMPARE(shown.second->y(), *high / 10.0);
    }

    // A zoomed window keeps the records just outside it, so the line runs to
    // the edges; across a gap it does not.
    void zoomKeepsTheNeighbours()
    {
        const Series s = MakeSeries(Minutes(100) + Minutes(50, 200), Repeat(50, 150));
        const Reducer reducer(s, kMinuteMs);
        const Reduction inside = reducer.reduce({At(10) + 30000, At(20) + 30000}, 100);
        QCOMPARE(inside.points.first().x(), double(At(10)));
        QCOMPARE(inside.points.last().x(), double(At(21)));
        QCOMPARE(inside.segmentCount(), 1);
        // Between two records: only the neighbours, one line across the window.
        const Reduction between = reducer.reduce({At(30) + 10000, At(30) + 20000}, 100);
        QCOMPARE(between.points.size(), 2);
        QCOMPARE(between.segmentCount(), 1);
        // Inside the gap: the neighbours lie across it, two dots.
        const Reduction inGap = reducer.reduce({At(120), At(150)}, 100);
        QCOMPARE(inGap.points.size(), 2);
        QCOMPARE(inGap.segmentCount(), 2);
        // Beyond the records: the last record only.
        const Reduction after = reducer.reduce({At(1000), At(2000)}, 100);
        QCOMPARE(after.points.size(), 1);
    }

    void fahrenheitOnlyForCelsiusPoints()
    {
        const Series celsius = MakeSeries(Minutes(2), {0, 1000});
        const Series humidity = MakeSeries(Minutes(2), {0, 1000}, QStringLiteral("%RH"));
        const Reduction f = Reducer(celsius, kMinuteMs).reduce(Whole(celsius), 10, TemperatureScale::Fahrenheit);
        QCOMPARE(f.points[0].y(), 32.0);
        QCOMPARE(f.points[1].y(), 212.0);
        const Reduction h = Reducer(humidity, kMinuteMs).reduce(Whole(humidity), 10, TemperatureScale::Fahrenheit);
        QCOMPARE(h.points[1].y(), 100.0);
    }

    void nothingToDraw()
    {
        const Series empty = MakeSeries({}, {});
        QVERIFY(Reducer(empty, kMinuteMs).reduce({At(0), At(10)}, 100).points.isEmpty());
        const Series s = MakeSeries(Minutes(3), {1, 2, 3});
        QVERIFY(Reducer(s, kMinuteMs).reduce(Whole(s), 0).points.isEmpty());
        QVERIFY(Reducer(s, kMinuteMs).reduce({At(2), At(0)}, 10).points.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReduction)
#include "test_reduction.moc"
