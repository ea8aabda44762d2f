#pragma once
#include "grid.h"
#include "poll_core.h"

namespace live {

// The two counters of frame Frame6: polls sent and replies decoded.
struct PollCounters {
    panel::Field& lblCounter;
    panel::Field& lblCicle;
};

// Adds 1 to a counter label; its caption is read as a number.
void CountOne(panel::Field& counter);

// One live poll of the page: runs the poll core, then, once its wait is over,
// counts the poll in lblCounter when it went out, writes each value that came
// into its box (registers past the 64th have none) in black, and counts the
// reply in lblCicle when DoData went through it. The echo and the lamp follow
// the exchange by themselves: a closed port shows the red lamp and changes
// nothing here. The caller holds the link.
PollOutcome ReadModule(bus::Link& link, Grid& grid, const PollCounters& counters, const PollRequest& request,
                       bool cyclic = false);

}  // namespace live
