#pragma once
#include "exchange.h"

#include <QByteArray>

namespace bus {

// The reply to a request as found in the bytes received so far. A reply may
// begin with one stray leading byte; FindReply is the one place that knows it.
struct ReplyFrame {
    // Where the reply begins in the bytes received: 1 after a stray leading
    // byte, else 0. Without a frame of the request's, 1 when byte 0 is not the
    // request's station (the realignment the live poll and the serial reads
    // make), else 0.
    int start = 0;
    // The frame's bytes from start: 5 for an exception reply; 0 when no frame
    // of the request's station and function with a valid CRC is there.
    int length = 0;
    // A whole frame is in (the request's, or another station's with its
    // function): the wait is over. Once complete, no byte that comes after
    // changes any field.
    bool complete = false;
    // The reply's length is not told and the bytes end in a valid CRC:
    // complete once the line has been quiet for SilenceMs.
    bool completeIfQuiet = false;
    // Bytes still to come before the reply could be complete: at least 1
    // while it is not, 0 once it is. 1 when the length is not told, so that
    // every arrival is looked at.
    int wanted = 0;
    // How the exchange ends if the wait ends now.
    ExchangeOutcome status = ExchangeOutcome::NoReply;
    int exceptionCode = -1;  // the code of an exception reply
};

// Finds the reply frame for a request in the bytes received. `length` is the
// reply's length, or 0 when the request does not tell it; then a frame that
// ends the bytes with a valid CRC is the reply once the line is quiet. An
// exception reply (function | 0x80, code, CRC) is 5 bytes. The frame lies at
// byte 0 or after one stray byte; of the frames there, the first to be whole
// is the reply, so what FindReply finds does not depend on how the bytes
// were split on their way. The reply must come from the request's station,
// except for the address read (station 250, function 0x25), which whatever
// logger is on the line answers from its own address.
ReplyFrame FindReply(const QByteArray& request, const QByteArray& received, int length);

// The length of the reply a request asks for, or 0 when the request does not
// tell it (the address read 0x25, the serial write 0x22/0x0C, anything unknown).
int ExpectedReplyLength(const QByteArray& request);

// 3.5 characters of 10 bits (8N1) at the baud rate, rounded up to whole ms:
// the silence that ends a frame of unknown length.
int SilenceMs(int baud);

}  // namespace bus
