#include "record_catch_up.h"

#include "archive/logger_clock.h"
#include "bus/link.h"
#include "records/record_data.h"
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

// Record n as a read of its own would find it in its bytes (S of them from
// (n - 1) x S): only when they begin with its marker and hold a time stamp.
std::optional<records::Record> RecordInBytes(const QByteArray& bytes, quint8 station, int pointCount, qint64 n)
{
    if (!bytes.startsWith("\x5B\x5D"))
        return std::nullopt;
    records::FoundRecords found = records::FindRecordsInData(bytes, station, pointCount);
    if (found.set.records.isEmpty() || found.set.records.first().number != 1)
        return std::nullopt;
    records::Record record = found.set.records.first();
    record.number = n;
    return record;
}

// Record n read by itself at the block loop's pace: after the specified
// pause, or paced, and when that fails, read again after the specified pause
// and that pace kept for the rest of the turn.
bus::Outcome<records::SingleRecord> ReadRecordAtPace(bus::Link& link, quint8 station, int pointCount, qint64 n,
                                                     records::BlockPace& pace, bool& fellBack)
{
    if (!pace.paced())
        link.pause(pace.pauseMs.value_or(records::kSpecifiedPauseMs));
    bus::Outcome<records::SingleRecord> read = records::ReadRecordNumber(link, station, pointCount, n);
    if (pace.paced() && !read.ok() && !read.portLost && read.refused == bus::Refusal::None) {
        fellBack = true;
        pace = records::BlockPace{};
        link.pause(records::kSpecifiedPauseMs);
        read = records::ReadRecordNumber(link, station, pointCount, n);
    }
    return read;
}

// The records first .. last through the block loop: each record's bytes
// taken out of the blocks that hold it. Ends before the first block that
// stayed bad (or a lost port): `read` says how far it came.
struct BlockRecords {
    QVector<std::optional<records::Record>> records;  // first, first + 1, ...: as far as they came right
    bool fellBack = false;
};

BlockRecords ReadThroughBlocks(bus::Link& link, quint8 station, int pointCount, qint64 first, qint64 last,
                               const records::BlockPace& pace, bus::Outcome<CatchUp>& out)
{
    BlockRecords got;
    const qint64 size = records::RecordSize(pointCount);
    const int firstBlock = int((first - 1) * size / records::kBlockBytes);
    const int lastBlock = int((last * size - 1) / records::kBlockBytes);
    bool bad = false;
    records::DownloadHooks hooks;
    hooks.pace = pace;
    hooks.fellBack = [&](int) { got.fellBack = true; };
    hooks.stopRequested = [&] { return bad; };
    hooks.blockRead = [&](const records::Block& block) {
        bad = bad || block.status != records::ReadStatus::Good;
    };
    if (!pace.paced())
        link.pause(pace.pauseMs.value_or(records::kSpecifiedPauseMs));  // after the exchange before, as between blocks
    const bus::Outcome<records::BlockDownload> read =
        records::ReadBlockRange(link, station, pointCount, firstBlock, lastBlock - firstBlock + 1, hooks);
    out.faults += read.faults;
    out.portLost = out.portLost || read.portLost;
    if (read.refused != bus::Refusal::None)
        out.refused = read.refused;
    if (!read.value)
        return got;
    // The bytes of the blocks that came right, from the first block's start on.
    QByteArray bytes;
    for (const records::Block& block : read.value->blocks) {
        if (block.status != records::ReadStatus::Good)
            break;
        bytes += block.data;
    }
    const qint64 origin = qint64(firstBlock) * records::kBlockBytes;
    for (qint64 n = first; n <= last; ++n) {
        const qint64 at = (n - 1) * size - origin;
        if (at + size > bytes.size())
            break;
        got.records.append(RecordInBytes(bytes.mid(at, size), station, pointCount, n));
    }
    return got;
}

}  // namespace

qint64 LastReachableRecord(int pointCount)
{
    const qint64 size = records::RecordSize(pointCount);
    return size > 0 ? kMaxStartAddress / size + 1 : 0;
}

bus::Outcome<CatchUp> CatchUpRecords(bus::Link& link, quint8 station, int pointCount,
                                     const archive::RecordCursor& cursor, int share, records::BlockPace pace)
{
    bus::Outcome<CatchUp> out;
    const bus::Outcome<records::RecordInfo> info = records::ReadRecordInfo(link, station, pointCount);
    out.faults = info.faults;
    out.portLost = info.portLost;
    out.refused = info.refused;
    if (!info.value || !info.faults.isEmpty())
        return out;
    bool fellBack = false;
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
                ReadRecordAtPace(link, station, pointCount, cursor.lastNumber, pace, fellBack);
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
    // The records whose bytes lie wholly within the blocks a read can address come through the block loop.
    const qint64 size = records::RecordSize(pointCount);
    const qint64 inBlocks = qint64(records::kMaxBlocks) * records::kBlockBytes / size;
    qint64 last = std::min({up.count, reachable, first + qint64(share) - 1});
    // The share rounded up to the whole blocks that hold it, so no block is read twice for it.
    if (last >= first && last <= inBlocks) {
        const qint64 blockEnd = ((last * size - 1) / records::kBlockBytes + 1) * records::kBlockBytes;
        last = std::min({up.count, reachable, blockEnd / size});
    }
    qint64 previousStamp = up.cursor.lastStamp;
    const qint64 lastInBlocks = std::min(last, inBlocks);
    BlockRecords blocks;
    if (first <= lastInBlocks)
        blocks = ReadThroughBlocks(link, station, pointCount, first, lastInBlocks, pace, out);
    if (blocks.fellBack) {
        fellBack = true;
        pace = records::BlockPace{};
    }
    const bool blocksWhole = first > lastInBlocks || qint64(blocks.records.size()) == lastInBlocks - first + 1;
    for (qint64 n = first; n <= last; ++n) {
        std::optional<records::Record> found;
        if (n <= lastInBlocks) {
            if (n - first >= blocks.records.size())
                break;  // the block loop ended before this one
            found = blocks.records[n - first];
        } else {
            if (!blocksWhole || !out.faults.isEmpty())
                break;
            const bus::Outcome<records::SingleRecord> read =
                ReadRecordAtPace(link, station, pointCount, n, pace, fellBack);
            if (!read.ok()) {
                out.faults += read.faults;
                out.portLost = read.portLost;
                break;
            }
            found = read.value->record;
        }
        up.cursor.lastNumber = n;
        if (!found)
            continue;  // memory that holds no record at this number: nothing to keep, nothing to read again
        const records::Record& record = *found;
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
    up.fellBack = fellBack;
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
