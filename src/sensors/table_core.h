#pragma once
#include "serial_types.h"

#include "bus/outcome.h"

namespace bus {
class Link;
}

namespace sensors {

// The operation cores of the serial function take the link already held by
// their caller (the window's adapter or the command line holds the lease),
// run their exchange through it and judge the reply by the reply rule. A
// fault's step is the channel of a table read, the position of a write or a
// capture, and the first channel of a search.

// Function 0x22, operation 0x02: the first `count` positions of the channel's
// table. The table only from a reply that passes the reply rule (station,
// function, 8 x count + 5 bytes, CRC; one stray leading byte dropped).
bus::Outcome<SerialTable> ReadTable(bus::Link& link, quint8 station, quint8 channel, quint8 count);

}  // namespace sensors
