#pragma once
#include "record_set.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace records {

// A measuring point's two bytes in tenths of a degree. The logger marks a
// negative value by a high byte above 0x30 (not by bit 15): 0x30 0x39 is
// 1234.5, 0x31 0x00 is -5299.2, 0xFF 0x38 is -20.0.
// (SignedTenths of a Record's word is in record_set.h.)
qint64 SignedTenths(qint64 hi, qint64 lo);
// The word whose value is `tenths`: two bytes give -52992 .. 12543, each
// value by exactly one word. Nothing for a value outside that range.
std::optional<qint16> TenthsWord(qint64 tenths);

// "00.0": at least two integer digits, one decimal, a minus sign in front of
// negative values (250 -> "25.0", 25 -> "02.5", -200 -> "-20.0", 0 -> "00.0").
QString FormatTenths(qint64 tenths);

}  // namespace records
