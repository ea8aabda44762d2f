#pragma once
#include "link.h"

namespace bus {

// Function 6: one holding register. The reply is shown, not checked.
CycleResult ModbusSetReg(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, quint8 valueH,
                         quint8 valueL);
// Function 5: one coil, FF 00 for on (value 1), 00 00 for anything else.
CycleResult ModbusSetCoil(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, int value);

}  // namespace bus
