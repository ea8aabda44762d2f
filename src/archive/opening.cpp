// Opening the archive, a file or a server: the connection, the engine's
// settings, the integrity check, the schema, and what to do with a file that
// is no archive. A server is reached from the address's checked parts only,
// with no password of the tool's own.
#include "archive.h"

#include "address.h"
#include "held_files.h"
#include "opening_steps.h"
#include "schema.h"
#include "transaction.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace archive {
namespace {

Problem ProbeWrite(const Connection& c);

// SQLite's files beside a database; a write-ahead log left beside a new
// database would be read into it, so it moves with its database.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

bool Taken(const QString& name)
{
    if (QFile::exists(name))
        return true;
    for (const char* suffix : kCompanions)
        if (QFile::exists(name + QLatin1String(suffix)))
            return true;
    return false;
}

// Renames an unreadable archive file, and the journal files beside it, to
// "<path>.bad-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when taken), so that a
// new archive can start at `path` and nothing is lost. Answers the new name,
// or an empty text when the file could not be renamed (it is left then).
QString SetAside(const QString& path, const QDateTime& when)
{
    const QString base = path + QStringLiteral(".bad-") + when.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; Taken(aside); ++n)
        aside = base + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path, aside))
        return {};
    for (const char* suffix : kCompanions) {
        const QString companion = path + QLatin1String(suffix);
        if (QFile::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    return aside;
}

}  // namespace

QString NewConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("archive-%1").arg(counter.fetchAndAddRelaxed(1));
}

Problem RunSetup(const Connection& c, const QVector<Dialect::Setup>& steps)
{
    for (const Dialect::Setup& setup : steps) {
        QSqlQuery query(c.db);
        if (!query.exec(setup.statement))
            return c.problem(query.lastError());
        if (!setup.expect.isEmpty()) {
            const QString answer = query.next() ? query.value(0).toString() : QString();
            if (answer.compare(setup.expect, Qt::CaseInsensitive) != 0)
                return {Problem::Kind::Failed, c.path,
                        QStringLiteral("%1 answered \"%2\"").arg(setup.statement, answer)};
        }
    }
    return {};
}

Problem BringUpToDate(const Connection& c, qint64 nowMs)
{
    const Answer<int> found = SchemaVersion(c);
    if (!found.ok())
        return found.problem;
    if (found.value > CurrentSchemaVersion())
        return {Problem::Kind::Newer, c.path,
                QStringLiteral("schema version %1, this tool knows up to %2").arg(found.value).arg(CurrentSchemaVersion())};
    if (Problem p = RunSetup(c, c.dialect.storeSetup); !p.ok())
        return p;
    const Answer<int> version = Migrate(c, CurrentSchema(), nowMs);
    if (!version.ok())
        return version.problem;
    return ProbeWrite(c);
}

namespace {

// Whether this connection may write: takes the write lock, changes a row
// (a lock alone does not find a read-only file) and rolls it back.
Problem ProbeWrite(const Connection& c)
{
    WriteTransaction probe(c);
    if (!probe.problem().ok())
        return probe.problem();
    return Exec(c, QStringLiteral("UPDATE archive_schema SET applied_at_ms = applied_at_ms "
                                  "WHERE version = (SELECT MAX(version) FROM archive_schema)"));
}

}  // namespace

Problem CheckIntegrity(const Connection& c)
{
    if (c.dialect.integrityCheck.isEmpty())
        return {};
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    if (!query.exec(c.dialect.integrityCheck))
        return c.problem(query.lastError());
    const QString first = query.next() ? query.value(0).toString() : QString();
    if (first != QLatin1String("ok"))
        return {Problem::Kind::Unreadable, c.path, QStringLiteral("integrity check: %1").arg(first)};
    return {};
}

// A file that does not begin as an SQLite database is refused before SQLite
// opens it, so that nothing, not even a log file beside it, is touched.
Problem CheckSqliteHeader(const QFileInfo& info, const QString& path)
{
    static const QByteArray kHeader("SQLite format 3", 16);  // with its closing zero byte
    if (!info.exists() || info.size() == 0)
        return {};
    if (HeldByThisProcess(path))
        return {};  // a connection of ours has it open: an archive, and not to be read beside it
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Problem::Kind::CannotOpen, path, file.errorString()};
    if (file.read(kHeader.size()) != kHeader)
        return {Problem::Kind::Unreadable, path, QStringLiteral("not an SQLite database")};
    return {};
}

