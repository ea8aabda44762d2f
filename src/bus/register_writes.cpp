#include "register_writes.h"

#include "requests.h"

namespace bus {

CycleResult ModbusSetReg(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, quint8 valueH,
                         quint8 valueL)
{
    return link.run(WriteRegister(station, quint16(StartaddressH << 8 | StartAddL), quint16(valueH << 8 | valueL)));
}

CycleResult ModbusSetCoil(Link& link, quint8 station, quint8 StartaddressH, quint8 StartAddL, int value)
{
    return link.run(WriteCoil(station, quint16(StartaddressH << 8 | StartAddL), value == 1));
}

}  // namespace bus
