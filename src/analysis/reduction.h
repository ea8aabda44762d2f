#pragma once
#include "series.h"
#include "units.h"
#include "wall_time.h"

#include <QPointF>
#include <QVector>

namespace analysis {

// What a chart draws of a series: points (x the wall-clock milliseconds, y
// the value as shown) in segments; a segment is a line, and a gap in the
// records lies between two segments. A segment of one point is a lone
// record between two gaps (draw it as a dot).
struct Reduction {
    QVector<QPointF> points;
    QVector<qsizetype> segmentStarts;  // index of each segment's first point

    qsizetype segmentCount() const { return segmentStarts.size(); }
    qsizetype segmentBegin(qsizetype k) const { return segmentStarts[k]; }
    qsizetype segmentEnd(qsizetype k) const
    {
        return k + 1 < segmentStarts.size() ? segmentStarts[k + 1] : points.size();
    }
};

// The min/max reduction of a series for a chart of a given width: the window
// is cut into columns (one per pixel), and a column keeps at most its first,
// lowest, highest and last record, so the line looks as it would with every
// record while the chart holds at most a few points per column. A column
// that holds gaps keeps the records before its first gap and after its last
// one the same way, and the lowest and highest in between. So a spike of one
// record always stays in the picture and a gap always stays a gap. The
// record just before and just after the window are kept too, so the line
// runs to the edges.
class Reducer {
public:
    // The series is shared, not copied. interval: the recording interval
    // (gaps.h), 0 when unknown: then there are no gaps.
    Reducer(const Series& series, qint64 interval);

    Reduction reduce(const TimeWindow& window, int columns, TemperatureScale scale = TemperatureScale::Celsius) const;

    const Series& series() const { return series_; }

private:
    // The lowest and highest record of [first, last), with their positions.
    struct Extremes {
        qsizetype low;
        qsizetype high;
    };
    Extremes extremes(qsizetype first, qsizetype last) const;

    Series series_;
    QVector<qsizetype> gapStarts_;
    // The lowest and highest record of each block of kBlock records, so a
    // wide column is summed up block by block.
    static constexpr qsizetype kBlock = 64;
    QVector<Extremes> blocks_;
};

}  // namespace analysis
