// Prints how long the statistics of a year of records (one a minute, 64
// points: 525,600 records) take, and the min/max reduction of the whole year
// to a chart's columns and its zoom and pan steps.
#include "year_recording.h"

#include "analysis/reduction.h"
#include "analysis/statistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

using namespace analysis;

// Calls `run` the given number of times and returns the shortest wall time in milliseconds, which
// drops runs slowed by other load. Results leave through variables the lambda captures, so after
// the call they hold what the last run gave. With `runs` at 0 nothing is called and 1e18 comes
// back.
template <typename F>
double BestMs(int runs, F&& run)
{
    double best = 1e18;
    for (int k = 0; k < runs; ++k) {
        QElapsedTimer timer;
        timer.start();
        run();
        // Nanoseconds divided by 1e6 keep the fraction of a millisecond: 2,500,000 ns count as 2.5
        // ms.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Reduces every series to the same window and column count, one after the other, and adds up the
// points that come out. An empty list gives 0.
qsizetype ReduceAll(const QVector<Reducer>& reducers, const TimeWindow& window, int columns)
{
    qsizetype points = 0;
    for (const Reducer& reducer : reducers)
        points += reducer.reduce(window, columns).points.size();
    return points;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int kColumns = 1000;

    QElapsedTimer timer;
    timer.start();
    const Recording year = bench::YearRecording();
    const double generated = timer.nsecsElapsed() / 1e6;
    // One time column of 8 bytes a record, then 2 bytes per value: 525,600 x 8 + 64 x 525,600 x 2
    // = 71,481,600 bytes, printed as 71.5 MB. The series' own times are not counted, since
    // YearRecording assigns them from the recording's vector and Qt's implicit sharing keeps a
    // single buffer.
    qsizetype bytes = year.times.size() * qsizetype(sizeof(qint64));
    for (const Series& s : year.series)
        bytes += s.words.size() * qsizetype(sizeof(qint16));
    out << QStringLiteral("records %1, points %2, values %3 MB (generated in %4 ms)\n")
               .arg(year.records())
               .arg(year.series.size())
               .arg(bytes / 1e6, 0, 'f', 1)
               .arg(generated, 0, 'f', 0);

    // The gaps as the statistics found them before, by one interval for the
    // whole range, beside the coverage that judges each step by the interval
    // around it (part of the statistics below).
    QVector<Gap> gaps;
    const double byOneInterval = BestMs(3, [&] { gaps = FindGaps(year.times, RecordingInterval(year.times)); });
    out << QStringLiteral("gaps by one interval for the year:         %1 ms  (%2 gaps)\n")
               .arg(byOneInterval, 7, 'f', 1)
               .arg(gaps.size());
    Coverage coverage;
    const double covered = BestMs(3, [&] { coverage = ComputeCoverage(year.times, {year.times.first(), year.times.last()}); });
    out << QStringLiteral("coverage of the year:                      %1 ms  (%2 %, %3 gaps)\n")
               .arg(covered, 7, 'f', 1)
               .arg(coverage.share * 100, 0, 'f', 3)
               .arg(coverage.gaps.size());

    Analysis result;
    // Has to run before the reducers are built, because they take result.interval from it.
    const double statistics = BestMs(3, [&] { result = Analyse(year); });
    int excursions = 0;
    int alarms = 0;
    for (const PointStatistics& s : result.points) {
        excursions += int(s.excursions.size());
        alarms += s.alarms;
    }
    out << QStringLiteral("statistics of the year, 64 points:        %1 ms  (interval %2 s, %3 gaps, %4 excursions, %5 alarms)\n")
               .arg(statistics, 7, 'f', 1)
               .arg(result.interval / 1000)
               .arg(result.gaps.size())
               .arg(excursions)
               .arg(alarms);

    QVector<Reducer> reducers;
    const double indexed = BestMs(1, [&] {
        // Cleared inside the lambda so that a higher run count would not append the 64 reducers
        // again.
        reducers.clear();
        for (const Series& s : year.series)
            reducers.append(Reducer(s, result.interval));
    });
    out << QStringLiteral("reduction index of 64 series:             %1 ms\n").arg(indexed, 7, 'f', 1);

    const TimeWindow whole{year.times.first(), year.times.last()};
    qsizetype points = 0;
    const double full = BestMs(5, [&] { points = ReduceAll(reducers, whole, kColumns); });
    // The last figure is points / columns / series: 128,000 points would print as 2.00.
    out << QStringLiteral("whole year to %1 columns, 64 series:    %2 ms  (%3 points, %4 per column and series)\n")
               .arg(kColumns)
               .arg(full, 7, 'f', 1)
               .arg(points)
               .arg(double(points) / kColumns / 64, 0, 'f', 2);

    // Zoom in by a fifth per step around the middle down to a day, then pan
    // by a tenth of the window; the slowest step counts.
    double zoomWorst = 0;
    double zoomSum = 0;
    int zoomSteps = 0;
    TimeWindow window = whole;
    // The year spans about 366 days with its ten gaps of three hours, so shrinking to 0.8 each
    // time takes 27 steps, and the last window is a little shorter than a day. At least one step
    // is certain, which the mean below needs for its division.
    while (window.span() > kDayMs) {
        const qint64 middle = window.from + window.span() / 2;
        // 0.4 of the span on either side of the middle leaves 0.8 of it: ten days become eight.
        const qint64 half = qint64(window.span() * 0.4);
        window = {middle - half, middle + half};
        const double ms = BestMs(1, [&] { points = ReduceAll(reducers, window, kColumns); });
        zoomWorst = std::max(zoomWorst, ms);
        zoomSum += ms;
        ++zoomSteps;
    }
    out << QStringLiteral("zoom step (a fifth in), 64 series:        %1 ms worst, %2 ms mean over %3 steps\n")
               .arg(zoomWorst, 7, 'f', 1)
               .arg(zoomSum / zoomSteps, 0, 'f', 1)
               .arg(zoomSteps);
    double panWorst = 0;
    for (TimeWindow w : {TimeWindow{whole.from, whole.from + whole.span() / 2},
                         TimeWindow{whole.from + 30 * kDayMs, whole.from + 60 * kDayMs}}) {
        // `w` is a copy that carries over from step to step, so ten tenths move it by its full
        // width: the first window ends on the second half of the year, the second goes from days
        // 30..60 to days 60..90.
        for (int step = 0; step < 10; ++step) {
            // Both ends are computed from the old `w` before it is assigned, so the width stays
            // the same.
            w = {w.from + w.span() / 10, w.to + w.span() / 10};
            panWorst = std::max(panWorst, BestMs(1, [&] { ReduceAll(reducers, w, kColumns); }));
        }
    }
    out << QStringLiteral("pan step (a tenth), half a year and a month: %1 ms worst\n").arg(panWorst, 7, 'f', 1);
    return 0;
}
