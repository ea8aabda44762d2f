/*
 * Passes the point-count register to the bus layer's register read and returns that outcome
 * unchanged.
 */
#include "point_count.h"

#include "bus/register_reads.h"

namespace panel {

bus::Outcome<quint16> ReadPointCount(bus::Link& link, quint8 station, int waitMs)
{
    return bus::ReadRegister(link, station, kPointCountRegister, waitMs);
}

}  // namespace panel
