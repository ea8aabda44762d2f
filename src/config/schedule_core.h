#pragma once
#include "clock_core.h"

#include "bus/link.h"
#include "bus/outcome.h"
#include "bus/register_writes.h"
#include "device/parameters.h"
#include "device/registers.h"

namespace config {

// The recording schedule: the timed-record interval in register 160 (the
// same register as parameter 10), the start time in 24..27 (the clock layout,
// read and written with ReadClock and WriteClock at kStartTime) and, for the
// storage monitor, the seconds until recording starts (41) with the
// recording interval (42).
inline constexpr quint8 kRecordIntervalRegister = quint8(device::kRecordIntervalRegister);
inline constexpr quint8 kMonitorRegister = quint8(device::kSecondsToStartRegister);
inline constexpr int kScheduleWaitMs = 600;

bus::Outcome<quint16> ReadRecordInterval(bus::Link& link, quint8 station);
bus::Outcome<bus::SingleWrite> WriteRecordInterval(bus::Link& link, quint8 station, quint16 seconds);

struct StorageMonitor {
    quint16 secondsToStart = 0;
    quint16 intervalSeconds = 0;
    bool operator==(const StorageMonitor&) const = default;
};
// One read of 41 and 42.
bus::Outcome<StorageMonitor> ReadStorageMonitor(bus::Link& link, quint8 station);

}  // namespace config
