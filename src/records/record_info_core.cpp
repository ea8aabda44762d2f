/*
 * Reads the record count from the logger and derives the pointer and block count from it, so the
 * three values always belong together.
 */
#include "record_info_core.h"

#include "record_format.h"

#include "bus/register_reads.h"
#include "bus/step_account.h"

namespace records {

RecordInfo InfoForCount(qint64 count, int pointCount)
{
    const int size = RecordSize(pointCount);
    const qint64 pointer = RecordPointer(count, size);
    return {count, pointer, BlockCount(pointer, size)};
}

bus::Outcome<RecordInfo> ReadRecordInfo(bus::Link& link, quint8 station, int pointCount)
{
    const bus::Outcome<quint16> count = bus::ReadRegister(link, station, kRecordCountRegister, 500);
    bus::Outcome<RecordInfo> out = bus::Carried<RecordInfo>(count);
    // A value is set only when the count was read. Count 10 with 32 points gives size 72, pointer
    // 360 and 4 blocks.
    if (count.value)
        out.value = InfoForCount(*count.value, pointCount);
    return out;
}

}  // namespace records
