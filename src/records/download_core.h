#pragma once
#include "block_loop_core.h"
#include "record_info_core.h"

namespace records {

// The step number of the record information in a download's faults; the
// blocks are steps 0, 1, 2, ...
inline constexpr int kRecordInfoStep = -1;

// "一键读取所有记录" as one operation, for the window and the command line.
struct Download {
    RecordInfo info;        // the record information that sized it
    BlockDownload blocks;   // the block loop over info.blocks blocks
    RecordSet records;      // the decoding: the records found, up to the record count (all when it is 0)
    qint64 unreachable = 0; // records the logger holds beyond the last block a read can address
};

// Reads the record information; without a count (a reply that fails the
// reply rule, or none) it ends there with no value and the fault of step
// kRecordInfoStep: nothing is read on a count that did not come. Otherwise
// it runs the block loop over the blocks the count gives and decodes what was
// read, also when "停止" or a lost port cut it short. infoRead is told the
// record information's outcome before the first block.
bus::Outcome<Download> DownloadRecords(bus::Link& link, quint8 station, int pointCount,
                                       const DownloadHooks& hooks = {},
                                       const std::function<void(const bus::Outcome<RecordInfo>&)>& infoRead = {});

}  // namespace records
