#include "device_config.h"

namespace config {

DeviceConfig::DeviceConfig(bus::Context& ctx, bus::PointGrid& grid, QObject* parent)
    : QObject(parent), ctx_(ctx), grid_(grid)
{
}

}  // namespace config
