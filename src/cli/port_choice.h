#pragma once
#include "refusal.h"
#include "lines/line_address.h"

#include <optional>

#include <QString>
#include <QVector>

namespace cli {

// The port a command opens: a COMn name, mapped to its device as the window
// does (a link ports/COM<n> in the program folder, otherwise COM1..COM4 are
// /dev/ttyS0..3 and COM5..COM25 /dev/ttyUSB0..20), or a device path.
struct PortChoice {
    PortChoice() = default;
    PortChoice(int n, QString path) : number(n), device(std::move(path)) {}

    int number = 0;   // n of COMn; 0 when a device path or an address was given
    QString device;   // the device path; empty when COMn maps to none
    // A network line: given as --port, or held by the file ports/COM<n>.
    std::optional<lines::LineAddress> address;
    QString problem;  // ports/COM<n> holds no usable address: the file and what is wrong
    bool network() const { return address.has_value(); }
    // "COM4 (/dev/ttyUSB0)", "/dev/serial/by-id/... (/dev/ttyUSB0)" or
    // "/dev/ttyUSB0", for messages.
    QString label() const;
};

// "COM4" (any case), "/dev/ttyUSB0", a bare device name "ttyUSB0" under
// /dev, or a network address (tcp://, rfc2217://, modbus-tcp://), strictly.
Checked<PortChoice> ParsePort(const QString& text, const QString& programFolder);
PortChoice PortNumbered(int number, const QString& programFolder);

// One row of the `ports` listing.
struct PortEntry {
    QString name;     // "COM4"
    QString device;   // what it maps to; empty when nothing
    bool present = false;
    bool linked = false;  // from a link ports/COM<n>
};

// COM1..COM25 as the window lists them, then any further ports/COM<n> links.
QVector<PortEntry> ListPorts(const QString& programFolder);

}  // namespace cli
