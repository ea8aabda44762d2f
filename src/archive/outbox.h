#pragma once
#include "audit.h"
#include "problem.h"
#include "sensor_history.h"

#include "records/record_set.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace archive {

class Archive;

// A download waiting for the server, as the outbox keeps it.
struct QueuedMerge {
    qint64 id = 0;          // its place in the outbox, in the order queued
    QString batch;          // its key on the server: sent twice, it is taken once
    QDateTime queuedAt;     // the computer's time, UTC
    QString site;
    records::RecordSet set;  // station, point count and the records that have a date, in the order they came
    int skipped = 0;         // records whose stamp was no date: counted, not kept
    QString command;
    // DownloadDigest of it as it was queued, in hex; empty when the outbox
    // holds none for it (refused when it is sent, as a changed one is).
    QString digest;
};

// What an entry of the trail waiting for the server is.
enum class QueuedWhat {
    Audit,        // an audit entry alone
    SerialTable,  // a serial table read
    SerialWrite,  // a serial written or captured, with its audit entry
};

// An audit entry or serial event waiting for the server, as the outbox
// keeps it: everything the archive would store, times, user and host filled
// in when it was queued, so that the server keeps them as they were.
struct QueuedEntry {
    qint64 id = 0;         // its place in the outbox, in the order queued
    QString key;           // its key on the server: sent twice, it is taken once
    QDateTime queuedAt;    // the computer's time, UTC
    QString site;
    QueuedWhat what = QueuedWhat::Audit;
    AuditEntry entry;      // Audit and SerialWrite
    SerialTableRead table; // SerialTable
    SerialWriteNote write; // SerialWrite
    QString digest;        // EntryDigest of it as it was queued, in hex; as QueuedMerge::digest
};

// What the archive adds to the source of an entry that waited in an outbox.
inline constexpr char kThroughOutbox[] = " (through the outbox)";

// SHA-256 of the canonical form (chain_form.h) of everything a download or
// an entry of the outbox hands to the server, made when it is queued and
// made again when the server's archive takes it: a value, a user or a time
// changed in the outbox file while the server was away no longer matches.
QString DownloadDigest(const QueuedMerge& queued);
QString EntryDigest(const QueuedEntry& queued);

// Refuses an entry the archive would refuse (BadInput), so that nothing
// waits in an outbox that no server will take.
Problem CheckQueuedEntry(const QueuedEntry& queued, const QString& path);

// What waits in an outbox.
struct OutboxSize {
    int downloads = 0;
    qint64 records = 0;
    int entries = 0;  // audit entries and serial events
    bool operator==(const OutboxSize&) const = default;
};

// The downloads, audit entries and serial events waiting for a server
// archive, kept in the tool's local SQLite archive (the program folder's
// archive.sqlite) until the server has them. Each is queued in one
// transaction of its own, so a tool killed at any point keeps every one it
// was told was queued.
class Outbox {
public:
    explicit Outbox(Archive& local) : local_(local) {}

    // Queues a download of `site` (refused like a merge: BadInput); answers it as kept.
    Answer<QueuedMerge> queue(const records::RecordSet& set, const QString& site, const QString& command);
    // The ids of the downloads waiting, oldest first.
    Answer<QVector<qint64>> waiting() const;
    Answer<QueuedMerge> read(qint64 id) const;
    Answer<OutboxSize> size() const;
    // Takes downloads out, all in one transaction.
    Problem remove(const QVector<qint64>& ids);

    // Queues an entry under its key (a new one when empty), refused as
    // CheckQueuedEntry refuses; answers it as kept.
    Answer<QueuedEntry> queueEntry(const QueuedEntry& entry);
    // The ids of the entries waiting, oldest first.
    Answer<QVector<qint64>> waitingEntries() const;
    Answer<QueuedEntry> readEntry(qint64 id) const;
    // Takes entries out, all in one transaction.
    Problem removeEntries(const QVector<qint64>& ids);

    const QString& path() const;

private:
    // Whether the download (column "downloads_before") or entry
    // ("entries_before") `id` was queued with a digest: all but those an
    // outbox held when it was brought to digests.
    Answer<bool> digestsFrom(const char* column, qint64 id) const;
    // The ids a query of one column gives, in its order.
    Answer<QVector<qint64>> ids(const QString& query) const;
    // Runs each statement (one "?" for the id) for every id, all in one transaction.
    Problem removeEach(const QStringList& statements, const QVector<qint64>& ids);

    Archive& local_;
};

}  // namespace archive
