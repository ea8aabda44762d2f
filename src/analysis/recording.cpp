/*
 * Builds a Recording from downloaded records and cuts recordings or single series down to a time
 * window. FromRecordSet orders the records once and then fills every point's series from that
 * order, so the series line up with the recording's times. Where possible a series shares the
 * recording's time vector, and Restrict keeps that sharing. The binary searches in Restrict rely
 * on the ascending times made here.
 */
#include "recording.h"

#include "records/record_set.h"

#include <algorithm>
#include <numeric>

namespace analysis {

Recording FromRecordSet(const records::RecordSet& set, const QVector<PointInfo>& points, const QString& logger)
{
    struct Stamped {
        qint64 time;
        qsizetype index;
    };
    QVector<Stamped> order;
    order.reserve(set.records.size());
    for (qsizetype i = 0; i < set.records.size(); ++i) {
        const QDateTime& time = set.records[i].time;
        if (time.isValid())
            order.append({WallMs(time), i});
    }
    // The stable sort keeps records with equal times in the order they were read, so the unique
    // call after it retains the one read first. A plain sort could keep either.
    std::stable_sort(order.begin(), order.end(), [](const Stamped& a, const Stamped& b) { return a.time < b.time; });
    order.erase(std::unique(order.begin(), order.end(),
                            [](const Stamped& a, const Stamped& b) { return a.time == b.time; }),
                order.end());

    Recording recording;
    recording.logger = logger;
    recording.station = set.station;
    recording.times.reserve(order.size());
    for (const Stamped& s : order)
        recording.times.append(s.time);

    for (const PointInfo& point : points) {
        Series series;
        series.point = point;
        // Point numbers start at 1 and words at 0. A number below 1 gives a negative position,
        // which is checked before each access and yields a series without values.
        const qsizetype at = point.number - 1;
        // Decided before any value is copied, because one record without this point means that the
        // series needs its own times.
        const bool everyRecord = at >= 0 && std::all_of(order.begin(), order.end(), [&](const Stamped& s) {
                                     const QVector<qint16>& values = set.records[s.index].words;
                                     return at < values.size() && Series::HoldsValue(values[at]);
                                 });
        // This assignment shares the vector's data. Writing to either copy later would detach it
        // and end the sharing.
        if (everyRecord)
            series.times = recording.times;
        series.words.reserve(order.size());
        for (const Stamped& s : order) {
            const QVector<qint16>& values = set.records[s.index].words;
            if (at < 0 || at >= values.size() || !Series::HoldsValue(values[at]))
                continue;
            // With shared times the entries are already there; appending would detach the vector
            // and leave more times than words.
            if (!everyRecord)
                series.times.append(s.time);
            series.words.append(values[at]);
        }
        recording.series.append(series);
    }
    return recording;
}

namespace {

// [first, last) of the times within the window.
std::pair<qsizetype, qsizetype> WindowIndices(const QVector<qint64>& times, const TimeWindow& window)
{
    const auto first = std::lower_bound(times.begin(), times.end(), window.from);
    // The upper bound makes the window's end inclusive. Starting from first keeps last from
    // falling before it, even when the window is reversed.
    const auto last = std::upper_bound(first, times.end(), window.to);
    return {first - times.begin(), last - times.begin()};
}

}  // namespace

Series Restrict(const Series& series, const TimeWindow& window)
{
    const auto [first, last] = WindowIndices(series.times, window);
    // The window covers the whole series, so returning it shares both vectors instead of copying
    // them.
    if (first == 0 && last == series.size())
        return series;
    Series part;
    part.point = series.point;
    part.times = series.times.mid(first, last - first);
    part.words = series.words.mid(first, last - first);
    return part;
}

Recording Restrict(const Recording& recording, const TimeWindow& window)
{
    Recording part;
    part.logger = recording.logger;
    part.station = recording.station;
    const auto [first, last] = WindowIndices(recording.times, window);
    part.times = first == 0 && last == recording.times.size() ? recording.times
                                                               : recording.times.mid(first, last - first);
    for (const Series& series : recording.series) {
        // Equal data pointers show that the series shares the recording's times, so the indices
        // found above fit its words too. Any other series may lack some records and needs its own
        // search.
        if (series.times.constData() != recording.times.constData()) {
            part.series.append(Restrict(series, window));
            continue;
        }
        // A series that shared the recording's times shares the part's times.
        Series restricted;
        restricted.point = series.point;
        restricted.times = part.times;
        restricted.words = first == 0 && last == series.size() ? series.words : series.words.mid(first, last - first);
        part.series.append(restricted);
    }
    return part;
}

}  // namespace analysis
