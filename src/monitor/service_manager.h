#pragma once
#include <QString>
#include <QtGlobal>

namespace monitor {

// What systemd is told (Type=notify): ready once the lines are started,
// reloading and stopping as they happen, and the watchdog's keep-alive.
// Outside systemd every call does nothing.
class ServiceManager {
public:
    void ready(const QString& status);
    void reloading();
    void stopping();
    void status(const QString& text);
    // The watchdog's interval (WatchdogSec), 0 when there is none.
    qint64 watchdogMs() const;
    void keepAlive();
};

}  // namespace monitor
