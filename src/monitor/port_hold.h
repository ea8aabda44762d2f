#pragma once
#include <QString>
#include <optional>

namespace monitor {

// Who among the monitors holds a device. The serial port's own lock file
// (LCK..<device> in the lock folder, written by the port) names the process;
// beside it the monitor leaves a note with its configuration and the line,
// readable by every user, so that the window and the command line, finding
// the port busy, can say who has it and how to pause it.
struct MonitorHold {
    qint64 pid = 0;
    QString config;
    QString line;
};

// `device`: the device's path (a link is followed).
void NoteHold(const QString& device, const QString& config, const QString& line);
void DropHold(const QString& device);
std::optional<MonitorHold> HoldOf(const QString& device);

// "the monitor (pid 812, /etc/logger-tool/monitor.ini) holds it: pause its line with
// logger-tool monitor pause north --config /etc/logger-tool/monitor.ini"
QString HoldText(const MonitorHold& hold);

}  // namespace monitor
