/*
 * Reads and writes the schedule registers as plain numbers, and returns the two monitor registers
 * as one struct.
 */
#include "schedule_core.h"

#include "bus/register_reads.h"
#include "bus/step_account.h"

namespace config {

bus::Outcome<quint16> ReadRecordInterval(bus::Link& link, quint8 station)
{
    return bus::ReadRegister(link, station, kRecordIntervalRegister, kScheduleWaitMs);
}

bus::Outcome<bus::SingleWrite> WriteRecordInterval(bus::Link& link, quint8 station, quint16 seconds)
{
    return bus::SetRegister(link, station, kRecordIntervalRegister, seconds);
}

bus::Outcome<StorageMonitor> ReadStorageMonitor(bus::Link& link, quint8 station)
{
    const bus::Outcome<QVector<quint16>> read = bus::ReadRegisters(link, station, kMonitorRegister, 2, kScheduleWaitMs);
    // Carried brings the outcome over to the new type; the value is set below, only when the read
    // brought one.
    bus::Outcome<StorageMonitor> out = bus::Carried<StorageMonitor>(read);
    if (read.value)
        out.value = StorageMonitor{(*read.value)[0], (*read.value)[1]};
    return out;
}

}  // namespace config
