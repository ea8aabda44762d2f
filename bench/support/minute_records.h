#pragma once
// The benchmarks' downloads: records one minute apart from `start`, each
// point a slow wave of its own, sixteen records to a block.
#include "records/record_set.h"

#include <QDateTime>

namespace bench {

inline records::RecordSet MinuteRecords(quint8 station, int points, int count, const QDateTime& start)
{
    records::RecordSet set;
    set.station = station;
    set.pointCount = points;
    set.records.reserve(count);
    for (int r = 0; r < count; ++r) {
        records::Record record;
        record.time = start.addSecs(60LL * r);
        record.words.resize(points);
        for (int p = 0; p < points; ++p)
            record.words[p] = qint16(200 + p + (r / 7 + p) % 50);
        record.block = r / 16;
        set.records.append(std::move(record));
    }
    return set;
}

}  // namespace bench
