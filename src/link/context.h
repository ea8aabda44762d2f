#pragma once
#include "link.h"
#include "numbers.h"
#include "shared.h"

#include <QString>

namespace platform {
class Dialogs;
class Files;
}  // namespace platform

namespace bus {

// What every operation works with: the services, the link and the shared state.
struct Context {
    platform::SerialPort& port;
    platform::Clock& clock;
    platform::Dialogs& dialogs;
    platform::Files& files;
    QString programFolder;
    Link& link;
    Shared& shared;

    // A file in the program folder.
    QString path(const QString& name) const;
    // A message box with OK, the exclamation icon and the given title.
    void tell(const QString& text, const QString& title = QStringLiteral("系统提示")) const;
    // The station of txtStationID as a byte, or nothing after telling the operator.
    std::optional<quint8> station() const;
    // Checks one field; on a bad entry tells the operator and returns nothing.
    std::optional<int> check(const FieldValue& value) const;
};

}  // namespace bus
