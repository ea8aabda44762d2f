#pragma once
#include "dialect.h"
#include "problem.h"
#include "transaction.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

namespace archive {

// One version of the schema: the statements that bring the one before it
// (nothing, for version 1) up to it. Steps are only ever added, never
// changed, but for the view record_values, which each step that changes it
// drops and makes again.
struct MigrationStep {
    int version = 0;
    QStringList statements;  // with the placeholders of Dialect::sql
    QStringList appendOnly;  // tables that refuse changes from this step on (Dialect::appendOnly)
    QStringList neverDeleted;  // tables whose rows change but are never removed (Dialect::neverDeleted)
};

// The schema an archive is made with, and the way to it from older versions.
struct Schema {
    int version = 0;         // what `statements` make
    QStringList statements;  // the whole schema, for an empty database (schema.cpp); none: made by the steps
    QStringList appendOnly;  // its tables that refuse changes
    QStringList neverDeleted;  // its tables whose rows are never removed
    // From each older version to the next, version 1 (from nothing) first,
    // up to `version` (schema_history.cpp).
    QVector<MigrationStep> steps;
};

// The schema this build makes and reads.
const Schema& CurrentSchema();
int CurrentSchemaVersion();
// The steps from version 1 up to the current schema, version 1 first.
const QVector<MigrationStep>& History();

// The tables of accounts and signatures (schema.cpp), made alike by the
// whole schema and by the step to version 7.
QString AccountsTable();
QString SignaturesTable();

// The view record_values (schema.cpp) over the records' column of value
// words; the steps that make the view again name the column of their time.
// `make` is how the view is made: "CREATE VIEW", or "{replace_view}" where
// a step replaces it in place (PostgreSQL keeps the roles granted it).
QString RecordValuesView(const QString& wordsColumn, const QString& make = QStringLiteral("CREATE VIEW"));

// The version recorded in the database: 0 for an empty database. A database
// that holds tables but no schema table is not an archive (Unreadable).
Answer<int> SchemaVersion(const Connection& c);

// The transaction lock key (Dialect::lockKey) of a migration: "LogArchv".
inline constexpr qint64 kMigrationLockKey = 0x4C6F674172636876;

// Waits, inside a write transaction, for the lock of `key` (Dialect::lockKey);
// nothing where the engine's write lock lets one writer in already.
Problem LockKey(const Connection& c, qint64 key);

// Brings the database up to `schema`: an empty one by its statements, an
// older one by the steps after its version. Each in a transaction of its
// own together with its row in the schema table, so a failed step leaves the
// version before it. Tools migrating at once take turns, and a step another
// one has just added is not run again. A database of a later version is
// refused (Newer) and left untouched. Answers the version reached.
Answer<int> Migrate(const Connection& c, const Schema& schema, qint64 nowMs);

}  // namespace archive
