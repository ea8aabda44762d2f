/*
 * Turns found records into time texts, values and a record set, and formats a single record as a
 * display line. Decode sizes its arrays from the marker count, then TakeRecords calls back with
 * each record it accepts.
 */
#include "record_decoding.h"

#include "panel/numbers.h"
#include "device/value_word.h"

namespace decoding {

Decoding Decode(const records::FoundRecords& found, const QString& recordLimit,
                const std::function<void(int n)>& progress,
                const std::function<void(const records::Record&)>& decoded)
{
    Decoding result;
    result.RecordTop = found.top;
    result.set.station = found.set.station;
    result.set.pointCount = found.set.pointCount;
    // Station and point count are already copied, so they are set for an empty source too.
    if (result.RecordTop == -1) {
        result.emptySource = true;
        return result;
    }
    result.RecordTimes = QVector<QString>(result.RecordTop + 1);
    result.RecordValues =
        QVector<QVector<float>>(result.RecordTop + 1, QVector<float>(found.set.pointCount + 1, 0.0f));

    const auto limit = panel::ToWhole(recordLimit, panel::Rounding::WholePart);
    // With no marker found there is no record to limit, so an unreadable limit is not reported.
    result.limitNotANumber = !limit && result.RecordTop >= 1;
    // A record that is skipped never gets here; its time stays empty and later times keep their
    // own numbers.
    result.set = records::TakeRecords(found, limit, progress, [&](const records::Record& record) {
        const qint64 n = record.number;
        result.RecordTimes[n] = records::StampText(record);
        for (int j = 0; j < record.words.size(); ++j)
            result.RecordValues[n - 1][j] = float(device::StoredSignedTenths(quint16(record.words[j])) / 10.0);
        if (decoded)
            decoded(record);
    });
    return result;
}

Decoding DecodeRecords(const QString& raw, int pointCount, const QString& recordLimit,
                       const std::function<void(int n)>& progress)
{
    return Decode(records::FindRecords(raw, 0, pointCount), recordLimit, progress);
}

QString DecodedLine(const records::Record& record)
{
    QString line = records::StampText(record) + u' ';
    // Every word by the sign rule, FF FF too: the decoded line shows it as -00.1.
    for (qint16 word : record.words)
        line += device::FormatTenths(device::StoredSignedTenths(quint16(word))) + u' ';
    // The blank after the last value stays, so record 3 ends in " @3" and the line break.
    return line + u'@' + QString::number(record.number) + QStringLiteral("\r\n");
}

}  // namespace decoding
