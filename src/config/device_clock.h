#pragma once
#include "clock_core.h"

#include "panel/field.h"

#include <QDateTime>
#include <array>
#include <optional>

namespace config {

// The seven clock boxes txtTime(0..6): second, minute, hour, day of the
// week (hidden), day, month, year within the century. Each holds the two
// BCD digits of its byte as text, so "45" stands for the byte 0x45.
using TimeBoxes = std::array<panel::Field*, kTimeBoxes>;
using TimeTexts = std::array<QString, kTimeBoxes>;

// Fills the boxes from a time read: each byte as upper-case hex digits
// without a leading zero; the century is not shown, the weekday only when asked.
void ShowTime(const DeviceTime& time, const TimeBoxes& boxes, bool withWeekday);

// The box texts of a local date and time: plain decimal numbers, Sunday 1.
TimeTexts PcTimeTexts(const QDateTime& now);

// The bytes of the seven box texts, or the sentence that names the wrong box.
// Each box holds one or two decimal digits of a possible value; the hidden
// weekday box, which the operator cannot correct, is taken from the date
// when it holds none.
struct CheckedTime {
    std::optional<ClockBytes> bytes;
    QString error;
};
CheckedTime CheckTimeTexts(const TimeTexts& texts);

}  // namespace config