Archive::Archive(QString path, QString connection, Dialect dialect, Options options)
    : path_(std::move(path)), connection_(std::move(connection)), dialect_(std::move(dialect)), options_(std::move(options))
{
    // A null text binds as NULL; the site column holds an empty one.
    options_.site = options_.site.trimmed();
    if (options_.site.isNull())
        options_.site = QStringLiteral("");
}

Archive::~Archive()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QDateTime Archive::now() const { return options_.now ? options_.now() : QDateTime::currentDateTimeUtc(); }

Connection Archive::connection() const { return {QSqlDatabase::database(connection_, false), dialect_, path_}; }

Opening Archive::open(const QString& address, const Options& options)
{
    const Address where = ParseAddress(address, QDir::currentPath());
    if (where.engine == Address::Engine::Postgres) {
        if (!where.usable())
            return {nullptr, {Problem::Kind::BadInput, where.location, where.refused}, {}};
        return tryOpenServer(where, options);  // a server's database is never set aside
    }

    Opening first = tryOpenSqlite(where.location, options);
    if (first.archive || first.problem.kind != Problem::Kind::Unreadable)
        return first;

    if (!options.setAside) {
        first.problem.detail += QStringLiteral("; it was left as it is");
        return first;
    }
    if (!options.setAsideOnly.isEmpty() &&
        QFileInfo(where.location).absoluteFilePath() != QFileInfo(options.setAsideOnly).absoluteFilePath()) {
        first.problem.detail += QStringLiteral("; it is not the program folder's archive, so it was left as it is");
        return first;
    }
    const QDateTime when = options.now ? options.now() : QDateTime::currentDateTimeUtc();
    const QString aside = SetAside(where.location, when);
    if (aside.isEmpty()) {
        first.problem.detail += QStringLiteral("; it could not be renamed aside, so no new archive was started");
        return first;
    }
    Opening fresh = tryOpenSqlite(where.location, options);
    fresh.setAside = aside;
    if (fresh.archive)
        fresh.problem = {Problem::Kind::Unreadable, where.location,
                         QStringLiteral("%1; it was renamed to %2 and a new archive started").arg(first.problem.detail, aside)};
    return fresh;
}

Opening Archive::tryOpenSqlite(const QString& path, const Options& options)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {nullptr, {Problem::Kind::CannotOpen, path, QStringLiteral("a folder has this name")}, {}};
    if (!info.exists() && !info.dir().exists())
        return {nullptr, {Problem::Kind::CannotOpen, path, QStringLiteral("its folder does not exist")}, {}};

    const Dialect dialect = Dialect::Sqlite();
    std::unique_ptr<Archive> archive(new Archive(path, NewConnectionName(), dialect, options));
    QSqlDatabase db = QSqlDatabase::addDatabase(dialect.driver, archive->connection_);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(std::max(0, options.busyTimeoutMs)));
    const Connection c = archive->connection();

    const auto fail = [&](Problem problem) {
        if (problem.kind == Problem::Kind::CannotOpen && !info.exists() && !QFileInfo(info.absolutePath()).isWritable())
            problem.kind = Problem::Kind::ReadOnly;
        return Opening{nullptr, std::move(problem), {}};
    };
    // What is there is read before anything is written, so a file that is
    // no archive of this tool, or of a later version, is left as it is.
    if (Problem p = CheckSqliteHeader(info, path); !p.ok())
        return fail(p);
    if (!db.open())
        return fail(dialect.problem(db.lastError(), path));
    archive->held_ = std::make_unique<HeldFile>(path);
    if (Problem p = RunSetup(c, dialect.sessionSetup); !p.ok())
        return fail(p);
    if (Problem p = CheckIntegrity(c); !p.ok())
        return fail(p);
    if (Problem p = BringUpToDate(c, archive->now().toMSecsSinceEpoch()); !p.ok())
        return fail(p);
    return {std::move(archive), {}, {}};
}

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
