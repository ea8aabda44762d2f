#pragma once
#include "link.h"
#include "outcome.h"

namespace bus {

// An outcome that sent nothing, and why.
template <class T>
Outcome<T> RefusedFor(Refusal why)
{
    Outcome<T> out;
    out.refused = why;
    return out;
}

// Takes one exchange of an operation core into its Outcome: a closed port
// that sent nothing, a reply that did not pass the reply rule (a fault at
// `step`), a port that went away during the wait. True when the reply passed.
template <class T>
bool Account(Outcome<T>& out, const CycleResult& result, const Link& link, int step = 0)
{
    if (!result.sent) {
        out.refused = Refusal::PortClosed;
        return false;
    }
    out.note(step, result.exchange);
    if (!link.isOpen())
        out.portLost = true;
    return result.exchange.ok();
}

// The account of another outcome (faults, port, refusal) without its value:
// for a core whose result is made from another core's.
template <class U, class T>
Outcome<U> Carried(const Outcome<T>& from)
{
    Outcome<U> out;
    out.faults = from.faults;
    out.portLost = from.portLost;
    out.refused = from.refused;
    return out;
}

// Takes one step's own outcome into a core of several steps numbered from 0:
// its faults under `step`, a lost port, and a closed port, which means lost
// once an earlier step went out. False when the port is gone.
template <class U, class T>
bool Absorb(Outcome<U>& into, const Outcome<T>& from, int step)
{
    for (StepFault fault : from.faults) {
        fault.step = step;
        into.faults.append(fault);
    }
    if (from.refused == Refusal::PortClosed) {
        if (step == 0)
            into.refused = Refusal::PortClosed;
        else if (into.refused == Refusal::None)
            into.portLost = true;
        return false;
    }
    into.portLost = into.portLost || from.portLost;
    return !from.portLost;
}

}  // namespace bus
