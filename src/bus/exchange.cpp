#include "exchange.h"

#include "crc.h"
#include "requests.h"

namespace bus {
namespace {

constexpr int kExceptionLength = 5;  // station, function | 0x80, code, CRC
constexpr int kShortestFrame = 4;    // station, function, CRC

bool ValidFrame(const QByteArray& bytes) { return bytes.size() >= kShortestFrame && HasValidCrc(bytes); }

}  // namespace

ExchangeOutcome ClassifyReply(const QByteArray& request, const QByteArray& received, int expected,
                              int* exceptionCode)
{
    if (received.isEmpty())
        return ExchangeOutcome::NoReply;
    if (request.size() < 2)
        return ExchangeOutcome::Mismatch;
    const quint8 station = quint8(request[0]);
    const quint8 function = quint8(request[1]);
    // The address read goes to station 250 and is answered by the logger on
    // the line from its own address, which is what the read wants to know.
    const bool anyStation = station == kAnyLoggerStation && function == kReadAddressFunction;

    for (int offset : {0, 1}) {
        const QByteArray at = received.mid(offset);
        if (at.size() < 2)
            continue;
        const bool ours = anyStation || quint8(at[0]) == station;
        if (ours && quint8(at[1]) == (function | 0x80) && at.size() >= kExceptionLength
            && HasValidCrc(at.left(kExceptionLength))) {
            if (exceptionCode)
                *exceptionCode = quint8(at[2]);
            return ExchangeOutcome::Exception;
        }
        const QByteArray frame = expected > 0 ? at.left(expected) : at;
        const bool whole = expected > 0 ? frame.size() == expected : ValidFrame(frame);
        if (ours && quint8(at[1]) == function && whole && HasValidCrc(frame))
            return offset == 0 ? ExchangeOutcome::Complete : ExchangeOutcome::StrayDropped;
    }

    // No good frame at either place: say what is wrong with the one at the front.
    const bool strayFirst = quint8(received[0]) != station && received.size() > 1 && quint8(received[1]) == station;
    const QByteArray at = strayFirst ? received.mid(1) : received;
    if (expected > 0 && at.size() < expected)
        return ExchangeOutcome::Short;
    const QByteArray frame = expected > 0 ? at.left(expected) : at;
    if (ValidFrame(frame))
        return ExchangeOutcome::Mismatch;
    return at.size() < kShortestFrame ? ExchangeOutcome::Short : ExchangeOutcome::CrcError;
}

}  // namespace bus
