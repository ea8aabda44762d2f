#pragma once
#include "dialect.h"
#include "problem.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace archive {

// One version of the schema: the statements that bring the one before it
// (nothing, for version 1) up to it. Steps are only ever added, never changed.
struct MigrationStep {
    int version = 0;
    QStringList statements;  // with the placeholders of Dialect::sql
    QStringList appendOnly;  // tables that refuse changes from this step on (Dialect::appendOnly)
};

// The archive's schema history, version 1 first.
const QVector<MigrationStep>& Migrations();
// The version this build writes: the last step's.
int CurrentSchemaVersion();

// The version recorded in the database: 0 for an empty database. A database
// that holds tables but no schema table is not an archive (Unreadable).
Answer<int> SchemaVersion(QSqlDatabase& db, const Dialect& dialect, const QString& path);

// The transaction lock key (Dialect::lockKey) of a migration: "LogArchv".
inline constexpr qint64 kMigrationLockKey = 0x4C6F674172636876;

// Waits, inside a write transaction, for the lock of `key` (Dialect::lockKey);
// nothing where the engine's write lock lets one writer in already.
Problem LockKey(QSqlDatabase& db, const Dialect& dialect, qint64 key, const QString& path);

// Brings the database up to the last of `steps`, each step in a transaction
// of its own together with its row in the schema table, so a failed step
// leaves the version before it. Tools migrating at once take turns, and a
// step another one has just added is not run again. A database of a later
// version is refused (Newer) and left untouched. Answers the version reached.
Answer<int> Migrate(QSqlDatabase& db, const Dialect& dialect, const QVector<MigrationStep>& steps, qint64 nowMs,
                    const QString& path);

}  // namespace archive
