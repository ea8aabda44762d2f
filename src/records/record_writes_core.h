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

// Sends the write. The value is what was sent (also when no reply came);
// the write is confirmed (ok()) when the logger echoed it: the reply passes
// the reply rule and repeats the request's station, function, address and
// count or value. A reply that passes the rule but is no echo is a
// Mismatch fault; a closed port is refused and the value is what would have
// been sent. The reply itself is not checked further: the echo boxes show it.
bus::Outcome<RecordWrite> WriteRecords(bus::Link& link, quint8 station, RecordWriteKind kind);

}  // namespace records
