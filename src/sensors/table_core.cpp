/*
 * Reads the first serials of one channel's table in a single exchange and numbers them from
 * position 1.
 */
#include "table_core.h"

#include "core_reply.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace sensors {

bus::Outcome<SerialTable> ReadTable(bus::Link& link, quint8 station, quint8 channel, quint8 count)
{
    return DecodedExchange<SerialTable>(link, bus::ReadSerialTable(station, channel, count), channel,
                                        [&](const QByteArray& frame, const QDateTime& time) {
                                            SerialTable table{station, channel, time, {}};
                                            // Serials lie 8 bytes apart, the first at byte 3 of
                                            // the frame, so position 3 (k = 2) starts at byte 19.
                                            for (int k = 0; k < count; ++k)
                                                table.entries.append({k + 1, SerialAt(frame, 3 + 8 * k)});
                                            return table;
                                        });
}

}  // namespace sensors
