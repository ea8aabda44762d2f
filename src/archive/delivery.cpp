#include "delivery.h"

#include "archive.h"
#include "merge_core.h"
#include "audit.h"
#include "chain_store.h"
#include "schema.h"
#include "transaction.h"

#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace archive {
namespace {

// The transaction lock key of a download: the first eight bytes of its UUID.
qint64 BatchLockKey(const QString& batch)
{
    const QByteArray bytes = QUuid::fromString(batch).toRfc4122();
    qint64 key = 0;
    for (int i = 0; i < 8 && i < bytes.size(); ++i)
        key = (key << 8) | quint8(bytes[i]);
    return key;
}

}  // namespace

DeliveryResult Delivery::send(Archive& target, const std::function<std::optional<QueuedMerge>(Problem&)>& next)
{
    DeliveryResult result;
    const QString& path = target.path_;
    const Dialect& dialect = target.dialect_;
    const auto failed = [&result](Problem problem) {
        result.downloads.clear();
        result.problem = std::move(problem);
        return result;
    };
    QSqlDatabase db = QSqlDatabase::database(target.connection_, false);
    QSqlQuery seen(db);
    WriteTransaction transaction(db, dialect, path);
    if (!transaction.problem().ok())
        return failed(transaction.problem());
    // The chain's lock first, as every merge takes it: a sending never holds
    // a download's lock while it waits for the chain.
    if (Problem p = LockChain(db, dialect, path); !p.ok())
        return failed(p);
    if (Problem p = Prepare(seen, dialect, QStringLiteral("SELECT 1 FROM merges WHERE batch = ?"), path); !p.ok())
        return failed(p);
    const qint64 nowMs = target.now().toMSecsSinceEpoch();
    for (;;) {
        Problem reading;
        const std::optional<QueuedMerge> queued = next(reading);
        if (!reading.ok())
            return failed(reading);
        if (!queued)
            break;
        if (Problem p = CheckSet(queued->set, path); !p.ok())
            return failed(p);
        // Another tool sending the same outbox waits here until this one ends.
        if (Problem p = LockKey(db, dialect, BatchLockKey(queued->batch), path); !p.ok())
            return failed(p);
        seen.bindValue(0, queued->batch);
        if (Problem p = Exec(seen, dialect, path); !p.ok())
            return failed(p);
        Delivered delivered{queued->id, {}, seen.next()};
        seen.finish();
        if (!delivered.earlier) {
            delivered.merged =
                target.mergeWithin(db, {queued->set, queued->site, queued->command, queued->batch, queued->skipped, nowMs});
            if (!delivered.merged.ok())
                return failed(delivered.merged.problem);
        }
        result.downloads.append(delivered);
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
        QStringList batches;
        for (const Delivered& d : result.downloads)
            if (!d.earlier)
                batches << QString::number(d.id);
        entry.detail = QStringLiteral("outbox entries %1").arg(batches.join(QStringLiteral(", ")));
        entry.source = QStringLiteral("outbox");
        if (const Answer<AuditEntry> audited = target.storeAudit(db, entry); !audited.ok())
            return failed(audited.problem);
    }
    if (Problem p = transaction.commit(); !p.ok())
        return failed(p);
    return result;
}

}  // namespace archive
