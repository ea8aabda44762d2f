#pragma once
#include <QDateTime>
#include <QVector>
#include <QtGlobal>

namespace records {

// One stored record as the logger sent it.
struct Record {
    QDateTime time;          // local time of the stamp; invalid when the stamp is not a date
    QVector<qint16> tenths;  // one value per point, in tenths, as sent (high byte first)
    int block = -1;          // the block (0-based) it was read in, or -1
    qint64 number = -1;      // the record number (1-based) of a record read alone, or -1
    bool operator==(const Record&) const = default;
};

// What a download read: the logger, its point count and its records in the
// order they lie in memory.
struct RecordSet {
    quint8 station = 0;
    int pointCount = 0;
    QVector<Record> records;
    bool operator==(const RecordSet&) const = default;
};

}  // namespace records
