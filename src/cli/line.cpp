/*
 * Opens the run's port, serial or network, and turns each failure into a refusal with a sentence
 * the user can act on. Line::open sets up the port, opens it and only then starts the link, which
 * connectAgain starts anew after a resumed connection. OpenFailureText words the failures of
 * serial devices, with the owner and group from AccessOf.
 */
#include "line.h"

#include "monitor/port_hold.h"

#include <QDir>
#include <QFileInfo>

namespace cli {

// link_ is built on port_, so port_ has to stay declared before it in the class.
Line::Line(const QString& programFolder, platform::Clock& clock)
    : programFolder_(programFolder), port_(programFolder, clock), link_(port_, clock)
{
}

std::optional<Refusal> Line::open(const PortChoice& port, int baud, int pauseAfterConnectMs)
{
    // The settings go in before the port is opened; a baud rate it does not take ends the call
    // with nothing opened.
    if (!port_.applySettings(platform::SettingsText(baud)))
        return Refusal{ExitCode::Line, QStringLiteral("%1 does not take %2 baud").arg(port.label()).arg(baud)};
    port_.setPauseAfterConnect(pauseAfterConnectMs);
    // An address wins over a port number, and a number above 0 over a device path.
    const platform::OpenResult result = port.address          ? port_.openAddress(*port.address)
                                        : port.number > 0     ? port_.open(port.number)
                                                              : port_.openDevice(port.device);
    if (result == platform::OpenResult::Opened) {
        link_.OpenOnComm();
        return std::nullopt;
    }
    // For a network line the port's own account of the problem is used, as owner and group mean
    // nothing there.
    if (port.address || result == platform::OpenResult::BadAddress)
        return Refusal{ExitCode::Line, QStringLiteral("cannot reach %1: %2").arg(port.label(), port_.openProblem())};
    return Refusal{ExitCode::Line, OpenFailureText(result, port, programFolder_, AccessOf(port.device))};
}

std::optional<Refusal> Line::connectAgain(const PortChoice& port)
{
    if (port_.resume()) {
        link_.OpenOnComm();
        return std::nullopt;
    }
    return Refusal{ExitCode::Line, QStringLiteral("cannot reach %1: %2").arg(port.label(), port_.openProblem())};
}

DeviceAccess AccessOf(const QString& device)
{
    // For a path that does not exist, owner and group are empty and the permission is false. The
    // group must be able to both read and write to count.
    const QFileInfo info(device);
    return {info.owner(), info.group(),
            info.permission(QFileDevice::ReadGroup) && info.permission(QFileDevice::WriteGroup)};
}

QString OpenFailureText(platform::OpenResult result, const PortChoice& port, const QString& programFolder,
                        const DeviceAccess& access)
{
    const QString name = port.label();
    switch (result) {
    case platform::OpenResult::Opened:
        return {};
    case platform::OpenResult::InUse:
        // When a hold is found for the device, the sentence says who has it; otherwise it can only
        // speak of another program.
        if (const std::optional<monitor::MonitorHold> hold = monitor::HoldOf(port.device))
            return QStringLiteral("%1 is busy: %2. Nothing was sent.").arg(name, monitor::HoldText(*hold));
        return QStringLiteral("%1 is busy: another program has it open. Nothing was sent.").arg(name);
    case platform::OpenResult::NoPermission: {
        const QString dialout = QStringLiteral("sudo usermod -aG dialout $USER, then log in again");
        if (access.groupMayUse && access.group == u"dialout")
            return QStringLiteral("cannot open %1: permission denied. Add your user to the group dialout that owns "
                                  "the device: %2.")
                .arg(name, dialout);
        // Joining a group helps only if that group may use the device. This branch names the
        // actual group; the one above is for dialout, and the last is for a device open to its
        // owner alone.
        if (access.groupMayUse)
            return QStringLiteral("cannot open %1: permission denied. Add your user to the group %2 that owns the "
                                  "device: sudo usermod -aG %2 $USER, then log in again (on Debian serial adapters "
                                  "belong to the group dialout).")
                .arg(name, access.group);
        return QStringLiteral("cannot open %1: permission denied; only its owner %2 may open it. On Debian serial "
                              "adapters belong to the group dialout (%3); a udev rule can give this device to "
                              "that group.")
            .arg(name, access.owner.isEmpty() ? QStringLiteral("root") : access.owner, dialout);
    }
    case platform::OpenResult::NotFound:
        // An empty device means the port was chosen by number: for 3 the sentence names ports/COM3
        // in the program folder as the link to make.
        if (port.device.isEmpty())
            return QStringLiteral("cannot open %1: no device stands behind it; link one as %2")
                .arg(name, QDir(programFolder).filePath(QStringLiteral("ports/COM%1").arg(port.number)));
        return QStringLiteral("cannot open %1: there is no such device").arg(name);
    case platform::OpenResult::Failed:
    case platform::OpenResult::BadAddress:
        break;
    }
    return QStringLiteral("cannot open %1 as a serial port").arg(name);
}

}  // namespace cli
