/*
 * Measures how much of a time range the records cover. Each step between records is judged against
 * the stated interval or, without one, the median of its neighbouring steps. Missing stretches at
 * the start, at the end and in gaps add up to the total that the share is computed from.
 */
#include "coverage.h"

#include <algorithm>
#include <array>

namespace analysis {

QVector<qint64> LocalIntervals(const QVector<qint64>& times)
{
    const qsizetype steps = times.size() - 1;
    QVector<qint64> intervals;
    if (steps <= 0)
        return intervals;
    intervals.resize(steps);
    std::array<qint64, 2 * kIntervalNeighbours + 1> window{};
    for (qsizetype i = 0; i < steps; ++i) {
        const qsizetype from = std::max<qsizetype>(0, i - kIntervalNeighbours);
        const qsizetype to = std::min<qsizetype>(steps - 1, i + kIntervalNeighbours);
        qsizetype n = 0;
        for (qsizetype k = from; k <= to; ++k)
            window[n++] = times[k + 1] - times[k];
        // The lower median, as RecordingInterval takes it: a step that occurs.
        const auto middle = window.begin() + (n - 1) / 2;
        // Only the first n slots belong to this step; the rest may hold older values. Steps of 5,
        // 5, 60, 5, 5 give 5, so one long step does not hide itself.
        std::nth_element(window.begin(), middle, window.begin() + n);
        intervals[i] = *middle;
    }
    return intervals;
}

Coverage ComputeCoverage(const QVector<qint64>& times, const TimeWindow& range, qint64 statedInterval)
{
    Coverage c;
    c.range = range;
    c.records = times.size();
    const qint64 length = std::max<qint64>(0, range.span());
    if (times.isEmpty()) {
        c.missingAtStart = length;
        c.missing = length;
        c.share = 0;
        return c;
    }
    const QVector<qint64> local = statedInterval > 0 ? QVector<qint64>() : LocalIntervals(times);
    // A single record has no steps, so value() falls back to 0, also for index -1, and any time
    // before or after the record counts as missing.
    const auto intervalAt = [&](qsizetype step) { return statedInterval > 0 ? statedInterval : local.value(step, 0); };

    const qint64 before = std::max<qint64>(0, times.first() - range.from);
    if (before > intervalAt(0))
        c.missingAtStart = before;
    const qint64 after = std::max<qint64>(0, range.to - times.last());
    if (after > intervalAt(times.size() - 2))
        c.missingAtEnd = after;
    c.missing = c.missingAtStart + c.missingAtEnd;
    for (qsizetype i = 1; i < times.size(); ++i) {
        const qint64 step = times[i] - times[i - 1];
        const qint64 interval = intervalAt(i - 1);
        // An interval of 0, as repeated times can give, offers no measure for a gap and is passed
        // over.
        if (interval > 0 && step > GapThreshold(interval)) {
            c.gaps.append({times[i - 1], times[i]});
            c.missing += step;
        }
    }
    // Capped at the length so the share stays at 0 or above: a length of 100 with 25 missing gives
    // 0.75.
    c.missing = std::min(c.missing, length);
    c.share = length > 0 ? double(length - c.missing) / double(length) : 1.0;
    return c;
}

}  // namespace analysis
