#pragma once
#include "panel/context.h"

namespace config {

// The two scale factors of a water-level sensor, holding registers 56 and 57.
inline constexpr int kScaleFactors = 2;
inline constexpr quint8 ScaleRegister(int i) { return quint8(56 + i); }

void ReadScale(panel::Context& ctx, int i, panel::Field& txtScaleValue);
void WriteScale(panel::Context& ctx, int i, const panel::Field& txtScaleValue);

}  // namespace config
