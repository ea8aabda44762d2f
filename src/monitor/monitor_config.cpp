/*
 * Reads the monitor's INI file into a MonitorConfig and gathers the faults found on the way.
 * ReadMonitorConfig() gives up early only when the file itself cannot be read; after that a fault
 * is noted in the shared Reader, a fallback or the faulty value stays in place, and the reading
 * goes on, so one run can name many slips. The fixed sections come first, then each line.NAME and
 * notify.NAME section, and CheckAcross() last, since it compares what the sections say about one
 * another. Callers must look at the faults before they use the configuration, which is filled in
 * even when there are some.
 */
#include "monitor_config.h"

#include "platform/secret_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QUrl>
#include <map>

namespace monitor {
namespace {

constexpr int kLastStation = 247;  // the highest unicast address on a Modbus line

// What a section may hold; anything else is a typing slip worth naming.
const QStringList kMonitorKeys = {QStringLiteral("poll_interval_s"), QStringLiteral("download_interval_min"),
                                  QStringLiteral("archive"), QStringLiteral("metrics"), QStringLiteral("mqtt"),
                                  QStringLiteral("control"), QStringLiteral("account"), QStringLiteral("password_file")};
// unknownKeys() faults a key that is not in its list, so a key that ReadLine() learns to read must
// be added here too.
const QStringList kLineKeys = {QStringLiteral("port"), QStringLiteral("baud"), QStringLiteral("stations"),
                               QStringLiteral("wait_ms")};
const QStringList kChannelKeys = {QStringLiteral("kind"),     QStringLiteral("url"),
                                  QStringLiteral("from"),     QStringLiteral("to"),
                                  QStringLiteral("user"),     QStringLiteral("password_file"),
                                  QStringLiteral("starttls"), QStringLiteral("topic"),
                                  QStringLiteral("ca_file")};
const QStringList kAlarmKeys = {QStringLiteral("channels"),        QStringLiteral("repeat_min"),
                                QStringLiteral("escalate_after_min"), QStringLiteral("escalate_to"),
                                QStringLiteral("comm_lost_polls"), QStringLiteral("clock_drift_s")};

// The settings of one file with the faults found in it.
class Reader {
public:
    Reader(QSettings& settings, QString file) : settings_(settings), file_(std::move(file)) {}

    void fault(const QString& key, const QString& reason) { faults.append({file_, key, reason}); }

    // A value as text: a list (QSettings splits at commas) joined again.
    QString text(const QString& section, const QString& key) const
    {
        // A value written as 1-4,7 comes from QSettings as the list "1-4" and "7" and leaves here
        // as "1-4, 7", which ParseStations() reads as one text.
        const QVariant v = settings_.value(section + u'/' + key);
        if (v.metaType().id() == QMetaType::QStringList)
            return v.toStringList().join(QStringLiteral(", ")).trimmed();
        return v.toString().trimmed();
    }
    bool has(const QString& section, const QString& key) const { return settings_.contains(section + u'/' + key); }

    // Reads a whole number from lowest to highest. A missing key gives the fallback silently; a
    // present one that is empty, no number or out of range gives it with a fault. For
    // poll_interval_s, with 10, 1 and 3600, a value of 0 is faulted and 10 is used.
    int whole(const QString& section, const QString& key, int fallback, int lowest, int highest)
    {
        if (!has(section, key))
            return fallback;
        const QString value = text(section, key);
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < lowest || n > highest) {
            fault(section + u'/' + key,
                  QStringLiteral("\"%1\" is not a whole number from %2 to %3").arg(value, QString::number(lowest), QString::number(highest)));
            return fallback;
        }
        return n;
    }

    // Splits at commas and drops blank parts: "ops, ,night" gives ops and night. A missing key
    // gives an empty list, so callers that need a name must check for one.
    QStringList names(const QString& section, const QString& key) const
    {
        QStringList list;
        for (const QString& part : text(section, key).split(u',', Qt::SkipEmptyParts))
            if (const QString name = part.trimmed(); !name.isEmpty())
                list << name;
        return list;
    }

    void unknownKeys(const QString& section, const QStringList& known)
    {
        // Closed again at once: an open group would be put before the section/key paths that the
        // other methods look up.
        settings_.beginGroup(section);
        const QStringList keys = settings_.childKeys();
        settings_.endGroup();
        for (const QString& key : keys)
            if (!known.contains(key))
                fault(section + u'/' + key, QStringLiteral("no such key (known: %1)").arg(known.join(QStringLiteral(", "))));
    }

