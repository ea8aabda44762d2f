#pragma once
#include <QString>
#include <QtGlobal>

namespace records {

// A measuring point's two bytes in tenths of a degree. The logger marks a
// negative value by a high byte above 0x30 (not by bit 15): 0x30 0x39 is
// 1234.5, 0x31 0x00 is -5299.2, 0xFF 0x38 is -20.0.
qint64 SignedTenths(qint64 hi, qint64 lo);

// "00.0": at least two integer digits, one decimal, a minus sign in front of
// negative values (250 -> "25.0", 25 -> "02.5", -200 -> "-20.0", 0 -> "00.0").
QString FormatTenths(qint64 tenths);

}  // namespace records
