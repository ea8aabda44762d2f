#pragma once
#include "link/context.h"
#include "link/point_grid.h"

#include <QObject>

namespace config {

// Page "设备设置" and the point-count row: working parameters, device
// address, clock, recording schedule and scale factors.
class DeviceConfig : public QObject {
    Q_OBJECT
public:
    DeviceConfig(bus::Context& ctx, bus::PointGrid& grid, QObject* parent = nullptr);

private:
    bus::Context& ctx_;
    bus::PointGrid& grid_;
};

}  // namespace config
