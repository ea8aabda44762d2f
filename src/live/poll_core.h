#pragma once
#include "do_data.h"

#include "bus/outcome.h"

#include <QDateTime>

namespace bus {
class Link;
}

namespace live {

// The cores of the live page run on a link their caller already holds (the
// window's adapter or the command line took the lease, Link::begin); a core
// never takes it itself.

// One live poll: `count` registers from register `start` of the station,
// with the function code the operator chose (3 by default).
struct PollRequest {
    quint8 station = 0;
    quint8 function = 3;
    quint16 start = 0;  // register address of the first point; the window's 起始地址 counts from 1
    quint8 count = 0;   // registers, one a point; a poll reads at most 255
    bool operator==(const PollRequest&) const = default;
};

// What one poll brought back.
struct PollValues {
    QDateTime time;                // the computer's local time when the request went out
    PollRequest request;           // as sent
    QVector<PointReading> points;  // one per register asked for: points[k] is point k + 1, register start + k
    QByteArray frame;              // the reply after the one-byte realignment, as it was decoded

    int cameCount() const;  // how many points came
};

using PollOutcome = bus::Outcome<PollValues>;

// Sends the poll (function, start and count as asked, wait 500 ms) and decodes
// what came back. The poll has no reply check of its own: whatever arrived is
// realigned once against the station (one stray leading byte moves out, the
// reply keeps its length) and decoded by DoData, so the grid shows what it
// always showed.
// - refused PortClosed: the port is closed, nothing went out (the link still
//   reports the cycle, so the lamp turns red).
// - value: when the realigned reply has six bytes or more; its points say
//   which came. It is there even for a reply that failed the reply rule.
// - faults: step 0 with the exchange's outcome when the reply did not pass
//   the reply rule (no reply, short, CRC error, exception, another station or
//   function). Whoever must not take a damaged reply's values (a publisher)
//   asks ok().
// - portLost: the port went away during the wait.
// cyclic: a tick of the cyclic poll, as the link reports the exchange.
PollOutcome Poll(bus::Link& link, const PollRequest& request, bool cyclic = false);

}  // namespace live
