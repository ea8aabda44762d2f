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

// Eight bytes of a frame from offset; FF where the frame ends early.
SerialBytes SerialAt(const QByteArray& frame, int offset);

}  // namespace sensors
