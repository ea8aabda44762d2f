/*
 * Carries out the four record write commands, two by zeroing registers with function 16 and two by
 * setting a coil with function 5. WriteRecords picks the helper and address for the kind. Each
 * helper returns what was written and the request bytes, with any faults beside them.
 */
#include "record_writes_core.h"

#include "record_info_core.h"

#include "bus/link.h"
#include "bus/register_writes.h"
#include "bus/requests.h"
#include "bus/step_account.h"
#include "device/registers.h"

namespace records {
namespace {

using device::kTakeRecordCoil;
constexpr quint16 kPointerRegister = device::kRecordPointerRegister;
constexpr quint16 kClearMemoryCoil = device::kClearRecordsCoil;

bus::Outcome<RecordWrite> SetCoil(bus::Link& link, quint8 station, RecordWriteKind kind, quint16 coil)
{
    const bus::Outcome<bus::SingleWrite> set = bus::SetCoil(link, station, coil, true);
    bus::Outcome<RecordWrite> out = bus::Carried<RecordWrite>(set);
    // The request is built again from the same arguments, only to report its bytes; the write
    // itself has already been made.
    if (set.value)
        out.value = RecordWrite{kind, station, 5, coil, {set.value->value}, bus::WriteCoil(station, coil, true).request};
    return out;
}

bus::Outcome<RecordWrite> ClearRegisters(bus::Link& link, quint8 station, RecordWriteKind kind, quint16 address,
                                         quint16 count)
{
    // Each register takes two zero bytes, so clearing the pointer's 2 registers sends 4.
    const bus::Cycle cycle = bus::WriteRegisters(station, address, count, QByteArray(2 * count, '\0'));
    bus::Outcome<RecordWrite> out;
    const bus::CycleResult result = link.run(cycle);
    const bool passed = bus::Account(out, result, link);
    // Only an unsent request leaves the value empty. Once sent, the value is filled in even when
    // the reply failed, so a value alone does not prove the logger took the write.
    if (!result.sent)
        return out;
    out.value = RecordWrite{kind, station, 16, address, QVector<quint16>(count, 0), cycle.request};
    // The reply repeats station, function, address and count.
    if (passed && result.exchange.frame().left(6) != cycle.request.left(6))
        out.faults.append({0, bus::ExchangeOutcome::Mismatch});
    return out;
}

}  // namespace

bus::Outcome<RecordWrite> WriteRecords(bus::Link& link, quint8 station, RecordWriteKind kind)
{
    switch (kind) {
    case RecordWriteKind::ClearCount:
        return ClearRegisters(link, station, kind, kRecordCountRegister, 1);
    case RecordWriteKind::ClearPointer:
        return ClearRegisters(link, station, kind, kPointerRegister, 2);
    case RecordWriteKind::ClearMemory:
        return SetCoil(link, station, kind, kClearMemoryCoil);
    case RecordWriteKind::TakeRecord:
        return SetCoil(link, station, kind, kTakeRecordCoil);
    }
    // Reached only by a kind outside the cases above; it is refused with nothing sent.
    return bus::RefusedFor<RecordWrite>(bus::Refusal::BadParameter);
}

}  // namespace records
