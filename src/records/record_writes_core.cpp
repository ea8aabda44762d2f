#include "record_writes_core.h"

#include "record_info_core.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace records {
namespace {

constexpr quint16 kPointerRegister = 0x008B;
constexpr quint16 kTakeRecordCoil = 0x0000;
constexpr quint16 kClearMemoryCoil = 0x0003;
constexpr quint16 kCoilOn = 0xFF00;

bus::Cycle CycleFor(quint8 station, RecordWriteKind kind, RecordWrite& write)
{
    write.kind = kind;
    write.station = station;
    switch (kind) {
    case RecordWriteKind::ClearCount:
    case RecordWriteKind::ClearPointer: {
        const bool count = kind == RecordWriteKind::ClearCount;
        write.function = 16;
        write.address = count ? kRecordCountRegister : kPointerRegister;
        write.values = QVector<quint16>(count ? 1 : 2, 0);
        return bus::WriteRegisters(station, write.address, quint16(write.values.size()),
                                   QByteArray(2 * write.values.size(), '\0'));
    }
    case RecordWriteKind::ClearMemory:
    case RecordWriteKind::TakeRecord:
        write.function = 5;
        write.address = kind == RecordWriteKind::ClearMemory ? kClearMemoryCoil : kTakeRecordCoil;
        write.values = {kCoilOn};
        return bus::WriteCoil(station, write.address, true);
    }
    return {};
}

}  // namespace

bus::Outcome<RecordWrite> WriteRecords(bus::Link& link, quint8 station, RecordWriteKind kind)
{
    bus::Outcome<RecordWrite> out;
    RecordWrite write;
    const bus::Cycle cycle = CycleFor(station, kind, write);
    write.request = cycle.request;
    out.value = write;
    const bus::CycleResult result = link.run(cycle);
    if (!result.sent) {
        out.refused = bus::Refusal::PortClosed;
        return out;
    }
    out.portLost = !link.isOpen();
    out.note(0, result.exchange);
    // Both replies begin with the request's station, function, address and count or value.
    if (result.exchange.ok() && result.exchange.frame().left(6) != cycle.request.left(6))
        out.faults.append({0, bus::ExchangeOutcome::Mismatch, -1});
    return out;
}

}  // namespace records
