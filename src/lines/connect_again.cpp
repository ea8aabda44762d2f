/*
 * Ties reconnecting to the link's cycleStarted signal, so a closed network line is resumed as an
 * exchange begins.
 */
#include "connect_again.h"

#include "addressed_port.h"
#include "bus/link.h"

namespace lines {

void ConnectAgainAtNextCycle(bus::Link& link, AddressedPort& port)
{
    QObject::connect(&link, &bus::Link::cycleStarted, &port, [&port] {
        if (port.onNetwork() && !port.isOpen())
            port.resume();
    });
}

}  // namespace lines
