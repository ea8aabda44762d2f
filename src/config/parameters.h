#pragma once
#include "panel/context.h"

#include <QString>

namespace config {

// The fifteen working parameters live in holding registers 150..164.
inline constexpr int kParameterCount = 15;
inline constexpr int kPointCountParameter = 11;  // its row stands on the live page
inline constexpr quint8 ParameterRegister(int i) { return quint8(150 + i); }

// The name label of parameter i; rows without a label get a plain "参数 i".
QString ParameterName(int i);

// The register reads and writes of the configuration page. Both take the
// station from txtStationID and tell the operator when it is not a byte.

// Function 3 of one register: threshold 7, the reply checked on function 3;
// box shows the unsigned value, or keeps its text without a valid reply.
void ReadRegisterInto(panel::Context& ctx, quint8 address, int waitMs, panel::Field& box);

// Function 6 of a box text: a number 0..65535 once rounded to the nearest
// whole number (halves to even), sent high byte first. Anything else is
// refused with a message naming the box, and nothing is sent.
void WriteRegisterFrom(panel::Context& ctx, quint8 address, const QString& text, const QString& label);

}  // namespace config
