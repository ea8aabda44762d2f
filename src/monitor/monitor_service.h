#pragma once
#include "chain_checker.h"
#include "line_host.h"
#include "monitor_config.h"
#include "station_health.h"

#include "alarms/alarm_book.h"
#include "archive/alarm_rows.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace archive {
class Archive;
}
namespace platform {
class Timer;
}
namespace notify {
class Dispatcher;
}
namespace metrics {
class MonitorMetrics;
}
namespace publish {
class Publisher;
}

namespace monitor {

// The services the monitor runs on: its clock for times of day, a timer
// source for its own housekeeping, and the hosts of its lines.
struct ServiceParts {
    std::function<QDateTime()> wallNow;        // the computer's clock
    LineHostFactory lines;
    std::function<void(const QString&)> log;   // one line for the journal
    std::function<std::unique_ptr<platform::Timer>()> timer;  // drives the housekeeping
    QString site;                              // the archive's site; the host name when empty
    QString account;                           // the tool account every entry names; none when empty
    ChainChecker::Runner chainRunner;          // where the chain is checked; a thread of its own when empty
};

// The monitor: the lines' watches and the archive, on one thread. Each
// line's findings come here, are judged by the alarm book and kept in the
// archive: live values feed the alarms, records read by number are merged
// as the window merges a download (same table, same chain, no duplicates),
// and the cursor of each logger moves only once its records are kept.
class MonitorService : public QObject {
    Q_OBJECT
public:
    MonitorService(MonitorConfig config, ServiceParts parts, QObject* parent = nullptr);
    ~MonitorService() override;

    // Opens the archive, picks up the open alarms and the cursors, starts the lines.
    void start();
    // Ends every line after its exchange in progress, keeps what waits, then `finished`.
    void stop();
    // Takes a configuration read again (SIGHUP): the lines start anew with it.
    void reconfigure(const MonitorConfig& config);
    // Pauses or resumes a line by its name; false when there is none.
    bool pauseLine(const QString& name, bool pause);
    // Housekeeping: alarms written, acknowledgements and limits looked up
    // again, the archive tried again when it was away. Runs every poll interval.
    void housekeep();

    const MonitorConfig& config() const { return config_; }
    alarms::AlarmBook& alarmBook() { return book_; }
    const std::map<int, StationHealth>& health() const { return health_; }
    const ExchangeCounts& exchanges() const { return exchanges_; }
    // The last live value of every point: [station][point - 1].
    const std::map<int, QVector<std::optional<qint32>>>& liveValues() const { return live_; }
    archive::Archive* archive() const { return archive_.get(); }
    bool checkingChain() const { return chain_->running(); }
    notify::Dispatcher* dispatcher() const { return dispatcher_.get(); }
    // /metrics, when the configuration asks for it; why it does not serve, or empty.
    metrics::MonitorMetrics* metrics() const { return metrics_.get(); }
    const QString& metricsProblem() const { return metricsProblem_; }
    QStringList pausedLines() const;
    // Whether every running line ended a round within `allowMs` (a paused
    // line counts as alive): what the watchdog is told.
    bool linesAlive(qint64 allowMs) const;

signals:
    void finished();
    void alarmChanged(const archive::AlarmRow& row, alarms::AlarmState from);

private:
    void startLines();
    void connectLine(LineHost& host);
    bool openArchive();
    archive::Options archiveOptions() const;
    // A new connection to an archive whose server connection broke; the old one goes.
    void reconnectArchive();
    void loadStation(int station);
    void onPolled(int station, const LiveSample& sample);
    void onPollMissed(int station, bus::ExchangeOutcome outcome);
    void onRecords(const QString& line, int station, const CatchUp& up);
    LineHost* hostNamed(const QString& name) const;
    void onClock(int station, qint64 drift);
    void onLineStopped();
    void afterLinesStopped();
    void archiveProblem(const QString& what, const QString& message);
    void archiveProblem(const QString& what, const archive::Problem& problem);
    void archiveWorks();
    // Writes the alarms' changes at once; what the archive refuses waits.
    void keepAlarms();
    // The chain checked on the checker's thread; its finding comes back to onChainChecked.
    void checkChain();
    void onChainChecked(const ChainChecker::Result& result);
    // Notifications: the channels of the configuration, the notices of a
    // change, and on each round the repeats, escalations and any notice a
    // kill kept from being queued.
    void makeChannels();
    void notifyChange(const archive::AlarmRow& row, alarms::AlarmState from);
    void notifyRound();

    MonitorConfig config_;
    ServiceParts parts_;
    std::unique_ptr<archive::Archive> archive_;
    alarms::AlarmBook book_;
    std::vector<std::unique_ptr<LineHost>> hosts_;
    std::map<int, StationHealth> health_;
    std::map<int, QVector<std::optional<qint32>>> live_;
    ExchangeCounts exchanges_;
    std::map<QString, qint64> lastRoundMs_;  // by line, the computer's clock
    int running_ = 0;
    bool archiveDown_ = false;
    bool archiveLost_ = false;  // a server connection broke: made anew at the next round
    bool stopping_ = false;
    std::function<void()> afterStop_;
    std::unique_ptr<platform::Timer> housekeeping_;
    std::unique_ptr<ChainChecker> chain_;
    std::unique_ptr<notify::Dispatcher> dispatcher_;
    std::unique_ptr<metrics::MonitorMetrics> metrics_;
    std::unique_ptr<publish::Publisher> publisher_;  // live values, as poll --mqtt sends them
    std::map<int, std::map<int, QString>> units_;   // by station and point, from the archive's point settings
    QString metricsProblem_;
    QString metricsAddress_;
    int roundsSinceLimits_ = 0;
    int roundsSinceChain_ = 0;
};

}  // namespace monitor
