#pragma once
#include "bus/link.h"
#include "bus/outcome.h"
#include "bus/register_writes.h"
#include "device/registers.h"

namespace config {

// Holding register 0x0B00 takes a new address (function 6, write only).
using device::kAddressRegister;

// The address of the connected logger: byte 5 of its answer to the address
// read (function 0x25 to station 250, which whatever logger is on the line
// answers), once that answer passes the reply rule.
bus::Outcome<quint8> ReadAddress(bus::Link& link);

// Asks the logger at `from` to take the address `to`. Station 0 is a
// broadcast every logger on the line would obey, so either address 0 is
// refused and nothing is sent. The logger confirms by echoing the request
// from its old address (ok()); the write's echoed value is then the new address.
bus::Outcome<bus::SingleWrite> ChangeAddress(bus::Link& link, quint8 from, quint8 to);

}  // namespace config
