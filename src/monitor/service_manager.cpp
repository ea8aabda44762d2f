/*
 * Turns each state change into one sd_notify message and ignores its result; the leading 0 keeps
 * the socket's environment variable for later calls.
 */
#include "service_manager.h"

#include <systemd/sd-daemon.h>

namespace monitor {

void ServiceManager::ready(const QString& status)
{
    sd_notify(0, QStringLiteral("READY=1\nSTATUS=%1").arg(status).toUtf8().constData());
}

void ServiceManager::reloading() { sd_notify(0, "RELOADING=1"); }

void ServiceManager::stopping() { sd_notify(0, "STOPPING=1"); }

void ServiceManager::status(const QString& text)
{
    sd_notify(0, QStringLiteral("STATUS=%1").arg(text).toUtf8().constData());
}

qint64 ServiceManager::watchdogMs() const
{
    uint64_t usec = 0;
    // Microseconds become whole milliseconds, 30000000 giving 30000; an error also gives 0.
    return sd_watchdog_enabled(0, &usec) > 0 ? qint64(usec / 1000) : 0;
}

void ServiceManager::keepAlive() { sd_notify(0, "WATCHDOG=1"); }

}  // namespace monitor
