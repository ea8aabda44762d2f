#pragma once
#include "cycle.h"

#include "device/outcome_words.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>

namespace bus {

// How one request/reply cycle ended, as the device model names it.
using ExchangeOutcome = device::ExchangeOutcome;

// One exchange on the line, as the traffic history, the echo boxes and the
// operations see it.
struct Exchange {
    QDateTime time;            // when the request went out
    quint8 station = 0;        // request byte 0
    quint8 function = 0;       // request byte 1
    QByteArray request;        // the whole frame sent
    QByteArray reply;          // every byte received by the end of the wait
    ExchangeOutcome outcome = ExchangeOutcome::NotSent;
    int exceptionCode = -1;    // the code of an exception reply
    qint64 durationMs = 0;     // from sending to the end of the wait
    Purpose purpose = Purpose::Command;  // what the exchange was for
    bool cyclic = false;       // a tick of the cyclic live poll

    bool sent() const { return outcome != ExchangeOutcome::NotSent; }
    // A reply that passes the reply rule and carries data (not an exception).
    bool ok() const { return device::Answered(outcome); }
    // The reply frame with a stray leading byte taken off.
    QByteArray frame() const { return outcome == ExchangeOutcome::StrayDropped ? reply.mid(1) : reply; }
};

// Judges the bytes received for a request once the wait is over. `expected`
// is the reply's length, or 0 when the request does not tell it; then a frame
// whose CRC is valid is taken as complete. The reply must come from the
// request's station, except for the address read (station 250, function
// 0x25), which whatever logger is on the line answers from its own address.
ExchangeOutcome ClassifyReply(const QByteArray& request, const QByteArray& received, int expected,
                              int* exceptionCode = nullptr);

}  // namespace bus

Q_DECLARE_METATYPE(bus::Exchange)
