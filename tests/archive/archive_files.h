#pragma once
// Real archives: SQLite files in a temporary folder, or, when the test runs on
// the server engine, a database of its own on the test server. And a plain
// second connection to look into them or change them behind the archive's back.
#include "server_database.h"

#include "archive/archive.h"
#include "archive/schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <memory>

namespace testing {

struct ArchiveFolder {
    QTemporaryDir dir;
    QDateTime clock = QDateTime(QDate(2025, 4, 2), QTime(9, 30), QTimeZone::utc());
    // The server database when the test runs on the server engine.
    std::unique_ptr<ServerDatabase> server =
        TestEngine() == Engine::Postgres ? std::make_unique<ServerDatabase>() : nullptr;

    // The archive's address: its file, or its server database's URL.
    QString path() const { return server ? server->url() : dir.filePath(QStringLiteral("archive.sqlite")); }
    archive::Options options(const QString& site = {}) const
    {
        archive::Options o;
        o.site = site;
        o.busyTimeoutMs = 200;
        o.now = [this] { return clock; };
        return o;
    }
    archive::Opening open(const QString& site = {}) const { return archive::Archive::open(path(), options(site)); }
};

// The dialect of the engine the test runs on.
inline archive::Dialect EngineDialect()
{
    return TestEngine() == Engine::Postgres ? archive::Dialect::Postgres() : archive::Dialect::Sqlite();
}

// A blob of the hex digits `hex` as the test engine's SQL writes it.
inline QString BytesLiteral(const QString& hex)
{
    return TestEngine() == Engine::Postgres ? QStringLiteral("'\\x%1'::bytea").arg(hex) : QStringLiteral("x'%1'").arg(hex);
}

// A connection of its own to an archive's file or server database, closed with the object.
class RawConnection {
public:
    explicit RawConnection(const QString& address)
        : name_(QStringLiteral("raw-%1").arg(quintptr(this))), server_(archive::IsServerAddress(address))
    {
        QSqlDatabase db = server_ ? ConnectServer(name_, address) : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        if (!server_)
            db.setDatabaseName(address);
        db.open();
    }
    ~RawConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_); }
    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        const bool ok = query.exec(sql);
        if (!ok)
            qWarning() << sql << query.lastError().text();
        return ok;
    }
    // The first value of the first row, or an invalid variant.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    // Whether the archive's database holds the table `name`.
    bool hasTable(const QString& name)
    {
        const QString sql = server_ ? QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema() "
                                                     "AND tablename = '%1'")
                                    : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'");
        return value(sql.arg(name)).toInt() == 1;
    }

    // Makes the database refuse an insert into `table` (of a row for which
    // `when`, a condition on NEW, holds; every row when empty) with "refused
    // by the test", in the engine's own trigger syntax; allowInserts undoes it.
    bool refuseInserts(const QString& table, const QString& when = {})
    {
        if (!server_)
            return exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 %2"
                                       "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                            .arg(table, when.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(when)));
        return exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                   "IF %1 THEN RAISE EXCEPTION 'refused by the test'; END IF; "
                                   "RETURN NEW; END $$")
                        .arg(when.isEmpty() ? QStringLiteral("TRUE") : when))
               && exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION refuse()")
                           .arg(table));
    }
    bool allowInserts(const QString& table)
    {
        if (!server_)
            return exec(QStringLiteral("DROP TRIGGER refuse"));
        return exec(QStringLiteral("DROP TRIGGER refuse ON %1").arg(table)) && exec(QStringLiteral("DROP FUNCTION refuse()"));
    }
    bool refuseRecordAt(qint64 stamp)
    {
        return refuseInserts(QStringLiteral("records"), QStringLiteral("NEW.stamp = %1").arg(stamp));
    }
    bool allowRecords() { return allowInserts(QStringLiteral("records")); }

    // Takes away the guards of the tables the tool only adds to, as one who
    // went around the tool would.
    bool dropGuards()
    {
        QSqlQuery triggers(QSqlDatabase::database(name_));
        if (!triggers.exec(server_ ? QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = current_schema()")
                                   : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")))
            return false;
        QStringList names;
        while (triggers.next())
            names << triggers.value(0).toString();
        triggers.finish();
        for (const QString& name : names)
            if (!exec(server_ ? QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(name)
                              : QStringLiteral("DROP TRIGGER %1").arg(name)))
                return false;
        return !names.isEmpty();
    }

private:
    QString name_;
    bool server_ = false;
};

// Brings an empty database to an older version of the schema, step by step
// as the builds of that time made it.
inline archive::Answer<int> MakeOldSchema(const RawConnection& raw, const QString& path, int version)
{
    archive::Schema old;
    old.version = version;
    old.steps = archive::History().mid(0, version);
    const archive::Dialect dialect = EngineDialect();
    return archive::Migrate({raw.db(), dialect, path}, old, 0);
}

}  // namespace testing
