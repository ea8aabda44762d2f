/*
 * Finds the runs of records beyond a point's limits in one pass over the series. At most one
 * excursion is open at a time: each record may first close it, then open a new one or extend the
 * one still open. Closing sets the ending, the end time and the alarm flag and appends the result,
 * so the list comes out in time order.
 */
#include "excursions.h"

#include "gaps.h"

#include <cmath>
#include <optional>

namespace analysis {

namespace {

enum class Place { Within, Above, Below };

}  // namespace

QVector<Excursion> FindExcursions(const Series& series, const Limits& limits, qint64 interval)
{
    QVector<Excursion> found;
    if (!limits.isSet() || series.isEmpty())
        return found;
    // Integer thresholds that decide exactly as comparing the values would.
    const bool hasUpper = limits.upper.has_value() && !std::isnan(*limits.upper);
    const bool hasLower = limits.lower.has_value() && !std::isnan(*limits.lower);
    // An upper limit of 8.0 gives 81, because 80 / 10.0 is not above 8.0; a lower limit of 2.0
    // gives 19. The 0 for an absent limit is not used, since placeOf tests hasUpper and hasLower
    // first.
    const qint64 above = hasUpper ? FirstTenthsAbove(*limits.upper) : 0;
    const qint64 below = hasLower ? LastTenthsBelow(*limits.lower) : 0;
    const auto placeOf = [&](qint32 tenths) {
        if (hasUpper && tenths >= above)
            return Place::Above;
        if (hasLower && tenths <= below)
            return Place::Below;
        return Place::Within;
    };
    const qint64 gapThreshold = GapThreshold(interval);
    // The end must be set before duration() is read for the alarm flag. A run lasting exactly the
    // delay counts as an alarm.
    const auto close = [&](Excursion& e, Excursion::Ending ending, qint64 end) {
        e.ending = ending;
        e.end = end;
        e.alarm = e.duration() >= limits.alarmDelayMs;
        found.append(e);
    };

    const QVector<qint64>& times = series.times;
    std::optional<Excursion> open;
    for (qsizetype i = 0; i < series.size(); ++i) {
        const qint32 tenths = series.tenths(i);
        const Place place = placeOf(tenths);
        if (open) {
            // An open excursion means an earlier record exists, so i - 1 is valid. The gap is
            // tested first, because the record after it says nothing about when the run ended.
            // With an interval of 60000 and records at 60000 and 300000, the step of 240000
            // exceeds 120000 and the run ends at 120000.
            if (interval > 0 && times[i] - times[i - 1] > gapThreshold) {
                close(*open, Excursion::Ending::BeforeGap, times[i - 1] + interval);
                open.reset();
            } else if (place == Place::Within) {
                close(*open, Excursion::Ending::BackWithinLimits, times[i]);
                open.reset();
            } else if ((place == Place::Above) != (open->side == Excursion::Side::Above)) {
                // The run is closed but the record is not used up: it opens the excursion on the
                // other side below, so one ends exactly where the next starts.
                close(*open, Excursion::Ending::OtherSide, times[i]);
                open.reset();
            }
        }
        if (place == Place::Within)
            continue;
        if (!open) {
            open = Excursion{};
            open->side = place == Place::Above ? Excursion::Side::Above : Excursion::Side::Below;
            open->start = times[i];
            open->extremeTenths = tenths;
            open->extremeTime = times[i];
        }
        ++open->records;
        // Strict comparison keeps the time of the first record that holds the extreme.
        const bool further = open->side == Excursion::Side::Above ? tenths > open->extremeTenths
                                                                  : tenths < open->extremeTenths;
        if (further) {
            open->extremeTenths = tenths;
            open->extremeTime = times[i];
        }
    }
    if (open)
        close(*open, Excursion::Ending::AtRangeEnd, times.last() + interval);
    return found;
}

}  // namespace analysis
