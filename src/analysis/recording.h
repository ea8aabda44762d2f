#pragma once
#include "series.h"

#include "records/record_set.h"
#include "wall_time.h"

#include <QString>
#include <QVector>

namespace analysis {

// One logger's records of a range: the time of every record (in time order,
// one per time) and a series per point the operator picked, in point order.
struct Recording {
    QString logger;     // the name the operator gave the logger, or empty
    quint8 station = 0;
    QVector<qint64> times;
    QVector<Series> series;

    qsizetype records() const { return times.size(); }
};

// The records of a download as a recording of the given points. Records whose
// stamp is not a date are left out; records are put in time order and a time
// that comes twice keeps its first record (the one read first). A record too
// short to hold a point, or holding the no-sensor word for it, is missing
// from that point's series.
Recording FromRecordSet(const records::RecordSet& set, const QVector<PointInfo>& points,
                        const QString& logger = {});

// The records within the window (inclusive), sharing the data where they can.
Recording Restrict(const Recording& recording, const TimeWindow& window);
Series Restrict(const Series& series, const TimeWindow& window);

}  // namespace analysis
