#include "block_loop_core.h"

#include "bus/link.h"

namespace records {
namespace {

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
    bool paced = hooks.pace.paced();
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
        if (read.status == ReadStatus::Bad || read.status == ReadStatus::NoReply)
            out.faults.append({k, read.exchange.outcome, read.exchange.exceptionCode});
        const Block block{k, read.data, read.status};
        download.blocks.append(block);
        if (hooks.blockRead)
            hooks.blockRead(block);
        link.pause(paced ? link.silenceMs() : hooks.pace.pauseMs.value_or(kSpecifiedPauseMs));
    }
    if (!openAtStart && blocks > 0)
        out.refused = bus::Refusal::PortClosed;
    download.found = RecordsOf(download.blocks, station, pointCount);
    out.value = std::move(download);
    return out;
}

}  // namespace records
