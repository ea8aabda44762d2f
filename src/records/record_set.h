#pragma once
#include <QDateTime>
#include <QVector>
#include <QtGlobal>

namespace records {

// One stored record as the logger sent it.
struct Record {
    QDateTime time;          // local time of the stamp; invalid when the stamp is not a date
    QVector<qint16> tenths;  // one 16-bit word per point, as sent (high byte first); see SignedTenths
    int block = -1;          // the block (0-based) it was read in, or -1
    qint64 number = -1;      // the record number (1-based) of a record read alone, or -1
    bool operator==(const Record&) const = default;
};

// The value of a point's word in tenths, by the logger's sign rule: a high
// byte above 0x30 is negative (word - 65536), any other is positive. So
// 0x3039 is 1234.5 and 0x3100 is -5299.2; a plain two's complement would be wrong.
constexpr int SignedTenths(qint16 word)
{
    const int unsignedWord = quint16(word);
    return (unsignedWord >> 8) > 0x30 ? unsignedWord - 65536 : unsignedWord;
}

// What a download read: the logger, its point count and its records in the
// order they lie in memory.
struct RecordSet {
    quint8 station = 0;
    int pointCount = 0;
    QVector<Record> records;
    bool operator==(const RecordSet&) const = default;
};

}  // namespace records
