#include "table_core.h"

#include "core_reply.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace sensors {

bus::Outcome<SerialTable> ReadTable(bus::Link& link, quint8 station, quint8 channel, quint8 count)
{
    bus::Outcome<SerialTable> out;
    const bus::CycleResult result = link.run(bus::ReadSerialTable(station, channel, count));
    const auto frame = PassedFrame(out, link, result, channel);
    if (!frame)
        return out;
    SerialTable table{station, channel, result.exchange.time, {}};
    for (int k = 0; k < count; ++k)
        table.entries.append({k + 1, SerialAt(*frame, 3 + 8 * k)});
    out.value = table;
    return out;
}

}  // namespace sensors
