// Bringing a database to the schema: its version, the migration lock, the steps.
#include "schema.h"

#include "transaction.h"

#include <QSqlQuery>

#include <algorithm>

namespace archive {
namespace {

const QString kSchemaTable = QStringLiteral("archive_schema");

Answer<bool> HasRow(const Connection& c, const QString& statement, const QString& bound)
{
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    if (Problem p = Prepare(query, c, statement); !p.ok())
        return {false, p};
    if (!bound.isNull())
        query.addBindValue(bound);
    if (Problem p = Exec(query, c); !p.ok())
        return {false, p};
    return {query.next(), {}};
}

}  // namespace

Answer<int> SchemaVersion(const Connection& c)
{
    const Answer<bool> versioned = HasRow(c, c.dialect.tableExists, kSchemaTable);
    if (!versioned.ok())
        return {0, versioned.problem};
    if (!versioned.value) {
        const Answer<bool> tables = HasRow(c, c.dialect.anyTable, QString());
        if (!tables.ok())
            return {0, tables.problem};
        if (!tables.value)
            return {0, {}};
        // Tables may have come between the two looks, committed by another
        // tool's first step, which makes the schema table with them.
        const Answer<bool> now = HasRow(c, c.dialect.tableExists, kSchemaTable);
        if (!now.ok())
            return {0, now.problem};
        if (!now.value)
            return {0, {Problem::Kind::Unreadable, c.path, QStringLiteral("a database of another kind, not an archive")}};
    }
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM archive_schema")) || !query.next())
        return {0, c.problem(query.lastError())};
    return {query.value(0).toInt(), {}};
}

Problem LockKey(const Connection& c, qint64 key)
{
    if (c.dialect.lockKey.isEmpty())
        return {};
    QSqlQuery lock(c.db);
    if (Problem p = Prepare(lock, c, c.dialect.lockKey); !p.ok())
        return p;
    lock.addBindValue(key);
    return Exec(lock, c);
}

Answer<int> Migrate(const Connection& c, const Schema& schema, qint64 nowMs)
{
    const int last = schema.version;
    const auto newer = [&](int found) -> Answer<int> {
        return {found,
                {Problem::Kind::Newer, c.path,
                 QStringLiteral("schema version %1, this tool knows up to %2").arg(found).arg(last)}};
    };
    Answer<int> version = SchemaVersion(c);
    while (version.ok() && version.value < last) {
        WriteTransaction transaction(c);
        if (!transaction.problem().ok())
            return {version.value, transaction.problem()};
        // Another tool may have opened the archive at the same moment: in turn,
        // and each looks again what is there before it adds a step.
        if (Problem p = LockKey(c, kMigrationLockKey); !p.ok())
            return {version.value, p};
        const Answer<int> now = SchemaVersion(c);
        if (!now.ok())
            return {version.value, now.problem};
        if (now.value != version.value) {
            version.value = now.value;  // what the other tool made, looked at again from the start
            continue;
        }
        // An empty database is made at once; an older one goes one step.
        MigrationStep step;
        if (now.value == 0 && !schema.statements.isEmpty()) {
            step = {last, schema.statements, schema.appendOnly, schema.neverDeleted};
        } else {
            const auto next = std::find_if(schema.steps.begin(), schema.steps.end(),
                                           [&](const MigrationStep& s) { return s.version > now.value; });
            if (next == schema.steps.end() || next->version > last)
                return {version.value,
                        {Problem::Kind::Failed, c.path, QStringLiteral("no step from schema version %1").arg(now.value)}};
            step = *next;
        }
        QStringList statements = step.statements;
        for (const QString& table : step.appendOnly)
            statements += c.dialect.appendOnly(table);
        for (const QString& table : step.neverDeleted)
            statements += c.dialect.neverDeleted(table);
        for (const QString& statement : statements) {
            if (c.dialect.sql(statement).trimmed().isEmpty())
                continue;  // a step this engine has no need of
            if (Problem p = Exec(c, statement); !p.ok())
                return {version.value, p};
        }
        QSqlQuery mark(c.db);
        mark.prepare(QStringLiteral("INSERT INTO archive_schema (version, applied_at_ms) VALUES (?, ?)"));
        mark.addBindValue(step.version);
        mark.addBindValue(nowMs);
        if (Problem p = Exec(mark, c); !p.ok())
            return {version.value, p};
        if (Problem p = transaction.commit(); !p.ok())
            return {version.value, p};
        version.value = step.version;
    }
    if (version.ok() && version.value > last)
        return newer(version.value);
    return version;
}

}  // namespace archive
