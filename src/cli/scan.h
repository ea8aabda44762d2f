#pragma once
#include "bus/exchange.h"

#include <QVector>
#include <functional>

namespace bus {
class Link;
}

namespace cli {

// A station that answered the read of register 161.
struct ScanFind {
    int station = 0;
    int points = 0;      // the number of measuring points in use
    qint64 replyMs = 0;  // from the request to the whole reply
};

// Something came back, but not a reply that passes the reply rule: a
// garbled frame (two loggers at one station, noise, a wrong baud rate) or
// an exception from a device that is not a logger.
struct ScanFault {
    int station = 0;
    bus::ExchangeOutcome outcome = bus::ExchangeOutcome::NoReply;
    int exceptionCode = -1;
};

struct ScanResult {
    QVector<ScanFind> found;
    QVector<ScanFault> faults;
    int asked = 0;          // stations whose read went out
    bool stopped = false;   // a stop request ended it early
    bool portLost = false;  // the device went away
};

// Line time at 8N1 of the read (8 bytes) and its reply (7 bytes), plus the
// time a logger takes to answer: the shortest wait a silent station allows.
inline constexpr int kAnswerAllowanceMs = 100;
int ScanLineTimeMs(int baud);
int ScanWaitMs(int baud);

// Reads register 161 of each station in turn, holding the link throughout.
// `stop` is asked before each station; `progress` hears how many are done.
ScanResult ScanStations(bus::Link& link, const QVector<int>& stations, int waitMs,
                        const std::function<bool()>& stop = {}, const std::function<void(int done)>& progress = {});

}  // namespace cli
