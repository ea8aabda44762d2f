/*
 * Reads a run of memory blocks over the bus link, one request at a time, and then searches their
 * joined bytes for records. ReadBlocks is ReadBlockRange starting at block 0. A stop or a lost
 * port ends the loop early, but the blocks kept so far are still searched and returned; only a bad
 * range answers without a value.
 */
#include "block_loop_core.h"

#include "bus/link.h"

namespace records {
namespace {

// The records of the blocks' bytes. The blocks are read from `first` on
// without a gap, so a block's place in the list is its index less `first`.
FoundRecords RecordsOf(const QVector<Block>& blocks, quint8 station, int pointCount, int first)
{
    QByteArray data;
    QVector<qsizetype> starts;
    for (const Block& block : blocks) {
        // Offsets are recorded, not computed, because a failed block may be short or empty: blocks
        // of 200, 0 and 200 bytes start at 0, 200 and 200.
        starts.append(data.size());
        data += block.data;
    }
    FoundRecords found = FindRecordsInData(data, station, pointCount, starts);
    // FindRecordsInData counts blocks by their place in the list: with `first` 40, place 2 becomes
    // block 42.
    if (first > 0)
        for (Record& record : found.set.records) {
            record.block += first;
            record.endBlock += first;
        }
    return found;
}

}  // namespace

QByteArray BlockDownload::data() const
{
    QByteArray joined;
    for (const Block& block : blocks)
        joined += block.data;
    return joined;
}

bus::Outcome<BlockDownload> ReadBlocks(bus::Link& link, quint8 station, int pointCount, int blocks,
                                       const DownloadHooks& hooks)
{
    return ReadBlockRange(link, station, pointCount, 0, blocks, hooks);
}

bus::Outcome<BlockDownload> ReadBlockRange(bus::Link& link, quint8 station, int pointCount, int first, int blocks,
                                           const DownloadHooks& hooks)
{
    bus::Outcome<BlockDownload> out;
    BlockDownload download;
    download.planned = blocks;
    // Subtracting instead of adding keeps a huge `blocks` from overflowing the sum.
    if (first < 0 || blocks < 0 || blocks > kMaxBlocks - first) {
        out.refused = bus::Refusal::BadParameter;
        return out;
    }
    // Tells a port that was never open (refused) from one that closed on the way (lost).
    const bool openAtStart = link.isOpen();
    bool paced = hooks.pace.paced();
    for (int k = first; k < first + blocks; ++k) {
        if (hooks.progress)
            hooks.progress(k - first, blocks);
        if (hooks.stopRequested && hooks.stopRequested()) {
            download.stopped = true;
            break;
        }
        if (!link.isOpen()) {
            out.portLost = openAtStart;
            break;
        }
        // Widened before multiplying, so the address is computed in 64 bits.
        const ReadRequest request{qint64(k) * kBlockBytes, kBlockRegisters};
        MemoryRead read;
        if (paced) {
            // Logged only once the block came right: a read the pace cost is no block of the download.
            QList<QByteArray> lines;
            read = ReadMemory(link, station, request, [&lines](const QByteArray& data) { lines << data; });
            if (read.status == ReadStatus::Bad || read.status == ReadStatus::NoReply) {
                paced = false;
                if (hooks.fellBack)
                    hooks.fellBack(k);
                link.pause(kSpecifiedPauseMs);
                // The port was open earlier in this turn, so closed now means lost during the
                // pause.
                if (!link.isOpen()) {
                    out.portLost = true;
                    break;
                }
                read = ReadMemory(link, station, request, hooks.log);
            } else if (hooks.log) {
                for (const QByteArray& line : std::as_const(lines))
                    hooks.log(line);
            }
        } else {
            read = ReadMemory(link, station, request, hooks.log);
        }
        if (read.status == ReadStatus::PortLost) {
            out.portLost = true;  // the block was cut off; what came of it is not kept
            break;
        }
        // After a fallback this judges the second read; the failed paced one leaves no fault.
        if (read.status == ReadStatus::Bad || read.status == ReadStatus::NoReply)
            out.faults.append({k, read.exchange.outcome, read.exchange.exceptionCode});
        const Block block{k, read.data, read.status};
        download.blocks.append(block);
        if (hooks.blockRead)
            hooks.blockRead(block);
        // After a fallback pauseMs is still empty, so value_or supplies the 600 ms.
        link.pause(paced ? link.silenceMs() : hooks.pace.pauseMs.value_or(kSpecifiedPauseMs));
    }
    // The value is still filled in below, with the planned count and no blocks.
    if (!openAtStart && blocks > 0)
        out.refused = bus::Refusal::PortClosed;
    download.found = RecordsOf(download.blocks, station, pointCount, first);
    out.value = std::move(download);
    return out;
}

}  // namespace records