    QVector<ConfigFault> faults;

private:
    QSettings& settings_;
    QString file_;
};

// A check of form alone: one @ with text on both sides, and no spaces, commas, semicolons, quotes
// or angle brackets. An empty text fails, which is how a missing "from" is caught.
bool IsEmailAddress(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s<>,;\"]+@[^@\\s<>,;\"]+$"));
    return address.match(text).hasMatch();
}

void ReadLine(Reader& r, const QString& section, MonitorConfig& config)
{
    r.unknownKeys(section, kLineKeys);
    LineConfig line;
    line.name = section.mid(5);
    line.port = r.text(section, QStringLiteral("port"));
    if (line.port.isEmpty())
        r.fault(section + QStringLiteral("/port"), QStringLiteral("missing: the port of the line, COM4 or a device"));
    line.baud = r.whole(section, QStringLiteral("baud"), 9600, 0, 1000000);
    // A value that is no number has already become 9600 in whole(), so it is faulted once; 4800
    // passes whole() and is faulted here.
    if (line.baud != 9600 && line.baud != 19200 && line.baud != 38400)
        r.fault(section + QStringLiteral("/baud"), QStringLiteral("%1 is not 9600, 19200 or 38400").arg(line.baud));
    if (!r.has(section, QStringLiteral("stations"))) {
        r.fault(section + QStringLiteral("/stations"), QStringLiteral("missing: the stations on the line, say 1-4,7"));
    } else {
        QString reason;
        line.stations = ParseStations(r.text(section, QStringLiteral("stations")), &reason);
        if (!reason.isEmpty())
            r.fault(section + QStringLiteral("/stations"), reason);
    }
    line.waitMs = r.whole(section, QStringLiteral("wait_ms"), 500, 50, 10000);
    // Kept even with faults, so CheckAcross() can compare its port and stations and does not
    // report a missing line on top.
    config.lines.append(line);
}

