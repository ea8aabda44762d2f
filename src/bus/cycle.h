#pragma once
#include <QByteArray>

namespace bus {

// What an exchange is. The link runs every kind alike; whoever shows the
// traffic (the echo boxes, the lamp) shows each kind its own way.
enum class Purpose {
    Command,      // a register or coil read or write, the address read
    RecordBlock,  // a read of the record memory: a block or a record
    LivePoll,     // a poll of the live values
    SerialRead,   // the serial table read and the sensor search: replies realigned against the station
    SerialWrite,  // one serial written into a channel's table
    Capture,      // the logger reads the serial of an attached sensor
};

// One request/reply cycle: the frame to send, how long to wait for its reply
// and when the reply is complete. Made by the builders of requests.h.
struct Cycle {
    QByteArray request;  // the whole frame, CRC included
    int waitMs = 500;    // the longest the exchange waits
    // The reply's length: the wait ends once that many bytes with the station,
    // the function and a valid CRC are in (or an exception reply). -1: as
    // ExpectedReplyLength gives it for the request; 0: not told, the reply is
    // complete when the line falls quiet after bytes that end in a valid CRC.
    int expectedLength = -1;
    Purpose purpose = Purpose::Command;
    bool cyclic = false;  // a tick of the cyclic live poll rather than a single exchange
};

}  // namespace bus
