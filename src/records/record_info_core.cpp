#include "record_info_core.h"

#include "record_format.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace records {

RecordInfo InfoForCount(qint64 count, int pointCount)
{
    const int size = RecordSize(pointCount);
    const qint64 pointer = RecordPointer(count, size);
    return {count, pointer, BlockCount(pointer, size)};
}

bus::Outcome<RecordInfo> ReadRecordInfo(bus::Link& link, quint8 station, int pointCount)
{
    bus::Outcome<RecordInfo> out;
    const bus::CycleResult result = link.run(bus::ReadHoldingRegisters(station, kRecordCountRegister, 1));
    if (!result.sent) {
        out.refused = bus::Refusal::PortClosed;
        return out;
    }
    out.portLost = !link.isOpen();
    out.note(0, result.exchange);
    if (!result.exchange.ok())
        return out;
    const QByteArray frame = result.exchange.frame();
    out.value = InfoForCount(quint8(frame[3]) * 256 + quint8(frame[4]), pointCount);
    return out;
}

}  // namespace records
