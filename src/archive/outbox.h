#pragma once
#include "problem.h"

#include "records/record_set.h"

#include <QDateTime>
#include <QString>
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
};

// What waits in an outbox.
struct OutboxSize {
    int downloads = 0;
    qint64 records = 0;
    bool operator==(const OutboxSize&) const = default;
};

// The downloads waiting for a server archive, kept in the tool's local
// SQLite archive (the program folder's archive.sqlite) until the server has
// them. Each download is queued in one transaction of its own, so a tool
// killed at any point keeps every download it was told was queued.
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

    const QString& path() const;

private:
    Archive& local_;
};

}  // namespace archive
