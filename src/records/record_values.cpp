/*
 * Converts between the logger's two-byte values, signed tenths and display text. SignedTenths and
 * TenthsWord are inverses for byte pairs, with the sign decided by the high byte.
 */
#include "record_values.h"

namespace records {
namespace {

constexpr qint64 kLowest = 0x3100 - 65536;  // high byte 0x31: the first negative
constexpr qint64 kHighest = 0x30FF;         // high byte 0x30: the largest positive

}  // namespace

qint64 SignedTenths(qint64 hi, qint64 lo)
{
    const qint64 raw = lo + hi * 256;
    return hi > 48 ? raw - 65536 : raw;
}

std::optional<qint16> TenthsWord(qint64 tenths)
{
    if (tenths < kLowest || tenths > kHighest)
        return std::nullopt;
    // Negative values go back up by 65536 before narrowing: -200 becomes 65336, the word 0xFF38.
    return qint16(quint16(tenths < 0 ? tenths + 65536 : tenths));
}

QString FormatTenths(qint64 tenths)
{
    // Digits come from the magnitude, so the remainder is never negative and the sign survives a
    // zero whole part: -5 gives "-00.5".
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    const QString whole = QString::number(magnitude / 10);
    QString text;
    text.reserve(whole.size() + 4);
    if (tenths < 0)
        text += u'-';
    if (whole.size() < 2)
        text += u'0';
    text += whole;
    text += u'.';
    text += QChar(u'0' + int(magnitude % 10));
    return text;
}

}  // namespace records
