#include "register_writes.h"

#include "frame.h"
#include "link.h"

namespace bus {

void ModbusSetReg(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, quint8 valueH,
                  quint8 valueL)
{
    Cycle cycle;
    cycle.request = BuildRequest(station, 6, StartaddressH, StartAddL, valueH, valueL);
    cycle.replyThreshold = valueL * 2 + 5;
    cycle.waitMs = 500;
    link.run(cycle);
}

void ModbusSetCoil(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, int value)
{
    Cycle cycle;
    cycle.request = BuildRequest(station, 5, StartaddressH, StartAddL, value == 1 ? 0xFF : 0x00, 0x00);
    cycle.replyThreshold = 5;
    cycle.waitMs = 300;
    link.run(cycle);
}

}  // namespace bus
