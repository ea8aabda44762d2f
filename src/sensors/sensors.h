#pragma once
#include "link/context.h"
#include "link/point_grid.h"

#include <QObject>

namespace sensors {

// Page "测点设置": reading, saving, importing, writing, capturing and
// searching the serial numbers of the one-wire sensors.
class Sensors : public QObject {
    Q_OBJECT
public:
    Sensors(bus::Context& ctx, bus::PointGrid& grid, QObject* parent = nullptr);

private:
    bus::Context& ctx_;
    bus::PointGrid& grid_;
};

}  // namespace sensors
