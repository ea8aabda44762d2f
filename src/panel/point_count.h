#pragma once
#include "bus/link.h"
#include "bus/outcome.h"
#include "device/parameters.h"

namespace panel {

// Register 161, parameter 11: the number of measuring points in use.
inline constexpr quint16 kPointCountRegister = device::kPointCountRegister;
inline constexpr int kPointCountWaitMs = 500;

// The core of the point-count read: the count of a reply that passes the
// reply rule. The command line's scan gives a shorter wait; the link is the
// caller's to hold.
bus::Outcome<quint16> ReadPointCount(bus::Link& link, quint8 station, int waitMs = kPointCountWaitMs);

}  // namespace panel
