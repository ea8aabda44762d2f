#pragma once
#include "bus/link.h"
#include "bus/outcome.h"
#include "bus/register_writes.h"
#include "device/parameters.h"

#include <array>

namespace config {

inline constexpr int kParameterWaitMs = 500;

// Working parameter i from its register (device/parameters.h). Any other i is refused
// and nothing is sent. The link is the caller's to hold, as for every core
// of the configuration.
bus::Outcome<quint16> ReadParameter(bus::Link& link, quint8 station, int i);

// Writes parameter i; the point count (11) is not written from here, as on
// the page, and is refused like an i outside 0..14.
bus::Outcome<bus::SingleWrite> WriteParameter(bus::Link& link, quint8 station, int i, quint16 value);

// Every parameter one after the other, each its own step: a parameter
// whose read failed stays empty and has its fault under its index. Nothing
// when no read brought a value.
using ParameterValues = std::array<std::optional<quint16>, device::kParameterCount>;
bus::Outcome<ParameterValues> ReadAllParameters(bus::Link& link, quint8 station);

}  // namespace config
