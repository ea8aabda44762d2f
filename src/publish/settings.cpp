/*
 * Builds publish settings from the bytes of mqtt.set or from a command-line URL, writes settings
 * back as text, and fetches the login password from its own file. Both readers fill a
 * PublishSettings and pass it to CheckSettings last, so the caller gets either settings that
 * passed those checks or a text saying why not. On a refusal ParseMqttSet hands back default
 * settings, while ApplyMqttUrl leaves its base as it was. The checks ask that a password file is
 * named but do not open it; that waits for ReadPassword.
 */
#include "settings.h"

#include "messages.h"
#include "platform/secret_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

namespace publish {
namespace {

constexpr qsizetype kMaxTopicBytes = 65535;
constexpr int kHighestStation = 255;  // the longest numbers a value topic holds
constexpr int kHighestPoint = 64;

// Case does not matter, so "ON" and "Yes" count as on. Any other word, the empty one included,
// gives nullopt rather than off, so that a typing error is refused instead of silently switching
// something.
std::optional<bool> Switch(const QString& value)
{
    const QString v = value.toLower();
    if (v == u"on" || v == u"yes" || v == u"true" || v == u"1")
        return true;
    if (v == u"off" || v == u"no" || v == u"false" || v == u"0")
        return false;
    return std::nullopt;
}

std::optional<int> Whole(const QString& value, int min, int max)
{
    // Digits alone: a sign, a space or a decimal point fails the match. With at most six digits
    // toInt() cannot overflow, so its result needs no second check. Leading zeros pass: "001883"
    // gives 1883.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(value).hasMatch())
        return std::nullopt;
    const int n = value.toInt();
    return n >= min && n <= max ? std::optional(n) : std::nullopt;
}

// A topic level may not hold the wildcards or the level separator, nor be empty.
bool IsLevel(const QString& level)
{
    // MQTT forbids the null character in a topic, so it is refused along with the wildcards and
    // the separator.
    return !level.isEmpty() && !level.contains(u'/') && !level.contains(u'+') && !level.contains(u'#')
           && !level.contains(QChar(0));
}

bool IsHost(const QString& host)
{
    // One letter or digit, then at most 252 more characters: 253 in all. Spaces, '/', '@' and
    // brackets do not pass.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.:-]{0,252})$"));
    return pattern.match(host).hasMatch();
}

}  // namespace

MqttSetParse ParseMqttSet(const QByteArray& bytes)
{
    MqttSetParse parse;
    PublishSettings& s = parse.settings;
    bool portGiven = false;
    // A leading UTF-8 byte order mark is cut off before decoding. Splitting at '\n' leaves the
    // '\r' of a Windows line end on the line; trimmed() below removes it.
    const QStringList lines = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes).split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Drops what earlier lines had already set, so a half-read file cannot be taken for
        // settings; wellFormed is still false here. Line numbers in the text count from 1, and the
        // first bad line ends the parse.
        const auto refuse = [&](const QString& why) {
            parse.problem = QStringLiteral("line %1 (%2): %3").arg(n + 1).arg(line, why);
            parse.settings = PublishSettings{};
            return parse;
        };
        // The first '=' divides the line, so a value may hold more of them: "user = a=b" gives the
        // user "a=b". When a name comes twice, the later line wins.
        const int equals = line.indexOf(u'=');
        if (equals < 0)
            return refuse(QStringLiteral("not \"name = value\""));
        const QString name = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (name == u"host") {
            if (!IsHost(value))
                return refuse(QStringLiteral("not a host name or address"));
            s.host = value;
        } else if (name == u"port") {
            const auto port = Whole(value, 1, 65535);
            if (!port)
                return refuse(QStringLiteral("a port is 1..65535"));
            s.port = *port;
            portGiven = true;
        } else if (name == u"tls" || name == u"publish" || name == u"allow_plain_password") {
            // The three switches share one branch: the conditional below picks the bool member
            // itself, and the assignment writes into it.
            const auto on = Switch(value);
            if (!on)
                return refuse(QStringLiteral("on or off"));
            (name == u"tls" ? s.tls : name == u"publish" ? s.enabled : s.allowPlainPassword) = *on;
        } else if (name == u"ca_file") {
            s.caFile = value;
        } else if (name == u"user") {
            s.user = value;
        } else if (name == u"password") {
            return refuse(QStringLiteral("the password is not kept here; password_file names the file that holds it"));
        } else if (name == u"password_file") {
            s.passwordFile = value;
        } else if (name == u"qos") {
            const auto qos = Whole(value, 0, 1);
            if (!qos)
                return refuse(QStringLiteral("QoS 0 or 1"));
            s.qos = *qos;
        } else if (name == u"prefix") {
            s.prefix = value;
        } else if (name == u"site") {
            s.site = value;
        } else if (name == u"queue") {
            const auto queue = Whole(value, 1, 1000000);
            if (!queue)
                return refuse(QStringLiteral("a queue of 1..1000000 messages"));
            s.queue = *queue;
        } else {
            return refuse(QStringLiteral("no setting of that name"));
        }
    }
    // Decided after the loop because tls may stand above or below port. portGiven tells a written
    // port from the default: "tls = on" alone gives 8883, but with "port = 1883" the port stays
    // 1883.
    if (s.tls && !portGiven)
        s.port = 8883;
    // Checked once all lines are in, since some rules join two settings: user may come before its
    // password_file. Such a problem therefore names no line.
    if (const QString problem = CheckSettings(s); !problem.isEmpty()) {
        parse.problem = problem;
        parse.settings = PublishSettings{};
        return parse;
    }
    parse.wellFormed = true;
    return parse;
}

