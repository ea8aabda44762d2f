#include "block_loop_core.h"

#include "bus/link.h"

namespace records {
namespace {

constexpr int kPauseMs = 600;

// The records of the blocks' bytes. The blocks are read from 0 on without a
// gap, so a block's place in the list is its index.
FoundRecords RecordsOf(const QVector<Block>& blocks, quint8 station, int pointCount)
{
    QByteArray data;
    QVector<qsizetype> starts;
    for (const Block& block : blocks) {
        starts.append(data.size());
        data += block.data;
    }
    return FindRecordsInData(data, station, pointCount, starts);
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
    bus::Outcome<BlockDownload> out;
    BlockDownload download;
    download.planned = blocks;
    if (blocks < 0 || blocks > kMaxBlocks) {
        out.refused = bus::Refusal::BadParameter;
        return out;
    }
    const bool openAtStart = link.isOpen();
    for (int k = 0; k < blocks; ++k) {
        if (hooks.progress)
            hooks.progress(k, blocks);
        if (hooks.stopRequested && hooks.stopRequested()) {
            download.stopped = true;
            break;
        }
        if (!link.isOpen()) {
            out.portLost = openAtStart;
            break;
        }
        const MemoryRead read = ReadMemory(link, station, {qint64(k) * kBlockBytes, kBlockRegisters}, hooks.log);
        if (read.status == ReadStatus::PortLost) {
            out.portLost = true;  // the block was cut off; what came of it is not kept
            break;
        }
        if (read.status == ReadStatus::Bad || read.status == ReadStatus::NoReply)
            out.faults.append({k, read.exchange.outcome, read.exchange.exceptionCode});
        const Block block{k, read.data, read.status};
        download.blocks.append(block);
        if (hooks.blockRead)
            hooks.blockRead(block);
        link.pause(kPauseMs);
    }
    if (!openAtStart && blocks > 0)
        out.refused = bus::Refusal::PortClosed;
    download.found = RecordsOf(download.blocks, station, pointCount);
    out.value = std::move(download);
    return out;
}

}  // namespace records
