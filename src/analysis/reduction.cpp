/*
 * Reduces a series to the few points a chart needs for a window and a number of columns. The
 * Reducer's constructor finds the gaps and the extremes of each full block once, so that reduce
 * can be called again for other windows. Reduce turns the window into index ranges, splits each
 * range at its gaps and emits the chosen records in time order. Every later step works on record
 * positions; values are converted to the display scale only when a point is added.
 */
#include "reduction.h"

#include "gaps.h"

#include <algorithm>
#include <array>

namespace analysis {

namespace {

// The lowest and highest value of words[from, to) and their first positions,
// starting from what was found before.
struct Scan {
    qsizetype low;
    qsizetype high;
    qint32 lowValue;
    qint32 highValue;

    // Starts from a real record, so no artificial starting extremes are needed; there must be a
    // record at that position.
    Scan(const qint16* words, qsizetype at)
        : low(at), high(at), lowValue(Series::TenthsOf(words[at])), highValue(lowValue)
    {
    }
    void take(qint32 value, qsizetype at)
    {
        if (value < lowValue) {
            lowValue = value;
            low = at;
        }
        if (value > highValue) {
            highValue = value;
            high = at;
        }
    }
    void take(const qint16* words, qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i)
            take(Series::TenthsOf(words[i]), i);
    }
};

}  // namespace

Reducer::Reducer(const Series& series, qint64 interval)
    : series_(series), gapStarts_(GapStarts(series.times, interval))
{
    const qsizetype n = series_.size();
    const qint16* words = series_.words.constData();
    blocks_.reserve(n / kBlock + 1);
    // Only full blocks are stored. The records left over at the end are scanned one by one in
    // extremes().
    for (qsizetype first = 0; first + kBlock <= n; first += kBlock) {
        Scan scan(words, first);
        scan.take(words, first + 1, first + kBlock);
        blocks_.append({scan.low, scan.high});
    }
}

Reducer::Extremes Reducer::extremes(qsizetype first, qsizetype last) const
{
    // Strict comparisons in time order keep the first record of a value.
    const qint16* words = series_.words.constData();
    // The range must hold at least one record, since the first one is read unconditionally.
    Scan scan(words, first);
    // The start is rounded up and the end down to full blocks. For [10, 200) this gives blocks 1
    // and 2: records 11 to 63 are scanned, 64 to 191 come from the blocks, and 192 to 199 are
    // scanned again.
    const qsizetype wholeFrom = (first + kBlock - 1) / kBlock;
    const qsizetype wholeTo = last / kBlock;
    if (wholeFrom >= wholeTo) {
        scan.take(words, first + 1, last);
        return {scan.low, scan.high};
    }
    scan.take(words, first + 1, wholeFrom * kBlock);
    for (qsizetype b = wholeFrom; b < wholeTo; ++b) {
        const Extremes& block = blocks_[b];
        const qint32 low = Series::TenthsOf(words[block.low]);
        const qint32 high = Series::TenthsOf(words[block.high]);
        if (low < scan.lowValue) {
            scan.lowValue = low;
            scan.low = block.low;
        }
        if (high > scan.highValue) {
            scan.highValue = high;
            scan.high = block.high;
        }
    }
    scan.take(words, wholeTo * kBlock, last);
    return {scan.low, scan.high};
}

