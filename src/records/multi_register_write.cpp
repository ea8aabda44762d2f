/*
 * Writes a run of registers in one exchange and hands the reply back as hex text, leaving it to
 * the caller to judge whether the write was accepted.
 */
#include "multi_register_write.h"

#include "bus/requests.h"
#include "bus/hex.h"
#include "bus/link.h"

namespace records {

QString ModbusSetMultiReg(bus::Link& link, quint8 station, quint16 address, quint16 count, const QByteArray& data)
{
    const bus::CycleResult result = link.run(bus::WriteRegisters(station, address, count, data));
    return result.sent ? bus::ShowHex(result.reply) : QString();
}

}  // namespace records
