/*
 * Stores queued downloads and entries in an archive inside one write transaction, skipping those
 * it took before. send reads and checks the downloads, locks their batches and then their loggers,
 * stages and links the new ones, stores the entries one by one and adds audit entries about the
 * sending before it commits. storeEntry is the step shared with keep, which stores a single entry
 * directly; it relies on the caller's transaction and on the chain lock being held. Locks go in
 * the order batch, logger, chain, entry key. A failed step returns without a commit.
 */
#include "delivery.h"

#include "archive.h"
#include "merge_core.h"
#include "audit.h"
#include "audit_rows.h"
#include "chain_store.h"
#include "id_ranges.h"
#include "logger_locks.h"
#include "schema.h"
#include "transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <vector>

namespace archive {
namespace {

// The transaction lock key of a download: the first eight bytes of its UUID.
qint64 BatchLockKey(const QString& batch)
{
    // Bytes go in from the highest: a UUID starting 01020304-0506-0708 gives 0x0102030405060708.
    // Two UUIDs alike in these bytes share a lock, which only makes one wait; the lookups use the
    // whole text.
    const QByteArray bytes = QUuid::fromString(batch).toRfc4122();
    qint64 key = 0;
    for (int i = 0; i < 8 && i < bytes.size(); ++i)
        key = (key << 8) | quint8(bytes[i]);
    return key;
}

// The text promises that nothing was sent, so a caller must leave before committing, as send does.
Problem Changed(const QString& outbox, const QString& what)
{
    return {Problem::Kind::BadInput, outbox,
            QCoreApplication::translate("archive", "%1 does not match the digest it was queued with: it was changed in the outbox; "
                           "nothing was sent, and it keeps waiting there")
                .arg(what)};
}

QString Marked(const QString& source, bool throughOutbox)
{
    return throughOutbox ? source + QLatin1String(kThroughOutbox) : source;
}

}  // namespace

// Answers true when the key was taken before and nothing was stored, false when the entry was
// stored now; on a failure the value is false as well, so look at the problem first. queued is a
// copy because its sources are marked here.
Answer<bool> Delivery::storeEntry(Archive& target, const Connection& c, QueuedEntry queued, bool throughOutbox,
                                  qint64 nowMs)
{
    if (Problem p = CheckQueuedEntry(queued, c.path); !p.ok())
        return {false, p};
    // Locked before the lookup: otherwise two senders could both find no row and both store the
    // entry.
    if (Problem p = LockKey(c, BatchLockKey(queued.key)); !p.ok())
        return {false, p};
    QSqlQuery seen(c.db);
    seen.setForwardOnly(true);
    if (Problem p = Prepare(seen, c, QStringLiteral("SELECT 1 FROM taken_entries WHERE entry_key = ?"));
        !p.ok())
        return {false, p};
    seen.addBindValue(queued.key);
    if (Problem p = Exec(seen, c); !p.ok())
        return {false, p};
    if (seen.next())
        return {true, {}};
    seen.finish();
    queued.entry.source = Marked(queued.entry.source, throughOutbox);
    queued.table.source = Marked(queued.table.source, throughOutbox);
    if (!queued.write.source.isEmpty())
        queued.write.source = Marked(queued.write.source, throughOutbox);
    // Kind and id point to the row the entry became. A serial write is noted under its audit
    // entry, so Audit stays for two of the three cases.
    ChainKind kind = ChainKind::Audit;
    qint64 id = 0;
    Problem problem;
    switch (queued.what) {
    case QueuedWhat::Audit: {
        const Answer<AuditEntry> a = target.storeAudit(c, queued.entry, queued.site);
        id = a.value.id;
        problem = a.problem;
        break;
    }
    case QueuedWhat::SerialTable: {
        const Answer<qint64> t = target.serialTableWithin(c, queued.table, queued.site);
        kind = ChainKind::Serials;
        id = t.value;
        problem = t.problem;
        break;
    }
    case QueuedWhat::SerialWrite: {
        const Answer<AuditEntry> w = target.serialWriteWithin(c, queued.write, queued.entry, queued.site);
        id = w.value.id;
        problem = w.problem;
        break;
    }
    }
    if (!problem.ok())
        return {false, problem};
    // Written in the same transaction as the entry, so the key and the entry are kept or lost
    // together; a repeat finds the key above.
    QSqlQuery taken(c.db);
    if (Problem p = Prepare(taken, c,
                            QStringLiteral("INSERT INTO taken_entries (entry_key, entry_kind, entry_id, taken_at_ms) "
                                           "VALUES (?, ?, ?, ?)"));
        !p.ok())
        return {false, p};
    taken.addBindValue(queued.key);
    taken.addBindValue(ChainKindWord(kind));
    taken.addBindValue(id);
    taken.addBindValue(nowMs);
    if (Problem p = Exec(taken, c); !p.ok())
        return {false, p};
    return {false, {}};
}

DeliveryResult Delivery::send(Archive& target, const std::function<std::optional<QueuedMerge>(Problem&)>& next,
                              const std::function<std::optional<QueuedEntry>(Problem&)>& nextEntry)
{
    DeliveryResult result;
    const QString& path = target.path_;
    // Clears both lists because nothing is committed on this path; a caller must not see items as
    // delivered.
    const auto failed = [&result](Problem problem) {
        result.downloads.clear();
        result.entries.clear();
        result.problem = std::move(problem);
        return result;
    };
    const auto tampered = [&](const QString& what) {
        failed(Changed(QString(), what));
        result.tampered = true;
        return result;
    };
    const Connection c = target.connection();
    QSqlQuery seen(c.db);
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return failed(transaction.problem());
    if (Problem p = Prepare(seen, c, QStringLiteral("SELECT 1 FROM merges WHERE batch = ?")); !p.ok())
        return failed(p);
    // One time for the whole delivery: merges, taken entries and the audit entries below share it.
    const qint64 nowMs = target.now().toMSecsSinceEpoch();
    // Every download is read first: the loggers' locks are taken together,
    // in the one order of logger_locks.h.
    std::vector<QueuedMerge> queue;
    for (;;) {
        Problem reading;
        std::optional<QueuedMerge> queued = next(reading);
        if (!reading.ok())
            return failed(reading);
        if (!queued)
            break;
        // An absent digest counts as a mismatch. One bad download stops the whole sending, not
        // only itself.
        if (queued->digest.isEmpty() || DownloadDigest(*queued) != queued->digest)
            return tampered(QCoreApplication::translate("archive", "download %1 (batch %2)").arg(queued->id).arg(queued->batch));
        if (Problem p = CheckSet(queued->set, path); !p.ok())
            return failed(p);
        queue.push_back(std::move(*queued));
    }
    QVector<LoggerLock> loggers;
    for (const QueuedMerge& queued : queue) {
        // Another tool sending the same outbox waits here until this one ends.
        if (Problem p = LockKey(c, BatchLockKey(queued.batch)); !p.ok())
            return failed(p);
        seen.bindValue(0, queued.batch);
        if (Problem p = Exec(seen, c); !p.ok())
            return failed(p);
        // One element per queued download, in the same order; the staging loop relies on that
        // index. A batch already in merges is only marked earlier, and its logger is not added to
        // the locks.
        result.downloads.append({queued.id, {}, seen.next()});
        seen.finish();
        if (!result.downloads.last().earlier)
            loggers.append({queued.site, queued.set.station});
    }
    if (Problem p = LockLoggers(c, loggers); !p.ok())
        return failed(p);
    std::vector<StagedMerge> staged;
    for (size_t i = 0; i < queue.size(); ++i) {
        if (result.downloads[qsizetype(i)].earlier)
            continue;
        const QueuedMerge& queued = queue[i];
        staged.push_back(
            target.stageMerge(c, {queued.set, queued.site, queued.command, queued.batch, queued.skipped, nowMs}));
        if (!staged.back().result.ok())
            return failed(staged.back().result.problem);
    }
    queue.clear();
    // staged holds only the new downloads, in queue order, so the iterator moves only for those.
    // With A new, B earlier and C new it holds A and C, and C gets the second.
    auto link = staged.begin();
    for (Delivered& delivered : result.downloads) {
        if (delivered.earlier)
            continue;
        delivered.merged = target.linkMerge(c, *link++);
        if (!delivered.merged.ok())
            return failed(delivered.merged.problem);
    }
    // The chain before an entry's own key, as a direct keeping of an entry takes them.
    if (Problem p = LockChain(c); !p.ok())
        return failed(p);
    QDateTime firstQueued;
    QDateTime lastQueued;
    for (;;) {
        if (!nextEntry)
            break;
        Problem reading;
        const std::optional<QueuedEntry> queued = nextEntry(reading);
        if (!reading.ok())
            return failed(reading);
        if (!queued)
            break;
        // Checked on the entry as queued, before storeEntry marks the source in its copy.
        if (queued->digest.isEmpty() || EntryDigest(*queued) != queued->digest)
            return tampered(QCoreApplication::translate("archive", "entry %1 (key %2)").arg(queued->id).arg(queued->key));
        const Answer<bool> earlier = storeEntry(target, c, *queued, true, nowMs);
        if (!earlier.ok())
            return failed(earlier.problem);
        // Only entries stored now widen the range; first and last follow the order in which
        // nextEntry hands them over.
        if (!earlier.value) {
            if (!firstQueued.isValid())
                firstQueued = queued->queuedAt;
            lastQueued = queued->queuedAt;
        }
        result.entries.append({queued->id, earlier.value});
    }
    // With 5 entries of which 2 were taken earlier this reads "3 sent"; when all 5 were, no audit
    // entry is written.
    if (firstQueued.isValid()) {
        const qsizetype sent = std::count_if(result.entries.cbegin(), result.entries.cend(),
                                             [](const DeliveredEntry& d) { return !d.earlier; });
        AuditEntry entry;
        entry.at = QDateTime::fromMSecsSinceEpoch(nowMs);
        entry.kind = AuditKind::OutboxSend;
        entry.target = QStringLiteral("audit entries and serial events waiting in an outbox");
        entry.newValue = QStringLiteral("%1 sent").arg(sent);
        entry.detail = QStringLiteral("queued %1 .. %2 (UTC)")
                           .arg(firstQueued.toUTC().toString(Qt::ISODateWithMs),
                                lastQueued.toUTC().toString(Qt::ISODateWithMs));
        entry.source = QStringLiteral("outbox");
        if (const Answer<AuditEntry> audited = target.storeAudit(c, entry); !audited.ok())
            return failed(audited.problem);
    }
    // The sending itself, in the trail of the archive that took it.
    const qsizetype taken = std::count_if(result.downloads.cbegin(), result.downloads.cend(),
                                          [](const Delivered& d) { return !d.earlier; });
    if (taken > 0) {
        AuditEntry entry;
        entry.at = QDateTime::fromMSecsSinceEpoch(nowMs);
        entry.kind = AuditKind::OutboxSend;
        entry.target = QStringLiteral("downloads waiting in an outbox");
        entry.newValue = QStringLiteral("%1 sent").arg(taken);
        QVector<qint64> sentIds;
        for (const Delivered& d : result.downloads)
            if (!d.earlier)
                sentIds << d.id;
        // Bounded, so that a long outbox never makes a text the trail refuses.
        const QString prefix = QStringLiteral("outbox entries ");
        // The prefix is 15 characters long and is taken off the limit, so that prefix and ranges
        // together fit.
        entry.detail = prefix + IdRanges(sentIds, kMaxAuditText - prefix.size());
        entry.source = QStringLiteral("outbox");
        if (const Answer<AuditEntry> audited = target.storeAudit(c, entry); !audited.ok())
            return failed(audited.problem);
    }
    // Nothing sent is permanent before this point; a failed commit empties the result like the
    // other failures.
    if (Problem p = transaction.commit(); !p.ok())
        return failed(p);
    return result;
}


Problem Delivery::keep(Archive& target, const QueuedEntry& entry)
{
    const Connection c = target.connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return transaction.problem();
    // Chain before entry key, as in send: taking the two in opposite orders could leave two
    // writers waiting for each other.
    if (Problem p = LockChain(c); !p.ok())
        return p;
    // A key already taken stores nothing and still ends in success, so keeping the same entry
    // again adds no second copy.
    const Answer<bool> stored = storeEntry(target, c, entry, false, target.now().toMSecsSinceEpoch());
    if (!stored.ok())
        return stored.problem;
    return transaction.commit();
}

}  // namespace archive
