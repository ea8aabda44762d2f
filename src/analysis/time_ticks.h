#pragma once
#include "wall_time.h"

#include <QString>
#include <QVector>

namespace analysis {

// A tick of a chart's time axis, at a wall-clock time, with its label.
struct TimeTick {
    qint64 time;
    QString label;
    bool operator==(const TimeTick&) const = default;
};

// At most about `wanted` ticks over the window, at round times: the smallest
// step of 1, 2, 5, 10, 15 or 30 s, 1, 2, 5, 10, 15 or 30 min, 1, 2, 3, 6 or
// 12 h, 1, 2, 7 or 14 days that gives no more, each tick at a whole multiple
// of it; beyond, the first of every 1, 2, 3, 6 or 12 months. Labels are
// "MM-dd\nHH:mm" below a day's step, "yyyy-MM-dd" from it, "yyyy-MM" for
// months: each tick's label names it alone.
QVector<TimeTick> TimeTicks(const TimeWindow& window, int wanted);

}  // namespace analysis
