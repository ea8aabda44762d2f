#pragma once
#include "bus/outcome.h"
#include "device/registers.h"

namespace bus {
class Link;
}

namespace records {

// Every core of the record subsystem runs on a link its caller already holds
// (the caller took the lease, Link::begin); a core never takes it itself.
// A closed port is refused (Refusal::PortClosed) after the link's cycle
// found it so; a port that goes away during an exchange is portLost.

using device::kRecordCountRegister;

// "读记录信息": the record count, the record pointer (count x S / 2) and the
// blocks of the block loop, with S = 2 x pointCount + 8.
struct RecordInfo {
    qint64 count = 0;
    qint64 pointer = 0;
    int blocks = 0;
    bool operator==(const RecordInfo&) const = default;
};

// The pointer and blocks that go with a record count.
RecordInfo InfoForCount(qint64 count, int pointCount);

// Reads register 0x008A (function 3, wait 500 ms). The count comes only from
// a reply that passes the reply rule (station, function, length, CRC, one
// stray byte dropped) and carries two data bytes; any other reply gives no
// value and its fault (step 0), so a corrupted reply never sizes a download.
bus::Outcome<RecordInfo> ReadRecordInfo(bus::Link& link, quint8 station, int pointCount);

}  // namespace records
