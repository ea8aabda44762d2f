#include "sensors.h"

namespace sensors {

Sensors::Sensors(bus::Context& ctx, bus::PointGrid& grid, QObject* parent)
    : QObject(parent), ctx_(ctx), grid_(grid)
{
}

}  // namespace sensors
