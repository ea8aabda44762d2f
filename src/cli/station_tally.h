#pragma once
#include "exit_code.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace cli {

// A command run once per station: each station's end, and the run's exit
// code from them. A silent station does not stop the others; it is listed.
class StationTally {
public:
    void add(int station, ExitCode code, const QString& fault = {});
    // Ctrl-C or a stop: what was done is done in part.
    void markStopped() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    // The device went away; the stations after it were not asked.
    void markPortLost() { portLost_ = true; }
    bool portLost() const { return portLost_; }

    // 0 when every station was done; the stations' common code when all of
    // them failed alike (2 for a silent line); otherwise 4, done in part.
    ExitCode exitCode() const;
    // "station 3: no reply", one per station that was not done.
    QStringList failures() const;

private:
    struct Entry {
        int station;
        ExitCode code;
        QString fault;
    };
    QVector<Entry> entries_;
    bool stopped_ = false;
    bool portLost_ = false;
};

}  // namespace cli
