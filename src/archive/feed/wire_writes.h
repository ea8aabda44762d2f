#pragma once
#include "archive/audit.h"
#include "archive/sensor_history.h"

#include "bus/exchange.h"

#include <QString>
#include <optional>

namespace archive_feed {

// Where a write lands, for finding the value last read there.
struct RegisterKey {
    quint8 station = 0;
    quint16 address = 0;
    bool operator==(const RegisterKey&) const = default;
};

// A write to the logger as its request frame shows it, in the words of the
// audit trail: every register and coil write (functions 5, 6 and 16) by the
// logger's register map, and the serial capture (0x22, operation 0x01).
struct WireWrite {
    archive::AuditKind kind = archive::AuditKind::Register;
    quint8 station = 0;
    QString target;    // "working parameter 3 (register 153)"
    QString newValue;  // "12 (0x000C)", "on", "station 5"
    // The register whose last read is the old value, when a read can tell it,
    // and whether its value is shown as BCD digits (a time) or a number.
    std::optional<RegisterKey> readFrom;
    bool bcd = false;
    // A capture: the place and the serial the logger answered with.
    std::optional<archive::SerialWriteNote> captured;
};

// A register value as the trail shows it: "12 (0x000C)", or "2024 (BCD)".
QString ShownValue(quint16 value, bool bcd);

// The write an exchange carried; nothing for a read, and for the serial
// table read and the serial write, which the sensors page tells with their
// place and the serial last read there.
std::optional<WireWrite> WriteOf(const bus::Exchange& exchange);

// How the write ended: confirmed when the logger echoed the request (a
// search and a capture: answered by the reply rule).
archive::AuditOutcome OutcomeOf(const bus::Exchange& exchange, archive::AuditKind kind);

// The exchange for the record: how the reply failed, and its bytes.
QString ExchangeDetail(const bus::Exchange& exchange);

}  // namespace archive_feed
