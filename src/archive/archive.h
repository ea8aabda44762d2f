#pragma once
#include "alarm_rows.h"
#include "account_rows.h"
#include "audit.h"
#include "calibrations.h"
#include "chain.h"
#include "dialect.h"
#include "entries.h"
#include "problem.h"
#include "record_query.h"
#include "report_trail.h"
#include "sensor_history.h"

#include "records/record_set.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QSysInfo>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace archive {
class HeldFile;

class Archive;
struct Address;
struct Connection;
struct MergeInput;
struct NewRecord;
struct StagedMerge;

struct Options {
    // This installation's site: with the station, a logger's identity in a
    // fleet, where station numbers repeat from site to site. An empty text
    // is a site too (a single computer that sets none).
    QString site = QSysInfo::machineHostName();
    int busyTimeoutMs = 2000;        // how long a write waits while another process writes
    // A server that could not be reached is not tried again for this long
    // (0: tried at every write): each try may wait for the connection's
    // timeout, and the window must not stand still at every write of an
    // outage. Meanwhile what is kept waits in the outbox. `steadyMs` is the
    // clock of the pause (monotonic milliseconds); a steady clock of its own when empty.
    int serverRetryPauseMs = 0;
    std::function<qint64()> steadyMs;
    std::function<QDateTime()> now;  // the merge log's clock; the computer's when empty
    QString user;                    // who is logged on, for the audit trail; the computer's when empty
    QString host;                    // this computer's name; the computer's when empty
    QString account;                 // the tool's account logged in, for the audit trail; none when empty
    // The one file an unreadable archive may be set aside from (the program
    // folder's archive.sqlite): any other file that is no archive of ours is
    // refused and left as it is. Empty: whatever file is opened.
    QString setAsideOnly;
    bool setAside = true;  // false: no file is set aside (a command that only reads and signs)
    // False only to measure what the hash chain costs (bench/fleet): merges
    // then append no link and no audit entry, and a check of the chain finds
    // their records outside it. The tool never sets it.
    bool chain = true;
};

// What opening found. With an archive and an Unreadable problem, the file
// that was there was renamed to setAside and a new archive started. Without
// an archive nothing was changed; a Locked archive may open a moment later.
struct Opening {
    std::unique_ptr<Archive> archive;  // empty when none could be opened
    Problem problem;
    QString setAside;
};

// The records archive: every download kept once, with the loggers' names,
// point settings and the log of merges. One connection, used on the thread
// that opened it. No call throws; each answers its problem.
class Archive {
public:
    // Opens (or creates) the archive at an address (address.h). A file that is
    // not an SQLite database, fails its integrity check or holds something
    // else is renamed aside, never deleted, and a new archive is started. A
    // server's database that holds something else is refused and left as it is.
    static Opening open(const QString& address, const Options& options = {});
    // Opens an archive only to read from it, as the source of an import: a
    // file that is not there is not made, one that is no archive is left as
    // it is (never set aside), nothing is migrated and the connection is
    // read-only (a server session's transactions too). Its schema must be
    // this tool's; any other is refused.
    static Opening openSource(const QString& address, const Options& options = {});
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const QString& path() const { return path_; }
    const QString& site() const { return options_.site; }
    // The tool's account logged in: the account of every entry from now on.
    void setAccount(const QString& name) { options_.account = name; }

    // Merges a download in one transaction: logger = the set's station at
    // this site, key = (logger, record time); a record already there is not
    // added again, a record whose stamp is not a date is counted and skipped.
    // The merge is logged with its counts and `command`, audited, and both
    // are linked into the hash chain with the records it added.
    MergeResult merge(const records::RecordSet& set, const QString& command);

    // The audit trail (audit.h). Adds one entry and its link in the hash
    // chain, in one transaction: the archive gives its id, its site, the
    // logger of its station (added when new), the user and host when empty
    // and the time when invalid. Answers the entry as stored. Nothing changes
    // or removes an entry.
    Answer<AuditEntry> audit(const AuditEntry& entry);
    Answer<QVector<AuditEntry>> auditEntries(const AuditQuery& query) const;

