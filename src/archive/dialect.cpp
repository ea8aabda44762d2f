#include "dialect.h"

namespace archive {
namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

Problem::Kind ClassifySqlite(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric)
        return Problem::Kind::Failed;
    switch (code) {
    case kBusy:
    case kLocked: return Problem::Kind::Locked;
    case kReadOnly: return Problem::Kind::ReadOnly;
    case kCorrupt:
    case kNotADatabase: return Problem::Kind::Unreadable;
    case kFull: return Problem::Kind::Full;
    case kCantOpen: return Problem::Kind::CannotOpen;
    default: return Problem::Kind::Failed;
    }
}

}  // namespace

QString Dialect::sql(QString statement) const
{
    return statement.replace(QLatin1String("{id}"), idColumn)
        .replace(QLatin1String("{bytes}"), bytesType)
        .replace(QLatin1String("{keyed}"), keyedTable);
}

Problem Dialect::problem(const QSqlError& error, const QString& path) const
{
    QString detail = error.databaseText().trimmed();
    if (detail.isEmpty())
        detail = error.driverText().trimmed();
    return {classify ? classify(error) : Problem::Kind::Failed, path, detail};
}

Dialect Dialect::Sqlite()
{
    Dialect d;
    d.driver = QStringLiteral("QSQLITE");
    d.idColumn = QStringLiteral("INTEGER PRIMARY KEY");
    d.bytesType = QStringLiteral("BLOB");
    // The records are looked up and read in key order: stored in it, without
    // a second index beside the table.
    d.keyedTable = QStringLiteral(" WITHOUT ROWID");
    d.beginWrite = QStringLiteral("BEGIN IMMEDIATE");
    d.sessionSetup = {{QStringLiteral("PRAGMA synchronous = FULL"), {}}, {QStringLiteral("PRAGMA foreign_keys = ON"), {}}};
    d.storeSetup = {{QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("wal")}};
    d.tableExists = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    d.anyTable = QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1");
    d.integrityCheck = QStringLiteral("PRAGMA integrity_check");
    d.classify = ClassifySqlite;
    return d;
}

}  // namespace archive
