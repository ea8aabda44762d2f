#pragma once
#include "bus/outcome.h"

#include <QByteArray>
#include <QVector>

namespace bus {
class Link;
}

namespace records {

// The writes of frame "有效记录总数（及指针）".
enum class RecordWriteKind {
    ClearCount,    // "清条数": register 0x008A set to 0 (function 16)
    ClearPointer,  // "清指针": registers 0x008B, 0x008C set to 0 (function 16)
    ClearMemory,   // " 确认清除": coil 0x0003 on, all records cleared (function 5)
    TakeRecord,    // "手动记录": coil 0x0000 on, a record taken now (function 5)
};

// What one write sent: for the operator's record of what was changed.
struct RecordWrite {
    RecordWriteKind kind = RecordWriteKind::ClearCount;
    quint8 station = 0;
    quint8 function = 0;      // 16 or 5
    quint16 address = 0;      // first register, or the coil
    QVector<quint16> values;  // the registers written, or the coil's FF00
    QByteArray request;       // the whole frame
    bool operator==(const RecordWrite&) const = default;
};

// Sends the write, as the write cores of bus do: the value is what was sent
// (absent when nothing was: the port closed); the write is confirmed (ok(),
// bus::VerdictOf) when the logger echoed it, the request whole for a coil,
// its station, function, address and count for registers. A reply that
// passes the reply rule but is no echo is a Mismatch fault. The echo boxes
// show the reply as it came.
bus::Outcome<RecordWrite> WriteRecords(bus::Link& link, quint8 station, RecordWriteKind kind);

}  // namespace records
