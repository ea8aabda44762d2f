/*
 * Runs a whole download in one call: the record information is read first, its block count sizes
 * the block loop, and the bytes found there are decoded up to the record count. The faults of both
 * stages end up in one list.
 */
#include "download_core.h"

#include <algorithm>

namespace records {

bus::Outcome<Download> DownloadRecords(bus::Link& link, quint8 station, int pointCount, const DownloadHooks& hooks,
                                       const std::function<void(const bus::Outcome<RecordInfo>&)>& infoRead)
{
    bus::Outcome<Download> out;
    const bus::Outcome<RecordInfo> info = ReadRecordInfo(link, station, pointCount);
    if (infoRead)
        infoRead(info);
    out.refused = info.refused;
    out.portLost = info.portLost;
    // The block steps count from 0, so the faults of the information read are renumbered to -1 to
    // keep them apart in the shared list.
    for (bus::StepFault fault : info.faults) {
        fault.step = kRecordInfoStep;
        out.faults.append(fault);
    }
    if (!info.value)
        return out;

    Download download;
    download.info = *info.value;
    bus::Outcome<BlockDownload> blocks = ReadBlocks(link, station, pointCount, download.info.blocks, hooks);
    out.refused = blocks.refused;
    out.portLost = out.portLost || blocks.portLost;
    out.faults += blocks.faults;
    // Without a value the blocks stay empty, yet the caller still gets a Download holding the
    // record information.
    if (blocks.value)
        download.blocks = std::move(*blocks.value);
    download.records = TakeRecords(download.blocks.found, download.info.count);
    // Worked out just when the block count sits at its cap; max keeps the result at 0 when the
    // last block reaches past the records held.
    if (download.info.blocks == kMaxBlocks)
        download.unreachable =
            std::max<qint64>(0, download.info.count - ReachableRecords(RecordSize(pointCount)));
    out.value = std::move(download);
    return out;
}

}  // namespace records