// Settings left empty are omitted and read back as their empty defaults. The port is written even
// when it is the usual one: without it, TLS on port 1883 would come back as 8883.
QByteArray MqttSetText(const PublishSettings& s)
{
    QStringList lines;
    // Both places are filled in one arg() call, so a value that itself contains "%1" or "%2" is
    // not expanded again.
    const auto add = [&](const char* name, const QString& value) {
        lines << QStringLiteral("%1 = %2").arg(QLatin1String(name), value);
    };
    add("host", s.host);
    add("port", QString::number(s.port));
    add("tls", s.tls ? QStringLiteral("on") : QStringLiteral("off"));
    if (!s.caFile.isEmpty())
        add("ca_file", s.caFile);
    if (!s.user.isEmpty())
        add("user", s.user);
    if (!s.passwordFile.isEmpty())
        add("password_file", s.passwordFile);
    if (s.allowPlainPassword)
        add("allow_plain_password", QStringLiteral("on"));
    add("qos", QString::number(s.qos));
    add("prefix", s.prefix);
    if (!s.site.isEmpty())
        add("site", s.site);
    add("queue", QString::number(s.queue));
    add("publish", s.enabled ? QStringLiteral("on") : QStringLiteral("off"));
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QString ApplyMqttUrl(const QString& url, PublishSettings& base)
{
    // All changes go into a copy, which reaches `base` only after the last check.
    PublishSettings s = base;
    QString rest = url.trimmed();
    if (rest.startsWith(QLatin1String("mqtts://"), Qt::CaseInsensitive)) {
        s.tls = true;
        rest = rest.mid(8);
    } else if (rest.startsWith(QLatin1String("mqtt://"), Qt::CaseInsensitive)) {
        s.tls = false;
        rest = rest.mid(7);
    } else {
        return QStringLiteral("%1 is not an mqtt:// or mqtts:// URL").arg(url);
    }
    const int slash = rest.indexOf(u'/');
    QString authority = slash < 0 ? rest : rest.left(slash);
    if (slash >= 0 && slash + 1 < rest.size())
        s.prefix = rest.mid(slash + 1);
    // The last '@' divides, so a user name may hold one: "a@b@broker" is user "a@b" on host
    // "broker". Without an '@' the user of `base` stays.
    if (const int at = authority.lastIndexOf(u'@'); at >= 0) {
        s.user = authority.left(at);
        authority = authority.mid(at + 1);
        if (s.user.contains(u':'))
            return QStringLiteral("a password in the URL; password_file in mqtt.set names the file that holds it");
    }
    s.port = s.tls ? 8883 : 1883;
    if (const int colon = authority.lastIndexOf(u':'); colon >= 0) {
        const auto port = Whole(authority.mid(colon + 1), 1, 65535);
        if (!port)
            return QStringLiteral("the port of %1 is not 1..65535").arg(url);
        s.port = *port;
        authority = authority.left(colon);
    }
    if (!IsHost(authority))
        return QStringLiteral("the host of %1 is not a host name or address").arg(url);
    s.host = authority;
    // A user from the URL passes only if `base` already names a password file, because the URL has
    // no place for one.
    if (const QString problem = CheckSettings(s); !problem.isEmpty())
        return problem;
    base = s;
    return {};
}

// Answers the first problem found. Numbers are checked here again because a PublishSettings can
// also be filled without going through the parsers.
QString CheckSettings(const PublishSettings& s)
{
    if (!IsHost(s.host))
        return QStringLiteral("host \"%1\" is not a host name or address").arg(s.host);
    if (s.port < 1 || s.port > 65535)
        return QStringLiteral("port %1 is not 1..65535").arg(s.port);
    if (s.qos != 0 && s.qos != 1)
        return QStringLiteral("QoS %1: 0 or 1").arg(s.qos);
    // Splitting keeps empty parts, so an empty prefix, "/a", "a/" and "a//b" are all refused.
    for (const QString& level : s.prefix.split(u'/'))
        if (!IsLevel(level))
            return QStringLiteral("prefix \"%1\": each level non-empty, without '+' or '#'").arg(s.prefix);
    if (!s.site.isEmpty() && !IsLevel(s.site))
        return QStringLiteral("site \"%1\": one topic level, without '/', '+' or '#'").arg(s.site);
    // MQTT carries a topic's length in two bytes: a longer one no broker takes.
    const qsizetype longest = std::max(ValueTopic(s.prefix, TopicSite(s), kHighestStation, kHighestPoint).size(),
                                       StatusTopic(s.prefix, TopicSite(s)).size());
    // The topics are measured with the site that TopicSite answers, so with no site set the
    // computer's name counts towards the length.
    if (longest > kMaxTopicBytes)
        return QCoreApplication::translate("publish", "prefix and site make topics of up to %1 bytes, more than the %2 MQTT allows")
            .arg(longest)
            .arg(kMaxTopicBytes);
    // The reverse, a password file without a user, is accepted.
    if (!s.user.isEmpty() && s.passwordFile.isEmpty())
        return QStringLiteral("user %1 without password_file").arg(s.user);
    if (s.queue < 1)
        return QStringLiteral("a queue of %1 messages").arg(s.queue);
    return {};
}

QString TopicSite(const PublishSettings& settings)
{
    if (!settings.site.isEmpty())
        return settings.site;
    QString host = QSysInfo::machineHostName();
    // A host name becomes a single topic level, so the separator and the wildcards turn into '_':
    // "lab/pc+1" gives "lab_pc_1".
    host.replace(QRegularExpression(QStringLiteral("[/+#]")), QStringLiteral("_"));
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

Password ReadPassword(const QString& path)
{
    platform::SecretFile secret = platform::ReadSecretFile(path, 4096);
    using Fault = platform::SecretFile::Fault;
    // Each fault returns here with its reason; only Fault::None goes on to the content.
    switch (secret.fault) {
    case Fault::None:
        break;
    case Fault::CannotOpen:
    case Fault::CannotRead:
        return {std::nullopt, QStringLiteral("the password file %1 cannot be read (%2)").arg(path, secret.reason)};
    case Fault::NotRegular:
        return {std::nullopt, QStringLiteral("the password file %1 is not a regular file; it was not read").arg(path)};
    case Fault::OpenToOthers:
        return {std::nullopt, QStringLiteral("the password file %1 may be read or written by others (mode %2); it was "
                                             "not read: chmod 600 %1")
                                  .arg(path, secret.modeText())};
    case Fault::NotYours:
        return {std::nullopt, QCoreApplication::translate("publish", "the password file %1 belongs to another user; it was not read").arg(path)};
    }
    // The line has to be taken before the wipe, as the content is not used after it.
    QByteArray first = platform::FirstLineOf(secret.content);
    platform::WipeSecret(secret.content);
    // A file saved with Windows line ends would otherwise add a '\r' to the password, and the
    // login would fail. Spaces are left alone, since they may belong to it.
    while (first.endsWith('\r'))
        first.chop(1);
    if (first.isEmpty())
        return {std::nullopt, QStringLiteral("the password file %1 is empty").arg(path)};
    return {first, {}};
}

}  // namespace publish
