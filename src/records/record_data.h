#pragma once
#include "record_text.h"

#include <QByteArray>
#include <QVector>

namespace records {

// The records in the data bytes of record memory reads (the data part of
// each function-4 reply, joined in reading order), found as the record
// decoding finds them in the block texts these bytes show as: a record marker
// is 5B 5D with a byte after it; what comes before the first marker is
// ignored, record n is the bytes after marker n up to the next, and bytes of
// fewer than nine hold no record. So a download's records come from the bytes
// it read, never from its text parsed back.
// blockStarts: where each block's bytes begin (ascending, the first 0), so
// each record knows its block; empty when the bytes are not a block loop's.
FoundRecords FindRecordsInData(const QByteArray& data, quint8 station, int pointCount,
                               const QVector<qsizetype>& blockStarts = {});

}  // namespace records
