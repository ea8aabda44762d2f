/*
 * Derives the recording interval from the record times and finds where records are missing.
 * GapStarts holds the actual test, and FindGaps turns its positions into stretches of time. Times
 * must be in ascending order.
 */
#include "gaps.h"

#include <algorithm>

namespace analysis {

qint64 RecordingInterval(const QVector<qint64>& times)
{
    if (times.size() < 2)
        return 0;
    QVector<qint64> steps(times.size() - 1);
    for (qsizetype i = 1; i < times.size(); ++i)
        steps[i - 1] = times[i] - times[i - 1];
    // The lower median: with an even number of steps, a step that occurs.
    const auto middle = steps.begin() + (steps.size() - 1) / 2;
    // Only the middle element has to be in its sorted place, so a full sort is not needed. Steps
    // of 60, 300, 60 and 60 give index 1 and the result 60.
    std::nth_element(steps.begin(), middle, steps.end());
    return *middle;
}

qint64 GapThreshold(qint64 interval) { return 2 * interval; }

QVector<qsizetype> GapStarts(const QVector<qint64>& times, qint64 interval)
{
    QVector<qsizetype> starts;
    // An interval of 0 would make the threshold 0 and turn every forward step into a gap.
    if (interval <= 0)
        return starts;
    const qint64 threshold = GapThreshold(interval);
    for (qsizetype i = 1; i < times.size(); ++i)
        if (times[i] - times[i - 1] > threshold)
            starts.append(i);
    return starts;
}

QVector<Gap> FindGaps(const QVector<qint64>& times, qint64 interval)
{
    QVector<Gap> gaps;
    for (qsizetype i : GapStarts(times, interval))
        gaps.append({times[i - 1], times[i]});
    return gaps;
}

}  // namespace analysis
