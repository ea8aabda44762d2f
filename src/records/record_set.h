#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>

namespace records {

// One stored record as the logger sent it.
struct Record {
    QDateTime time;  // local time of the stamp; invalid when the stamp is not a date
    // One 16-bit word a point, high byte first, as sent: a value word of the
    // record memory (device/value_word.h).
    QVector<qint16> words;
    int block = -1;  // the block (0-based) its marker was read in, or -1
    int endBlock = -1;  // the block its last byte taken was read in (its stamp and values), or -1
    // Its number: in a decoding the place of its marker in the raw record
    // text (from 1, the "@n" of its line); for a record read alone, the
    // record number it was read by. -1 when not known.
    qint64 number = -1;
    // The six time bytes as sent: year in the century, month, day, hour,
    // minute, second, each binary-coded decimal (0x15 is 15).
    std::array<quint8, 6> stamp{};
    // Only for a record found in text the operator typed: the time stamp as
    // the decoding shows it, when its six parts are not six plain bytes
    // ("1a", "123"). Then `time` is invalid and `stamp` means nothing.
    QString typedStamp{};
    bool operator==(const Record&) const = default;
};

// What a download read: the logger, its point count and its records in the
// order they lie in memory.
struct RecordSet {
    quint8 station = 0;  // 0: not known (text typed into the record box with no valid station)
    int pointCount = 0;
    QVector<Record> records;
    bool operator==(const RecordSet&) const = default;
};

}  // namespace records