void ReadChannel(Reader& r, const QString& section, MonitorConfig& config)
{
    r.unknownKeys(section, kChannelKeys);
    ChannelConfig channel;
    channel.name = section.mid(7);
    const QString key = section + u'/';
    const QString kind = r.text(section, QStringLiteral("kind"));
    // An unknown kind is faulted and leaves the kind that ChannelConfig starts with, so the switch
    // below runs on that one.
    if (kind == u"email")
        channel.kind = ChannelConfig::Kind::Email;
    else if (kind == u"webhook")
        channel.kind = ChannelConfig::Kind::Webhook;
    else if (kind == u"mqtt")
        channel.kind = ChannelConfig::Kind::Mqtt;
    else
        r.fault(key + QStringLiteral("kind"), kind.isEmpty() ? QStringLiteral("missing: email, webhook or mqtt")
                                                             : QStringLiteral("\"%1\" is not email, webhook or mqtt").arg(kind));
    channel.url = r.text(section, QStringLiteral("url"));
    channel.from = r.text(section, QStringLiteral("from"));
    channel.to = r.names(section, QStringLiteral("to"));
    channel.user = r.text(section, QStringLiteral("user"));
    channel.passwordFile = r.text(section, QStringLiteral("password_file"));
    channel.topic = r.text(section, QStringLiteral("topic"));
    channel.caFile = r.text(section, QStringLiteral("ca_file"));
    const QString starttls = r.text(section, QStringLiteral("starttls")).toLower();
    if (starttls == u"true" || starttls == u"on" || starttls == u"yes")
        channel.starttls = true;
    else if (!starttls.isEmpty() && starttls != u"false" && starttls != u"off" && starttls != u"no")
        r.fault(key + QStringLiteral("starttls"), QStringLiteral("\"%1\" is not true or false").arg(starttls));

    // Parsed strictly: a malformed address becomes invalid instead of being repaired, and the
    // e-mail and webhook cases below then refuse it.
    const QUrl url(channel.url, QUrl::StrictMode);
    switch (channel.kind) {
    case ChannelConfig::Kind::Email:
        if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"smtp" && url.scheme() != u"smtps"))
            r.fault(key + QStringLiteral("url"), QStringLiteral("\"%1\" is not smtp://host[:port] or smtps://host[:port]")
                                                     .arg(channel.url));
        // An address with user:password before the host is valid as a url and would pass the test
        // above.
        if (!url.password().isEmpty())
            r.fault(key + QStringLiteral("url"), QStringLiteral("holds a password: name a password_file instead"));
        if (!IsEmailAddress(channel.from))
            r.fault(key + QStringLiteral("from"), QStringLiteral("\"%1\" is not an e-mail address").arg(channel.from));
        if (channel.to.isEmpty())
            r.fault(key + QStringLiteral("to"), QStringLiteral("missing: who receives the alarms"));
        for (const QString& to : channel.to)
            if (!IsEmailAddress(to))
                r.fault(key + QStringLiteral("to"), QStringLiteral("\"%1\" is not an e-mail address").arg(to));
        if (!channel.passwordFile.isEmpty() && channel.user.isEmpty())
            r.fault(key + QStringLiteral("user"), QStringLiteral("missing: a password_file needs the user it belongs to"));
        if (!channel.passwordFile.isEmpty()) {
            // Checked as the sending reads it: the file opened is the file judged.
            platform::SecretFile secret = platform::ReadSecretFile(channel.passwordFile, 4096);
            // Only the fault matters here, so the content is wiped first, whichever branch
            // follows.
            platform::WipeSecret(secret.content);
            using Fault = platform::SecretFile::Fault;
            const QString keyName = key + QStringLiteral("password_file");
            if (secret.fault == Fault::OpenToOthers)
                r.fault(keyName, QStringLiteral("%1 may be read by others: chmod 600 %1").arg(channel.passwordFile));
            else if (secret.fault == Fault::NotYours)
                r.fault(keyName, QCoreApplication::translate("monitor", "%1 belongs to another user: it must be yours alone").arg(channel.passwordFile));
            else if (!secret.ok())
                r.fault(keyName, QStringLiteral("%1 cannot be read").arg(channel.passwordFile));
        }
        break;
    case ChannelConfig::Kind::Webhook:
        if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
            r.fault(key + QStringLiteral("url"), QStringLiteral("\"%1\" is not an http:// or https:// address")
                                                     .arg(channel.url));
        break;
    case ChannelConfig::Kind::Mqtt:
        // The alarm topic lies beside the live values, on the broker of [monitor] mqtt.
        if (!channel.url.isEmpty())
            r.fault(key + QStringLiteral("url"),
                    QCoreApplication::translate("monitor", "an MQTT channel sends to the broker of monitor/mqtt: leave url out"));
        if (channel.topic.isEmpty())
            channel.topic = QStringLiteral("alarms");
        // # and + are MQTT's wildcards for subscribing and may not stand in a topic that is
        // published to. The empty-level check also refuses a slash at either end: "alarms/" splits
        // into "alarms" and an empty part.
        if (channel.topic.contains(u'#') || channel.topic.contains(u'+'))
            r.fault(key + QStringLiteral("topic"), QStringLiteral("\"%1\" holds a wildcard").arg(channel.topic));
        else if (channel.topic.split(u'/').contains(QString()))
            r.fault(key + QStringLiteral("topic"),
                    QCoreApplication::translate("monitor", "\"%1\" holds an empty topic level").arg(channel.topic));
        break;
    }
    // Added even with faults, so a name in the alarms section that points here is not reported as
    // having no section.
    config.channels.append(channel);
}

