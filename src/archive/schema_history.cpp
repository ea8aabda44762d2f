// The steps from each older version of the schema to the next, up to the
// current one of schema.cpp, which a new archive is made with at once.
#include "schema.h"

namespace archive {
namespace {

// Version 1: loggers, records (their words in a column then called tenths),
// point settings, the merge log.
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

// Version 2: the audit trail, the sensor serial history and the hash chain,
// which begins after what the archive held then.
const QStringList kVersion2 = {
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
    QStringLiteral("CREATE TABLE chain_links ("
                   " seq {id},"
                   " entry_kind TEXT NOT NULL,"
                   " entry_id BIGINT NOT NULL,"
                   " previous TEXT NOT NULL,"
                   " digest TEXT NOT NULL,"
                   " UNIQUE (entry_kind, entry_id))"),
    QStringLiteral("CREATE TABLE chain_origin ("
                   " merges_before BIGINT NOT NULL,"
                   " records_before BIGINT NOT NULL)"),
    QStringLiteral("INSERT INTO chain_origin (merges_before, records_before) "
                   "SELECT COALESCE(MAX(id), 0), (SELECT COUNT(*) FROM records) FROM merges"),
    QStringLiteral("ALTER TABLE records ADD COLUMN merge_id BIGINT"),
};

// Version 3: the outbox of downloads waiting for a server, and the key a
// queued download is delivered with, kept in the merge log.
const QStringList kVersion3 = {
    QStringLiteral("CREATE TABLE outbox ("
                   " id {id},"
                   " batch TEXT NOT NULL UNIQUE,"
                   " queued_at_ms BIGINT NOT NULL,"
                   " site TEXT NOT NULL,"
                   " station SMALLINT NOT NULL,"
                   " point_count SMALLINT NOT NULL,"
                   " skipped INTEGER NOT NULL,"
                   " command TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE outbox_records ("
                   " outbox BIGINT NOT NULL REFERENCES outbox (id),"
                   " seq INTEGER NOT NULL,"
                   " stamp BIGINT NOT NULL,"
                   " tenths {bytes} NOT NULL,"
                   " PRIMARY KEY (outbox, seq)){keyed}"),
    QStringLiteral("ALTER TABLE merges ADD COLUMN batch TEXT"),
    QStringLiteral("CREATE UNIQUE INDEX merges_by_batch ON merges (batch)"),
};

// Version 5: the outbox of audit entries and serial events, and the keys of
// the queued entries an archive took.
const QStringList kVersion5 = {
    QStringLiteral("CREATE TABLE outbox_entries ("
                   " id {id},"
                   " entry_key TEXT NOT NULL UNIQUE,"
                   " queued_at_ms BIGINT NOT NULL,"
                   " site TEXT NOT NULL,"
                   " what TEXT NOT NULL,"
                   " body TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE taken_entries ("
                   " entry_key TEXT PRIMARY KEY,"
                   " entry_kind TEXT NOT NULL,"
                   " entry_id BIGINT NOT NULL,"
                   " taken_at_ms BIGINT NOT NULL)"),
};

// Version 7: calibration records of sensors.
const QStringList kVersion7 = {
    QStringLiteral("CREATE TABLE calibrations ("
                   " id {id},"
                   " sensor TEXT NOT NULL,"
                   " calibrated_on TEXT NOT NULL,"
                   " due_on TEXT NOT NULL,"
                   " certificate TEXT NOT NULL,"
                   " correction TEXT NOT NULL,"
                   " points TEXT NOT NULL,"
                   " audit BIGINT NOT NULL REFERENCES audit_entries (id))"),
    QStringLiteral("CREATE INDEX calibrations_by_sensor ON calibrations (sensor, calibrated_on)"),
};

// Version 8: the monitor's alarms, the points' hysteresis and warning band,
// how far each logger's memory was read, and the outbox of notifications.
const QStringList kVersion8 = {
    QStringLiteral("CREATE TABLE alarms ("
                   " id {id},"
                   " logger BIGINT REFERENCES loggers (id),"
                   " station SMALLINT,"
                   " point SMALLINT NOT NULL,"
                   " kind TEXT NOT NULL,"
                   " state TEXT NOT NULL,"
                   " since_ms BIGINT NOT NULL,"
                   " changed_ms BIGINT NOT NULL,"
                   " value_tenths INTEGER,"
                   " detail TEXT NOT NULL,"
                   " ack_user TEXT,"
                   " ack_ms BIGINT,"
                   " ack_comment TEXT)"),
    QStringLiteral("CREATE INDEX alarms_by_state ON alarms (state, id)"),
    QStringLiteral("CREATE TABLE point_alarm_settings ("
                   " logger BIGINT NOT NULL REFERENCES loggers (id),"
                   " point SMALLINT NOT NULL,"
                   " hysteresis_tenths INTEGER,"
                   " warning_band_tenths INTEGER,"
                   " PRIMARY KEY (logger, point)){keyed}"),
    QStringLiteral("CREATE TABLE record_cursors ("
                   " logger BIGINT PRIMARY KEY REFERENCES loggers (id),"
                   " last_number BIGINT NOT NULL,"
                   " last_stamp BIGINT NOT NULL,"
                   " interval_s BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE notifications ("
                   " id {id},"
                   " notice_key TEXT NOT NULL UNIQUE,"
                   " alarm BIGINT REFERENCES alarms (id),"
                   " channel TEXT NOT NULL,"
                   " made_ms BIGINT NOT NULL,"
                   " due_ms BIGINT NOT NULL,"
                   " tries INTEGER NOT NULL,"
                   " sent_ms BIGINT,"
                   " body TEXT NOT NULL,"
                   " last_error TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX notifications_due ON notifications (sent_ms, due_ms)"),
};

}  // namespace

const QVector<MigrationStep>& History()
{
    static const QVector<MigrationStep> steps = {
        {1, kVersion1, {}},
        {2, kVersion2,
         {QStringLiteral("records"), QStringLiteral("merges"), QStringLiteral("audit_entries"),
          QStringLiteral("serial_events"), QStringLiteral("serial_positions"), QStringLiteral("chain_links"),
          QStringLiteral("chain_origin")}},
        {3, kVersion3, {}},
        // Version 4: the view of one row per value, for dashboard tools.
        {4, {RecordValuesView(QStringLiteral("tenths"))}, {}},
        {5, kVersion5, {QStringLiteral("taken_entries")}},
        // Version 6: the records' words named for what they are, raw value
        // words, not tenths; the view made again over them, NULL where a
        // point has no sensor. PostgreSQL keeps the view through the rename
        // and replaces it in place, so the roles granted it keep their grant;
        // SQLite knows no grants and drops it first.
        {6,
         {QStringLiteral("{drop_replaced_view}"),
          QStringLiteral("ALTER TABLE records RENAME COLUMN tenths TO value_words"),
          QStringLiteral("ALTER TABLE outbox_records RENAME COLUMN tenths TO value_words"),
          RecordValuesView(QStringLiteral("value_words"), QStringLiteral("{replace_view}"))},
         {}},
        {7, kVersion7, {QStringLiteral("calibrations")}},
        {8, kVersion8, {}},
        // Version 9: who acted, beside the computer's user: the tool's
        // accounts, the account of each entry, the electronic signatures.
        {9,
         {QStringLiteral("ALTER TABLE audit_entries ADD COLUMN account TEXT"), AccountsTable(), SignaturesTable()},
         {QStringLiteral("signatures")},
         {QStringLiteral("accounts")}},
        // Version 10: the digest each download and entry of the outbox is
        // queued with; what an outbox holds already is taken as it is.
        {10,
         {QStringLiteral("ALTER TABLE outbox ADD COLUMN digest TEXT"),
          QStringLiteral("ALTER TABLE outbox_entries ADD COLUMN digest TEXT"),
          QStringLiteral("CREATE TABLE outbox_digests ("
                         " downloads_before BIGINT NOT NULL,"
                         " entries_before BIGINT NOT NULL)"),
          QStringLiteral("INSERT INTO outbox_digests (downloads_before, entries_before) "
                         "SELECT COALESCE((SELECT MAX(id) FROM outbox), 0), COALESCE((SELECT MAX(id) FROM outbox_entries), 0)")},
         {QStringLiteral("outbox_digests")},
         {}},
    };
    return steps;
}

}  // namespace archive