    // Sensor serials (sensor_history.h). A table read keeps every position
    // it brought as one event; a serial write that went out is kept with its
    // audit entry in one transaction (one that was not sent changes no table:
    // audit it alone); so is a serial the logger captured. Each is a link of
    // the hash chain.
    Answer<qint64> noteSerialTable(const SerialTableRead& read);
    Answer<AuditEntry> noteSerialWrite(const SerialWriteNote& write, const AuditEntry& entry);
    Answer<QVector<SerialSighting>> serialHistory(const SerialHistoryQuery& query) const;
    // The sensors of a logger's points during a range of its clock.
    Answer<QVector<PointSensors>> sensorsInEffect(qint64 logger, const QDateTime& from, const QDateTime& to,
                                                  const QVector<int>& points = {}) const;

    // Calibration records (calibrations.h). One is kept with its audit entry
    // (kind calibration, its text in the hash chain) in one transaction;
    // `entry` gives the time, user, host and source. Answers it as stored.
    Answer<CalibrationRecord> noteCalibration(const CalibrationRecord& record, const AuditEntry& entry);
    // Those of a sensor (empty: of all), by sensor, then day calibrated, then entry.
    Answer<QVector<CalibrationRecord>> calibrations(const QString& sensor = {}) const;

    // The hash chain (chain.h): every link recomputed from the rows, every
    // entry and record accounted for.
    // `askedLink` (a link's seq, 0: none) fills ChainCheck::askedDigest.
    Answer<ChainCheck> verifyChain(qint64 askedLink = 0) const;
    // What a report of the range prints from the archive (report_trail.h).
    Answer<ReportTrail> reportTrail(qint64 logger, const QDateTime& from, const QDateTime& to,
                                    const QVector<int>& points = {}) const;

    // The tool's accounts and the electronic signatures (account_rows.h).
    // An account's row changes with its audit entries in one transaction; a
    // signature takes the chain's head and is stored with its audit entry, a
    // link of the chain, in one. Nothing removes an account or a signature.
    Answer<qint64> accountCount() const;
    Answer<std::optional<AccountRow>> account(const QString& name) const;
    Answer<QVector<AccountRow>> accounts() const;
    Answer<QVector<AuditEntry>> keepAccount(const AccountRow& row, bool added, const QVector<AuditEntry>& entries);
    Answer<SignatureRow> sign(const SignatureRow& row, const QString& source);
    // The signatures of a document's digest (empty: all), oldest first.
    Answer<QVector<SignatureRow>> signatures(const QString& documentDigest = {}) const;
    // Each signature (of one digest, or all) against its entry in the chain,
    // the head it names and its document's own entry.
    Answer<QVector<SignatureFinding>> verifySignatures(const QString& documentDigest = {}) const;

    Answer<QVector<Logger>> loggers() const;
    // The logger of `station` at this site; id 0 when the archive has none.
    Answer<Logger> logger(int station) const;
    // Names the logger of `station` at this site (empty: no name), adding it
    // when the archive does not know it yet. Answers its id. A change is an
    // audit entry (logger-name, old and new name, `source` as who made it),
    // in the hash chain, in the same transaction.
    Answer<qint64> setLoggerName(int station, const QString& name, const QString& source = QStringLiteral("window"));

    Answer<QVector<PointSetting>> pointSettings(qint64 logger) const;
    // Sets everything of one point (an empty field clears it). A change is an
    // audit entry (point-setting, the setting before and after as
    // PointSettingText gives them), in the hash chain, in the same
    // transaction: the limits a report's excursions come from are covered by
    // the chain head it names.
    Problem setPointSetting(qint64 logger, const PointSetting& setting, const QString& source = QStringLiteral("window"));

