#pragma once
#include <QtGlobal>

namespace device {

// The logger's holding registers and coils as the tool uses them. Addresses
// are those sent in a request; every register is 16 bits, high byte first.

// Four registers in the clock layout: minute:second, day:hour,
// weekday:month, century:year, each byte binary-coded decimal.
inline constexpr int kTimeRegisters = 4;

inline constexpr quint16 kStartTimeRegister = 24;        // 24..27, when recording starts
inline constexpr quint16 kSecondsToStartRegister = 41;   // read with 42
inline constexpr quint16 kRecordingIntervalRegister = 42;
inline constexpr quint16 kScaleRegister = 56;            // 56, 57: scale factors 0 and 1
inline constexpr int kScaleFactors = 2;
inline constexpr quint16 kNewClockRegister = 134;        // 134..137, taken when coil 8 goes on
inline constexpr quint16 kRecordCountRegister = 138;     // valid records; cleared by writing 0
inline constexpr quint16 kRecordPointerRegister = 139;   // 139 (high), 140 (low): record pointer
inline constexpr quint16 kClockRegister = 145;           // 145..148, the running clock
inline constexpr quint16 kAddressRegister = 0x0B00;      // the bus address, write only
inline constexpr quint16 kSearchRegister = 0x0C00;       // + channel: search the channel's sensors

inline constexpr quint16 kTakeRecordCoil = 0;            // take one record now
inline constexpr quint16 kClearRecordsCoil = 3;          // clear all records
inline constexpr quint16 kTakeClockCoil = 8;             // take the time written to 134..137
inline constexpr quint16 kTakeStartTimeCoil = 10;        // take the time written to 24..27

// Read at 0x25 to station 250: whatever logger is on the line answers with
// its own address.
inline constexpr quint8 kAddressReadStation = 250;

constexpr bool InClock(quint16 address, quint16 first) { return address >= first && address < first + kTimeRegisters; }

// "minute, second", "day, hour", "weekday, month", "century, year": the
// fields of register `first + k` of a time in the clock layout.
const char* TimeFieldsOf(int k);

}  // namespace device
