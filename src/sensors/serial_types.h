#pragma once
#include "bus/outcome.h"
#include "bus/requests.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>
#include <optional>

namespace sensors {

// A one-wire serial (ROM code): the family code first, as the logger sends it.
using bus::SerialBytes;

// The logger answers eight FF bytes for a position that holds no serial, and
// captures them when no sensor is attached.
bool IsEmptySerial(const SerialBytes& serial);
// A capture counts as recognised for the families 0x28 (temperature) and 0x26.
bool IsRecognisedFamily(quint8 family);

// One position of one channel's serial table on one logger.
struct SerialPlace {
    quint8 station = 0;
    quint8 channel = 0;
    quint8 position = 0;  // 1 upward
    bool operator==(const SerialPlace&) const = default;
};

// One position of a channel's table as read back.
struct TableEntry {
    int position = 0;  // 1 upward
    SerialBytes serial{};
    bool empty() const { return IsEmptySerial(serial); }
    bool operator==(const TableEntry&) const = default;
};

// A channel's serial table as the logger gave it.
struct SerialTable {
    quint8 station = 0;
    quint8 channel = 0;
    QDateTime time;               // when the request went out
    QVector<TableEntry> entries;  // positions 1 .. count, in order
    // The serial the table holds at a position, or nothing when the read did not reach it.
    const TableEntry* at(int position) const;
};

// One serial write: where it went, what it carried, when, and the logger's
// answer when that passed the reply rule.
struct SerialWrite {
    SerialPlace place;
    SerialBytes serial{};
    QDateTime time;   // when the request went out, or was refused
    QByteArray echo;  // the answer's frame; empty when none passed the reply rule
};

// The serial of the sensor attached to a channel, which the logger read and
// stored at the position.
struct CapturedSerial {
    SerialPlace place;
    SerialBytes serial{};
    QDateTime time;
    bool recognised() const { return IsRecognisedFamily(serial[0]); }
};

// The sensors a search found on consecutive channels.
struct SensorCounts {
    quint8 station = 0;
    quint8 first = 0;     // the first channel searched
    QDateTime time;
    QVector<int> counts;  // counts[i]: sensors on channel first + i
};

// One serial write as the page tried it, for whoever keeps the record of
// writes: the write and its outcome, and the serial that the page's last
// table read showed at that place (the old value as last read), when that
// read covered it.
struct SerialWriteTried {
    bus::Outcome<SerialWrite> write;
    std::optional<TableEntry> lastRead;
    QDateTime lastReadTime;  // when that read was made
};

}  // namespace sensors
