/*
 * Reads and writes one scale factor by index, over a link the caller already holds.
 */
#include "scale_core.h"

#include "bus/register_reads.h"
#include "bus/step_account.h"

namespace config {

bus::Outcome<quint16> ReadScale(bus::Link& link, quint8 station, int i)
{
    // Tested before the register is worked out, since index 2 would address register 58, past the
    // two factors.
    if (i < 0 || i >= kScaleFactors)
        return bus::RefusedFor<quint16>(bus::Refusal::BadParameter);
    return bus::ReadRegister(link, station, ScaleRegister(i), kScaleWaitMs);
}

bus::Outcome<bus::SingleWrite> WriteScale(bus::Link& link, quint8 station, int i, quint16 value)
{
    if (i < 0 || i >= kScaleFactors)
        return bus::RefusedFor<bus::SingleWrite>(bus::Refusal::BadParameter);
    return bus::SetRegister(link, station, ScaleRegister(i), value);
}

}  // namespace config
