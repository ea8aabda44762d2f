#pragma once
#include "bus/outcome.h"

namespace bus {
class Link;
}

namespace live {

// The receive threshold of the wait mode.
inline constexpr int kUploadThreshold = 5;

// WaitMode, on a link the caller holds: prepares the port for the bytes a
// logger sends on its own in active-upload mode (the input is flushed, the
// threshold is 5). Nothing is sent or read. Refused PortClosed, and nothing
// done, when the port is closed.
bus::Outcome<bus::Done> EnterWaitMode(bus::Link& link);

}  // namespace live
