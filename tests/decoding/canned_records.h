#pragma once
#include "records/record_set.h"
#include "device/value_word.h"
#include "records/record_text.h"
#include "platform/workbook.h"

#include <QDateTime>
#include <QVector>

#include <optional>

namespace testing {

// Records written out by hand, for the export to write: the export tests do
// not depend on how the raw text is decoded.

inline quint8 Bcd(int value) { return quint8((value / 10) << 4 | (value % 10)); }

// Record number n as the logger would have sent it at `time`, with these
// values in tenths.
inline records::Record Record(qint64 number, const QDateTime& time, const QVector<int>& tenths)
{
    records::Record record;
    record.number = number;
    const QDate d = time.date();
    const QTime t = time.time();
    record.stamp = {Bcd(d.year() % 100), Bcd(d.month()), Bcd(d.day()), Bcd(t.hour()), Bcd(t.minute()), Bcd(t.second())};
    record.time = records::StampTime(record.stamp);
    for (int value : tenths)
        record.words.append(qint16(*device::StoredWordOf(value)));
    return record;
}

// The records as a decoding finds them; top: the markers of the text they
// came from (the highest number when not given; -1 for an empty text).
inline records::FoundRecords Found(const QVector<records::Record>& list, int pointCount,
                                   std::optional<int> top = std::nullopt)
{
    records::FoundRecords found;
    found.set.pointCount = pointCount;
    found.set.records = list;
    found.top = 0;
    for (const records::Record& record : list)
        found.top = std::max(found.top, int(record.number));
    if (top)
        found.top = *top;
    return found;
}

// A workbook that fails every save, as a full disk would.
class FullDiskWorkbook final : public platform::Workbook {
public:
    Opened open(const QString&) override { return Opened::Existing; }
    bool setText(int, int, const QString&) override { return true; }
    bool setNumber(int, int, double) override { return true; }
    bool save() override { return false; }
    void close() override {}
    QString lastError() const override { return QStringLiteral("磁盘已满"); }
};

}  // namespace testing
