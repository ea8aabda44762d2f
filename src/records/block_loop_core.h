#pragma once
#include "memory_read_core.h"
#include "record_data.h"

#include "bus/outcome.h"

#include <QString>
#include <QVector>
#include <functional>

namespace records {

// One block of the block loop: 100 registers from k x 200.
struct Block {
    int index = 0;
    QByteArray data;  // the data bytes kept: the last read's, right or not
    ReadStatus status = ReadStatus::Good;
    bool operator==(const Block&) const = default;
};

// What the block loop read of the record memory.
struct BlockDownload {
    int planned = 0;        // blocks it was to read
    QVector<Block> blocks;  // the blocks read, in order; a block cut off by a lost port is not kept
    FoundRecords found;     // the records in their data bytes, each with its block
    bool stopped = false;   // "停止" ended it before its last block

    // Every block's data bytes, joined in reading order: the bytes the raw
    // record text of the download shows.
    QByteArray data() const;
};

// How a download meets whoever runs it: every hook may be empty.
struct DownloadHooks {
    std::function<bool()> stopRequested;                  // asked before every block ("停止", Ctrl-C)
    std::function<void(int block, int blocks)> progress;  // before block `block` (from 0) of `blocks`
    ReadLog log;                                          // every read: page.txt
    std::function<void(const Block&)> blockRead;          // every block kept, as it comes
};

// The block loop: blocks 0 .. blocks - 1, each read by ReadMemory and
// followed by a pause of 600 ms. Faults name the block index (step) of every
// block that stayed Bad or got no reply; its data is kept all the same (a
// silent block adds nothing). The port closed at the start is refused and
// reads nothing; lost on the way, it ends the loop (portLost) and what came
// before is kept. blocks must be 0 .. kMaxBlocks (BadParameter otherwise).
bus::Outcome<BlockDownload> ReadBlocks(bus::Link& link, quint8 station, int pointCount, int blocks,
                                       const DownloadHooks& hooks = {});

}  // namespace records
