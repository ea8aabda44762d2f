#pragma once
#include "gaps.h"
#include "wall_time.h"

#include <QVector>
#include <QtGlobal>

namespace analysis {

// The interval the logger recorded at around each step between two records:
// the lower median of the steps within kIntervalNeighbours on either side
// (fewer at the ends). Entry i - 1 belongs to the step from record i - 1 to
// record i. A change of the schedule moves it once the new steps outnumber the
// old ones around a step, so the steps on either side of the change are judged
// by their own schedule; a lone long step is judged by its neighbours.
constexpr int kIntervalNeighbours = 5;
QVector<qint64> LocalIntervals(const QVector<qint64>& times);

// How much of a range the records cover at the logger's interval.
//
// Records are missing at the start when the first record came more than one
// interval after the start of the range, at the end when the last one came
// more than one interval before its end (one record at least would have
// fallen there), and inside when two records are more than two intervals apart
// (gaps.h). Each such stretch is missing whole; the share covered is what is
// left of the range. A range without records is missing whole.
struct Coverage {
    TimeWindow range;
    qsizetype records = 0;
    qint64 missingAtStart = 0;  // from range.from to the first record
    qint64 missingAtEnd = 0;    // from the last record to range.to
    QVector<Gap> gaps;          // inside the range, in time order
    qint64 missing = 0;         // all of it
    double share = 0;           // covered, 0..1; 1 for a range of no length with a record

    bool noRecords() const { return records == 0; }
    bool below(double threshold) const { return share < threshold; }
};

// The share a report asks for unless told otherwise.
constexpr double kDefaultCoverageThreshold = 0.95;

// The records' times (in time order, within the range) over the range. A
// stated interval above 0 is taken for every step; otherwise each step's
// LocalIntervals. With a single record and no stated interval nothing is
// known of the interval: the record covers no time.
Coverage ComputeCoverage(const QVector<qint64>& times, const TimeWindow& range, qint64 statedInterval = 0);

}  // namespace analysis
