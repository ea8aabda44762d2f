#pragma once
#include "panel/context.h"

namespace config {

// Station 250 with function 0x25 is answered by whatever logger is on the
// line; byte 5 of its reply is that logger's address.
inline constexpr quint8 kAnyLoggerStation = 0xFA;
inline constexpr quint8 kReadAddressFunction = 0x25;
// Holding register 0x0B00 takes a new address (function 6, write only).
inline constexpr quint8 kAddressRegisterH = 0x0B;
inline constexpr quint8 kAddressRegisterL = 0x00;

// The address of the connected logger into current (txtSetID_0).
void ReadAddress(panel::Context& ctx, panel::Field& current);

// Asks the logger at current to take the address in next (txtSetID_1).
// Both boxes must hold 1..255 once the fraction is dropped: station 0 is a
// broadcast every logger on the line would obey, so it is never sent. The
// logger confirms by echoing the request from its old address; then current
// shows the new address.
void ChangeAddress(panel::Context& ctx, panel::Field& current, const panel::Field& next);

}  // namespace config