Reduction Reducer::reduce(const TimeWindow& window, int columns, TemperatureScale scale) const
{
    Reduction out;
    const QVector<qint64>& times = series_.times;
    const qsizetype n = times.size();
    if (n == 0 || columns <= 0 || window.to < window.from)
        return out;
    const qint64* t = times.constData();
    const qsizetype inFirst = std::lower_bound(t, t + n, window.from) - t;
    const qsizetype inLast = std::upper_bound(t + inFirst, t + n, window.to) - t;
    // One record on each side of the window is added if it exists, so the line can be drawn up to
    // the edges.
    const qsizetype first = inFirst > 0 ? inFirst - 1 : 0;
    const qsizetype last = inLast < n ? inLast + 1 : n;

    // The column ranges, with the records just outside the window as columns
    // of their own.
    QVector<qsizetype> bounds;
    // The two outer bounds, the two window bounds and columns - 1 inner edges make columns + 3
    // entries.
    bounds.reserve(columns + 3);
    bounds.append(first);
    bounds.append(inFirst);
    for (int c = 1; c < columns; ++c) {
        const qint64 edge = window.from + qint64(double(window.span()) * c / columns);
        // Searching from the previous bound keeps the bounds ascending. A column without records
        // gets two equal bounds and is skipped later.
        bounds.append(std::lower_bound(t + bounds.last(), t + inLast, edge) - t);
    }
    bounds.append(inLast);
    bounds.append(last);

    const QString& unit = series_.point.unit;
    const auto emitPoints = [&](std::array<qsizetype, 4> at, int count, bool breakBefore) {
        // The lowest record may come after the highest, so the positions are sorted. This also
        // puts repeats side by side, where the loop below drops them.
        std::sort(at.begin(), at.begin() + count);
        // The segment start is the index of the point about to be added, so it has to be noted
        // before the points are appended.
        if (breakBefore || out.points.isEmpty())
            out.segmentStarts.append(out.points.size());
        for (int k = 0; k < count; ++k) {
            if (k > 0 && at[k] == at[k - 1])
                continue;
            out.points.append(QPointF(double(t[at[k]]), DisplayValue(unit, series_.value(at[k]), scale)));
        }
    };
    const auto emitRun = [&](qsizetype from, qsizetype to, bool breakBefore) {
        const Extremes e = extremes(from, to);
        emitPoints({from, e.low, e.high, to - 1}, 4, breakBefore);
    };

    const qsizetype* const gapEnd = gapStarts_.constData() + gapStarts_.size();
    // A gap before record first lies outside the emitted points, so the search starts one position
    // later. The pointer then only moves forward through the columns.
    const qsizetype* gap = std::lower_bound(gapStarts_.constData(), gapEnd, first + 1);
    QVector<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype c = 0; c + 1 < bounds.size(); ++c) {
        const qsizetype from = bounds[c];
        const qsizetype to = bounds[c + 1];
        if (from >= to)
            continue;
        // A gap just before the column's first record breaks the line there.
        while (gap != gapEnd && *gap < from)
            ++gap;
        const bool gapBefore = gap != gapEnd && *gap == from;
        runs.clear();
        qsizetype runFrom = from;
        // A gap at the column's first record does not split it, as gapBefore already covers that.
        // For records 10 to 19 with gaps at 13, 15 and 17 the runs are [10, 13), [13, 15), [15,
        // 17) and [17, 20).
        while (gap != gapEnd && *gap < to) {
            if (*gap > runFrom) {
                runs.append({runFrom, *gap});
                runFrom = *gap;
            }
            ++gap;
        }
        runs.append({runFrom, to});

        emitRun(runs.first().first, runs.first().second, gapBefore);
        if (runs.size() > 2) {
            // Between the column's first and last gap only its extremes.
            Extremes middle = extremes(runs[1].first, runs[1].second);
            for (qsizetype k = 2; k + 1 < runs.size(); ++k) {
                const Extremes e = extremes(runs[k].first, runs[k].second);
                if (series_.tenths(e.low) < series_.tenths(middle.low))
                    middle.low = e.low;
                if (series_.tenths(e.high) > series_.tenths(middle.high))
                    middle.high = e.high;
            }
            // Only the first two entries are used; the zeros just fill the array. The middle gets
            // a segment of its own, so no line joins it to the runs on either side.
            emitPoints({middle.low, middle.high, 0, 0}, 2, true);
        }
        if (runs.size() > 1)
            emitRun(runs.last().first, runs.last().second, true);
    }
    return out;
}

}  // namespace analysis
