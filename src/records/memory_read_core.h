#pragma once
#include "record_format.h"

#include "bus/exchange.h"

#include <QByteArray>
#include <functional>

namespace bus {
class Link;
}

namespace records {

enum class ReadStatus {
    NotSent,   // the port was closed: nothing sent, nothing logged
    Good,      // a function-4 reply of the length asked for, station and CRC right, nothing before or after it
    Bad,       // something came back, but not that
    NoReply,   // nothing came back
    PortLost,  // the port went away while waiting
};

// How one read ended, from its exchange. A reply behind a stray byte or with
// bytes after it is Bad: the block text keeps the bytes as received, so it
// is read again.
ReadStatus StatusOf(const bus::Exchange& exchange, bool portOpen);

// The data part of a function-4 reply: bytes 3 up to the third-last, whatever
// its CRC; nothing below six bytes. ShowHex of it is the block text.
QByteArray DataBytes(const QByteArray& reply);

// Told after every read on an open port, a read again included, with its
// data bytes: page.txt takes one quoted line of their block text each.
using ReadLog = std::function<void(const QByteArray& data)>;

// One read of the record memory and what came of it.
struct MemoryRead {
    ReadStatus status = ReadStatus::NotSent;
    QByteArray data;         // the last reply's data bytes
    bus::Exchange exchange;  // the last exchange
    int reads = 0;           // exchanges made: 1 to 3
};

// ReadRecordPage: one function-4 read (wait count x 5 ms from 100 registers
// up, 400 ms below), read again up to two more times while the reply is
// Bad. A silent logger is not asked again. The last read's data is kept.
MemoryRead ReadMemory(bus::Link& link, quint8 station, const ReadRequest& read, const ReadLog& log = {});

}  // namespace records
