#pragma once
#include "monitor_config.h"
#include "record_catch_up.h"

#include "archive/alarm_rows.h"
#include "bus/exchange.h"
#include "platform/serial_port.h"

#include <QDateTime>
#include <atomic>
#include <QMetaType>
#include <QObject>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

namespace bus {
class Link;
}
namespace platform {
class Clock;
class Timer;
}  // namespace platform

namespace monitor {

// One live poll of a station: the value of each point in tenths, or none
// for a place without a sensor (the logger sends 0xFFFF there).
struct LiveSample {
    QDateTime at;                            // the computer's clock when the poll went out
    QVector<std::optional<qint32>> tenths;   // [k] is point k + 1
};

// The timing of a line's work.
struct WatchTiming {
    int pollMs = 10000;
    qint64 downloadMs = 15 * 60 * 1000;
};

// Opens the port of a line; the monitor's own, the tests' fake one.
using PortOpener = std::function<platform::OpenResult(platform::SerialPort& port)>;
// Lets go of it again (closes it, and says so where the monitor noted its hold).
using PortCloser = std::function<void(platform::SerialPort& port)>;

// The event source of one line: every poll interval it polls each station
// in turn, and every download interval it reads each station's clock and the
// records it has not kept yet, by number, taking turns with the polls while a
// long back-fill lasts. It only reads: what it found goes out through its
// signals, to be judged and kept by whoever owns the archive. A station that
// does not answer costs one wait and never holds the others; a port that does
// not open is tried again at every round.
class LineWatch : public QObject {
    Q_OBJECT
public:
    LineWatch(LineConfig line, WatchTiming timing, platform::SerialPort& port, platform::Clock& clock,
              PortOpener open, QObject* parent = nullptr, PortCloser close = {});
    ~LineWatch() override;

    const LineConfig& line() const { return line_; }
    bool isPaused() const { return paused_; }
    bool isRunning() const { return running_; }

public slots:
    // Where the incremental download of a station stands (from the archive,
    // or back again after a merge that failed).
    void setCursor(int station, const archive::RecordCursor& cursor);
    void start();
    // Ends after the exchange in progress; `stopped` follows.
    void stop();
    // Lets go of the port until resume; a paused line is polled again and
    // its records caught up after the resume.
    void pause();
    void resume();
    // Runs one round now (the timer's tick).
    void round();

signals:
    void polled(int station, const monitor::LiveSample& sample);
    void pollMissed(int station, bus::ExchangeOutcome outcome);
    void recordsRead(int station, const monitor::CatchUp& catchUp);
    void clockRead(int station, qint64 driftSeconds);
    // A paced block read of the station failed: its blocks keep the specified pause from now on.
    void fellBack(int station);
    // An exchange and how it ended, for the counters.
    void exchanged(int station, bus::ExchangeOutcome outcome);
    // The port opened (empty reason) or did not.
    void portState(bool open, const QString& reason);
    void paused(bool on);
    void stopped();
    // A round has ended (also one that found the port closed): the line's thread is alive.
    void roundDone();

private:
    struct Station;
    bool ensureOpen();
    void letGo();
    bool pollStation(Station& station);
    void downloadStation(Station& station, bool clockToo, qint64 until);
    void finishIfStopping();

    LineConfig line_;
    WatchTiming timing_;
    platform::SerialPort& port_;
    platform::Clock& clock_;
    PortOpener open_;
    PortCloser close_;
    std::unique_ptr<bus::Link> link_;
    std::unique_ptr<platform::Timer> timer_;
    std::map<int, std::unique_ptr<Station>> stations_;
    bool running_ = false;
    bool stopping_ = false;
    std::atomic<bool> paused_ = false;  // read by the service's thread too
    bool inRound_ = false;
    bool portReported_ = false;
    bool portWasOpen_ = false;
};

// Registers the types the line's signals carry across threads.
void RegisterWatchTypes();

}  // namespace monitor

Q_DECLARE_METATYPE(monitor::LiveSample)
Q_DECLARE_METATYPE(monitor::CatchUp)
Q_DECLARE_METATYPE(archive::RecordCursor)
