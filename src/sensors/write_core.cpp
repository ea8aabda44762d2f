/*
 * Sends one serial to one position and returns the attempt together with the answer, if that
 * passes.
 */
#include "write_core.h"

#include "core_reply.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace sensors {

bus::Outcome<SerialWrite> WriteSerialAt(bus::Link& link, const SerialPlace& place, const SerialBytes& serial)
{
    bus::Outcome<SerialWrite> out;
    const bus::CycleResult result = link.run(bus::WriteSerial(place.station, place.channel, place.position, serial));
    // Set before PassedFrame judges the reply; the echo stays empty unless a frame passes.
    out.value = SerialWrite{place, serial, result.exchange.time, {}};
    if (const auto frame = PassedFrame(out, link, result, place.position))
        out.value->echo = *frame;
    return out;
}

}  // namespace sensors
