#pragma once
#include "serial_types.h"

#include "bus/outcome.h"

namespace bus {
class Link;
}

namespace sensors {

// Function 0x22, operation 0x0C: one serial into one position (the link held
// by the caller, as for every core of table_core.h). The value is always
// there, so that a write that was refused or went unanswered can be recorded
// as tried; the write is confirmed (ok()) when the logger's answer passed the
// reply rule, and that answer is the value's echo. A closed port sends nothing
// (refused); an answer that failed is a fault at the position.
bus::Outcome<SerialWrite> WriteSerialAt(bus::Link& link, const SerialPlace& place, const SerialBytes& serial);

}  // namespace sensors