    // The monitor's side of the archive (alarm_store.cpp). A point's
    // hysteresis and warning band, beside its point setting.
    Answer<QVector<PointAlarmSetting>> pointAlarmSettings(qint64 logger) const;
    Problem setPointAlarmSetting(qint64 logger, const PointAlarmSetting& setting);
    // A point's setting and its alarm setting with their audit entry, in
    // one transaction; the logger is added when new. Answers its id.
    Answer<qint64> setPointAlarm(int station, const PointSetting& setting, const PointAlarmSetting& alarm,
                                 const AuditEntry& entry);
    // An alarm added (id 0) or its state moved, with the audit entry of the
    // change, in one transaction. The acknowledgement is never changed here:
    // a row acknowledged meanwhile keeps it. Answers the row as stored.
    Answer<AlarmRow> keepAlarm(const AlarmRow& row, const AuditEntry& entry);
    // Acknowledges an alarm that is active, or cleared and not yet
    // acknowledged, with its audit entry; refused (BadInput) for one that is
    // pending, closed or acknowledged already. Answers the row as stored.
    Answer<AlarmRow> acknowledgeAlarm(qint64 id, const QString& user, const QString& comment,
                                      const AuditEntry& entry);
    Answer<QVector<AlarmRow>> alarms(AlarmFilter filter) const;
    Answer<std::optional<AlarmRow>> alarm(qint64 id) const;
    // The notifications' outbox. Queues each whose key is not there yet
    // (a key queued before is left as it is); answers how many were new.
    Answer<int> queueNotices(const QVector<NoticeRow>& notices);
    // Those not sent whose time has come, oldest first, at most `limit`.
    Answer<QVector<NoticeRow>> dueNotices(const QDateTime& now, int limit) const;
    // Every notice of an alarm, in the order queued.
    Answer<QVector<NoticeRow>> noticesOf(qint64 alarm) const;
    Problem noticeSent(qint64 id, const QDateTime& at);
    Problem noticeFailed(qint64 id, const QDateTime& retryAt, const QString& error);
    Answer<RecordCursor> recordCursor(qint64 logger) const;
    Problem setRecordCursor(qint64 logger, const RecordCursor& cursor);

    // The merges of a logger (0: of all), newest first; at most `limit` (0: all).
    Answer<QVector<MergeEntry>> mergeLog(qint64 logger = 0, int limit = 0) const;

    // The first and last record time of a logger; invalid when it has none.
    struct Span {
        QDateTime first;
        QDateTime last;
    };
    Answer<Span> span(qint64 logger) const;
    Answer<qint64> count(const RecordQuery& query) const;

    // Hands each record of the query to `visit` in time order until it answers false.
    Problem scan(const RecordQuery& query, const std::function<bool(const StoredRecord&)>& visit) const;
    Answer<RecordColumns> records(const RecordQuery& query) const;

private:
    // The point's setting written, inside the caller's write transaction and
    // audited by it (a limit set with its alarm setting, an import).
    Problem writePointSetting(const Connection& c, qint64 logger, const PointSetting& setting);
    Archive(QString path, QString connection, Dialect dialect, Options options);
    static Opening tryOpenSqlite(const QString& path, const Options& options);
    static Opening tryOpenServer(const Address& where, const Options& options);
    friend class Outbox;    // the queue of downloads for a server, kept in the local file
    friend class Delivery;  // queued downloads and entries sent to this archive
    friend class ImportRun; // the loggers of another archive brought in (import.h)
    friend class SourceCheck;  // what of an import's source no download could make (import_checks.h)
    QDateTime now() const;
    // This archive's connection as its statements take it (transaction.h).
    Connection connection() const;
    // An entry as it will be stored: site, user, host, time and logger filled
    // in. The site is the logger's: this archive's unless `site` is given
    // (a download merged under the site it came from).
    Answer<AuditEntry> completed(const Connection& c, const AuditEntry& entry,
                                 const std::optional<QString>& site = std::nullopt) const;
    // Inside a write transaction: stores the entry and links it.
    Answer<AuditEntry> storeAudit(const Connection& c, const AuditEntry& entry,
                                  const std::optional<QString>& site = std::nullopt);
    // Inside a write transaction: a table read, or a serial write with its
    // audit entry, of the logger of `site`; nothing committed.
    Answer<qint64> serialTableWithin(const Connection& c, const SerialTableRead& read, const QString& site);
    Answer<AuditEntry> serialWriteWithin(const Connection& c, const SerialWriteNote& write, const AuditEntry& entry,
                                         const QString& site);
    // Inside a write transaction: one download merged, logged, linked and
    // audited; nothing committed (merge_core.h).
    // Takes the logger's lock, stages the download and links it.
    MergeResult mergeWithin(const Connection& c, const MergeInput& input);
    // The download's merge row and records, under the logger's lock the caller holds.
    StagedMerge stageMerge(const Connection& c, const MergeInput& input);
    // Its link and audit entry: takes the chain's lock, held to the commit.
    MergeResult linkMerge(const Connection& c, const StagedMerge& staged);
    Problem insertRecords(const Connection& c, qint64 logger, int pointCount, qint64 mergeId,
                          const QVector<NewRecord>& added);

    QString path_;
    QString connection_;
    Dialect dialect_;
    Options options_;
    std::unique_ptr<HeldFile> held_;  // an SQLite file: marked held while the connection lasts
};

}  // namespace archive
