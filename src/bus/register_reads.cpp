/*
 * Reads a block of holding registers over the caller's link and decodes the reply into values. The
 * single-register read runs as a block of one, so both share the same range and byte-count checks.
 */
#include "register_reads.h"

#include "frame.h"
#include "requests.h"
#include "step_account.h"

namespace bus {

Outcome<QVector<quint16>> ReadRegisters(Link& link, quint8 station, quint16 address, quint16 count, int waitMs)
{
    if (count < 1 || count > 125)
        return RefusedFor<QVector<quint16>>(Refusal::BadParameter);
    Outcome<QVector<quint16>> out;
    Cycle cycle = ReadHoldingRegisters(station, address, count);
    cycle.waitMs = waitMs;
    const CycleResult result = link.run(cycle);
    if (!Account(out, result, link))
        return out;
    const QByteArray frame = result.exchange.frame();
    // Two registers need a byte count of 4, with their values at frame bytes 3 and 5; another
    // count would misplace the decoding below.
    if (quint8(frame[2]) != 2 * count) {
        out.faults.append({0, ExchangeOutcome::Mismatch});
        return out;
    }
    QVector<quint16> values;
    for (int i = 0; i < count; ++i)
        values.append(quint16(RegisterAt(frame, 3 + 2 * i)));
    out.value = values;
    return out;
}

Outcome<quint16> ReadRegister(Link& link, quint8 station, quint16 address, int waitMs)
{
    const Outcome<QVector<quint16>> read = ReadRegisters(link, station, address, 1, waitMs);
    Outcome<quint16> out = Carried<quint16>(read);
    if (read.value)
        out.value = read.value->first();
    return out;
}

}  // namespace bus
