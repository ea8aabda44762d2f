// The rule that ends an exchange early, over any request and any bytes
// received: it may only call a reply complete when a frame of the bytes
// carries a valid CRC, checked here by a CRC of its own.
#include "bus/crc.h"
#include "bus/reply_rule.h"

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

}  // namespace

// Byte 0: the request's length (low 4 bits) and whether its CRC is made
// valid (bit 4); then the request, then the bytes received. Byte 1 and 2 also
// give a baud rate for the silence rule.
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

    const int expected = bus::ExpectedReplyLength(request);
    if (expected < 0 || expected > 8 * 255 + 5)  // the longest: a serial table of 255
        __builtin_trap();
    const bus::ReplyStatus status = bus::JudgeReply(request, received);
    if (status != bus::ReplyStatus::Incomplete && !SomeFrameHolds(received, expected))
        __builtin_trap();
    // A complete reply stays complete as more bytes arrive: the wait has ended.
    if (status == bus::ReplyStatus::Complete && bus::JudgeReply(request, received + received) != status)
        __builtin_trap();
    return 0;
}
