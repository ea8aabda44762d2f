#pragma once
#include "rig.h"

#include "config/device_config.h"
#include "panel/port_settings.h"
#include "live/grid.h"
#include "live/polling.h"

#include <QMap>
#include <QString>

namespace testing {

// The tool's logic without its window, after a start-up with six points in
// use, against the simulated logger at station 2.
struct Station {
    Station()
    {
        rig.model.setReg(161, 6);  // points in use
        rig.model.setReg(56, 1234); // scale factor 0
        rig.openPort();
        grid.layout(rig.shared.PointCount);
    }

    Rig rig;
    live::Grid grid;
    live::Polling polling{rig.ctx, grid};
    config::DeviceConfig device{rig.ctx, grid};
    panel::PortSettings ports{rig.ctx};

    // Every field an operator sees outside the echo boxes, by control name:
    // its text, and "(hidden)" when it is not shown.
    QMap<QString, QString> fields()
    {
        QMap<QString, QString> out;
        const auto take = [&](const QString& name, const panel::Field& field) {
            out[name] = field.text() + (field.isVisible() ? QString() : QStringLiteral(" (hidden)"));
        };
        panel::Shared& shared = rig.shared;
        take("txtStationID", shared.txtStationID);
        take("txtStartID", shared.txtStartID);
        take("txtFunID", shared.txtFunID);
        take("txtDataLength", shared.txtDataLength);
        take("lblCounter", polling.lblCounter);
        take("lblCicle", polling.lblCicle);
        take("txtTimerSet_0", polling.txtTimerSet_0);
        for (int i = 0; i < 15; ++i)
            take(QStringLiteral("txtSetValues_%1").arg(i), device.txtSetValues(i));
        for (int i = 0; i < 2; ++i) {
            take(QStringLiteral("txtSetID_%1").arg(i), device.txtSetID(i));
            take(QStringLiteral("txtScaleValue_%1").arg(i), device.txtScaleValue(i));
        }
        for (int k = 0; k < 7; ++k)
            take(QStringLiteral("txtTime_%1").arg(k), device.txtTime(k));
        take("txtRecInt", device.txtRecInt);
        take("lblMinuterCount", device.lblMinuterCount);
        take("lblStartCount", device.lblStartCount);
        for (int k = 0; k < live::Grid::kPoints; ++k) {
            take(QStringLiteral("lblValue_%1").arg(k), grid.lblValue(k));
            take(QStringLiteral("txtValue1_%1").arg(k), grid.txtValue1(k));
            take(QStringLiteral("lblUnit_%1").arg(k), grid.lblUnit(k));
        }
        return out;
    }
};

}  // namespace testing
