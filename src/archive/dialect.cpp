#include "dialect.h"

#include "sqlite_space.h"

#include <QRegularExpression>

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

// PostgreSQL's SQLSTATE codes, by class where the class says enough.
Problem::Kind ClassifyPostgres(const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    // libpq's own errors carry no state: the connection failed or broke.
    if (state.isEmpty())
        return Problem::Kind::Unreachable;
    const QStringView cls = QStringView(state).left(2);
    if (cls == u"08" || state == u"57P01" || state == u"57P02" || state == u"57P03" || state == u"53300")
        return Problem::Kind::Unreachable;  // connection lost, server shutting down or starting, too many clients
    if (state == u"40P01" || state == u"40001" || state == u"55P03")
        return Problem::Kind::Locked;  // deadlock, serialization failure, lock not available
    if (state == u"53100")
        return Problem::Kind::Full;
    if (state == u"25006" || state == u"42501")
        return Problem::Kind::ReadOnly;  // a standby, or a role without the right
    if (state == u"3D000")
        return Problem::Kind::CannotOpen;  // no such database
    return Problem::Kind::Failed;
}

// A word's four hex digits, each found in the digit string: SQLite has no
// function that reads a byte of a blob as a number.
QString SqlitePointWord()
{
    QStringList digits;
    for (int i = 0; i < 4; ++i)
        digits << QStringLiteral("(instr('0123456789ABCDEF', substr(hex(substr(%3, 2 * p.point - 1, 2)), %1, 1)) - 1) * %2")
                      .arg(i + 1)
                      .arg(1 << (4 * (3 - i)))
                      .arg(QStringLiteral("%1"));
    return QLatin1Char('(') + digits.join(QLatin1String(" + ")) + QLatin1Char(')');
}

}  // namespace

QString Dialect::sql(QString statement) const
{
    static const QRegularExpression word(QStringLiteral("\\{word:([a-z_.]+)\\}"));
    for (QRegularExpressionMatch m = word.match(statement); m.hasMatch(); m = word.match(statement))
        statement.replace(m.capturedStart(), m.capturedLength(), pointWord.arg(m.captured(1)));
    return statement.replace(QLatin1String("{id}"), idColumn)
        .replace(QLatin1String("{bytes}"), bytesType)
        .replace(QLatin1String("{keyed}"), keyedTable)
        .replace(QLatin1String("{clock}"), clockTime)
        .replace(QLatin1String("{replace_view}"), replaceView)
        .replace(QLatin1String("{drop_replaced_view}"), dropReplacedView);
}

Problem Dialect::problem(const QSqlError& error, const QString& path, const QSqlDatabase& db) const
{
    // One line: libpq's messages run over several.
    QString detail = error.databaseText().simplified();
    if (detail.isEmpty())
        detail = error.driverText().simplified();
    Problem::Kind kind = classify ? classify(error) : Problem::Kind::Failed;
    if (kind == Problem::Kind::Failed && classify == ClassifySqlite && SqliteOutOfSpace(db))
        kind = Problem::Kind::Full;
    return {kind, path, detail};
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
    d.pointWord = SqlitePointWord();
    d.clockTime = QStringLiteral("datetime(v.stamp, 'unixepoch')");
    d.replaceView = QStringLiteral("CREATE VIEW");
    d.dropReplacedView = QStringLiteral("DROP VIEW IF EXISTS record_values");
    d.beginWrite = QStringLiteral("BEGIN IMMEDIATE");
    d.sessionSetup = {{QStringLiteral("PRAGMA synchronous = FULL"), {}}, {QStringLiteral("PRAGMA foreign_keys = ON"), {}}};
    d.storeSetup = {{QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("wal")}};
    d.tableExists = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    d.anyTable = QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1");
    d.integrityCheck = QStringLiteral("PRAGMA integrity_check");
    d.classify = ClassifySqlite;
    return d;
}

