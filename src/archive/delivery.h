#pragma once
#include "entries.h"
#include "outbox.h"
#include "transaction.h"

#include <QSqlDatabase>
#include <QVector>
#include <functional>
#include <optional>

namespace archive {

class Archive;

// One queued download as the archive took it.
struct Delivered {
    qint64 id = 0;          // its place in the outbox
    MergeResult merged;     // its counts in the archive
    bool earlier = false;   // the archive had it from an earlier sending (one cut off after its commit); nothing added
};

// One queued audit entry or serial event as the archive took it.
struct DeliveredEntry {
    qint64 id = 0;          // its place in the outbox
    bool earlier = false;   // the archive had it from an earlier sending; nothing added
};

// What a delivery did. With a problem, nothing of it was stored.
struct DeliveryResult {
    QVector<Delivered> downloads;
    QVector<DeliveredEntry> entries;
    Problem problem;
    // The problem is a download or entry that does not match the digest it
    // was queued with: changed in the outbox. Nothing was sent.
    bool tampered = false;
    bool ok() const { return problem.ok(); }
};

// Queued downloads, then queued audit entries and serial events, sent into
// an archive, all in one transaction: each under its own key, so that one
// the archive took before is not taken again; writers sending the same one
// take turns. A download is merged as a download is; an entry becomes an
// ordinary entry of the trail, linked into the hash chain now, with its own
// time, user, host, site and values, its source marked kThroughOutbox. Each
// is first held against the digest it was queued with: one that does not
// match was changed in the outbox, and nothing of the sending is stored.
class Delivery {
public:
    // `next` (and `nextEntry`) hand over the downloads (and entries) one at
    // a time (so that a long outbox is never all in memory), an empty answer
    // at the end or, with its problem set, when the outbox could not be read.
    static DeliveryResult send(Archive& target, const std::function<std::optional<QueuedMerge>(Problem&)>& next,
                               const std::function<std::optional<QueuedEntry>(Problem&)>& nextEntry = {});
    // One entry stored at once, in a transaction of its own, under its key:
    // should the answer of its commit be lost, the same entry sent later
    // from the outbox is not taken again. Its source is left as it is.
    static Problem keep(Archive& target, const QueuedEntry& entry);

private:
    // Inside a write transaction holding the chain's lock: one entry stored
    // under its key; true when the archive had taken it before.
    static Answer<bool> storeEntry(Archive& target, const Connection& c, QueuedEntry entry, bool throughOutbox,
                                   qint64 nowMs);
};

}  // namespace archive
