#include "trail_schema.h"

namespace archive {
namespace {

// Times: at_ms is the computer's UTC time of the event; wall_s is the
// reading of the computer's wall clock at that moment in seconds, on the
// scale of the records' stamps (logger_clock.h), so that the entries of a
// record range are found by the same numbers.
const QStringList kTrail = {
    // One row per audited action. old_value is the value the tool last read
    // at the place written, read at old_read_ms; NULL when it knew none.
    QStringLiteral("CREATE TABLE audit_entries ("
                   " id {id},"
                   " at_ms BIGINT NOT NULL,"
                   " wall_s BIGINT NOT NULL,"
                   " user_name TEXT NOT NULL,"
                   " host TEXT NOT NULL,"
                   " site TEXT NOT NULL,"
                   " logger BIGINT REFERENCES loggers (id),"
                   " station SMALLINT,"
                   " kind TEXT NOT NULL,"
                   " target TEXT NOT NULL,"
                   " old_value TEXT,"
                   " old_read_ms BIGINT,"
                   " new_value TEXT NOT NULL,"
                   " outcome TEXT NOT NULL,"
                   " detail TEXT NOT NULL,"
                   " source TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX audit_by_wall ON audit_entries (wall_s)"),
    QStringLiteral("CREATE INDEX audit_by_logger ON audit_entries (logger, wall_s)"),
    // One row per table read or serial write; its serials by position.
    QStringLiteral("CREATE TABLE serial_events ("
                   " id {id},"
                   " at_ms BIGINT NOT NULL,"
                   " wall_s BIGINT NOT NULL,"
                   " logger BIGINT NOT NULL REFERENCES loggers (id),"
                   " channel SMALLINT NOT NULL,"
                   " how TEXT NOT NULL,"
                   " echoed SMALLINT NOT NULL,"
                   " audit BIGINT REFERENCES audit_entries (id),"
                   " source TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX serial_events_by_logger ON serial_events (logger, wall_s)"),
    QStringLiteral("CREATE TABLE serial_positions ("
                   " event BIGINT NOT NULL REFERENCES serial_events (id),"
                   " position SMALLINT NOT NULL,"
                   " serial TEXT NOT NULL,"
                   " PRIMARY KEY (event, position)){keyed}"),
    // The hash chain (chain.h): one link per merge, audit entry and serial
    // event, in the order they were stored; digests in lower-case hex.
    QStringLiteral("CREATE TABLE chain_links ("
                   " seq {id},"
                   " entry_kind TEXT NOT NULL,"
                   " entry_id BIGINT NOT NULL,"
                   " previous TEXT NOT NULL,"
                   " digest TEXT NOT NULL,"
                   " UNIQUE (entry_kind, entry_id))"),
    // What the archive held when the chain began: those merges and records
    // are not in it, and verification says so.
    QStringLiteral("CREATE TABLE chain_origin ("
                   " merges_before BIGINT NOT NULL,"
                   " records_before BIGINT NOT NULL)"),
    QStringLiteral("INSERT INTO chain_origin (merges_before, records_before) "
                   "SELECT COALESCE(MAX(id), 0), (SELECT COUNT(*) FROM records) FROM merges"),
    // The merge that added each record; NULL for records from before the chain.
    QStringLiteral("ALTER TABLE records ADD COLUMN merge_id BIGINT"),
};

}  // namespace

MigrationStep TrailStep(int version)
{
    return {version, kTrail,
            {QStringLiteral("records"), QStringLiteral("merges"), QStringLiteral("audit_entries"),
             QStringLiteral("serial_events"), QStringLiteral("serial_positions"), QStringLiteral("chain_links"),
             QStringLiteral("chain_origin")}};
}

}  // namespace archive
