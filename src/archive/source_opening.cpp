// Opening an archive only to read from it: the source of an import, which
// the tool must leave exactly as it found it.
#include "archive.h"

#include "address.h"
#include "held_files.h"
#include "opening_steps.h"
#include "schema.h"
#include "transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QUrl>

namespace archive {
namespace {

// The schema must be the one this tool reads: an older one would have to be
// migrated, which is a change the source must not see.
Problem CheckSourceSchema(const Connection& c)
{
    const Answer<int> version = SchemaVersion(c);
    if (!version.ok())
        return version.problem;
    if (version.value == 0)
        return {Problem::Kind::Unreadable, c.path, QStringLiteral("an empty database, not an archive")};
    if (version.value > CurrentSchemaVersion())
        return {Problem::Kind::Newer, c.path,
                QStringLiteral("schema version %1, this tool knows up to %2").arg(version.value).arg(CurrentSchemaVersion())};
    if (version.value < CurrentSchemaVersion())
        return {Problem::Kind::Unreadable, c.path,
                QStringLiteral("schema version %1 of an earlier version of the tool; open it once with this version "
                               "where it is kept, then import it")
                    .arg(version.value)};
    return {};
}

}  // namespace

Opening Archive::openSource(const QString& address, const Options& options)
{
    const Address where = ParseAddress(address, QDir::currentPath());
    const QString& path = where.location;
    const auto fail = [](Problem problem) { return Opening{nullptr, std::move(problem), {}}; };
    if (where.engine == Address::Engine::Postgres && !where.usable())
        return fail({Problem::Kind::BadInput, path, where.refused});

    const Dialect dialect = where.engine == Address::Engine::Postgres ? Dialect::Postgres() : Dialect::Sqlite();
    if (!QSqlDatabase::isDriverAvailable(dialect.driver))
        return fail({Problem::Kind::Unsupported, path, QStringLiteral("Qt SQL's %1 driver is not installed").arg(dialect.driver)});
    if (where.engine == Address::Engine::Sqlite) {
        const QFileInfo info(path);
        if (info.isDir())
            return fail({Problem::Kind::CannotOpen, path, QStringLiteral("a folder has this name")});
        if (!info.exists())
            return fail({Problem::Kind::CannotOpen, path, QStringLiteral("there is no archive there")});
        if (info.size() == 0)
            return fail({Problem::Kind::Unreadable, path, QStringLiteral("an empty file, not an archive")});
        if (Problem p = CheckSqliteHeader(info, path); !p.ok())
            return fail(p);
    }

    std::unique_ptr<Archive> archive(new Archive(path, NewConnectionName(), dialect, options));
    QSqlDatabase db = QSqlDatabase::addDatabase(dialect.driver, archive->connection_);
    if (where.engine == Address::Engine::Sqlite) {
        // An archive file keeps a write-ahead log while a tool has it open.
        // Without one the file is all there is, and is read as it lies
        // (immutable), so that not even a log or index file appears beside
        // it; with one, the log is read too, read-only.
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(QFileInfo::exists(path + QStringLiteral("-wal")) ? QStringLiteral("mode=ro")
                                                                        : QStringLiteral("mode=ro&immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(std::max(0, options.busyTimeoutMs)));
    } else {
        db.setHostName(where.server.host);
        db.setPort(where.server.port);
        db.setDatabaseName(where.server.database);
        db.setUserName(where.server.user);
        db.setConnectOptions(ServerConnectOptions(where.server));
    }
    if (!db.open())
        return fail(dialect.problem(db.lastError(), path));
    if (where.engine == Address::Engine::Sqlite)
        archive->held_ = std::make_unique<HeldFile>(path);
    const Connection c = archive->connection();
    if (where.engine == Address::Engine::Postgres) {
        if (Problem p = RunSetup(c, dialect.sessionSetup); !p.ok())
            return fail(p);
        if (Problem p = Exec(c, QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
            !p.ok())
            return fail(p);
    }
    if (Problem p = CheckIntegrity(c); !p.ok())
        return fail(p);
    if (Problem p = CheckSourceSchema(c); !p.ok())
        return fail(p);
    return {std::move(archive), {}, {}};
}

}  // namespace archive
