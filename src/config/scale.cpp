#include "scale.h"

#include "parameters.h"

namespace config {

void ReadScale(bus::Context& ctx, int i, bus::Field& txtScaleValue)
{
    ReadRegisterInto(ctx, ScaleRegister(i), 600, txtScaleValue);
}

void WriteScale(bus::Context& ctx, int i, const bus::Field& txtScaleValue)
{
    WriteRegisterFrom(ctx, ScaleRegister(i), txtScaleValue.text(), QStringLiteral("缩放系数 %1").arg(i));
}

}  // namespace config
