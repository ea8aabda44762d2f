#pragma once
// Record sets for the archive tests and for the probe the tests run as a child process.
#include "records/record_set.h"

#include <QDateTime>

namespace testing {

inline const QDateTime kStart(QDate(2025, 3, 1), QTime(8, 0));

// `count` records one minute apart from `start`; the value of point p in
// record r is seed + 10 * r + p, so every value tells where it belongs.
inline records::RecordSet Minutes(quint8 station, int points, int count, const QDateTime& start = kStart, int seed = 0)
{
    records::RecordSet set;
    set.station = station;
    set.pointCount = points;
    for (int r = 0; r < count; ++r) {
        records::Record record;
        record.time = start.addSecs(60LL * r);
        for (int p = 0; p < points; ++p)
            record.words.append(qint16(seed + 10 * r + p));
        record.block = r;
        set.records.append(record);
    }
    return set;
}

// The value of point p (0-based) of the record at `minute` after kStart: the
// same in every set that holds that minute, so that overlapping downloads of
// one logger agree, and every value tells where it belongs.
inline qint16 MinuteValue(int minute, int p) { return qint16(10 * minute + p); }

// `count` records of one logger from `minute` after kStart, one a minute,
// valued by MinuteValue.
inline records::RecordSet MinuteSet(quint8 station, int points, int count, int minute)
{
    return Minutes(station, points, count, kStart.addSecs(60LL * minute), 10 * minute);
}

}  // namespace testing
