#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace exporter {

// One record as the decoding found it.
struct DecodedRecord {
    int number = 0;          // n, counted from 1 in the raw text
    QString time;            // "2015年12月25日18时30分00秒"
    QVector<int> tenths;     // the values taken, in tenths of the unit, sign rule applied
    QVector<float> values;   // the same as single precision (RecordValues)
};

struct Decoding {
    int RecordTop = -1;                   // markers found; -1 for an empty raw text
    QVector<QString> RecordTimes;         // 0..RecordTop, entry 0 empty
    QVector<QVector<float>> RecordValues; // 0..RecordTop by 0..PointCount
    QVector<DecodedRecord> records;       // the records decoded, in order (skipped ones absent)
    bool emptySource = false;             // RecordTop == -1
    bool limitNotANumber = false;         // txtRecord empty or not a number: ended before the first record
};

// The record decoding: splits the raw record text at "5B 5D ", limits it to
// the number in recordLimit (0: no limit) and decodes each record's time
// stamp and pointCount values. progress(n) is called before record n.
Decoding DecodeRecords(const QString& raw, int pointCount, const QString& recordLimit,
                       const std::function<void(int n)>& progress = {});

// As above, and hands each record to `decoded` as soon as it is made, so a
// display can list it at once.
Decoding DecodeRecords(const QString& raw, int pointCount, const QString& recordLimit,
                       const std::function<void(int n)>& progress,
                       const std::function<void(const DecodedRecord&)>& decoded);

// The raw text split at every "5B 5D "; part 0 is what comes before the first
// marker. An empty text gives no parts.
QStringList SplitAtMarker(const QString& raw);
// One record text (what follows its marker): nothing when it holds "0D0A" or
// fewer than nine parts.
std::optional<DecodedRecord> DecodeRecordText(const QString& text, int n, int pointCount);

// "00.0": at least two integer digits and one decimal (25.0, 02.5, -20.0).
QString FormatValue(int tenths);
// The decoded line: time stamp, blank, each value and a blank, "@", n, CR LF.
QString DecodedLine(const DecodedRecord& record);

}  // namespace exporter
