// Opening a server archive: the connection from the address's checked parts
// only, no password of the tool's own, then the schema as for the file.
#include "archive.h"

#include "address.h"
#include "opening_steps.h"

#include <QSqlDatabase>
#include <QStringList>

namespace archive {

// libpq's options besides the address: a bounded wait for the connection,
// the tool's name in the server's activity list, and keepalives so that a
// cable pulled in the middle of a merge ends it within half a minute.
QString ServerConnectOptions(const ServerAddress& server)
{
    QStringList options = {
        QStringLiteral("connect_timeout=10"), QStringLiteral("application_name=logger-tool"),
        QStringLiteral("keepalives=1"),       QStringLiteral("keepalives_idle=15"),
        QStringLiteral("keepalives_interval=5"), QStringLiteral("keepalives_count=3"),
        QStringLiteral("tcp_user_timeout=30000"),
    };
    if (!server.sslmode.isEmpty())
        options << QStringLiteral("sslmode=") + server.sslmode;  // one of the six names ParseAddress lets through
    return options.join(u';');
}

Opening Archive::tryOpenServer(const Address& where, const Options& options)
{
    const QString& url = where.location;
    const Dialect dialect = Dialect::Postgres();
    if (!QSqlDatabase::isDriverAvailable(dialect.driver))
        return {nullptr,
                {Problem::Kind::Unsupported, url,
                 QStringLiteral("Qt SQL's PostgreSQL driver is not installed (Debian: libqt6sql6-psql)")},
                {}};
    std::unique_ptr<Archive> archive(new Archive(url, NewConnectionName(), dialect, options));
    QSqlDatabase db = QSqlDatabase::addDatabase(dialect.driver, archive->connection_);
    db.setHostName(where.server.host);
    db.setPort(where.server.port);
    db.setDatabaseName(where.server.database);
    db.setUserName(where.server.user);
    db.setConnectOptions(ServerConnectOptions(where.server));
    const Connection c = archive->connection();

    const auto fail = [](Problem problem) { return Opening{nullptr, std::move(problem), {}}; };
    if (!db.open())
        return fail(dialect.problem(db.lastError(), url));
    if (Problem p = RunSetup(c, dialect.sessionSetup); !p.ok())
        return fail(p);
    if (Problem p = BringUpToDate(c, archive->now().toMSecsSinceEpoch()); !p.ok())
        return fail(p);
    return {std::move(archive), {}, {}};
}

}  // namespace archive