// Checks what no single section can show. It adds faults but changes no setting, and needs the
// lines, channels and alarm settings to be in config already.
void CheckAcross(Reader& r, MonitorConfig& config)
{
    if (config.lines.isEmpty())
        r.fault(QStringLiteral("line.*"), QStringLiteral("no line: add a section [line.NAME] with port and stations"));
    std::map<int, QString> stationLine;
    std::map<QString, QString> portLine;
    for (const LineConfig& line : config.lines) {
        if (const auto [it, fresh] = portLine.emplace(line.port, line.name); !fresh)
            r.fault(QStringLiteral("line.%1/port").arg(line.name),
                    QStringLiteral("%1 is the port of line %2 already").arg(line.port, it->second));
        // The archive knows a logger by its site and station, so a station
        // number may stand on one line only.
        for (int station : line.stations)
            if (const auto [it, fresh] = stationLine.emplace(station, line.name); !fresh)
                r.fault(QStringLiteral("line.%1/stations").arg(line.name),
                        QStringLiteral("station %1 is on line %2 already").arg(station).arg(it->second));
    }
    const auto checkNames = [&](const QString& key, const QStringList& names) {
        for (const QString& name : names)
            if (!config.channel(name))
                r.fault(key, QStringLiteral("no section [notify.%1]").arg(name));
    };
    for (const ChannelConfig& channel : config.channels)
        if (channel.kind == ChannelConfig::Kind::Mqtt && config.mqtt.isEmpty())
            r.fault(QStringLiteral("notify.%1/kind").arg(channel.name),
                    QCoreApplication::translate("monitor", "an MQTT channel needs the broker: set mqtt in [monitor]"));
    checkNames(QStringLiteral("alarms/channels"), config.alarms.channels);
    checkNames(QStringLiteral("alarms/escalate_to"), config.alarms.escalateTo);
    // 0 minutes means no escalation, so escalate_to may then be empty.
    if (config.alarms.escalateAfterMinutes > 0 && config.alarms.escalateTo.isEmpty())
        r.fault(QStringLiteral("alarms/escalate_to"), QStringLiteral("missing: escalate_after_min needs the channels"));
    if (!config.metrics.isEmpty()) {
        // The last colon divides host from port, so an IPv6 host keeps its own: "[::1]:9090" gives
        // port 9090. ":9090" has its colon at 0, thus no host, and "9090" has no colon; both are
        // faulted.
        const qsizetype colon = config.metrics.lastIndexOf(u':');
        bool ok = false;
        const int port = colon > 0 ? config.metrics.mid(colon + 1).toInt(&ok) : 0;
        if (colon <= 0 || !ok || port < 1 || port > 65535)
            r.fault(QStringLiteral("monitor/metrics"), QStringLiteral("\"%1\" is not host:port").arg(config.metrics));
    }
}

}  // namespace

// Looks a channel up by name, nullptr when there is none. The pointer leads into the channels
// vector, so it must not be kept across a change of that vector or beyond the life of the config.
const ChannelConfig* MonitorConfig::channel(const QString& name) const
{
    for (const ChannelConfig& c : channels)
        if (c.name == name)
            return &c;
    return nullptr;
}

QString ConfigFault::text() const { return QStringLiteral("%1: %2: %3").arg(file, key, reason); }

// Expands a list such as "1-4,7" to 1, 2, 3, 4, 7, in the order written. One bad part refuses the
// whole list: the result is empty and *reason says why. On success *reason is left as it was, so
// the caller passes a valid pointer to an empty string.
QVector<int> ParseStations(const QString& text, QString* reason)
{
    QVector<int> stations;
    QSet<int> seen;
    const auto refuse = [&](const QString& why) {
        *reason = why;
        return QVector<int>();
    };
    // Empty parts are kept, so "1,,2" and a trailing comma are refused as no number.
    const QStringList parts = text.split(u',');
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        // The first dash divides the range. "-5" leaves nothing on its left and "1-2-3" leaves
        // "2-3" on its right; neither is a number, so both are refused.
        const qsizetype dash = part.indexOf(u'-');
        bool okA = false;
        bool okB = false;
        const int a = (dash < 0 ? part : part.left(dash)).trimmed().toInt(&okA);
        const int b = dash < 0 ? a : part.mid(dash + 1).trimmed().toInt(&okB);
        if (!okA || (dash >= 0 && !okB))
            return refuse(QStringLiteral("\"%1\" is not a station list such as 1-4,7").arg(text));
        // With a <= b required, testing a against 1 and b against the top covers both ends: 0-3,
        // 240-250 and 4-1 all fail.
        if (a < 1 || b > kLastStation || a > b)
            return refuse(QStringLiteral("\"%1\": stations are 1 to %2, a range from low to high").arg(part, QString::number(kLastStation)));
        for (int s = a; s <= b; ++s) {
            // Overlaps count as well: "3,1-4" is refused when the range reaches 3.
            if (seen.contains(s))
                return refuse(QStringLiteral("station %1 is listed twice").arg(s));
            seen.insert(s);
            stations.append(s);
        }
    }
    return stations;
}

