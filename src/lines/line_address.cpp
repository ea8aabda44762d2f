#include "line_address.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>

namespace lines {
namespace {

struct Scheme {
    const char* name;
    LineKind kind;
};
// Names must be lower case here, because the typed scheme is lowered before it is compared. A new
// kind needs a row, or SchemeOf gives an empty name for it.
constexpr Scheme kSchemes[] = {
    {"tcp", LineKind::RawTcp},
    {"rfc2217", LineKind::Rfc2217},
    {"modbus-tcp", LineKind::ModbusTcp},
};

QString SchemeOf(LineKind kind)
{
    for (const Scheme& s : kSchemes)
        if (s.kind == kind)
            return QString::fromLatin1(s.name);
    return {};
}

AddressParse Refused(const QString& why) { return {std::nullopt, why}; }

// A host name of letters, digits and hyphens in dot-separated labels, as DNS takes it.
bool IsHostName(const QString& host)
{
    // One label is 1 to 63 characters: a first, up to 61 between and a last, with no hyphen at
    // either end. "gw-1" passes, "-gw" does not. An empty label fails too, so "a..b" and a closing
    // dot are refused.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (host.size() > 253)
        return false;
    const QStringList labels = host.split(u'.');
    for (const QString& l : labels)
        if (!label.match(l).hasMatch())
            return false;
    // All digits and dots is meant as an IPv4 address, and must be one.
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    return !numeric.match(host).hasMatch();
}

bool IsIpv4(const QString& host)
{
    static const QRegularExpression quad(
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    return quad.match(host).hasMatch();
}

std::optional<int> Decimal(const QString& digits, int highest)
{
    // Five digits at most keep toInt() from overflowing: "99999" converts and then fails the
    // limit. A sign, a blank or an empty text does not match.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,5}$"));
    if (!number.match(digits).hasMatch())
        return std::nullopt;
    const int value = digits.toInt();
    return value <= highest ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

QString LineAddress::text() const
{
    // An IPv6 host is stored without its brackets. They are put back so that its colons stay apart
    // from the port's: "::1" and 4001 give [::1]:4001.
    const QString h = host.contains(u':') ? QStringLiteral("[%1]").arg(host) : host;
    QString t = QStringLiteral("%1://%2:%3").arg(SchemeOf(kind), h).arg(port);
    // Asks whether a unit was given, not its value, so unit 0 is written out as well.
    if (unit)
        t += QStringLiteral("?unit=%1").arg(*unit);
    return t;
}

QString LineAddress::rawForms() const
{
    const QString h = host.contains(u':') ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("tcp://%1:%2 or rfc2217://%1:%2").arg(h).arg(port);
}

bool LooksLikeNetworkAddress(const QString& text) { return text.contains(QStringLiteral("://")); }

AddressParse ParseLineAddress(const QString& text)
{
    const qsizetype sep = text.indexOf(QStringLiteral("://"));
    if (sep < 0)
        return Refused(QStringLiteral("\"%1\" is no network address: it needs tcp://, rfc2217:// or modbus-tcp://").arg(text));
    // Covers the whole text, both ends included: nothing is trimmed before parsing, only for the
    // message.
    for (const QChar c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return Refused(QStringLiteral("\"%1\" holds a blank or a control character").arg(text.trimmed()));

    const QString scheme = text.left(sep).toLower();  // a scheme is case-blind; nothing else is
    LineAddress a;
    bool known = false;
    for (const Scheme& s : kSchemes)
        if (scheme == QLatin1String(s.name)) {
            a.kind = s.kind;
            known = true;
        }
    if (!known)
        return Refused(QStringLiteral("\"%1://\" is not a line this tool knows: use tcp://, rfc2217:// or modbus-tcp://")
                           .arg(text.left(sep)));

    // Skips the three characters of "://".
    QString rest = text.mid(sep + 3);
    QString query;
    // Cut off first, so the checks for "#", "@" and "/" below see host and port only; stray
    // characters in the query fail as options.
    if (const qsizetype q = rest.indexOf(u'?'); q >= 0) {
        query = rest.mid(q + 1);
        rest = rest.left(q);
        if (query.isEmpty())
            return Refused(QStringLiteral("\"%1\" ends in a \"?\" without an option").arg(text));
    }
    if (rest.contains(u'#'))
        return Refused(QStringLiteral("\"%1\" holds a \"#\": an address has no fragment").arg(text));
    if (rest.contains(u'@'))
        return Refused(QStringLiteral("\"%1\" names a user: a line takes a host and a port only").arg(text));
    if (const qsizetype slash = rest.indexOf(u'/'); slash >= 0)
        return Refused(QStringLiteral("\"%1\" has a path (\"%2\"): a line takes a host and a port only")
                           .arg(text, rest.mid(slash)));

    QString portText;
    // Brackets are handled apart because an IPv6 address has colons of its own; the port's colon
    // is looked for only after the "]".
    if (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        if (close < 0)
            return Refused(QStringLiteral("\"%1\": the \"[\" of an IPv6 address is not closed").arg(text));
        a.host = rest.mid(1, close - 1);
        QHostAddress v6;
        if (!v6.setAddress(a.host) || v6.protocol() != QAbstractSocket::IPv6Protocol || a.host.contains(u'%'))
            return Refused(QStringLiteral("\"%1\": \"%2\" is not an IPv6 address").arg(text, a.host));
        const QString after = rest.mid(close + 1);
        if (!after.startsWith(u':'))
            return Refused(QStringLiteral("\"%1\" has no port: write host:port, for example %2://[%3]:4001")
                               .arg(text, scheme, a.host));
        portText = after.mid(1);
    } else {
        // The last colon is taken so that an unbracketed IPv6 address shows itself: "::1:4001"
        // leaves "::1" as host, and its colons lead to the hint about brackets.
        const qsizetype colon = rest.lastIndexOf(u':');
        if (colon < 0)
            return Refused(QStringLiteral("\"%1\" has no port: write host:port, for example %2://%3:4001")
                               .arg(text, scheme, rest.isEmpty() ? QStringLiteral("10.0.0.7") : rest));
        a.host = rest.left(colon);
        portText = rest.mid(colon + 1);
        if (a.host.contains(u':'))
            return Refused(QStringLiteral("\"%1\": an IPv6 address is written in brackets, [%2]").arg(text, a.host));
        if (a.host.isEmpty())
            return Refused(QStringLiteral("\"%1\" has no host").arg(text));
        if (!IsIpv4(a.host) && !IsHostName(a.host))
            return Refused(QStringLiteral("\"%1\": \"%2\" is neither a host name nor an IPv4 address").arg(text, a.host));
    }
    const std::optional<int> port = Decimal(portText, 65535);
    if (portText.isEmpty())
        return Refused(QStringLiteral("\"%1\" has no port after the \":\"").arg(text));
    // Decimal lets 0 through, so the port's lower bound is checked here; the conversion to quint16
    // below then fits.
    if (!port || *port == 0)
        return Refused(QStringLiteral("\"%1\": the port \"%2\" is not a number 1..65535").arg(text, portText));
    a.port = quint16(*port);

    if (!query.isEmpty()) {
        if (a.kind != LineKind::ModbusTcp)
            return Refused(QStringLiteral("\"%1\": %2:// takes no options (\"%3\")").arg(text, scheme, query));
        // split() keeps empty parts, so "unit=1&" has a second, empty option and is refused by the
        // key check.
        for (const QString& option : query.split(u'&')) {
            const qsizetype eq = option.indexOf(u'=');
            const QString key = eq < 0 ? option : option.left(eq);
            if (key != u"unit")
                return Refused(QStringLiteral("\"%1\": \"%2\" is not an option of modbus-tcp:// (it knows unit=N)")
                                   .arg(text, option));
            // A repeat is refused even when both values agree.
            if (a.unit)
                return Refused(QStringLiteral("\"%1\" gives unit twice").arg(text));
            // A bare "unit" without "=" takes the same way as a bad number. 0 is allowed here,
            // unlike for the port, and 255 is the most a quint8 holds.
            const std::optional<int> unit = eq < 0 ? std::nullopt : Decimal(option.mid(eq + 1), 255);
            if (!unit)
                return Refused(QStringLiteral("\"%1\": unit must be a number 0..255, not \"%2\"")
                                   .arg(text, eq < 0 ? QString() : option.mid(eq + 1)));
            a.unit = quint8(*unit);
        }
    }
    return {a, {}};
}

}  // namespace lines
