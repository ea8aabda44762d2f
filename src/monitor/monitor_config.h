#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include "publish/settings.h"
#include <optional>

namespace monitor {

// One serial (or network) line and the stations on it.
struct LineConfig {
    QString name;       // the section's name after "line.": "north"
    QString port;       // any address the tool takes: COM4, /dev/ttyUSB0
    int baud = 9600;
    QVector<int> stations;
    int waitMs = 500;   // the longest a poll waits for its reply
    bool operator==(const LineConfig&) const = default;
};

// One way of telling people: e-mail, a webhook or the MQTT broker.
struct ChannelConfig {
    enum class Kind { Email, Webhook, Mqtt };
    QString name;  // the section's name after "notify."
    Kind kind = Kind::Webhook;
    QString url;
    QString from;
    QStringList to;
    QString user;
    QString passwordFile;
    bool starttls = false;
    QString topic;  // mqtt: the alarm topic
    QString caFile; // email: the server's certificate authority; empty: the system's
    bool operator==(const ChannelConfig&) const = default;
};

struct AlarmConfig {
    QStringList channels;       // first step
    int repeatMinutes = 30;     // until acknowledged; 0: no repeat
    int escalateAfterMinutes = 0;  // 0: no escalation
    QStringList escalateTo;
    int commLostPolls = 3;
    int clockDriftSeconds = 120;
    bool operator==(const AlarmConfig&) const = default;
};

// The monitor's configuration file (an INI file read with QSettings).
struct MonitorConfig {
    QString file;              // the file it was read from
    int pollIntervalSeconds = 10;
    int downloadIntervalMinutes = 15;
    QString archive;           // a file (relative to the program folder) or postgresql://...
    QString metrics;           // host:port of /metrics; empty: off
    QString mqtt;              // live values as poll --mqtt sends them; empty: off
    QString control;           // the control socket (pause, resume); empty: in the runtime folder
    // The tool account the monitor acts as once the archive has accounts,
    // its password on the first line of a file its user's alone; empty: none.
    QString account;
    QString passwordFile;
    // `mqtt` over the program folder's mqtt.set, as poll --mqtt takes it; none when off.
    std::optional<publish::PublishSettings> live;
    QVector<LineConfig> lines;
    QVector<ChannelConfig> channels;
    AlarmConfig alarms;
    bool operator==(const MonitorConfig&) const = default;

    const ChannelConfig* channel(const QString& name) const;
};

// One fault of a configuration: the file, the key ("line.north/baud") and why.
struct ConfigFault {
    QString file;
    QString key;
    QString reason;
    QString text() const;  // "monitor.ini: line.north/baud: 9601 is not 9600, 19200 or 38400"
};

struct ConfigReading {
    MonitorConfig config;
    QVector<ConfigFault> faults;  // empty: the configuration may be used
    bool ok() const { return faults.isEmpty(); }
};

// Reads and checks the whole file; every fault is named, not only the first.
// `programFolder` is where a relative archive file lies.
ConfigReading ReadMonitorConfig(const QString& file, const QString& programFolder);

// Stations as the command line takes them: "1-4,7"; each once, 1..247.
// Answers the reason when the text is not such a list.
QVector<int> ParseStations(const QString& text, QString* reason);

}  // namespace monitor
