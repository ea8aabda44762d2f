#pragma once
#include "link.h"
#include "outcome.h"

#include <optional>

namespace bus {

// One write of a register or a coil as it was sent and as the logger
// answered it: what an audit of the write records.
struct SingleWrite {
    quint8 station = 0;
    quint8 function = 0;   // 6: a register, 5: a coil
    quint16 address = 0;
    quint16 value = 0;     // as sent; for a coil FF00 (on) or 0000 (off)
    std::optional<quint16> echoed;  // the value in the logger's reply, when a reply for this address came
    bool operator==(const SingleWrite&) const = default;
};

// The write cores. The value is the write as sent (absent when nothing was
// sent); the write is confirmed (ok()) when the logger echoes the whole
// request. An answer that passes the reply rule but is not the echo is a
// Mismatch fault. The link is the caller's to hold.
Outcome<SingleWrite> SetRegister(Link& link, quint8 station, quint16 address, quint16 value);
Outcome<SingleWrite> SetCoil(Link& link, quint8 station, quint16 address, bool on);
// Either write from its cycle, for a caller whose frame goes to a station
// of its own (the address change).
Outcome<SingleWrite> RunSingleWrite(Link& link, const Cycle& cycle);

// How a write ended, in the words an audit trail keeps.
enum class WriteVerdict {
    Confirmed,    // the logger echoed every step
    NoReply,      // a step got no answer
    Refused,      // the logger answered a step with an exception
    Unconfirmed,  // an answer came that is not the echo: CRC error, short, another frame
    NotSent,      // nothing went out: the port was closed or a parameter refused
};

// The verdict of a write core's outcome; the first fault decides.
template <class T>
WriteVerdict VerdictOf(const Outcome<T>& outcome)
{
    if (outcome.refused != Refusal::None)
        return WriteVerdict::NotSent;
    if (outcome.ok())
        return WriteVerdict::Confirmed;
    const ExchangeOutcome first = outcome.faults.isEmpty() ? ExchangeOutcome::Mismatch : outcome.faults.first().outcome;
    if (first == ExchangeOutcome::NoReply)
        return WriteVerdict::NoReply;
    if (first == ExchangeOutcome::Exception)
        return WriteVerdict::Refused;
    return WriteVerdict::Unconfirmed;
}

}  // namespace bus
