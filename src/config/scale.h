#pragma once
#include "bus/context.h"

namespace config {

// The two scale factors of a water-level sensor, holding registers 56 and 57.
inline constexpr int kScaleFactors = 2;
inline constexpr quint8 ScaleRegister(int i) { return quint8(56 + i); }

void ReadScale(bus::Context& ctx, int i, bus::Field& txtScaleValue);
void WriteScale(bus::Context& ctx, int i, const bus::Field& txtScaleValue);

}  // namespace config
