#pragma once
#include "archive/alarm_rows.h"
#include "bus/outcome.h"
#include "records/block_loop_core.h"
#include "records/record_set.h"

#include <optional>

namespace bus {
class Link;
}

namespace monitor {

// Records the logger no longer holds and the archive never got: between the
// last record kept (`after`) and the first one the memory holds now
// (`before`), logger clock seconds; or records the memory holds beyond the
// reach of a read (`unreachable`).
struct LostRecords {
    qint64 after = 0;
    qint64 before = 0;
    qint64 unreachable = 0;
    bool operator==(const LostRecords&) const = default;
};

// One turn of the incremental download of a station.
struct CatchUp {
    records::RecordSet set;          // the records read, by number, each with its number
    archive::RecordCursor cursor;    // where the cursor stands once these are kept
    qint64 count = 0;                // the logger's record count
    bool memoryRestarted = false;    // cleared or rewritten since the cursor: read again from record 1
    bool more = false;               // records wait beyond this turn's share
    bool fellBack = false;           // a paced read failed: the specified pause from then on
    std::optional<LostRecords> lost; // a gap that its memory cannot fill
};

// Reads the record count, then the records after the cursor by their
// numbers, `share` of them and the rest of the blocks that hold them, so a
// long back-fill takes turns with the live polls. A memory whose count fell below the cursor, or whose record at
// the cursor's number has another stamp, was cleared or rewritten: it is
// read from record 1, and when its first record lies more than two intervals
// after the last one kept, the records between are lost. A read that fails
// ends the turn; what came before it is kept, and the next turn goes on from
// there. The records are read as the download's block loop reads them, the
// blocks that hold them at `pace` (paced, a failed block falls back to the
// specified pause); only those whose bytes run past the last block a read
// can address are read one by one. The link is the caller's to hold.
bus::Outcome<CatchUp> CatchUpRecords(bus::Link& link, quint8 station, int pointCount,
                                     const archive::RecordCursor& cursor, int share,
                                     records::BlockPace pace = records::BlockPace::Paced());

// The highest record number a read can address for a point count.
qint64 LastReachableRecord(int pointCount);

}  // namespace monitor
