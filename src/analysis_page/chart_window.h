#pragma once
#include "analysis/series.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"

#include <QString>
#include <QVector>
#include <optional>

namespace analysis_page {

// What the chart shows of the range, moved by the operator: the window
// always lies within the bounds (the records' first to last time) and is
// never narrower than minSpan (or the bounds, when they are narrower).
analysis::TimeWindow Clamp(const analysis::TimeWindow& window, const analysis::TimeWindow& bounds, qint64 minSpan);

// The window scaled by factor (below 1 zooms in) around a time, which stays
// where it is on the chart.
analysis::TimeWindow ZoomAround(const analysis::TimeWindow& window, qint64 centre, double factor,
                                const analysis::TimeWindow& bounds, qint64 minSpan);

// The window moved by shift milliseconds (negative: back), stopped at the bounds.
analysis::TimeWindow Pan(const analysis::TimeWindow& window, qint64 shift, const analysis::TimeWindow& bounds);

// The narrowest window a chart zooms to: a few records, at least ten seconds.
qint64 MinimumSpan(qint64 interval);

// The record under the cursor: of the series given, the record nearest in
// time to `time` (no farther than `reach`), and of those the one whose value
// as shown lies nearest to `value`.
struct Reading {
    int series = -1;  // index into the series given
    qint64 time = 0;
    qint32 tenths = 0;
};
std::optional<Reading> ReadingAt(const QVector<analysis::Series>& series, qint64 time, double value, qint64 reach,
                                 analysis::TemperatureScale scale);

// "2025-03-01 12:03:00  3 温度：5.2 ℃" for a reading, or the cursor's time alone.
QString ReadoutText(const QVector<analysis::Series>& series, qint64 cursorTime, const std::optional<Reading>& reading,
                    analysis::TemperatureScale scale);

}  // namespace analysis_page
