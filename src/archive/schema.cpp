#include "schema.h"

#include "schema_steps.h"
#include "trail_schema.h"
#include "transaction.h"

#include <QSqlQuery>

namespace archive {
namespace {

const QString kSchemaTable = QStringLiteral("archive_schema");

// Version 1. Times of records are the logger clock's reading in seconds
// (see logger_clock.h); merged_at_ms is the computer's UTC time. A record's
// values are its points' 16-bit words, two bytes each, high byte first, as
// the logger sent them; point_count is the logger's point count at the
// download, which a short record may not fill.
const QStringList kVersion1 = {
    QStringLiteral("CREATE TABLE archive_schema ("
                   " version INTEGER PRIMARY KEY,"
                   " applied_at_ms BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE loggers ("
                   " id {id},"
                   " site TEXT NOT NULL DEFAULT '',"
                   " station SMALLINT NOT NULL,"
                   " name TEXT,"
                   " UNIQUE (site, station))"),
    QStringLiteral("CREATE TABLE records ("
                   " logger BIGINT NOT NULL REFERENCES loggers (id),"
                   " stamp BIGINT NOT NULL,"
                   " point_count SMALLINT NOT NULL,"
                   " tenths {bytes} NOT NULL,"
                   " PRIMARY KEY (logger, stamp)){keyed}"),
    QStringLiteral("CREATE TABLE point_settings ("
                   " logger BIGINT NOT NULL REFERENCES loggers (id),"
                   " point SMALLINT NOT NULL,"
                   " caption TEXT,"
                   " unit TEXT,"
                   " upper_tenths INTEGER,"
                   " lower_tenths INTEGER,"
                   " alarm_delay_s INTEGER,"
                   " PRIMARY KEY (logger, point)){keyed}"),
    QStringLiteral("CREATE TABLE merges ("
                   " id {id},"
                   " merged_at_ms BIGINT NOT NULL,"
                   " logger BIGINT NOT NULL REFERENCES loggers (id),"
                   " station SMALLINT NOT NULL,"
                   " added INTEGER NOT NULL,"
                   " present INTEGER NOT NULL,"
                   " skipped INTEGER NOT NULL,"
                   " first_stamp BIGINT,"
                   " last_stamp BIGINT,"
                   " command TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX merges_by_logger ON merges (logger, id)"),
};

Answer<bool> HasRow(QSqlDatabase& db, const Dialect& dialect, const QString& statement, const QString& bound,
                    const QString& path)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (Problem p = Prepare(query, dialect, statement, path); !p.ok())
        return {false, p};
    if (!bound.isNull())
        query.addBindValue(bound);
    if (Problem p = Exec(query, dialect, path); !p.ok())
        return {false, p};
    return {query.next(), {}};
}

}  // namespace

const QVector<MigrationStep>& Migrations()
{
    static const QVector<MigrationStep> steps = {
        {1, kVersion1, {}}, TrailStep(2), {3, OutboxStep(), {}}, {4, ValueViewStep(), {}},
        {5, OutboxEntriesStep(), {QStringLiteral("taken_entries")}}, {6, MonitorStep(), {}}};
    return steps;
}

int CurrentSchemaVersion() { return Migrations().constLast().version; }

Answer<int> SchemaVersion(QSqlDatabase& db, const Dialect& dialect, const QString& path)
{
    const Answer<bool> versioned = HasRow(db, dialect, dialect.tableExists, kSchemaTable, path);
    if (!versioned.ok())
        return {0, versioned.problem};
    if (!versioned.value) {
        const Answer<bool> tables = HasRow(db, dialect, dialect.anyTable, QString(), path);
        if (!tables.ok())
            return {0, tables.problem};
        if (!tables.value)
            return {0, {}};
        // Tables may have come between the two looks, committed by another
        // tool's first step, which makes the schema table with them.
        const Answer<bool> now = HasRow(db, dialect, dialect.tableExists, kSchemaTable, path);
        if (!now.ok())
            return {0, now.problem};
        if (!now.value)
            return {0, {Problem::Kind::Unreadable, path, QStringLiteral("a database of another kind, not an archive")}};
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM archive_schema")) || !query.next())
        return {0, dialect.problem(query.lastError(), path)};
    return {query.value(0).toInt(), {}};
}

Problem LockKey(QSqlDatabase& db, const Dialect& dialect, qint64 key, const QString& path)
{
    if (dialect.lockKey.isEmpty())
        return {};
    QSqlQuery lock(db);
    if (Problem p = Prepare(lock, dialect, dialect.lockKey, path); !p.ok())
        return p;
    lock.addBindValue(key);
    return Exec(lock, dialect, path);
}

Answer<int> Migrate(QSqlDatabase& db, const Dialect& dialect, const QVector<MigrationStep>& steps, qint64 nowMs,
                    const QString& path)
{
    Answer<int> version = SchemaVersion(db, dialect, path);
    if (!version.ok())
        return version;
    const int last = steps.isEmpty() ? 0 : steps.constLast().version;
    const auto newer = [&](int found) -> Answer<int> {
        return {found,
                {Problem::Kind::Newer, path,
                 QStringLiteral("schema version %1, this tool knows up to %2").arg(found).arg(last)}};
    };
    if (version.value > last)
        return newer(version.value);
    for (const MigrationStep& step : steps) {
        if (step.version <= version.value)
            continue;
        WriteTransaction transaction(db, dialect, path);
        if (!transaction.problem().ok())
            return {version.value, transaction.problem()};
        // Another tool may have opened the archive at the same moment: in turn,
        // and each looks again what is there before it adds a step.
        if (Problem p = LockKey(db, dialect, kMigrationLockKey, path); !p.ok())
            return {version.value, p};
        const Answer<int> now = SchemaVersion(db, dialect, path);
        if (!now.ok())
            return {version.value, now.problem};
        if (now.value > last)
            return newer(now.value);
        if (now.value >= step.version) {
            version.value = now.value;
            continue;
        }
        QStringList statements = step.statements;
        for (const QString& table : step.appendOnly)
            statements += dialect.appendOnly(table);
        for (const QString& statement : statements)
            if (Problem p = Exec(db, dialect, statement, path); !p.ok())
                return {version.value, p};
        QSqlQuery mark(db);
        mark.prepare(QStringLiteral("INSERT INTO archive_schema (version, applied_at_ms) VALUES (?, ?)"));
        mark.addBindValue(step.version);
        mark.addBindValue(nowMs);
        if (Problem p = Exec(mark, dialect, path); !p.ok())
            return {version.value, p};
        if (Problem p = transaction.commit(); !p.ok())
            return {version.value, p};
        version.value = step.version;
    }
    return version;
}

}  // namespace archive
