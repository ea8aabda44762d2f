#pragma once
#include "panel/context.h"

#include <QDateTime>
#include <array>
#include <optional>

namespace config {

// The seven clock boxes txtTime(0..6): second, minute, hour, day of the
// week (hidden), day, month, year within the century. Each holds the two
// BCD digits of its byte as text, so "45" stands for the byte 0x45.
enum TimeBox { Second, Minute, Hour, Weekday, Day, Month, Year, kTimeBoxes };
using TimeBoxes = std::array<panel::Field*, kTimeBoxes>;
using TimeTexts = std::array<QString, kTimeBoxes>;
using ClockBytes = std::array<quint8, kTimeBoxes>;  // BCD, indexed like the boxes

// Where a time lives in the logger: four registers R..R+3 (minute:second,
// day:hour, weekday:month, century:year) read from one place, written to
// another, and the coil that makes the logger take a written value.
struct TimeRegisters {
    quint8 readFrom;
    quint8 writeTo;
    quint8 coil;
    int readWaitMs;
    bool readsWeekday;
};
inline constexpr TimeRegisters kDeviceClock{145, 134, 8, 400, true};
inline constexpr TimeRegisters kStartTime{24, 24, 10, 200, false};

// Fills the boxes from a function-3 reply for four clock-layout registers,
// one after the other, as far as the reply goes; the century is not shown.
void DecodeTimeReply(const QByteArray& reply, const TimeBoxes& boxes, bool withWeekday);

// The box texts of a local date and time: plain decimal numbers, Sunday 1.
TimeTexts PcTimeTexts(const QDateTime& now);

// Day of the week of a date, Sunday 1 .. Saturday 7.
int DayOfWeek(const QDate& date);

// The bytes of the seven box texts, or the sentence that names the wrong box.
// Each box holds one or two decimal digits of a possible value; the hidden
// weekday box, which the operator cannot correct, is taken from the date
// when it holds none.
struct CheckedTime {
    std::optional<ClockBytes> bytes;
    QString error;
};
CheckedTime CheckTimeTexts(const TimeTexts& texts);

// Function 3 of the four registers into the boxes.
void ReadTime(panel::Context& ctx, const TimeRegisters& where, const TimeBoxes& boxes);

// Checks the boxes, then writes R+3 .. R with 500 ms after each and switches
// the coil on. The values checked at the start are the ones sent.
void WriteTime(panel::Context& ctx, const TimeRegisters& where, const TimeBoxes& boxes);

}  // namespace config
