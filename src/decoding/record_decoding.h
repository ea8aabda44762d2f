#pragma once
#include "records/record_set.h"
#include "records/record_text.h"

#include <QString>
#include <QVector>
#include <functional>

namespace decoding {

// The record decoding ("处理数据"): the form-level results and the records decoded.
struct Decoding {
    int RecordTop = -1;                   // markers found; -1 for an empty raw text
    QVector<QString> RecordTimes;         // 0..RecordTop, entry 0 empty
    QVector<QVector<float>> RecordValues; // 0..RecordTop by 0..PointCount
    records::RecordSet set;               // the records decoded, in order (skipped ones absent)
    bool emptySource = false;             // RecordTop == -1
    bool limitNotANumber = false;         // txtRecord empty or not a number: ended before the first record
};

// Decodes the records found in a raw record text (or a download's), limited
// to the number in recordLimit (0: no limit). progress(n) is called before
// record n's limit test; decoded(record) gets each record as soon as it is
// taken, so a display can list it at once.
Decoding Decode(const records::FoundRecords& found, const QString& recordLimit,
                const std::function<void(int n)>& progress = {},
                const std::function<void(const records::Record&)>& decoded = {});

// The same on a raw record text: the records found in it, then decoded.
Decoding DecodeRecords(const QString& raw, int pointCount, const QString& recordLimit,
                       const std::function<void(int n)>& progress = {});

// The decoded line: time stamp, blank, each value and a blank, "@", n, CR LF.
QString DecodedLine(const records::Record& record);

}  // namespace decoding
