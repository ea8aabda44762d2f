#pragma once
#include <QByteArray>

namespace bus {

// How far the bytes received so far answer a request.
enum class ReplyStatus {
    Incomplete,       // keep waiting
    Complete,         // a whole reply with a valid CRC
    CompleteIfQuiet,  // ends in a valid CRC, but its length cannot be told from the request:
                      // complete once the line has been quiet for SilenceMs
};

// The length of the reply a request asks for, or 0 when the request does not
// tell it (the address read 0x25, the serial write 0x22/0x0C, anything unknown).
int ExpectedReplyLength(const QByteArray& request);

// Judges the bytes received for a request: a reply of the expected length, or
// an exception reply (function | 0x80) of 5 bytes, carrying the request's
// function code and a valid CRC, at the front or after one stray byte.
ReplyStatus JudgeReply(const QByteArray& request, const QByteArray& received);
// The same with the reply's length given (0: not told).
ReplyStatus JudgeReply(const QByteArray& request, const QByteArray& received, int length);

// How many more bytes to wait for before the bytes received could be a
// complete reply to the request: an exception reply or a reply of the
// expected length, at the front or after one stray byte, as far as the bytes
// already there allow. 1 when the length is unknown (or no reply can come of
// the bytes received), so that every arrival is looked at.
int BytesToWaitFor(const QByteArray& request, const QByteArray& received);
// The same with the reply's length given (0: not told).
int BytesToWaitFor(const QByteArray& request, const QByteArray& received, int length);

// 3.5 characters of 10 bits (8N1) at the baud rate, rounded up to whole ms:
// the silence that ends a frame of unknown length.
int SilenceMs(int baud);

}  // namespace bus
