#include "reply_rule.h"

#include "crc.h"

#include <utility>

namespace bus {
namespace {

constexpr int kExceptionLength = 5;  // station, function | 0x80, code, CRC
constexpr int kShortestFrame = 4;    // station, function, CRC

// A frame of `length` bytes at `offset` with the function code and a valid CRC.
bool FrameAt(const QByteArray& received, int offset, int length, quint8 function)
{
    return received.size() >= offset + length && quint8(received[offset + 1]) == function
           && HasValidCrc(received.mid(offset, length));
}

}  // namespace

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

ReplyStatus JudgeReply(const QByteArray& request, const QByteArray& received)
{
    return JudgeReply(request, received, ExpectedReplyLength(request));
}

ReplyStatus JudgeReply(const QByteArray& request, const QByteArray& received, int length)
{
    if (request.size() < 2)
        return ReplyStatus::Incomplete;
    const quint8 function = quint8(request[1]);
    for (int offset : {0, 1}) {
        if (FrameAt(received, offset, kExceptionLength, function | 0x80))
            return ReplyStatus::Complete;
        if (length > 0 && FrameAt(received, offset, length, function))
            return ReplyStatus::Complete;
    }
    if (length == 0) {
        for (int offset : {0, 1}) {
            const int size = int(received.size()) - offset;
            if (size >= kShortestFrame && FrameAt(received, offset, size, function))
                return ReplyStatus::CompleteIfQuiet;
        }
    }
    return ReplyStatus::Incomplete;
}

int BytesToWaitFor(const QByteArray& request, const QByteArray& received)
{
    return BytesToWaitFor(request, received, ExpectedReplyLength(request));
}

int BytesToWaitFor(const QByteArray& request, const QByteArray& received, int length)
{
    if (length <= 0 || request.size() < 2)
        return 1;
    const quint8 function = quint8(request[1]);
    const int have = int(received.size());
    int wait = 0;
    for (int offset : {0, 1}) {
        // A frame at this offset needs its function byte, once that has come.
        const auto could = [&](quint8 f) { return have <= offset + 1 || quint8(received[offset + 1]) == f; };
        for (const auto& [size, f] : {std::pair{kExceptionLength, quint8(function | 0x80)}, std::pair{length, function}}) {
            const int missing = offset + size - have;
            if (missing > 0 && could(f) && (wait == 0 || missing < wait))
                wait = missing;
        }
    }
    return wait > 0 ? wait : 1;
}

int SilenceMs(int baud)
{
    if (baud <= 0)
        return 1;
    // 35 bits in ms, rounded up: 35000 / baud (wide, as the baud rate may be any int).
    return int((35000 + qint64(baud) - 1) / baud);
}

}  // namespace bus
