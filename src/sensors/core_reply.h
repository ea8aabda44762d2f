#pragma once
#include "serial_types.h"

#include "bus/link.h"
#include "bus/outcome.h"

#include <optional>

namespace sensors {

// The frame of a core's exchange when it passed the reply rule (a stray
// leading byte already dropped). Otherwise nothing, and the outcome notes why:
// the port was closed and nothing went out, the reply failed at `step`, or
// the port went away during the wait.
template <class T>
std::optional<QByteArray> PassedFrame(bus::Outcome<T>& out, const bus::Link& link, const bus::CycleResult& result,
                                      int step)
{
    if (!result.sent) {
        out.refused = bus::Refusal::PortClosed;
        return std::nullopt;
    }
    out.portLost = !link.isOpen();
    out.note(step, result.exchange);
    if (!result.exchange.ok())
        return std::nullopt;
    return result.exchange.frame();
}

// A core's one exchange: the value that decode(frame, time of sending) makes
// of a reply that passed the reply rule, or the outcome's note of why none.
template <class T, class Decode>
bus::Outcome<T> DecodedExchange(bus::Link& link, const bus::Cycle& cycle, int step, Decode decode)
{
    bus::Outcome<T> out;
    const bus::CycleResult result = link.run(cycle);
    if (const auto frame = PassedFrame(out, link, result, step))
        out.value = decode(*frame, result.exchange.time);
    return out;
}

// Eight bytes of a frame from offset; FF where the frame ends early.
SerialBytes SerialAt(const QByteArray& frame, int offset);

}  // namespace sensors
