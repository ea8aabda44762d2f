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

    // Where the reply begins in `reply` and the bytes of its frame, as
    // FindReply found them: start 1 after a stray leading byte; length 0
    // when no frame of the request's came.
    int replyStart = 0;
    int frameLength = 0;

    bool sent() const { return outcome != ExchangeOutcome::NotSent; }
    // A reply that passes the reply rule and carries data (not an exception).
    bool ok() const { return device::Answered(outcome); }
    // The reply from its frame on: a stray leading byte taken off. Every
    // byte received when no frame of the request's came.
    QByteArray frame() const { return frameLength > 0 ? reply.mid(replyStart) : reply; }
    // The reply as the live poll and the serial reads show and decode it:
    // when it begins after a stray byte, every byte moves one place toward
    // the front and the last keeps its value, so it keeps its length.
    QByteArray realigned() const;
    // Takes the bytes received for the request and what FindReply finds in
    // them: the outcome, its exception code, where the reply begins and its
    // frame. `length` is the reply's length, 0 when not told.
    void take(const QByteArray& received, int length);
};

}  // namespace bus

Q_DECLARE_METATYPE(bus::Exchange)
