/*
 * Passes a scale factor between its box and register 56 + i through the shared register helpers,
 * using i as given.
 */
#include "scale.h"

#include "parameters.h"

namespace config {

void ReadScale(panel::Context& ctx, int i, panel::Field& txtScaleValue)
{
    ReadRegisterInto(ctx, ScaleRegister(i), 600, txtScaleValue);
}

void WriteScale(panel::Context& ctx, int i, const panel::Field& txtScaleValue)
{
    WriteRegisterFrom(ctx, ScaleRegister(i), txtScaleValue.text(), QStringLiteral("缩放系数 %1").arg(i));
}

}  // namespace config
