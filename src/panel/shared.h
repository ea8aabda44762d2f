#pragma once
#include "field.h"
#include "accounts/roles.h"

#include <QObject>
#include <QVector>
#include <functional>

namespace panel {

// State that several subsystems read: the Modbus fields of the live page,
// the point count in use and the settings read at start-up.
class Shared : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Field txtStationID{QStringLiteral("2")};   // "设备地址": the station of most commands
    Field txtStartID{QStringLiteral("1")};     // "起始地址"
    Field txtFunID{QStringLiteral("3")};       // "功能号"
    Field txtDataLength{QStringLiteral("16")}; // "数据长度"
    Field txtSetValues_11{QStringLiteral("2")};// parameter 11: points in use on the logger

    int PointCount = 2;          // measuring points in use, 0..64
    int StationAddress = 2;
    QVector<int> SensorKind = QVector<int>(32, 0);

    // The login's word before an action the archive records or that writes
    // to the logger: false when it may not run now (the operator was told).
    // Unset, as while the archive has no accounts, every action may run.
    std::function<bool(accounts::Action)> admit;
    bool admits(accounts::Action action) const { return !admit || admit(action); }

    // Asks the live poll to stop cycling (the serial commands do so).
    void requestStopPoll() { emit stopPollRequested(); }

signals:
    void stopPollRequested();
};

}  // namespace panel
