#include "reply_frame.h"

#include "crc.h"
#include "requests.h"

#include <optional>
#include <utility>

namespace bus {
namespace {

constexpr int kExceptionLength = 5;  // station, function | 0x80, code, CRC
constexpr int kShortestFrame = 4;    // station, function, CRC
constexpr int kLastStart = 1;        // one stray leading byte may come before the reply

quint8 At(const QByteArray& bytes, int i) { return quint8(bytes[i]); }

// A frame of `length` bytes at `offset` with the function code and a valid CRC.
bool FrameAt(const QByteArray& received, int offset, int length, quint8 function)
{
    return length >= kShortestFrame && received.size() >= offset + length && At(received, offset + 1) == function
           && HasValidCrc(received.mid(offset, length));
}

// A frame with the request's function and a valid CRC at one of the places a reply may start.
struct Candidate {
    int offset = 0;
    int length = 0;
    bool exception = false;
    bool ours = false;  // from the request's station

    int end() const { return offset + length; }
    // The one of two that is the reply: the first to be whole; of two that
    // are whole with the same byte, the request's, then the earlier.
    bool before(const Candidate& other) const
    {
        if (end() != other.end())
            return end() < other.end();
        if (ours != other.ours)
            return ours;
        return offset < other.offset;
    }
};

// The bytes to wait for before the bytes received could hold a whole frame
// of `length` or an exception at a place a reply may start, as far as the
// function bytes already there allow; at least 1, and 1 when the length is
// not told (or no frame can come of the bytes there), so that every arrival
// is looked at.
int Wanted(quint8 function, const QByteArray& received, int length)
{
    if (length <= 0)
        return 1;
    const int have = int(received.size());
    int wait = 0;
    for (int offset = 0; offset <= kLastStart; ++offset) {
        // A frame at this offset needs its function byte, once that has come.
        const auto could = [&](quint8 f) { return have <= offset + 1 || At(received, offset + 1) == f; };
        for (const auto& [size, f] : {std::pair{kExceptionLength, quint8(function | 0x80)}, std::pair{length, function}}) {
            const int missing = offset + size - have;
            if (missing > 0 && could(f) && (wait == 0 || missing < wait))
                wait = missing;
        }
    }
    return wait > 0 ? wait : 1;
}

// The word for bytes that hold no reply frame of the request's. Here a
// leading byte counts as stray only when the station follows it.
ExchangeOutcome NoFrame(const QByteArray& received, quint8 station, int length)
{
    if (received.isEmpty())
        return ExchangeOutcome::NoReply;
    const bool strayFirst = At(received, 0) != station && received.size() > 1 && At(received, 1) == station;
    const QByteArray at = strayFirst ? received.mid(1) : received;
    if (length > 0 && at.size() < length)
        return ExchangeOutcome::Short;
    const QByteArray frame = length > 0 ? at.left(length) : at;
    if (frame.size() >= kShortestFrame && HasValidCrc(frame))
        return ExchangeOutcome::Mismatch;  // a whole frame, but for another request
    return at.size() < kShortestFrame ? ExchangeOutcome::Short : ExchangeOutcome::CrcError;
}

}  // namespace

ReplyFrame FindReply(const QByteArray& request, const QByteArray& received, int length)
{
    ReplyFrame out;
    if (request.size() < 2) {
        out.wanted = 1;
        out.status = received.isEmpty() ? ExchangeOutcome::NoReply : ExchangeOutcome::Mismatch;
        return out;
    }
    const quint8 station = At(request, 0);
    const quint8 function = At(request, 1);
    // The address read goes to station 250 and is answered by the logger on
    // the line from its own address, which is what the read wants to know.
    const bool anyStation = station == kAnyLoggerStation && function == kReadAddressFunction;
    const auto ours = [&](int offset) { return anyStation || At(received, offset) == station; };

    std::optional<Candidate> reply;
    const auto consider = [&](const Candidate& c) {
        if (!reply || c.before(*reply))
            reply = c;
    };
    for (int offset = 0; offset <= kLastStart; ++offset) {
        if (FrameAt(received, offset, kExceptionLength, function | 0x80))
            consider({offset, kExceptionLength, true, ours(offset)});
        if (length > 0 && FrameAt(received, offset, length, function))
            consider({offset, length, false, ours(offset)});
    }
    out.complete = reply.has_value();
    if (!reply && length == 0) {
        // Of unknown length: a frame that ends with the bytes received.
        for (int offset = 0; offset <= kLastStart; ++offset) {
            const int rest = int(received.size()) - offset;
            if (FrameAt(received, offset, rest, function))
                consider({offset, rest, false, ours(offset)});
        }
        out.completeIfQuiet = reply.has_value();
    }
    out.wanted = out.complete ? 0 : Wanted(function, received, length);

    if (reply && reply->ours) {
        out.start = reply->offset;
        out.length = reply->length;
        if (reply->exception) {
            out.status = ExchangeOutcome::Exception;
            out.exceptionCode = At(received, reply->offset + 2);
        } else {
            out.status = reply->offset == 0 ? ExchangeOutcome::Complete : ExchangeOutcome::StrayDropped;
        }
        return out;
    }
    out.start = !anyStation && !received.isEmpty() && At(received, 0) != station ? 1 : 0;
    out.status = reply ? ExchangeOutcome::Mismatch : NoFrame(received, station, length);
    return out;
}

int ExpectedReplyLength(const QByteArray& request)
{
    if (request.size() < 6)
        return 0;
    const quint8 function = quint8(request[1]);
    const auto byte = [&](int i) { return quint8(request[i]); };
    switch (function) {
    case 3:
    case 4: {
        // The reply's byte count is one byte: 127 registers at most.
        const int count = byte(4) * 256 + byte(5);
        return count >= 1 && count <= 127 ? 2 * count + 5 : 0;
    }
    case 6:
        // Register 0x0C00 + first channel with the value 0x0100 + M starts the
        // sensor search; the logger answers with one count per channel.
        if (byte(2) == 0x0C)
            return byte(4) == 0x01 ? 2 * byte(5) + 5 : 0;
        return 8;
    case 5:
    case 16:
        return 8;
    case 0x22:
        switch (byte(2)) {
        case 0x01: return 13;                // capture: the one serial read
        case 0x02: return 8 * byte(5) + 5;   // serial table of N serials
        default: return 0;                   // the serial write's answer is not known
        }
    default:
        return 0;
    }
}

int SilenceMs(int baud)
{
    if (baud <= 0)
        return 1;
    // 35 bits in ms, rounded up: 35000 / baud (wide, as the baud rate may be any int).
    return int((35000 + qint64(baud) - 1) / baud);
}

}  // namespace bus
