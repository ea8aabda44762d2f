/*
 * Turns the text that names an archive into an Address: a server URL is taken apart by
 * ParseServer, anything else becomes an absolute SQLite path. ParseServer cuts the URL from the
 * outside in, first the query, then the database, the user and the port, and checks each part
 * against a pattern before storing it. The first part that fails sets a reason in refused and ends
 * the parsing, with the parts already stored left in place. Callers therefore need to ask usable()
 * before they use the server's parts.
 */
#include "address.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace archive {
namespace {

const QStringList kSchemes = {QStringLiteral("postgresql://"), QStringLiteral("postgres://")};
// Matched exactly and with case, so "Require" is refused although the scheme may be written in
// either case.
const QStringList kSslModes = {QStringLiteral("disable"),   QStringLiteral("allow"),     QStringLiteral("prefer"),
                               QStringLiteral("require"),   QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// Role and database names as an administrator writes them unquoted.
bool IsName(const QString& text)
{
    // One to 63 characters, the length PostgreSQL keeps of a name by default. Quotes, spaces, '='
    // and '/' do not match, so a name cannot run on into another part of the address.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,62}$"));
    return name.match(text).hasMatch();
}

bool IsHostName(const QString& text)
{
    static const QRegularExpression host(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return host.match(text).hasMatch();
}

// A socket folder is written percent-encoded as the host ("%2Frun%2Fpostgresql").
bool IsSocketFolder(const QString& text)
{
    static const QRegularExpression folder(QStringLiteral("^/[A-Za-z0-9_./-]{0,100}$"));
    return folder.match(text).hasMatch();
}

// Fills `address.server` from the URL, or says in `address.refused` why not.
void ParseServer(Address& address, const QString& url, int schemeLength)
{
    const auto refuse = [&](const QString& why) { address.refused = why; };
    address.location = url;
    QString rest = url.mid(schemeLength);
    // No part may hold an '@' but the user's end, so any ':' before the last
    // '@' starts a password (which may hold '/', '?' or '@' itself).
    if (const int at = rest.lastIndexOf(u'@'), colon = rest.indexOf(u':'); at >= 0 && colon >= 0 && colon < at) {
        address.location = url.left(schemeLength + colon + 1) + QStringLiteral("***") + rest.mid(at);
        return refuse(QStringLiteral("a password in the address; the password comes from ~/.pgpass, the service "
                                     "file or PGPASSWORD, never from the address"));
    }
    if (rest.contains(u'#'))
        return refuse(QStringLiteral("a '#' part is not part of a server address"));

    QString query;
    // The query is cut off first, so that a '/' within it cannot be taken for the one before the
    // database name.
    if (const int mark = rest.indexOf(u'?'); mark >= 0) {
        query = rest.mid(mark + 1);
        rest.truncate(mark);
    }
    // A socket folder is written with %2F, so the first plain '/' ends the host. Any further '/'
    // lands in the database name and is refused there by IsName.
    const int slash = rest.indexOf(u'/');
    if (slash < 0)
        return refuse(QStringLiteral("no database name after the host"));
    QString authority = rest.left(slash);
    const QString database = rest.mid(slash + 1);

    if (const int at = authority.lastIndexOf(u'@'); at >= 0) {
        const QString user = authority.left(at);
        authority = authority.mid(at + 1);
        if (!IsName(user))
            return refuse(QStringLiteral("the user \"%1\" is not a plain role name").arg(user));
        address.server.user = user;
    }

    QString host = authority;
    std::optional<QString> port;  // as written after the host's ':'
    const bool bracketed = authority.startsWith(u'[');
    // An IPv6 address has colons of its own, so the port is looked for only after the ']'.
    // "[::1]:5433" gives the host "::1" and the port "5433".
    if (bracketed) {
        const int close = authority.indexOf(u']');
        if (close < 0)
            return refuse(QStringLiteral("an IPv6 address without its closing ']'"));
        host = authority.mid(1, close - 1);
        const QString after = authority.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(u':'))
            return refuse(QStringLiteral("text after the IPv6 address"));
        if (!after.isEmpty())
            port = after.mid(1);
        // Checks the shape only: a first group, perhaps empty, and two to seven more, each led by
        // a colon. "::1" is an empty group, then ":" and ":1". Dots are allowed for an IPv4 tail.
        static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f]{0,4}(:[0-9A-Fa-f.]{0,15}){2,7}$"));
        if (!ipv6.match(host).hasMatch())
            return refuse(QStringLiteral("\"%1\" is not an IPv6 address").arg(host));
    } else if (const int colon = authority.lastIndexOf(u':'); colon >= 0) {
        host = authority.left(colon);
        port = authority.mid(colon + 1);
    }
    if (host.isEmpty())
        return refuse(QStringLiteral("no host"));
    // Comes before the host name check, which would refuse the '%'. "%2Frun%2Fpostgresql" becomes
    // "/run/postgresql", and the pattern is applied to this decoded form.
    if (host.startsWith(QLatin1String("%2F"), Qt::CaseInsensitive)) {
        const QString folder = QUrl::fromPercentEncoding(host.toLatin1());
        if (!IsSocketFolder(folder))
            return refuse(QStringLiteral("the socket folder \"%1\" is not a plain absolute path").arg(folder));
        host = folder;
    } else if (!bracketed && !IsHostName(host)) {
        return refuse(QStringLiteral("the host \"%1\" is not a host name or address").arg(host));
    }
    address.server.host = host;
    // Without a colon the port stays unset and the default 5432 holds. "db:" does set it, to an
    // empty text, which is refused.
    if (port) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
        // At most five digits reach toInt, so it cannot overflow. Any other text counts as 0 and
        // falls to the range check, as does 99999, which fits the pattern but not the range.
        const int number = digits.match(*port).hasMatch() ? port->toInt() : 0;
        if (number < 1 || number > 65535)
            return refuse(QStringLiteral("the port \"%1\" is not a number 1..65535").arg(*port));
        address.server.port = number;
    }