ConfigReading ReadMonitorConfig(const QString& file, const QString& programFolder)
{
    ConfigReading reading;
    reading.config.file = file;
    const QFileInfo info(file);
    // QSettings treats a file that does not exist as an empty one without an error, so this has to
    // be asked first.
    if (!info.isFile() || !info.isReadable()) {
        reading.faults.append({file, QStringLiteral("(file)"), QStringLiteral("cannot be read")});
        return reading;
    }
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        reading.faults.append({file, QStringLiteral("(file)"), QStringLiteral("is not an INI file QSettings can read")});
        return reading;
    }
    Reader r(settings, file);
    MonitorConfig& config = reading.config;
    r.unknownKeys(QStringLiteral("monitor"), kMonitorKeys);
    const QString m = QStringLiteral("monitor");
    config.pollIntervalSeconds = r.whole(m, QStringLiteral("poll_interval_s"), 10, 1, 3600);
    config.downloadIntervalMinutes = r.whole(m, QStringLiteral("download_interval_min"), 15, 1, 1440);
    config.archive = r.text(m, QStringLiteral("archive"));
    if (config.archive.isEmpty())
        config.archive = QStringLiteral("archive.sqlite");
    if (!config.archive.startsWith(QLatin1String("postgresql://")) && QFileInfo(config.archive).isRelative())
        config.archive = QDir(programFolder).filePath(config.archive);
    config.metrics = r.text(m, QStringLiteral("metrics"));
    config.mqtt = r.text(m, QStringLiteral("mqtt"));
    config.control = r.text(m, QStringLiteral("control"));
    config.account = r.text(m, QStringLiteral("account"));
    config.passwordFile = r.text(m, QStringLiteral("password_file"));
    if (!config.passwordFile.isEmpty() && QFileInfo(config.passwordFile).isRelative())
        config.passwordFile = QDir(programFolder).filePath(config.passwordFile);
    // Both or neither; the fault names the one that is absent.
    if (config.account.isEmpty() != config.passwordFile.isEmpty())
        r.fault(config.account.isEmpty() ? QStringLiteral("monitor/account") : QStringLiteral("monitor/password_file"),
                QStringLiteral("missing: the account and its password_file go together"));
    // Built in three steps, each run only if no problem came before: the settings file, if there
    // is one, then the url from mqtt, then a check of the result. Without a file the steps start
    // from default settings. config.live is set only when all went well; otherwise the first
    // problem becomes the fault.
    if (!config.mqtt.isEmpty()) {
        publish::PublishSettings live;
        QFile set(QDir(programFolder).filePath(QString::fromLatin1(publish::kMqttSetName)));
        QString problem;
        if (set.exists()) {
            if (!set.open(QIODevice::ReadOnly)) {
                problem = QStringLiteral("%1 cannot be read").arg(set.fileName());
            } else {
                const publish::MqttSetParse parse = publish::ParseMqttSet(set.readAll());
                if (parse.wellFormed)
                    live = parse.settings;
                else
                    problem = QStringLiteral("%1: %2").arg(set.fileName(), parse.problem);
            }
        }
        if (problem.isEmpty())
            problem = publish::ApplyMqttUrl(config.mqtt, live);
        if (problem.isEmpty())
            problem = publish::CheckSettings(live);
        if (problem.isEmpty())
            config.live = live;
        else
            r.fault(QStringLiteral("monitor/mqtt"), problem);
    }

    const QString a = QStringLiteral("alarms");
    r.unknownKeys(a, kAlarmKeys);
    config.alarms.channels = r.names(a, QStringLiteral("channels"));
    config.alarms.repeatMinutes = r.whole(a, QStringLiteral("repeat_min"), 30, 0, 10080);
    config.alarms.escalateAfterMinutes = r.whole(a, QStringLiteral("escalate_after_min"), 0, 0, 10080);
    config.alarms.escalateTo = r.names(a, QStringLiteral("escalate_to"));
    config.alarms.commLostPolls = r.whole(a, QStringLiteral("comm_lost_polls"), 3, 1, 1000);
    config.alarms.clockDriftSeconds = r.whole(a, QStringLiteral("clock_drift_s"), 120, 1, 86400);

    // QSettings parts groups at slashes, not dots, so [line.north] is one group named line.north.
    for (const QString& section : settings.childGroups()) {
        if (section == m || section == a)
            continue;
        // The length test sends a bare "line." or "notify." without a name to the unknown
        // sections.
        if (section.startsWith(QLatin1String("line.")) && section.size() > 5)
            ReadLine(r, section, config);
        else if (section.startsWith(QLatin1String("notify.")) && section.size() > 7)
            ReadChannel(r, section, config);
        else
            r.fault(section, QStringLiteral("no such section (known: monitor, line.NAME, notify.NAME, alarms)"));
    }
    // Keys before any section land in QSettings' "General" group.
    for (const QString& key : settings.childKeys())
        r.fault(key, QStringLiteral("a key outside any section"));
    CheckAcross(r, config);
    // Copied after CheckAcross() has added its own faults; copied earlier, those would be lost.
    reading.faults = r.faults;
    return reading;
}

}  // namespace monitor
