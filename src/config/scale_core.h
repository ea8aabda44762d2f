#pragma once
#include "bus/link.h"
#include "bus/outcome.h"
#include "bus/register_writes.h"
#include "device/registers.h"

namespace config {

// The two scale factors of a water-level sensor, holding registers 56 and 57.
using device::kScaleFactors;
inline constexpr quint8 ScaleRegister(int i) { return quint8(device::kScaleRegister + i); }
inline constexpr int kScaleWaitMs = 600;

// Factor i (0 or 1); any other i is refused and nothing is sent.
bus::Outcome<quint16> ReadScale(bus::Link& link, quint8 station, int i);
bus::Outcome<bus::SingleWrite> WriteScale(bus::Link& link, quint8 station, int i, quint16 value);

}  // namespace config
