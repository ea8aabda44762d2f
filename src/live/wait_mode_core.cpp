/*
 * Turns the link's yes or no to wait mode into an Outcome: Done or PortClosed.
 */
#include "wait_mode_core.h"

#include "bus/link.h"

namespace live {

bus::Outcome<bus::Done> EnterWaitMode(bus::Link& link)
{
    bus::Outcome<bus::Done> out;
    if (link.enterWaitMode(kUploadThreshold))
        out.value = bus::Done{};
    else
        out.refused = bus::Refusal::PortClosed;
    return out;
}

}  // namespace live