    if (!IsName(database))
        return refuse(database.isEmpty() ? QStringLiteral("no database name after the host")
                                         : QStringLiteral("the database \"%1\" is not a plain name").arg(database));
    address.server.database = database;

    // Asks the URL, not the query, so that a bare '?' at the end is seen too: splitting the empty
    // query gives one empty parameter, which is refused.
    if (url.contains(u'?')) {
        const QStringList parameters = query.split(u'&');
        for (const QString& parameter : parameters) {
            const int equals = parameter.indexOf(u'=');
            // Without '=' the index is -1 and left() returns the whole text. "sslmode" alone is
            // thus a known key with an empty value, which the list of modes then refuses.
            const QString key = parameter.left(equals);
            const QString value = equals < 0 ? QString() : parameter.mid(equals + 1);
            if (key != QLatin1String("sslmode"))
                return refuse(QStringLiteral("the parameter \"%1\"; only sslmode may follow '?'").arg(key));
            if (!address.server.sslmode.isEmpty())
                return refuse(QStringLiteral("sslmode given twice"));
            if (!kSslModes.contains(value))
                return refuse(QStringLiteral("sslmode \"%1\"; it is one of %2").arg(value, kSslModes.join(u", "_qs)));
            address.server.sslmode = value;
        }
    }
}

}  // namespace

QString DefaultArchivePath(const QString& programFolder)
{
    return QDir(programFolder).absoluteFilePath(QString::fromLatin1(kDefaultFileName));
}

bool IsServerAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const QString& scheme : kSchemes)
        if (trimmed.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    return false;
}

Address ParseAddress(const QString& text, const QString& folder)
{
    const QString trimmed = text.trimmed();
    for (const QString& scheme : kSchemes) {
        if (!trimmed.startsWith(scheme, Qt::CaseInsensitive))
            continue;
        Address address;
        address.engine = Address::Engine::Postgres;
        ParseServer(address, trimmed, int(scheme.size()));
        return address;
    }
    if (trimmed.isEmpty())
        return {Address::Engine::Sqlite, DefaultArchivePath(folder), {}, {}};
    // A path that is already absolute is kept and the folder ignored; a relative one is taken from
    // the folder. The file need not exist.
    return {Address::Engine::Sqlite, QFileInfo(QDir(folder), trimmed).absoluteFilePath(), {}, {}};
}

}  // namespace archive
