#include "record_text.h"

#include "device/value_word.h"

#include <algorithm>

namespace records {
namespace {

const QString kMarker = QStringLiteral("5B 5D ");
const QChar kUnits[] = {u'年', u'月', u'日', u'时', u'分', u'秒'};

// Blanks only: a record text may end in a line break, which stays.
QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

std::optional<qint64> HexNumber(QStringView part)
{
    if (part.isEmpty() || part.size() > 8)
        return std::nullopt;
    for (QChar c : part) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f')))
            return std::nullopt;
    }
    return part.toLongLong(nullptr, 16);
}

// A time part through "#00": decimal digits get at least two, anything else
// (hex letters) stays as it is.
QString TimePart(QStringView part)
{
    bool ok = !part.isEmpty();
    for (QChar c : part)
        ok = ok && c.isDigit() && c.unicode() < 128;
    const qint64 value = ok ? part.toLongLong(&ok) : 0;
    return ok ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : part.toString();
}

// A time part that shows as the byte it stands for: two upper-case hex
// digits, or one decimal digit ("#00" gives it its leading zero).
std::optional<quint8> PlainByte(QStringView part)
{
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto upper = [&](QChar c) { return digit(c) || (c >= u'A' && c <= u'F'); };
    if ((part.size() == 2 && upper(part[0]) && upper(part[1])) || (part.size() == 1 && digit(part[0])))
        return quint8(part.toUInt(nullptr, 16));
    return std::nullopt;
}

// The six time parts as the bytes they stand for, or the stamp text when
// they are not six bytes that read back the same ("1a", "A", "123", "").
void TakeStamp(const QList<QStringView>& parts, Record& record)
{
    bool bytes = true;
    for (int i = 0; i < 6 && bytes; ++i) {
        const auto value = PlainByte(parts[i]);
        bytes = value.has_value();
        if (bytes)
            record.stamp[i] = *value;
    }
    if (bytes) {
        record.time = StampTime(record.stamp);
        return;
    }
    record.stamp = {};
    record.typedStamp = QStringLiteral("20");
    for (int i = 0; i < 6; ++i)
        record.typedStamp += TimePart(parts[i]) + kUnits[i];
}

// One record text (what follows its marker).
std::optional<Record> RecordOf(QStringView text, int pointCount)
{
    const QStringView trimmed = TrimBlanks(text);
    if (trimmed.contains(u"0D0A"))
        return std::nullopt;
    QString single;  // two blanks become one, in one pass (three leave two)
    QStringView record = trimmed;
    if (trimmed.contains(u"  ")) {
        single = trimmed.toString().replace(QStringLiteral("  "), QStringLiteral(" "));
        record = single;
    }
    const QList<QStringView> parts = record.split(u' ');
    const int last = int(parts.size()) - 1;
    if (last <= 7)
        return std::nullopt;

    Record out;
    TakeStamp(parts, out);
    for (int j = 0; j < pointCount; ++j) {
        const int k = 2 * j + 6;
        if (k > last - 1)
            break;  // no whole pair left
        QStringView hiText = parts[k];
        QString withoutCr;  // only made for a part of more than two digits
        qint64 tenths = 0;
        if (!hiText.isEmpty()) {
            const auto raw = HexNumber(hiText);
            if (!raw)
                break;
            if (*raw > 255) {
                withoutCr = hiText.toString().remove(QLatin1String("0D"));
                hiText = withoutCr;
            }
        }
        if (!hiText.isEmpty()) {
            const auto hi = HexNumber(hiText);
            const auto lo = HexNumber(parts[k + 1]);
            if (!hi || !lo)
                break;
            tenths = device::StoredSignedTenths(*hi, *lo);
        }
        // Parts of more than two digits can make a value no two bytes hold;
        // like a part that is no number, it ends the record's values.
        const auto word = device::StoredWordOf(tenths);
        if (!word)
            break;
        out.words.append(qint16(*word));
    }
    return out;
}

int BlockAt(const QVector<qsizetype>& blockStarts, qsizetype position)
{
    if (blockStarts.isEmpty())
        return -1;
    const auto after = std::upper_bound(blockStarts.begin(), blockStarts.end(), position);
    return int(std::max<qsizetype>(0, after - blockStarts.begin() - 1));
}

}  // namespace

FoundRecords FindRecords(const QString& raw, quint8 station, int pointCount, const QVector<qsizetype>& blockStarts)
{
    FoundRecords found;
    found.set.station = station;
    found.set.pointCount = pointCount;
    if (raw.isEmpty())
        return found;
    found.top = 0;
    qsizetype marker = raw.indexOf(kMarker);
    while (marker >= 0) {
        const qsizetype begin = marker + kMarker.size();
        const qsizetype next = raw.indexOf(kMarker, begin);
        ++found.top;
        if (auto record = RecordOf(QStringView(raw).mid(begin, (next < 0 ? raw.size() : next) - begin), pointCount)) {
            record->number = found.top;
            // The marker's first byte is the blank before "5B".
            record->block = BlockAt(blockStarts, std::max<qsizetype>(0, marker - 1));
            found.set.records.append(std::move(*record));
        }
        marker = next;
    }
    return found;
}

RecordSet TakeRecords(const FoundRecords& found, std::optional<qint64> limit, const std::function<void(int n)>& progress,
                      const std::function<void(const Record&)>& taken)
{
    RecordSet out;
    out.station = found.set.station;
    out.pointCount = found.set.pointCount;
    auto next = found.set.records.begin();
    for (int n = 1; n <= found.top; ++n) {
        if (progress)
            progress(n);
        if (!limit || (*limit > 0 && n > *limit))
            break;
        while (next != found.set.records.end() && next->number < n)
            ++next;
        if (next == found.set.records.end() || next->number != n)
            continue;  // skipped by the decoding
        if (taken)
            taken(*next);
        out.records.append(*next);
    }
    return out;
}

QString StampText(const Record& record)
{
    if (!record.typedStamp.isEmpty())
        return record.typedStamp;
    static const char16_t kDigits[] = u"0123456789ABCDEF";
    QString text(20, Qt::Uninitialized);
    QChar* out = text.data();
    *out++ = u'2';
    *out++ = u'0';
    for (int i = 0; i < 6; ++i) {
        *out++ = kDigits[record.stamp[i] >> 4];
        *out++ = kDigits[record.stamp[i] & 0x0F];
        *out++ = kUnits[i];
    }
    return text;
}

QDateTime StampTime(const std::array<quint8, 6>& stamp)
{
    int parts[6];
    for (int i = 0; i < 6; ++i) {
        const int hi = stamp[i] >> 4, lo = stamp[i] & 0x0F;
        if (hi > 9 || lo > 9)
            return {};
        parts[i] = hi * 10 + lo;
    }
    const QDate date(2000 + parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

}  // namespace records
