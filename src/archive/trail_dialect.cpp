// What the audit trail and the hash chain need the engines to spell: the
// guards of the tables the tool only ever adds to (they stop an accidental or
// casual change; the chain shows a deliberate one), the chain's lock and the
// snapshot a verification reads in.
#include "dialect.h"

namespace archive {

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
