#pragma once
#include "serial_types.h"

#include "bus/outcome.h"

namespace bus {
class Link;
}

namespace sensors {

// The logger finds sensors itself (the link held by the caller, as for every
// core of table_core.h).

// Function 0x22, operation 0x01: the logger reads the sensor attached to the
// channel and stores it at the position; the serial only from a reply that
// passes the reply rule (13 bytes). The logger may have stored it even when
// its answer is lost.
bus::Outcome<CapturedSerial> CaptureSensor(bus::Link& link, const SerialPlace& place);

// Function 6 to register 0x0C00 + first: the logger searches `channels`
// channels from `first` and stores the serials it finds; one count a channel,
// only from a reply that passes the reply rule (2 x channels + 5 bytes).
bus::Outcome<SensorCounts> SearchChannels(bus::Link& link, quint8 station, quint8 first, quint8 channels);

}  // namespace sensors
