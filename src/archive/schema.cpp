// The archive's whole schema as this build makes it, top to bottom. A new
// archive is made from it in one step; an older one is brought up to it by
// the steps of schema_history.cpp, and a test holds the two alike. A change
// here is a new version: its step goes into the history, the version below
// goes up by one.
#include "schema.h"

#include "entries.h"

#include "device/value_word.h"

namespace archive {
namespace {

constexpr int kVersion = 10;

// Times of records are the logger clock's reading in seconds (see
// logger_clock.h); *_at_ms are the computer's UTC time in milliseconds;
// wall_s is the computer's wall clock at that moment in seconds, on the
// scale of the records' stamps, so that the entries of a record range are
// found by the same numbers.
const QStringList kTables = {
    QStringLiteral("CREATE TABLE archive_schema ("
                   " version INTEGER PRIMARY KEY,"
                   " applied_at_ms BIGINT NOT NULL)"),

    // The loggers: one station at one site.
    QStringLiteral("CREATE TABLE loggers ("
                   " id {id},"
                   " site TEXT NOT NULL DEFAULT '',"
                   " station SMALLINT NOT NULL,"
                   " name TEXT,"
                   " UNIQUE (site, station))"),

    // A record's value_words are its points' raw 16-bit words, two bytes
    // each, high byte first, as the logger sent them (the view below reads
    // them as values); point_count is the logger's point count at the
    // download, which a short record may not fill; merge_id the merge that
    // added it, NULL for records from before the hash chain.
    QStringLiteral("CREATE TABLE records ("
                   " logger BIGINT NOT NULL REFERENCES loggers (id),"
                   " stamp BIGINT NOT NULL,"
                   " point_count SMALLINT NOT NULL,"
                   " value_words {bytes} NOT NULL,"
                   " merge_id BIGINT,"
                   " PRIMARY KEY (logger, stamp)){keyed}"),

    // What the operator set for a point; limits in tenths of its unit.
    QStringLiteral("CREATE TABLE point_settings ("
                   " logger BIGINT NOT NULL REFERENCES loggers (id),"
                   " point SMALLINT NOT NULL,"
                   " caption TEXT,"
                   " unit TEXT,"
                   " upper_tenths INTEGER,"
                   " lower_tenths INTEGER,"
                   " alarm_delay_s INTEGER,"
                   " PRIMARY KEY (logger, point)){keyed}"),

    // The log of merges; batch is the key a download queued for a server
    // was delivered under, NULL for one merged straight.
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
                   " command TEXT NOT NULL,"
                   " batch TEXT)"),
    QStringLiteral("CREATE INDEX merges_by_logger ON merges (logger, id)"),
    QStringLiteral("CREATE UNIQUE INDEX merges_by_batch ON merges (batch)"),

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
                   " source TEXT NOT NULL,"
                   " account TEXT)"),
    QStringLiteral("CREATE INDEX audit_by_wall ON audit_entries (wall_s)"),
    QStringLiteral("CREATE INDEX audit_by_logger ON audit_entries (logger, wall_s)"),

    // The sensor serial history: one row per table read or serial write, its serials by position.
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
    // are not in it, and verification says so. A new archive begins with it.
    QStringLiteral("CREATE TABLE chain_origin ("
                   " merges_before BIGINT NOT NULL,"
                   " records_before BIGINT NOT NULL)"),
    QStringLiteral("INSERT INTO chain_origin (merges_before, records_before) VALUES (0, 0)"),

    // The outbox of downloads waiting for a server (outbox.h): a download's
    // key there (a random UUID, so that one sent twice is taken once), its
    // logger and point count, the records with a date in the order they
    // came (value_words as in records), and how many had none.
    QStringLiteral("CREATE TABLE outbox ("
                   " id {id},"
                   " batch TEXT NOT NULL UNIQUE,"
                   " queued_at_ms BIGINT NOT NULL,"
                   " site TEXT NOT NULL,"
                   " station SMALLINT NOT NULL,"
                   " point_count SMALLINT NOT NULL,"
                   " skipped INTEGER NOT NULL,"
                   " command TEXT NOT NULL,"
                   " digest TEXT)"),
    QStringLiteral("CREATE TABLE outbox_records ("
                   " outbox BIGINT NOT NULL REFERENCES outbox (id),"
                   " seq INTEGER NOT NULL,"
                   " stamp BIGINT NOT NULL,"
                   " value_words {bytes} NOT NULL,"
                   " PRIMARY KEY (outbox, seq)){keyed}"),
    // Audit entries and serial events waiting for a server, each under a key
    // of its own (a random UUID) and kept whole as one JSON object; and, in
    // every archive, the keys of the entries it took, so that one sent twice
    // is taken once.
    QStringLiteral("CREATE TABLE outbox_entries ("
                   " id {id},"
                   " entry_key TEXT NOT NULL UNIQUE,"
                   " queued_at_ms BIGINT NOT NULL,"
                   " site TEXT NOT NULL,"
                   " what TEXT NOT NULL,"
                   " body TEXT NOT NULL,"
                   " digest TEXT)"),
    // Each download and entry of the outbox carries the digest it was queued
    // with (DownloadDigest, EntryDigest), checked when a server takes it;
    // only those an outbox held when it was brought to digests (ids up to
    // these) may have none.
    QStringLiteral("CREATE TABLE outbox_digests ("
                   " downloads_before BIGINT NOT NULL,"
                   " entries_before BIGINT NOT NULL)"),
    QStringLiteral("INSERT INTO outbox_digests (downloads_before, entries_before) VALUES (0, 0)"),
    QStringLiteral("CREATE TABLE taken_entries ("
                   " entry_key TEXT PRIMARY KEY,"
                   " entry_kind TEXT NOT NULL,"
                   " entry_id BIGINT NOT NULL,"
                   " taken_at_ms BIGINT NOT NULL)"),

