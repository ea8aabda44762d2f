#pragma once
#include "port_choice.h"
#include "refusal.h"
#include "bus/link.h"
#include "lines/addressed_port.h"

#include <optional>

namespace platform {
class Clock;
}

namespace cli {

// The line of one run: the port (a serial device or a network line),
// opened at the baud rate, and the link every exchange goes through.
class Line {
public:
    Line(const QString& programFolder, platform::Clock& clock);

    // Nothing on success; otherwise why, naming the device or address (exit 2).
    std::optional<Refusal> open(const PortChoice& port, int baud, int pauseAfterConnectMs = 0);
    // A network line connects again; nothing when it is open, else why not.
    std::optional<Refusal> connectAgain(const PortChoice& port);
    bus::Link& link() { return link_; }
    bool isOpen() const { return port_.isOpen(); }

private:
    QString programFolder_;
    lines::AddressedPort port_;
    bus::Link link_;
};

// Who may open a device: its owner, its group and whether the group may
// read and write it.
struct DeviceAccess {
    QString owner;
    QString group;
    bool groupMayUse = false;
};
DeviceAccess AccessOf(const QString& device);

// The sentence for a port that did not open.
QString OpenFailureText(platform::OpenResult result, const PortChoice& port, const QString& programFolder,
                        const DeviceAccess& access);

}  // namespace cli
