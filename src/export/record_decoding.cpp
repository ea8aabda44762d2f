/*
 * Turns the raw hex text of the record memory into numbered records with a time and signed values.
 * DecodeRecords() splits the text at the marker, passes each piece to DecodeRecordText() and
 * gathers what that accepts, while the progress callback runs before each limit test. A rejected
 * piece keeps its number, so later records are not renumbered. DecodedLine() then prints one
 * record as a line.
 */
#include "record_decoding.h"

#include "panel/numbers.h"
#include "records/record_values.h"

#include <limits>

namespace exporter {
namespace {

const QString kMarker = QStringLiteral("5B 5D ");

// Blanks only: a record text may end in a line break, which stays.
QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// A time part through "#00": decimal digits get at least two, anything else
// (hex letters) stays as it is.
QString TimePart(const QString& part)
{
    // Only ASCII digits count, so "5" becomes "05" and "1A" stays; a number too long for qint64
    // also stays as it is.
    bool ok = !part.isEmpty();
    for (QChar c : part)
        ok = ok && c.isDigit() && c.unicode() < 128;
    const qint64 value = ok ? part.toLongLong(&ok) : 0;
    return ok ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : part;
}

std::optional<qint64> HexNumber(const QString& part)
{
    // Eight hex digits are at most 4294967295, so the conversion below cannot overflow.
    if (part.isEmpty() || part.size() > 8)
        return std::nullopt;
    for (QChar c : part) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f')))
            return std::nullopt;
    }
    return part.toLongLong(nullptr, 16);
}

}  // namespace

// Element 0 is whatever stands before the first marker, so record n is element n. The empty text
// is handled apart because split() would return one empty element for it, not none.
QStringList SplitAtMarker(const QString& raw)
{
    if (raw.isEmpty())
        return {};
    return raw.split(kMarker);
}

std::optional<DecodedRecord> DecodeRecordText(const QString& text, int n, int pointCount)
{
    QString record = TrimBlanks(text);
    if (record.contains(QLatin1String("0D0A")))
        return std::nullopt;
    record.replace(QStringLiteral("  "), QStringLiteral(" "));  // one pass: three blanks leave two
    const QStringList parts = record.split(QLatin1Char(' '));
    const int last = int(parts.size()) - 1;
    // Nine parts at least: six of time and three more.
    if (last <= 7)
        return std::nullopt;

    DecodedRecord decoded;
    decoded.number = n;
    decoded.time = QStringLiteral("20") + TimePart(parts[0]) + u'年' + TimePart(parts[1]) + u'月' + TimePart(parts[2]) + u'日'
                   + TimePart(parts[3]) + u'时' + TimePart(parts[4]) + u'分' + TimePart(parts[5]) + u'秒';
    for (int j = 0; j < pointCount; ++j) {
        // Point j takes parts 2j + 6 and 2j + 7, so point 0 is parts 6 and 7.
        const int k = 2 * j + 6;
        if (k > last - 1)
            break;  // no whole pair left
        QString hiText = parts[k];
        qint64 tenths = 0;
        if (!hiText.isEmpty()) {
            const auto raw = HexNumber(hiText);
            if (!raw)
                break;
            // A high byte above 255 has "0D" stuck to it or is no byte: "0D12" becomes "12". If
            // nothing is left, the value is 0.
            if (*raw > 255)
                hiText.remove(QLatin1String("0D"));
        }
        if (!hiText.isEmpty()) {
            const auto hi = HexNumber(hiText);
            const auto lo = HexNumber(parts[k + 1]);
            // An unreadable pair ends the values, but the record is still returned with those
            // before it.
            if (!hi || !lo)
                break;
            tenths = records::SignedTenths(*hi, *lo);
            if (tenths < std::numeric_limits<int>::min() || tenths > std::numeric_limits<int>::max())
                break;
        }
        decoded.tenths.append(int(tenths));
        decoded.values.append(float(double(tenths) / 10.0));
    }
    return decoded;
}

Decoding DecodeRecords(const QString& raw, int pointCount, const QString& recordLimit,
                       const std::function<void(int n)>& progress)
{
    return DecodeRecords(raw, pointCount, recordLimit, progress, {});
}

Decoding DecodeRecords(const QString& raw, int pointCount, const QString& recordLimit,
                       const std::function<void(int n)>& progress,
                       const std::function<void(const DecodedRecord&)>& decoded)
{
    Decoding result;
    const QStringList texts = SplitAtMarker(raw);
    result.RecordTop = int(texts.size()) - 1;
    if (result.RecordTop == -1) {
        result.emptySource = true;
        return result;
    }
    result.RecordTimes = QVector<QString>(result.RecordTop + 1);
    // Times are indexed by n and values by n - 1; places that are never filled keep an empty time
    // or 0.0.
    result.RecordValues = QVector<QVector<float>>(result.RecordTop + 1, QVector<float>(pointCount + 1, 0.0f));

    const auto limit = panel::ToWhole(recordLimit, panel::Rounding::WholePart);
    for (int n = 1; n <= result.RecordTop; ++n) {
        if (progress)
            progress(n);
        // Tested inside the loop, so progress(1) has run by then, and a text without any marker
        // never reports a bad limit.
        if (!limit) {
            result.limitNotANumber = true;
            break;
        }
        // A limit of 0 or below means no limit.
        if (*limit > 0 && n > *limit)
            break;
        auto record = DecodeRecordText(texts[n], n, pointCount);
        if (!record)
            continue;
        result.RecordTimes[n] = record->time;
        for (int j = 0; j < record->values.size(); ++j)
            result.RecordValues[n - 1][j] = record->values[j];
        // Must come before the append, which moves the record away.
        if (decoded)
            decoded(*record);
        result.records.append(std::move(*record));
    }
    return result;
}

QString FormatValue(int tenths) { return records::FormatTenths(tenths); }

QString DecodedLine(const DecodedRecord& record)
{
    QString line = record.time + u' ';
    for (int tenths : record.tenths)
        line += FormatValue(tenths) + u' ';
    return line + u'@' + QString::number(record.number) + QStringLiteral("\r\n");
}

}  // namespace exporter