Dialect Dialect::Postgres()
{
    Dialect d;
    d.driver = QStringLiteral("QPSQL");
    d.idColumn = QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    d.bytesType = QStringLiteral("BYTEA");
    d.pointWord = QStringLiteral("(get_byte(%1, 2 * p.point - 2) * 256 + get_byte(%1, 2 * p.point - 1))");
    d.clockTime = QStringLiteral("(TIMESTAMP '1970-01-01 00:00:00' + v.stamp * INTERVAL '1 second')");
    d.replaceView = QStringLiteral("CREATE OR REPLACE VIEW");
    // Read committed: an insert of a key another writer holds waits for that
    // writer's end and then finds the key there (or not), so overlapping
    // merges end with the union.
    d.beginWrite = QStringLiteral("BEGIN");
    d.lockKey = QStringLiteral("SELECT pg_advisory_xact_lock(?)");
    d.loggerLock = QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))");
    d.tableExists = QStringLiteral("SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema() AND tablename = ?");
    d.anyTable = QStringLiteral("SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema() LIMIT 1");
    d.classify = ClassifyPostgres;
    return d;
}

// The guards of the tables the tool only ever adds to (they stop an
// accidental or casual change; the hash chain shows a deliberate one).
QStringList Dialect::appendOnly(const QString& table) const
{
    if (driver == QLatin1String("QPSQL")) {
        return {QStringLiteral("CREATE OR REPLACE FUNCTION archive_append_only() RETURNS trigger LANGUAGE plpgsql AS "
                               "$$ BEGIN RAISE EXCEPTION '% is append-only', TG_TABLE_NAME; END $$"),
                QStringLiteral("CREATE TRIGGER %1_append_only BEFORE UPDATE OR DELETE ON %1 "
                               "FOR EACH ROW EXECUTE FUNCTION archive_append_only()")
                    .arg(table),
                QStringLiteral("CREATE TRIGGER %1_no_truncate BEFORE TRUNCATE ON %1 "
                               "FOR EACH STATEMENT EXECUTE FUNCTION archive_append_only()")
                    .arg(table)};
    }
    return {QStringLiteral("CREATE TRIGGER %1_no_update BEFORE UPDATE ON %1 "
                           "BEGIN SELECT RAISE(ABORT, '%1 is append-only'); END")
                .arg(table),
            QStringLiteral("CREATE TRIGGER %1_no_delete BEFORE DELETE ON %1 "
                           "BEGIN SELECT RAISE(ABORT, '%1 is append-only'); END")
                .arg(table)};
}

QStringList Dialect::neverDeleted(const QString& table) const
{
    if (driver == QLatin1String("QPSQL")) {
        return {QStringLiteral("CREATE OR REPLACE FUNCTION archive_never_deleted() RETURNS trigger LANGUAGE plpgsql AS "
                               "$$ BEGIN RAISE EXCEPTION 'rows of % are never deleted', TG_TABLE_NAME; END $$"),
                QStringLiteral("CREATE TRIGGER %1_never_deleted BEFORE DELETE ON %1 "
                               "FOR EACH ROW EXECUTE FUNCTION archive_never_deleted()")
                    .arg(table),
                QStringLiteral("CREATE TRIGGER %1_no_truncate BEFORE TRUNCATE ON %1 "
                               "FOR EACH STATEMENT EXECUTE FUNCTION archive_never_deleted()")
                    .arg(table)};
    }
    return {QStringLiteral("CREATE TRIGGER %1_never_deleted BEFORE DELETE ON %1 "
                           "BEGIN SELECT RAISE(ABORT, 'rows of %1 are never deleted'); END")
                .arg(table)};
}

QString Dialect::chainLock() const
{
    if (driver == QLatin1String("QPSQL"))
        return QStringLiteral("LOCK TABLE chain_links IN EXCLUSIVE MODE");
    return {};
}

QString Dialect::beginSnapshot() const
{
    if (driver == QLatin1String("QPSQL"))
        return QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    return QStringLiteral("BEGIN");
}

}  // namespace archive
