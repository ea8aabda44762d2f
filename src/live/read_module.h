#pragma once
#include "grid.h"
#include "bus/link.h"

namespace live {

// The two counters of frame Frame6: polls sent and replies decoded.
struct PollCounters {
    panel::Field& lblCounter;
    panel::Field& lblCicle;
};

// Adds 1 to a counter label; its caption is read as a number.
void CountOne(panel::Field& counter);

// One live poll of d4 registers from register d5 * 256 + d3 of station D1 with
// function d2: sends the request, waits 100 ms, shows the green lamp, waits
// 400 ms, counts the poll, drops one stray leading byte, decodes the reply
// into the grid; the echo shows the reply as realigned. A closed port shows
// the red lamp and changes nothing else. cyclic: a tick of the cyclic poll.
// The caller holds the link.
void ReadModule(bus::Link& link, Grid& grid, const PollCounters& counters, quint8 D1, quint8 d2, quint8 d3,
                quint8 d4, quint8 d5, bool cyclic = false);

}  // namespace live
