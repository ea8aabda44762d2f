#include "discovery_core.h"

#include "core_reply.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace sensors {

bus::Outcome<CapturedSerial> CaptureSensor(bus::Link& link, const SerialPlace& place)
{
    bus::Outcome<CapturedSerial> out;
    const bus::CycleResult result = link.run(bus::CaptureSerial(place.station, place.channel, place.position));
    if (const auto frame = PassedFrame(out, link, result, place.position))
        out.value = CapturedSerial{place, SerialAt(*frame, 3), result.exchange.time};
    return out;
}

bus::Outcome<SensorCounts> SearchChannels(bus::Link& link, quint8 station, quint8 first, quint8 channels)
{
    bus::Outcome<SensorCounts> out;
    const bus::CycleResult result = link.run(bus::SearchSensors(station, first, channels));
    const auto frame = PassedFrame(out, link, result, first);
    if (!frame)
        return out;
    SensorCounts found{station, first, result.exchange.time, {}};
    for (int i = 0; i < channels; ++i)
        found.counts << quint8(frame->at(3 + i));
    out.value = found;
    return out;
}

}  // namespace sensors
