/*
 * Reads and changes the logger's address over the link, with failures returned in the outcome as
 * faults or refusals.
 */
#include "address_core.h"

#include "bus/requests.h"
#include "bus/step_account.h"

namespace config {

bus::Outcome<quint8> ReadAddress(bus::Link& link)
{
    const bus::CycleResult result = link.run(bus::ReadAddress());
    bus::Outcome<quint8> out;
    if (!bus::Account(out, result, link))
        return out;
    const QByteArray frame = result.exchange.frame();
    // Byte 5 is read below, so a frame under six bytes becomes a Short fault instead of a value.
    if (frame.size() < 6)
        out.faults.append({0, bus::ExchangeOutcome::Short});
    else
        out.value = quint8(frame[5]);
    return out;
}

bus::Outcome<bus::SingleWrite> ChangeAddress(bus::Link& link, quint8 from, quint8 to)
{
    if (from == 0 || to == 0)
        return bus::RefusedFor<bus::SingleWrite>(bus::Refusal::BadParameter);
    return bus::RunSingleWrite(link, bus::WriteRegister(from, kAddressRegister, to));
}

}  // namespace config
