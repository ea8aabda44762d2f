#include "poll_core.h"

#include "bus/link.h"
#include "bus/requests.h"

#include <algorithm>

namespace live {

int PollValues::cameCount() const
{
    return int(std::count_if(points.cbegin(), points.cend(), [](const PointReading& p) { return p.came; }));
}

PollOutcome Poll(bus::Link& link, const PollRequest& request, bool cyclic)
{
    bus::Cycle cycle = bus::LivePoll(request.station, request.function, request.start, request.count);
    cycle.cyclic = cyclic;
    const bus::CycleResult result = link.run(cycle);
    PollOutcome out;
    if (!result.sent) {
        out.refused = bus::Refusal::PortClosed;
        return out;
    }
    out.portLost = !link.isOpen();
    out.note(0, result.exchange);

    // The poll's realignment, not the exchange's frame(): it also shifts a
    // reply that failed the reply rule, and keeps the reply's length.
    QByteArray frame = result.exchange.realigned();
    DecodedReply decoded = DoData(frame, request.count);
    if (decoded.counted)
        out.value = PollValues{result.exchange.time, request, std::move(decoded.points), std::move(frame)};
    return out;
}

}  // namespace live
