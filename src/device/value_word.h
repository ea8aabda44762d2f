#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

namespace device {

// A point's value word: 16 bits, high byte first, in tenths of the point's
// unit. The word 0xFFFF is not a value: the logger sends it for a place
// without a sensor, in the live registers and in the stored records. It is
// absent wherever a value is used, never 0 and never a number.
inline constexpr quint16 kNoSensorWord = 0xFFFF;
constexpr bool IsNoSensor(quint16 word) { return word == kNoSensorWord; }

// The live registers and the record memory sign their words differently.

// Live registers: above 40000 a word is negative (two's complement), so
// 40001..65534 are -25535..-2 and 40000 stays positive.
inline constexpr int kLastPositiveLiveWord = 40000;
constexpr int LiveSignedTenths(quint16 word) { return word > kLastPositiveLiveWord ? int(word) - 65536 : int(word); }
constexpr std::optional<int> LiveTenths(quint16 word)
{
    return IsNoSensor(word) ? std::nullopt : std::optional<int>(LiveSignedTenths(word));
}

// Stored records: a high byte above 0x30 is negative (word - 65536), any
// other positive, so 0x3039 is 1234.5 and 0x3100 is -5299.2; bit 15 is not
// the sign. Words from kFirstNegativeStoredWord (12544) on are negative.
inline constexpr int kLastPositiveHighByte = 0x30;
inline constexpr int kFirstNegativeStoredWord = (kLastPositiveHighByte + 1) << 8;
inline constexpr int kLowestStoredTenths = kFirstNegativeStoredWord - 65536;  // -52992
inline constexpr int kHighestStoredTenths = kFirstNegativeStoredWord - 1;      // 12543

// The rule on the two bytes as read from text, where a "byte" may be any
// number the text held: hi above 0x30 makes lo + hi x 256 - 65536.
constexpr qint64 StoredSignedTenths(qint64 hi, qint64 lo)
{
    const qint64 raw = lo + hi * 256;
    return hi > kLastPositiveHighByte ? raw - 65536 : raw;
}
// The rule alone, 0xFFFF too (-1). Only for what shows every word by the
// rule, as the decoded record lines do; a value is StoredTenths.
constexpr int StoredSignedTenths(quint16 word) { return int(StoredSignedTenths(word >> 8, word & 0xFF)); }
constexpr std::optional<int> StoredTenths(quint16 word)
{
    return IsNoSensor(word) ? std::nullopt : std::optional<int>(StoredSignedTenths(word));
}
// The word the rule reads as `tenths`: -52992..12543 each have exactly one
// word (-1 has 0xFFFF, the no-sensor word). Nothing for a value outside.
std::optional<quint16> StoredWordOf(qint64 tenths);

// A value as the tool's grid and decoded lines show it, "00.0": at least two
// digits before the point, one after, a minus sign in front of negative
// values (253 -> "25.3", 5 -> "00.5", -52 -> "-05.2", 0 -> "00.0").
QString FormatTenths(qint64 tenths);

}  // namespace device
