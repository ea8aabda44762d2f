#pragma once
#include <QDateTime>
#include <QVector>
#include <QtGlobal>
#include <span>

namespace archive {

// The records of one logger in a range of its clock (both ends included; an
// invalid end is open), for some points (1-based) or, when empty, all.
struct RecordQuery {
    qint64 logger = 0;
    QDateTime from;
    QDateTime to;
    QVector<int> points;
};

// One stored record as a scan hands it over; the values live as long as the call.
struct StoredRecord {
    qint64 stamp = 0;                // logger clock seconds (logger_clock.h)
    int pointCount = 0;              // the logger's point count at the download
    std::span<const qint16> values;  // the words it holds, point 1 first
};

// The records of a query by column, compact enough for a year of 64 points.
struct RecordColumns {
    QVector<int> points;              // the point of each value column, 1-based
    QVector<qint64> stamps;           // logger clock seconds, ascending
    QVector<quint8> pointCounts;      // per record
    QVector<quint8> valueCounts;      // per record: the values it holds; a short record lacks the last points
    QVector<QVector<qint16>> values;  // values[c][r]: point points[c] in record r, 0 where it lacks it

    qsizetype size() const { return stamps.size(); }
    bool has(int column, qsizetype record) const { return points[column] <= valueCounts[record]; }
};

}  // namespace archive
