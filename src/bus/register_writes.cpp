/*
 * Sends one register or coil write and reports both what went out and what came back. The two
 * setters build a cycle for a common runner, which decodes the request and compares the reply with
 * it.
 */
#include "register_writes.h"

#include "frame.h"
#include "requests.h"
#include "step_account.h"

namespace bus {
namespace {

SingleWrite Written(const QByteArray& request)
{
    SingleWrite write;
    write.station = quint8(request[0]);
    write.function = quint8(request[1]);
    write.address = quint16(RegisterAt(request, 2));
    write.value = quint16(RegisterAt(request, 4));
    return write;
}

}  // namespace

Outcome<SingleWrite> SetRegister(Link& link, quint8 station, quint16 address, quint16 value)
{
    return RunSingleWrite(link, WriteRegister(station, address, value));
}

Outcome<SingleWrite> SetCoil(Link& link, quint8 station, quint16 address, bool on)
{
    return RunSingleWrite(link, WriteCoil(station, address, on));
}

Outcome<SingleWrite> RunSingleWrite(Link& link, const Cycle& cycle)
{
    Outcome<SingleWrite> out;
    const CycleResult result = link.run(cycle);
    const bool passed = Account(out, result, link);
    // Past this point the write is returned even if its reply failed, since the frame did go out.
    if (!result.sent)
        return out;
    SingleWrite write = Written(cycle.request);
    if (passed) {
        const QByteArray frame = result.exchange.frame();
        // A write of 5 answered with 7 at the same address records 7 as echoed and still gets the
        // Mismatch fault.
        if (RegisterAt(frame, 2) == write.address)
            write.echoed = quint16(RegisterAt(frame, 4));
        if (frame.left(cycle.request.size()) != cycle.request)
            out.faults.append({0, ExchangeOutcome::Mismatch});
    }
    out.value = write;
    return out;
}

}  // namespace bus
