/*
 * Has the logger find sensors itself, with one request per call. DecodedExchange runs the cycle
 * and calls the lambda only for a frame that passed the reply rule; otherwise the outcome carries
 * the reason and no value.
 */
#include "discovery_core.h"

#include "core_reply.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace sensors {

bus::Outcome<CapturedSerial> CaptureSensor(bus::Link& link, const SerialPlace& place)
{
    // The position doubles as the step, so a fault is noted under it.
    return DecodedExchange<CapturedSerial>(link, bus::CaptureSerial(place.station, place.channel, place.position),
                                           place.position, [&](const QByteArray& frame, const QDateTime& time) {
                                               return CapturedSerial{place, SerialAt(frame, 3), time};
                                           });
}

bus::Outcome<SensorCounts> SearchChannels(bus::Link& link, quint8 station, quint8 first, quint8 channels)
{
    return DecodedExchange<SensorCounts>(link, bus::SearchSensors(station, first, channels), first,
                                         [&](const QByteArray& frame, const QDateTime& time) {
                                             // One count byte a channel from byte 3; the reply rule gave its length.
                                             SensorCounts found{station, first, time, {}};
                                             // With first 5 and 3 channels, bytes 3, 4 and 5
                                             // become the counts of channels 5, 6 and 7.
                                             for (int i = 0; i < channels; ++i)
                                                 found.counts << quint8(frame.at(3 + i));
                                             return found;
                                         });
}

}  // namespace sensors
