#pragma once
#include "record_set.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace records {

// The records a raw record text holds, found as the record decoding finds
// them: the text is split at every "5B 5D " (the record marker followed by
// its blank); what comes before the first marker is ignored and record n is
// the text after marker n. A record text holding "0D0A" or fewer than nine
// parts holds no record. The one parser of record text, for the record box
// once the operator changed it; the records of bytes the program read come
// from those bytes (record_data.h) and are the same.
struct FoundRecords {
    RecordSet set;  // the records that hold a time stamp, numbered by their marker
    int top = -1;   // RecordTop: the markers found; -1 for an empty text
    bool operator==(const FoundRecords&) const = default;
};

// blockStarts: where the text of each block begins in raw (ascending, the
// first 0), so each record knows its block; empty when the text is not a
// download's. pointCount: the values taken from a record at most.
FoundRecords FindRecords(const QString& raw, quint8 station, int pointCount,
                         const QVector<qsizetype>& blockStarts = {});

// Step D6 of the decoding: records 1 .. top in turn, up to `limit` (the whole
// part of the record count; 0 or less: no limit; nothing: not a number, so
// the decoding ends before its first record). progress(n) is told every
// number before its limit test, taken(record) every record decoded.
RecordSet TakeRecords(const FoundRecords& found, std::optional<qint64> limit,
                      const std::function<void(int n)>& progress = {},
                      const std::function<void(const Record&)>& taken = {});

// "2015年12月25日18时30分00秒": "20", then each time byte's two digits and its
// unit. Made for display only, from the bytes as sent.
QString StampText(const Record& record);

// The local time of six BCD time bytes, or an invalid one when they are not a date.
QDateTime StampTime(const std::array<quint8, 6>& stamp);

}  // namespace records
