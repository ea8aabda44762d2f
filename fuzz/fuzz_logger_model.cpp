// The simulated logger reads whatever arrives on its pseudo-terminal: any
// stream of bytes, split into requests the way the pty server splits it, or
// whole frames of any length handed straight to the model.
#include "logger_model.h"

#include "bus/crc.h"
#include "bus/reply_frame.h"

#include <cstddef>
#include <cstdint>

namespace {

// Faults from one byte; random noise is left out to keep runs repeatable.
sim::Faults FaultsOf(quint8 b)
{
    sim::Faults f;
    f.strayBytes = b & 0x03;
    f.badCrc = b & 0x04;
    f.noReply = (b & 0x38) == 0x38;
    f.exceptionCode = (b & 0x08) ? 2 : 0;
    f.truncateBy = (b >> 4) & 0x0F;
    return f;
}

constexpr int kExceptionLength = 5;  // station, function | 0x80, code, CRC

// The reply must be what the tool's reply rule expects for the request: as
// long as the rule says (stray bytes off the front, the truncated tail
// counted back), or an exception reply; of any length only where the rule
// cannot tell it. A reply the faults leave whole must be found whole, as the
// reply to the request.
bool RuleTakes(const QByteArray& request, const QByteArray& reply, const sim::Faults& f)
{
    if (reply.isEmpty())
        return true;  // silence: another station, a broadcast, a bad CRC, noReply
    const int expected = bus::ExpectedReplyLength(request);
    const qsizetype sent = reply.size() - f.strayBytes;
    const auto sentAs = [&](int length) { return sent == qMax(0, length - f.truncateBy); };
    const bool lengthFits = f.exceptionCode ? sentAs(kExceptionLength)
                                            : expected == 0 || sentAs(expected) || sentAs(kExceptionLength);
    if (!lengthFits)
        return false;
    if (f.badCrc || f.truncateBy > 0 || f.strayBytes > 1)
        return true;
    // Whole, and the request's: its station (or the address read's any) and function.
    const bus::ReplyFrame found = bus::FindReply(request, reply, expected);
    return (found.complete || (expected == 0 && found.completeIfQuiet)) && found.length > 0;
}

}  // namespace

// Byte 0: bit 0 whole frames (else a stream), bit 1 the last two bytes of
// each request made its valid CRC; then the bytes, the last of which also
// picks the faults.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // A fresh logger a run, so that a finding replays on its own.
    sim::LoggerModel logger;
    sim::InstallStandardFeatures(logger);
    sim::LoggerModel* model = &logger;
    const bool frames = data[0] & 1;
    const bool repairCrc = data[0] & 2;
    model->faults = FaultsOf(data[size - 1]);
    QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    qint64 nowMs = 0;

    const auto serve = [&](QByteArray request) {
        if (repairCrc && request.size() >= 2)
            request = bus::WithCrc(request.chopped(2));
        nowMs += 1000 * quint8(request.isEmpty() ? 0 : request[0]);
        int delay = -1;
        const QByteArray reply = model->handle(request, nowMs, &delay);
        if (delay < 0 || !RuleTakes(request, reply, model->faults))
            __builtin_trap();
    };

    if (frames) {
        // A length byte, then that many bytes of frame.
        while (!input.isEmpty()) {
            const int length = quint8(input[0]);
            serve(input.mid(1, length));
            input.remove(0, 1 + length);
        }
        return 0;
    }
    for (;;) {
        const int length = sim::RequestLength(input);
        if (length < 0) {
            input.remove(0, 1);
            continue;
        }
        if (length == 0 || input.size() < length)
            break;
        serve(input.left(length));
        input.remove(0, length);
    }
    return 0;
}