    // Calibration records of sensors by their serial (calibrations.h): days
    // as ISO dates, points "reference/reading; ..." in the point's unit, and
    // the audit entry that holds the record's text in the hash chain.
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
    // The monitor's: its alarms with their current state (each change is
    // also an audit entry), the hysteresis and warning band of each point
    // beside its limits, how far it has read each logger's record memory,
    // and the outbox of notifications, each under a key of its own that a
    // receiver may use to drop a repeat.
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
    // The tool's accounts (src/accounts), and the electronic signatures.
    AccountsTable(),
    SignaturesTable(),
};

// What the tool only ever adds to; the database refuses any change or removal.
const QStringList kAppendOnly = {
    QStringLiteral("records"),          QStringLiteral("merges"),      QStringLiteral("audit_entries"),
    QStringLiteral("serial_events"),    QStringLiteral("serial_positions"), QStringLiteral("chain_links"),
    QStringLiteral("chain_origin"),     QStringLiteral("taken_entries"),   QStringLiteral("calibrations"),
    QStringLiteral("signatures"),       QStringLiteral("outbox_digests"),
};

}  // namespace

QString AccountsTable()
{
    // An account's password only as its Argon2id hash; failures counts the
    // failed logins in a row, locked_until_ms ends a lock (0: none).
    return QStringLiteral("CREATE TABLE accounts ("
                          " name TEXT PRIMARY KEY,"
                          " full_name TEXT NOT NULL,"
                          " role TEXT NOT NULL,"
                          " password_hash TEXT NOT NULL,"
                          " disabled SMALLINT NOT NULL DEFAULT 0,"
                          " failures INTEGER NOT NULL DEFAULT 0,"
                          " locked_until_ms BIGINT NOT NULL DEFAULT 0,"
                          " created_ms BIGINT NOT NULL)");
}

QString SignaturesTable()
{
    // One row per electronic signature, beside its audit entry (a link of
    // the hash chain that holds the same fields): what was signed (a report
    // file, or an alarm entry), its SHA-256 digest, the chain's head when it
    // was signed; document_entry is the audit entry of the document (the
    // report's export) when the archive keeps one.
    return QStringLiteral("CREATE TABLE signatures ("
                          " id {id},"
                          " audit BIGINT NOT NULL UNIQUE REFERENCES audit_entries (id),"
                          " at_ms BIGINT NOT NULL,"
                          " account TEXT NOT NULL,"
                          " full_name TEXT NOT NULL,"
                          " meaning TEXT NOT NULL,"
                          " document_kind TEXT NOT NULL,"
                          " document TEXT NOT NULL,"
                          " document_entry BIGINT,"
                          " document_digest TEXT NOT NULL,"
                          " chain_head TEXT NOT NULL)");
}

QString RecordValuesView(const QString& wordsColumn, const QString& make)
{
    // Columns: site, station, name (the logger's, or NULL), point (1..64),
    // caption (the point's, else its number, as the live grid captions it),
    // unit (the point's, or NULL), stamp (logger clock seconds, the key:
    // filter on it for speed), time (the logger clock's reading, no zone)
    // and value (in the point's unit: the word by the record memory's sign
    // rule, device/value_word.h, divided by 10; NULL for the no-sensor word,
    // which is no value). A record holds the points of its download: a short
    // one has no rows for the points it lacks. The dialect spells how a word
    // is read out of a record and how a clock reading becomes a time.
    QStringList points;
    for (int point = 1; point <= kMaxPoints; ++point)
        points << QStringLiteral("(%1)").arg(point);
    return QStringLiteral(
               "%5 record_values AS "
               "WITH points (point) AS (VALUES %1) "
               "SELECT v.site, v.station, v.name, v.point, v.caption, v.unit, v.stamp, {clock} AS time, "
               "CASE WHEN v.word = %4 THEN NULL "
               "ELSE (CASE WHEN v.word >= %2 THEN v.word - 65536 ELSE v.word END) / 10.0 END AS value "
               "FROM (SELECT l.site, l.station, l.name, p.point, "
               "COALESCE(s.caption, CAST(p.point AS TEXT)) AS caption, s.unit, r.stamp, {word:r.%3} AS word "
               "FROM records r "
               "JOIN loggers l ON l.id = r.logger "
               "JOIN points p ON p.point <= length(r.%3) / 2 "
               "LEFT JOIN point_settings s ON s.logger = r.logger AND s.point = p.point) v")
        .arg(points.join(QStringLiteral(", ")))
        .arg(device::kFirstNegativeStoredWord)
        .arg(wordsColumn)
        .arg(device::kNoSensorWord)
        .arg(make);
}

const Schema& CurrentSchema()
{
    static const Schema schema = [] {
        Schema s;
        s.version = kVersion;
        s.statements = kTables;
        s.statements << RecordValuesView(QStringLiteral("value_words"));
        s.appendOnly = kAppendOnly;
        s.neverDeleted = {QStringLiteral("accounts")};
        s.steps = History();
        return s;
    }();
    return schema;
}

int CurrentSchemaVersion() { return kVersion; }

}  // namespace archive
