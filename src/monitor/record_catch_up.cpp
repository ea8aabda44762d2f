#include "record_catch_up.h"

#include "archive/logger_clock.h"
#include "records/record_format.h"
#include "records/record_info_core.h"
#include "records/record_reads_core.h"

namespace monitor {
namespace {

constexpr qint64 kMaxStartAddress = 65535;

// The record's stamp as the archive keys it; 0 when it holds no date.
qint64 StampOf(const records::Record& record)
{
    return record.time.isValid() ? archive::ClockSeconds(record.time) : 0;
}

}  // namespace

qint64 LastReachableRecord(int pointCount)
{
    const qint64 size = records::RecordSize(pointCount);
    return size > 0 ? kMaxStartAddress / size + 1 : 0;
}

bus::Outcome<CatchUp> CatchUpRecords(bus::Link& link, quint8 station, int pointCount,
                                     const archive::RecordCursor& cursor, int share)
{
    bus::Outcome<CatchUp> out;
    const bus::Outcome<records::RecordInfo> info = records::ReadRecordInfo(link, station, pointCount);
    out.faults = info.faults;
    out.portLost = info.portLost;
    out.refused = info.refused;
    if (!info.value || !info.faults.isEmpty())
        return out;
    CatchUp up;
    up.count = info.value->count;
    up.cursor = cursor;
    up.set.station = station;
    up.set.pointCount = pointCount;

    // Is the memory still the one the cursor was taken from?
    if (cursor.lastNumber > 0) {
        if (up.count < cursor.lastNumber) {
            up.memoryRestarted = true;
        } else if (cursor.lastNumber <= LastReachableRecord(pointCount)) {
            const bus::Outcome<records::SingleRecord> last =
                records::ReadRecordNumber(link, station, pointCount, cursor.lastNumber);
            if (!last.ok()) {
                out.faults += last.faults;
                out.portLost = last.portLost;
                out.refused = last.refused;
                return out;
            }
            if (!last.value->record || StampOf(*last.value->record) != cursor.lastStamp)
                up.memoryRestarted = true;
        }
    }
    if (up.memoryRestarted)
        up.cursor.lastNumber = 0;

    const qint64 reachable = LastReachableRecord(pointCount);
    const qint64 first = up.cursor.lastNumber + 1;
    const qint64 last = std::min({up.count, reachable, first + qint64(share) - 1});
    qint64 previousStamp = up.cursor.lastStamp;
    for (qint64 n = first; n <= last; ++n) {
        const bus::Outcome<records::SingleRecord> read = records::ReadRecordNumber(link, station, pointCount, n);
        if (!read.ok()) {
            out.faults += read.faults;
            out.portLost = read.portLost;
            break;
        }
        up.cursor.lastNumber = n;
        if (!read.value->record)
            continue;  // memory that holds no record at this number: nothing to keep, nothing to read again
        const records::Record& record = *read.value->record;
        const qint64 stamp = StampOf(record);
        // A cursor at 0 that knows a stamp stands after a memory that was cleared.
        if (n == 1 && cursor.lastStamp > 0 && stamp > 0) {
            const qint64 interval = cursor.intervalSeconds > 0 ? cursor.intervalSeconds : 0;
            // Missing where the step is longer than twice the interval, as the analysis finds gaps.
            if (interval > 0 && stamp - cursor.lastStamp > 2 * interval)
                up.lost = LostRecords{cursor.lastStamp, stamp, 0};
        }
        if (stamp > 0) {
            if (previousStamp > 0 && stamp > previousStamp && n > 1)
                up.cursor.intervalSeconds = stamp - previousStamp;
            up.cursor.lastStamp = stamp;
            previousStamp = stamp;
        }
        up.set.records.append(record);
    }
    up.more = up.cursor.lastNumber < std::min(up.count, reachable);
    if (up.count > reachable && up.cursor.lastNumber >= reachable) {
        LostRecords lost = up.lost.value_or(LostRecords{});
        lost.unreachable = up.count - reachable;
        up.lost = lost;
    }
    out.value = std::move(up);
    return out;
}

}  // namespace monitor
