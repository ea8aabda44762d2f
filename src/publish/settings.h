#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace publish {

// Where and how live values are published. mqtt.set in the program folder
// holds them as "name = value" lines (UTF-8; '#' starts a comment line):
//   host = broker.plant.example     port = 8883        tls = on
//   ca_file = /etc/ssl/plant-ca.pem user = logger-hall3
//   password_file = /etc/logger-tool/mqtt.password     qos = 1
//   prefix = plant/temperatures     site = hall-3      queue = 1000
//   publish = on
// The password is never in mqtt.set: password_file names a file that holds
// it alone (its first line), readable only by the tool's user.
inline constexpr char kMqttSetName[] = "mqtt.set";

struct PublishSettings {
    QString host = QStringLiteral("localhost");
    int port = 1883;         // 8883 when tls is on and no port is given
    bool tls = false;
    QString caFile;          // with tls: the broker's CA; empty: the system's certificates
    QString user;            // empty: no login
    QString passwordFile;    // with user: the file that holds the password
    // A login over plain TCP (tls off) sends the password as it stands, to
    // anyone on the way: only when this says so (allow_plain_password = on).
    bool allowPlainPassword = false;
    int qos = 0;             // 0 or 1
    QString prefix = QStringLiteral("logger");  // topic levels before the site
    QString site;            // empty: the computer's host name
    int queue = 1000;        // messages kept while the broker is away; older ones are dropped first
    bool enabled = true;     // the window's cyclic poll publishes
    bool operator==(const PublishSettings&) const = default;
};

struct MqttSetParse {
    PublishSettings settings;
    bool wellFormed = false;
    QString problem;  // the first line that could not be used, for the operator
};

MqttSetParse ParseMqttSet(const QByteArray& bytes);
QByteArray MqttSetText(const PublishSettings& settings);

// The command line's --mqtt URL over `base` (mqtt.set's, or the defaults):
// mqtt://[user@]host[:port][/prefix] or mqtts:// for TLS. No password in it:
// it comes from password_file. Answers why not, or an empty text.
QString ApplyMqttUrl(const QString& url, PublishSettings& base);

// Why the settings cannot be used (a topic level with '+', '#' or an empty
// level, a port, a QoS, a user without a password file), or an empty text.
QString CheckSettings(const PublishSettings& settings);

// The site as the topics name it: the setting, else the host name.
QString TopicSite(const PublishSettings& settings);

// The password from its file (the first line, without its line end), or why
// not: as ssh takes a key, only a regular file (a link to one is followed)
// that no one but its owner may read or write.
struct Password {
    std::optional<QByteArray> value;
    QString problem;
};
Password ReadPassword(const QString& path);

}  // namespace publish
