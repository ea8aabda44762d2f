#pragma once
#include "bus/link.h"
#include "bus/outcome.h"
#include "bus/register_writes.h"
#include "device/registers.h"

#include <QDateTime>
#include <QVector>
#include <array>
#include <optional>

namespace config {

// The fields of a time in the logger, indexed as the clock boxes txtTime(0..6).
enum TimeBox { Second, Minute, Hour, Weekday, Day, Month, Year, kTimeBoxes };
using ClockBytes = std::array<quint8, kTimeBoxes>;  // two BCD digits each, indexed like the boxes

// The values each field may hold; the weekday runs from Sunday 1 to Saturday 7.
struct FieldRange {
    int min;
    int max;
};
inline constexpr FieldRange kClockFieldRanges[kTimeBoxes] = {{0, 59}, {0, 59}, {0, 23}, {1, 7},
                                                             {1, 31}, {1, 12}, {0, 99}};

// Where a time lives in the logger: four registers R..R+3 (minute:second,
// day:hour, weekday:month, century:year) read from one place, written to
// another, and the coil that makes the logger take a written value.
struct TimeRegisters {
    quint8 readFrom;
    quint8 writeTo;
    quint8 coil;
    int readWaitMs;
    bool readsWeekday;  // whether the page shows the weekday of a read
};
inline constexpr TimeRegisters kDeviceClock{device::kClockRegister, device::kNewClockRegister, device::kTakeClockCoil,
                                             400, true};
inline constexpr TimeRegisters kStartTime{device::kStartTimeRegister, device::kStartTimeRegister,
                                           device::kTakeStartTimeCoil, 200, false};

// A time as the logger holds it.
struct DeviceTime {
    std::array<quint16, 4> registers{};  // R..R+3 as read
    ClockBytes bytes{};                  // the BCD fields
    quint8 century = 0;                  // BCD, 0x20 whenever the tool wrote it
    QDateTime time;                      // the local time the fields stand for; invalid when they are none
    bool operator==(const DeviceTime&) const = default;
};
DeviceTime DecodeClockRegisters(const std::array<quint16, 4>& registers);

// Two decimal digits as one BCD byte: 45 gives 0x45.
inline quint8 ToBcd(int value) { return quint8((value / 10) << 4 | (value % 10)); }

// Day of the week of a date, Sunday 1 .. Saturday 7.
int DayOfWeek(const QDate& date);
// The fields of a local time; nothing outside the years 2000..2099.
std::optional<ClockBytes> ClockBytesOf(const QDateTime& time);
// Whether every field holds two BCD digits within its range (the date as a
// whole is not checked: the weekday may be given for any day and month).
bool ValidClockBytes(const ClockBytes& bytes);

// Function 3 of the four registers; the link is the caller's to hold.
bus::Outcome<DeviceTime> ReadClock(bus::Link& link, quint8 station, const TimeRegisters& where = kDeviceClock);

// Writes R+3 .. R with 500 ms after each, then switches the coil on: steps
// 0..3 and 4. Every step goes out whatever the one before brought, as on the
// page. Fields that are not valid BCD values are refused and nothing is sent.
struct ClockWrite {
    ClockBytes bytes{};
    QVector<bus::SingleWrite> steps;  // every write sent, in order
};
bus::Outcome<ClockWrite> WriteClock(bus::Link& link, quint8 station, const ClockBytes& bytes,
                                    const TimeRegisters& where = kDeviceClock);

// The logger's clock against the computer's, set to the computer's when the
// drift is over maxDriftSeconds (always when none is given, or when the
// logger's clock holds no date). The time written is the one the computer's
// clock shows when the logger takes it at the coil, to the nearest second;
// then the clock is read back. Steps: 0 the read, 1..5 the write, 6 the read back.
struct ClockSync {
    DeviceTime before;
    QDateTime computerBefore;             // the computer's time at the read
    std::optional<qint64> driftSeconds;   // logger minus computer; none when the logger holds no date
    std::optional<ClockWrite> written;
    std::optional<DeviceTime> after;      // read back after the write
    QDateTime computerAfter;
    std::optional<qint64> driftAfter;
};
bus::Outcome<ClockSync> SyncClock(bus::Link& link, quint8 station, std::optional<int> maxDriftSeconds = std::nullopt);

}  // namespace config
