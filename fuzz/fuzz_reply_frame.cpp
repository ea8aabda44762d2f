// The reply frame of any request in any bytes received, as the link meets
// them: it may only be called complete when a frame of the bytes carries a
// valid CRC, checked here by a CRC of its own; once complete it stays what it
// was as more bytes arrive; the bytes it asks to wait for never skip a
// completion; and what it finds at the end is the same whether the bytes came
// at once or split anywhere.
#include "bus/crc.h"
#include "bus/reply_frame.h"

#include <cstddef>
#include <cstdint>

namespace {

// CRC-16/MODBUS bit by bit, independent of the table the link uses.
bool CrcHolds(const uint8_t* frame, qsizetype length)
{
    if (length < 3)
        return false;
    quint16 crc = 0xFFFF;
    for (qsizetype i = 0; i < length - 2; ++i) {
        crc ^= frame[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return frame[length - 2] == (crc & 0xFF) && frame[length - 1] == (crc >> 8);
}

bool SomeFrameHolds(const QByteArray& received, int expected)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(received.constData());
    for (qsizetype offset : {0, 1}) {
        const qsizetype left = received.size() - offset;
        for (qsizetype length : {qsizetype(5), qsizetype(expected), left})
            if (length > 0 && length <= left && CrcHolds(bytes + offset, length))
                return true;
    }
    return false;
}

bool Same(const bus::ReplyFrame& a, const bus::ReplyFrame& b)
{
    return a.start == b.start && a.length == b.length && a.complete == b.complete
           && a.completeIfQuiet == b.completeIfQuiet && a.wanted == b.wanted && a.status == b.status
           && a.exceptionCode == b.exceptionCode;
}

void Check(const QByteArray& request, const QByteArray& received, int expected)
{
    const bus::ReplyFrame found = bus::FindReply(request, received, expected);
    if (found.start < 0 || found.start > 1 || found.length < 0 || found.start + found.length > received.size())
        __builtin_trap();
    if ((found.complete || found.completeIfQuiet) && !SomeFrameHolds(received, expected))
        __builtin_trap();
    if (found.complete == (found.wanted > 0) || (found.complete && found.completeIfQuiet))
        __builtin_trap();
    // A frame of the request's is a frame the CRC holds for, and only a good
    // reply or an exception has one.
    const bool good = found.status == bus::ExchangeOutcome::Complete || found.status == bus::ExchangeOutcome::StrayDropped
                      || found.status == bus::ExchangeOutcome::Exception;
    if (good != (found.length > 0))
        __builtin_trap();
    if (found.length > 0
        && !CrcHolds(reinterpret_cast<const uint8_t*>(received.constData()) + found.start, found.length))
        __builtin_trap();
    if ((found.status == bus::ExchangeOutcome::Exception) != (found.exceptionCode >= 0))
        __builtin_trap();
    if ((found.status == bus::ExchangeOutcome::NoReply) != received.isEmpty())
        __builtin_trap();

    // Fed as the port hands it over, woken only after the bytes it wants.
    bus::ReplyFrame fed = bus::FindReply(request, {}, expected);
    qsizetype have = 0;
    while (!fed.complete && have < received.size()) {
        for (qsizetype n = have + 1; n < have + fed.wanted && n <= received.size(); ++n)
            if (bus::FindReply(request, received.left(n), expected).complete)
                __builtin_trap();  // a wake-up too late
        have = qMin<qsizetype>(have + fed.wanted, received.size());
        fed = bus::FindReply(request, received.left(have), expected);
    }
    // Complete early, it stays as it was whatever follows.
    if (fed.complete && !Same(fed, found))
        __builtin_trap();
}

}  // namespace

// Byte 0: the request's length (low 4 bits) and whether its CRC is made
// valid (bit 4); bit 5 takes the length the request tells, else bits 6-7
// pick one (0, 5, 7, 8); then the request, then the bytes received. Byte 1
// and 2 also give a baud rate for the silence rule.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int baud = int(quint32(data[1]) << 24 | quint32(data[2]) << 16 | quint32(data[0]) << 8 | data[size - 1]);
    const int silence = bus::SilenceMs(baud);
    if (silence < 1)
        __builtin_trap();

    const qsizetype requestLength = qMin<qsizetype>(data[0] & 0x0F, qsizetype(size) - 1);
    QByteArray request(reinterpret_cast<const char*>(data + 1), requestLength);
    if ((data[0] & 0x10) && request.size() >= 3)
        request = bus::WithCrc(request);
    const QByteArray received(reinterpret_cast<const char*>(data + 1 + requestLength),
                              qsizetype(size) - 1 - requestLength);
    if (received.size() > 600)
        return 0;  // the feeding check is quadratic; longer replies add nothing to it

    const int told = bus::ExpectedReplyLength(request);
    if (told < 0 || told > 8 * 255 + 5)  // the longest: a serial table of 255
        __builtin_trap();
    static constexpr int kLengths[] = {0, 5, 7, 8};
    Check(request, received, (data[0] & 0x20) ? told : kLengths[data[0] >> 6]);
    return 0;
}
