#pragma once
#include <QtGlobal>

namespace bus {

class Link;

// Function 6: one holding register. The reply is shown, not checked.
void ModbusSetReg(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, quint8 valueH,
                  quint8 valueL);
// Function 5: one coil, FF 00 for on (value 1), 00 00 for anything else.
void ModbusSetCoil(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, int value);

}  // namespace bus
