#pragma once
#include "memory_read_core.h"
#include "record_set.h"

#include "bus/outcome.h"

#include <optional>

namespace records {

// "单页" number b (from 1): three records' length from (b - 1) x 3 x S, in
// reads of at most 100 registers, each read as ReadMemory does. The value is
// the data bytes of the reads made, joined; faults name the start address
// (step) of each read that stayed Bad or got no reply. A closed port or a
// lost one ends the reads. Refused (BadParameter, nothing sent) for b below 1
// or a read that would start past 65535.
bus::Outcome<QByteArray> ReadSingleBlock(bus::Link& link, quint8 station, int pointCount, qint64 b,
                                         const ReadLog& log = {});

// One record read by itself.
struct SingleRecord {
    QByteArray data;               // the reply's data bytes: its block text is ShowHex of them
    std::optional<Record> record;  // the record, when the data begins with its marker and holds a time stamp
};

// Record number n (from 1): S / 2 registers from (n - 1) x S, read as
// ReadMemory does; a fault (step n) when it stayed Bad or got no reply.
// Refused (BadParameter, nothing sent) for n below 1 or a start past 65535.
bus::Outcome<SingleRecord> ReadRecordNumber(bus::Link& link, quint8 station, int pointCount, qint64 n,
                                          const ReadLog& log = {});

}  // namespace records
