#pragma once
#include "panel/context.h"

namespace config {

// The recording schedule: the timed-record interval in register 160 (the
// same register as parameter 10), the start time in 24..27 (written through
// the clock boxes, see device_clock.h) and, for the storage monitor, the
// seconds until recording starts (41) with the recording interval (42).
inline constexpr quint8 kRecordIntervalRegister = 160;
inline constexpr quint8 kMonitorRegister = 41;

void ReadRecordInterval(panel::Context& ctx, panel::Field& txtRecInt);
void WriteRecordInterval(panel::Context& ctx, const panel::Field& txtRecInt);

// One read of 41 and 42; the labels do not count down by themselves.
void ReadStorageMonitor(panel::Context& ctx, panel::Field& lblStartCount, panel::Field& lblMinuterCount);

}  // namespace config
