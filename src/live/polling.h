#pragma once
#include "grid.h"
#include "link/context.h"

#include <QObject>

namespace live {

// Frame11 "数据实时采集操作": one poll, cyclic polling with Timer2, stop,
// and the active-upload preparation.
class Polling : public QObject {
    Q_OBJECT
public:
    Polling(bus::Context& ctx, Grid& grid, QObject* parent = nullptr);

    bus::Field lblCounter{QStringLiteral("0")};     // polls sent
    bus::Field lblCicle{QStringLiteral("0")};       // replies decoded
    bus::Field txtTimerSet_0{QStringLiteral("1000")};  // "定时(ms)"

private:
    bus::Context& ctx_;
    Grid& grid_;
};

}  // namespace live
