/*
 * Chooses a tick spacing for a window and lists the labelled ticks inside it. The fixed steps are
 * tried from small to large and the first that fits returns at once, so the calendar part runs
 * only when even 14 days gives too many. Both parts work in wall-clock milliseconds and turn them
 * into dates through WallDateTime and WallMs.
 */
#include "time_ticks.h"

namespace analysis {

// Ticks of the time axis at round times: seconds to days, then months.
QVector<TimeTick> TimeTicks(const analysis::TimeWindow& window, int wanted)
{
    static const qint64 steps[] = {kSecondMs,     2 * kSecondMs, 5 * kSecondMs, 10 * kSecondMs, 15 * kSecondMs,
                                   30 * kSecondMs, kMinuteMs,     2 * kMinuteMs, 5 * kMinuteMs,  10 * kMinuteMs,
                                   15 * kMinuteMs, 30 * kMinuteMs, kHourMs,      2 * kHourMs,    3 * kHourMs,
                                   6 * kHourMs,    12 * kHourMs,   kDayMs,       2 * kDayMs,     7 * kDayMs,
                                   14 * kDayMs};
    QVector<TimeTick> ticks;
    const qint64 span = window.span();
    for (qint64 step : steps) {
        // The quotient counts intervals, so a window with both ends on a multiple gets one tick
        // more than wanted. One day with wanted 8: 2 h gives 12, 3 h gives 8 and is taken, with up
        // to 9 ticks.
        if (span / step > wanted)
            continue;
        // Rounds up to the first multiple inside the window. Integer division truncates toward
        // zero, which already rounds up for a negative start.
        qint64 t = window.from >= 0 ? (window.from + step - 1) / step * step : window.from / step * step;
        for (; t <= window.to; t += step) {
            const QDateTime at = WallDateTime(t);
            const QString label = step < kDayMs ? at.toString(QStringLiteral("MM-dd\nHH:mm"))
                                                : at.toString(QStringLiteral("yyyy-MM-dd"));
            ticks.append({t, label});
        }
        return ticks;
    }
    // Months: the first of a month, every 1, 2, 3, 6 or 12 months.
    const qint64 months = span / (30 * kDayMs);
    int every = 12;
    for (int m : {1, 2, 3, 6, 12})
        if (months / m <= wanted) {
            every = m;
            break;
        }
    // Beyond 12 months the spacing grows in whole years: 200 months with wanted 10 give (20 + 11)
    // / 12 * 12 = 24.
    if (months / every > wanted)
        every = int((months / wanted + 11) / 12 * 12);
    QDate d = WallDateTime(window.from).date();
    d = QDate(d.year(), d.month(), 1);
    if (WallMs(d, QTime(0, 0)) < window.from)
        d = d.addMonths(1);
    // Aligns to the calendar: for 3 the ticks fall on January, April, July and October, for 12 or
    // more only January passes.
    while ((d.month() - 1) % every != 0)
        d = d.addMonths(1);
    for (; WallMs(d, QTime(0, 0)) <= window.to; d = d.addMonths(every))
        ticks.append({WallMs(d, QTime(0, 0)), d.toString(QStringLiteral("yyyy-MM"))});
    return ticks;
}

}  // namespace analysis
