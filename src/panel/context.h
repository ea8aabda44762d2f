#pragma once
#include "bus/link.h"
#include "echo.h"
#include "numbers.h"
#include "shared.h"

#include <QString>

namespace platform {
class Dialogs;
class Files;
}  // namespace platform

namespace panel {

// One operation on the link: the link held from its first step to its last,
// and the station of txtStationID its frames go to.
struct Operation {
    bus::Link::Lease lease;
    quint8 station;
};

// What every operation works with: the services, the link, its echo and the shared state.
struct Context {
    platform::SerialPort& port;
    platform::Clock& clock;
    platform::Dialogs& dialogs;
    platform::Files& files;
    QString programFolder;
    bus::Link& link;
    Echo& echo;  // the echo boxes, the lamp and the status line
    Shared& shared;

    // A file in the program folder.
    QString path(const QString& name) const;
    // A message box with OK, the exclamation icon and the given title.
    void tell(const QString& text, const QString& title = {}) const;  // no title: "系统提示"
    // The station of txtStationID as a byte, or nothing after telling the operator.
    std::optional<quint8> station() const;
    // The link and the station for a command, or nothing: another operation
    // holds the link (the status line says so) or the station field is wrong
    // (the operator is told).
    std::optional<Operation> beginOperation() const;
    // Checks one field; on a bad entry tells the operator and returns nothing.
    std::optional<int> check(const FieldValue& value) const;
};

}  // namespace panel
