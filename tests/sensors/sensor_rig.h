#pragma once
#include "rig.h"
#include "serial_tables.h"

#include "sensors/serial_types.h"

#include <algorithm>

namespace testing {

// A logger at station 1 on an open port, for the cores of the serial function.
struct SensorRig {
    Rig rig;
    SensorRig()
    {
        rig.model.station = 1;
        rig.openPort();
    }
    sim::SerialTables& tables() { return *rig.model.feature<sim::SerialTables>(); }
};

inline sensors::SerialBytes SerialOf(const QByteArray& bytes)
{
    sensors::SerialBytes serial{};
    std::copy_n(bytes.begin(), std::min<qsizetype>(8, bytes.size()), serial.begin());
    return serial;
}

inline QByteArray BytesOf(const sensors::SerialBytes& serial)
{
    return QByteArray(reinterpret_cast<const char*>(serial.data()), qsizetype(serial.size()));
}

// A temperature sensor's serial as the simulated logger makes it.
inline sensors::SerialBytes MadeSerial(quint32 id, quint8 family = 0x28)
{
    return SerialOf(sim::SerialTables::MakeSerial(family, id));
}

}  // namespace testing
