#pragma once
#include "memory_read_core.h"
#include "record_data.h"

#include "bus/outcome.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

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

// The pause after every block of the window's block loop.
inline constexpr int kSpecifiedPauseMs = 600;

// How the block loop spaces its blocks.
struct BlockPace {
    // A fixed pause after every block; none: paced. A paced loop sends the
    // next block once the reply is complete and the line's silent gap of 3.5
    // characters has passed. At its first failed block (no reply, a bad CRC,
    // a short reply) it falls back to kSpecifiedPauseMs for the rest of the
    // run: it waits that long, reads the block again and pauses that long
    // after every block from then on. The failed read is not logged, so
    // page.txt holds the same lines as a run at the specified pace.
    std::optional<int> pauseMs = kSpecifiedPauseMs;

    static BlockPace Paced() { return {std::nullopt}; }
    bool paced() const { return !pauseMs; }
};

// How a download meets whoever runs it: every hook may be empty.
struct DownloadHooks {
    BlockPace pace;                                       // the window's pace unless told otherwise
    std::function<void(int block)> fellBack;              // a paced run fell back at block `block`
    std::function<bool()> stopRequested;                  // asked before every block ("停止", Ctrl-C)
    std::function<void(int block, int blocks)> progress;  // before block `block` (from 0) of `blocks`
    ReadLog log;                                          // every read: page.txt
    std::function<void(const Block&)> blockRead;          // every block kept, as it comes
};

// The block loop: blocks 0 .. blocks - 1, each read by ReadMemory and
// followed by the pause of hooks.pace. Faults name the block index (step) of every
// block that stayed Bad or got no reply; its data is kept all the same (a
// silent block adds nothing). The port closed at the start is refused and
// reads nothing; lost on the way, it ends the loop (portLost) and what came
// before is kept. blocks must be 0 .. kMaxBlocks (BadParameter otherwise).
bus::Outcome<BlockDownload> ReadBlocks(bus::Link& link, quint8 station, int pointCount, int blocks,
                                       const DownloadHooks& hooks = {});

// The same loop over blocks first .. first + blocks - 1 only, for a reader
// that wants part of the memory (the monitor's catch-up): the blocks keep
// their own indexes, the faults name them, and the records found know their
// blocks. first + blocks must stay within kMaxBlocks (BadParameter otherwise).
bus::Outcome<BlockDownload> ReadBlockRange(bus::Link& link, quint8 station, int pointCount, int first, int blocks,
                                           const DownloadHooks& hooks = {});

}  // namespace records
