/*
 * Works out which stretch of time a chart shows and which record lies under its cursor. Clamp,
 * ZoomAround and Pan take a window and return a new one, settling its length first and then its
 * start, so that the end cannot pass the bounds. ReadoutText looks up the point by the index
 * ReadingAt found, so both need the same series list.
 */
#include "chart_window.h"

#include "analysis/format.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace analysis_page {

using analysis::TimeWindow;

TimeWindow Clamp(const TimeWindow& window, const TimeWindow& bounds, qint64 minSpan)
{
    const qint64 widest = bounds.span();
    // The lower limit is itself capped at the bounds' width, because std::clamp needs its lower
    // limit not to exceed the upper one.
    qint64 span = std::clamp(window.span(), std::min(minSpan, widest), widest);
    // Growing or shrinking is shared by both ends: 0..100 with a minSpan of 200 becomes -50..150,
    // which bounds of 0..1000 then push to 0..200.
    qint64 from = window.from + (window.span() - span) / 2;
    from = std::clamp(from, bounds.from, bounds.to - span);
    return {from, from + span};
}

TimeWindow ZoomAround(const TimeWindow& window, qint64 centre, double factor, const TimeWindow& bounds, qint64 minSpan)
{
    // An empty window would divide by zero below; the negated test also turns away a factor that
    // is NaN.
    if (window.span() <= 0 || !(factor > 0))
        return Clamp(window, bounds, minSpan);
    const double span = std::max(double(std::min(minSpan, bounds.span())), window.span() * factor);
    // The centre keeps its place: the same share of the window lies before it.
    const double before = double(centre - window.from) / double(window.span());
    const qint64 length = qint64(std::llround(span));
    if (length >= bounds.span())
        return bounds;
    // Window 0..1000 with centre 250 and factor 0.5 gives length 500 and share 0.25, so it starts
    // at 250 - 125 = 125 and the centre still lies a quarter in.
    const qint64 from = std::clamp(centre - qint64(std::llround(span * before)), bounds.from, bounds.to - length);
    return {from, from + length};
}

TimeWindow Pan(const TimeWindow& window, qint64 shift, const TimeWindow& bounds)
{
    const qint64 span = std::min(window.span(), bounds.span());
    const qint64 from = std::clamp(window.from + shift, bounds.from, bounds.to - span);
    return {from, from + span};
}

// At one record a minute this is 240,000 ms; at one a second the ten seconds win.
qint64 MinimumSpan(qint64 interval) { return std::max<qint64>(10 * analysis::kSecondMs, 4 * interval); }

std::optional<Reading> ReadingAt(const QVector<analysis::Series>& series, qint64 time, double value, qint64 reach,
                                 analysis::TemperatureScale scale)
{
    std::optional<Reading> best;
    double bestDistance = 0;
    for (qsizetype s = 0; s < series.size(); ++s) {
        const QVector<qint64>& times = series[s].times;
        if (times.isEmpty())
            continue;
        // The binary search needs the times in ascending order.
        const auto after = std::lower_bound(times.begin(), times.end(), time);
        qsizetype i = after - times.begin();
        // Steps back when the time is past the last record or the earlier neighbour is at least as
        // near: with records at 0 and 60, a time of 30 picks 0.
        if (i == times.size() || (i > 0 && time - times[i - 1] <= times[i] - time))
            --i;
        if (std::abs(times[i] - time) > reach)
            continue;
        const qint32 tenths = series[s].tenths(i);
        // value is on the displayed scale, so the stored tenths are converted before the distance
        // is taken; 52 counts as 5.2 in the point's own unit.
        const double shown = analysis::DisplayValue(series[s].point.unit, tenths / 10.0, scale);
        const double distance = std::abs(shown - value);
        // On equal distances the series that comes first in the list stays.
        if (!best || distance < bestDistance) {
            best = Reading{int(s), times[i], tenths};
            bestDistance = distance;
        }
    }
    return best;
}

QString ReadoutText(const QVector<analysis::Series>& series, qint64 cursorTime, const std::optional<Reading>& reading,
                    analysis::TemperatureScale scale)
{
    if (!reading || reading->series < 0 || reading->series >= series.size())
        return analysis::FormatWallTime(cursorTime);
    const analysis::PointInfo& point = series[reading->series].point;
    QString text = analysis::FormatWallTime(reading->time) + QStringLiteral("  ") + QString::number(point.number);
    if (!point.caption.trimmed().isEmpty())
        text += u' ' + point.caption.trimmed();
    text += QCoreApplication::translate("analysis_page", "：") + analysis::FormatPointTenths(point, reading->tenths, scale);
    const QString unit = analysis::DisplayUnit(point.unit, scale).trimmed();
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

}  // namespace analysis_page
