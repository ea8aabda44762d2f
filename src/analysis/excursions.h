#pragma once
#include "series.h"

#include <QVector>

namespace analysis {

// A run of consecutive records of one point strictly above the upper limit,
// or strictly below the lower limit.
struct Excursion {
    enum class Side { Above, Below };
    // How its end was found.
    enum class Ending {
        BackWithinLimits,  // at the first record back within the limits
        OtherSide,         // at the first record beyond the other limit
        BeforeGap,         // records are missing after it: its last record plus one interval
        AtRangeEnd,        // its last record is the last one: plus one interval
    };

    Side side = Side::Above;
    Ending ending = Ending::BackWithinLimits;
    qint64 start = 0;  // its first record
    qint64 end = 0;
    qsizetype records = 0;
    qint32 extremeTenths = 0;  // the highest value of a run above, the lowest of a run below
    qint64 extremeTime = 0;    // the first record holding it
    bool alarm = false;        // it lasted at least the alarm delay

    qint64 duration() const { return end - start; }
    bool operator==(const Excursion&) const = default;
};

// The excursions of a series under its point's limits, in time order. An
// excursion does not run across a gap (records missing for longer than twice
// the interval): the time no record covers is not counted as out of limits,
// and the gap is listed among the gaps.
QVector<Excursion> FindExcursions(const Series& series, const Limits& limits, qint64 interval);

}  // namespace analysis
