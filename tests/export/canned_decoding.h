#pragma once
#include "export/record_decoding.h"
#include "export/spreadsheet_export.h"

#include <QStringList>

namespace testing {

// A decoding result written out by hand, for the export to write: the export
// tests do not depend on how the raw text is decoded.
inline exporter::DecodedRecord Record(int number, const QString& time, const QVector<int>& tenths)
{
    exporter::DecodedRecord record;
    record.number = number;
    record.time = time;
    record.tenths = tenths;
    for (int t : tenths)
        record.values.append(float(t) / 10.0f);
    return record;
}

inline exporter::Decoding Decoded(const QVector<exporter::DecodedRecord>& records)
{
    exporter::Decoding decoding;
    decoding.RecordTop = 0;
    for (const auto& record : records)
        decoding.RecordTop = std::max(decoding.RecordTop, record.number);
    decoding.records = records;
    return decoding;
}

// Hands the export a prepared decoding and notes what it was asked to decode.
struct CannedDecoder {
    exporter::Decoding result;
    QStringList asked;  // "raw|pointCount|limit" per call

    exporter::Decoder decoder()
    {
        return {[this](const QString& raw, int pointCount, const QString& limit,
                       const std::function<void(int)>& progress) {
                    asked << QStringLiteral("%1|%2|%3").arg(raw).arg(pointCount).arg(limit);
                    for (const auto& record : result.records)
                        progress(record.number);
                    return result;
                },
                [](const exporter::DecodedRecord& record) {
                    return QStringLiteral("%1 @%2\r\n").arg(record.time).arg(record.number);
                }};
    }
};

}  // namespace testing
