#pragma once
#include "panel/context.h"

namespace config {

// Holding register 0x0B00 takes a new address (function 6, write only).
inline constexpr quint16 kAddressRegister = 0x0B00;

// The address of the connected logger (byte 5 of the reply to the address
// read, which whatever logger is on the line answers) into current (txtSetID_0).
void ReadAddress(panel::Context& ctx, panel::Field& current);

// Asks the logger at current to take the address in next (txtSetID_1).
// Both boxes must hold 1..255 once the fraction is dropped: station 0 is a
// broadcast every logger on the line would obey, so it is never sent. The
// logger confirms by echoing the request from its old address; then current
// shows the new address.
void ChangeAddress(panel::Context& ctx, panel::Field& current, const panel::Field& next);

}  // namespace config
