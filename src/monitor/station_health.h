#pragma once
#include <QDateTime>
#include <QtGlobal>
#include <map>

namespace monitor {

// What the monitor knows of a station between its polls.
struct StationHealth {
    int missedInRow = 0;
    bool up = false;
    QDateTime lastGoodPoll;
    qint64 lastNumberKept = 0;
};

// Exchanges by how they ended, for the metrics.
struct ExchangeCounts {
    std::map<QString, quint64> byOutcome;
};

}  // namespace monitor
