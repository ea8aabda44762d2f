#pragma once
#include "link.h"
#include "outcome.h"

#include <QVector>

namespace bus {

// Function 3 of count holding registers (1..125) from address, waiting
// waitMs: the values of a reply that passes the reply rule and carries the
// byte count the read asks for. Any other reply gives no value but its fault;
// the link is the caller's to hold.
Outcome<QVector<quint16>> ReadRegisters(Link& link, quint8 station, quint16 address, quint16 count, int waitMs);
// The same for one register.
Outcome<quint16> ReadRegister(Link& link, quint8 station, quint16 address, int waitMs);

}  // namespace bus
