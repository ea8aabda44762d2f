/*
 * Reads and writes working parameters by index and refuses a bad index before the link is used;
 * the full read repeats the single read and folds its outcomes into one.
 */
#include "parameters_core.h"

#include "device/parameters.h"

#include "bus/register_reads.h"
#include "bus/step_account.h"

namespace config {

bus::Outcome<quint16> ReadParameter(bus::Link& link, quint8 station, int i)
{
    if (!device::IsParameter(i))
        return bus::RefusedFor<quint16>(bus::Refusal::BadParameter);
    return bus::ReadRegister(link, station, device::ParameterRegister(i), kParameterWaitMs);
}

bus::Outcome<bus::SingleWrite> WriteParameter(bus::Link& link, quint8 station, int i, quint16 value)
{
    // Narrower than the test for reading: index 11 can be read here but not written.
    if (!device::IsWritableParameter(i))
        return bus::RefusedFor<bus::SingleWrite>(bus::Refusal::BadParameter);
    return bus::SetRegister(link, station, device::ParameterRegister(i), value);
}

bus::Outcome<ParameterValues> ReadAllParameters(bus::Link& link, quint8 station)
{
    bus::Outcome<ParameterValues> out;
    ParameterValues values;
    bool any = false;
    for (int i = 0; i < device::kParameterCount; ++i) {
        const bus::Outcome<quint16> one = ReadParameter(link, station, i);
        values[i] = one.value;
        any = any || one.value.has_value();
        // Absorb also decides whether the loop goes on; after a break the remaining entries stay
        // empty.
        if (!bus::Absorb(out, one, i))
            break;
    }
    if (any)
        out.value = values;
    return out;
}

}  // namespace config
