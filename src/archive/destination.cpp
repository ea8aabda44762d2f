/*
 * Routes each download and trail entry either directly into an archive file or, for a server
 * address, by way of a local outbox. merge and keepWithin branch on server_; the server branch
 * ends in sendOutbox, which hands everything waiting to Delivery::send and removes it from the
 * outbox once the archive has taken it. connect and openOutbox open target_ and local_ when first
 * needed, and dropping target_ is how a lost connection gets reopened. The remaining state, told_,
 * outageTold_ and the set-aside pair, decides whether a call's answer carries a Notice.
 */
#include "destination.h"

#include "address.h"
#include "delivery.h"
#include "merge_core.h"

#include <QElapsedTimer>
#include <QUuid>

#include <utility>

namespace archive {
namespace {

// A sending cut off by a deadlock with another writer is tried again; twice is
// plenty for the few writers of one outbox.
constexpr int kSendAttempts = 3;

}  // namespace

// The kind of address is settled once, here. It is read from address_, as the parameter has been
// moved from by then; that works because address_ is declared before server_ and so is initialised
// first.
Destination::Destination(QString address, QString localPath, Options options)
    : address_(std::move(address)),
      localPath_(std::move(localPath)),
      options_(std::move(options)),
      server_(IsServerAddress(address_))
{
}

Destination::~Destination() = default;

// The key joins kind, about and path, so the same full disk is told once for the records and once
// more for the trail. told_ is not emptied on a later success: a problem that comes back stays
// silent for the life of this object.
std::optional<Notice> Destination::once(Notice::About about, const Problem& problem)
{
    if (problem.ok())
        return std::nullopt;
    const QString key = QStringLiteral("%1|%2|%3").arg(int(problem.kind)).arg(int(about)).arg(problem.path);
    if (told_.contains(key))
        return std::nullopt;
    told_.insert(key);
    Notice notice;
    notice.about = about;
    notice.problem = problem;
    return notice;
}

// outageTold_ goes back to false where merge, sync and keepWithin see the server work again, so
// the next outage is told anew. While it is true, further queued items come back with queued set
// but without a notice.
std::optional<Notice> Destination::outage(Notice notice)
{
    if (outageTold_)
        return std::nullopt;
    outageTold_ = true;
    notice.queued = true;
    return notice;
}

// Both fields are emptied as they are handed over, so one renamed file yields one notice,
// whichever of the records or the trail asks first.
std::optional<Notice> Destination::setAside(Notice::About about)
{
    if (setAside_.isEmpty())
        return std::nullopt;
    Notice notice;
    notice.about = about;
    notice.problem = std::exchange(setAsideProblem_, {});
    notice.setAside = std::exchange(setAside_, {});
    return notice;
}

// Opens target_ unless it is open already. After a failed opening for want of reach, calls within
// serverRetryPauseMs get the remembered problem at once instead of waiting for another attempt.
// With a pause of 5000 and a failure at 12000, a call at 16999 is answered from memory and one at
// 17000 opens again.
Problem Destination::connect()
{
    if (target_)
        return {};
    // A steady clock, so that changing the computer's time neither stretches nor skips the pause.
    // The static timer starts at its first use and is shared by all destinations, which is fine as
    // only differences are taken.
    const auto steadyNow = [this] {
        static const QElapsedTimer started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return options_.steadyMs ? options_.steadyMs() : started.elapsed();
    };
    if (unreachableSinceMs_ && steadyNow() - *unreachableSinceMs_ < options_.serverRetryPauseMs)
        return connectProblem_;  // still away as far as anyone knows: not tried again yet
    Opening opening = Archive::open(address_, options_);
    target_ = std::move(opening.archive);
    connectProblem_ = target_ ? Problem{} : opening.problem;
    // An opening can succeed and still carry a problem: the old file was renamed and a new archive
    // begun. Both are held until setAside() passes them on, since connect itself reports success
    // here.
    if (target_ && !opening.setAside.isEmpty()) {
        setAsideProblem_ = opening.problem;
        setAside_ = opening.setAside;
    }
    // The reading is taken after the attempt, so a slow timeout does not use up the pause. Only a
    // failed opening starts it: a connection that breaks later just resets target_, and the next
    // connect tries at once.
    if (connectProblem_.kind == Problem::Kind::Unreachable)
        unreachableSinceMs_ = steadyNow();
    else
        unreachableSinceMs_.reset();
    return connectProblem_;
}

// options_ carries the name into later openings; archives already open have to be told directly.
void Destination::setAccount(const QString& name)
{
    options_.account = name;
    for (Archive* archive : {target_.get(), local_.get()})
        if (archive)
            archive->setAccount(name);
}

Problem Destination::openOutbox()
{
    if (outbox_)
        return {};
    // No file named: none is made in the working folder either.
    if (localPath_.isEmpty())
        return {Problem::Kind::CannotOpen, localPath_, QStringLiteral("no local file for the outbox")};
    Opening opening = Archive::open(localPath_, options_);
    if (!opening.archive)
        return opening.problem;
    // The outbox works on local_, which therefore has to live longer. The members are declared in
    // that order, so outbox_ is destroyed first.
    local_ = std::move(opening.archive);
    outbox_ = std::make_unique<Outbox>(*local_);
    return {};
}

Destination::Reached Destination::reach()
{
    Reached reached;
    reached.problem = connect();
    reached.archive = target_.get();
    reached.tell = reached.archive ? setAside(Notice::About::Records) : once(Notice::About::Records, reached.problem);
    return reached;
}

// Expects openOutbox to have succeeded. `mine` is the outbox id whose counts the caller wants in
// mineResult; callers without a download of their own pass 0 and null.
SyncResult Destination::sendOutbox(qint64 mine, MergeResult* mineResult)
{
    SyncResult sync;
    // The ids are listed once and stay fixed over all attempts. Only these are sent and removed,
    // so something queued meanwhile by another process is left for the next sending.
    const Answer<QVector<qint64>> waiting = outbox_->waiting();
    const Answer<QVector<qint64>> waitingEntries = outbox_->waitingEntries();
    if (!waiting.ok() || !waitingEntries.ok()) {
        sync.problem = waiting.ok() ? waitingEntries.problem : waiting.problem;
        return sync;
    }
    sync.waiting = int(waiting.value.size());
    sync.entriesWaiting = int(waitingEntries.value.size());
    if (waiting.value.isEmpty() && waitingEntries.value.isEmpty())
        return sync;

    DeliveryResult delivered;
    for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
        // Noted before connect, which would fill target_: it tells a connection just made from one
        // left over from an earlier call.
        const bool fresh = !target_;
        if (Problem p = connect(); !p.ok()) {
            sync.problem = p;
            return sync;
        }
        // Each attempt starts again from the first id, because a failed sending stored nothing.
        qsizetype at = 0;
        qsizetype entryAt = 0;
        delivered = Delivery::send(
            *target_,
            [&](Problem& problem) -> std::optional<QueuedMerge> {
                if (at == waiting.value.size())
                    return std::nullopt;
                Answer<QueuedMerge> queued = outbox_->read(waiting.value[at++]);
                problem = queued.problem;
                return std::move(queued.value);
            },
            [&](Problem& problem) -> std::optional<QueuedEntry> {
                if (entryAt == waitingEntries.value.size())
                    return std::nullopt;
                Answer<QueuedEntry> queued = outbox_->readEntry(waitingEntries.value[entryAt++]);
                problem = queued.problem;
                return std::move(queued.value);
            });
        if (delivered.ok())
            break;
        // A connection that broke since its last use (a server restarted in
        // between) is made again once; one that could not be made now is not.
        const Problem::Kind kind = delivered.problem.kind;
        // With a leftover connection, the first attempt fails, target_ is dropped and the second
        // opens a new one; if that breaks too, fresh is true and the loop ends. A lock keeps the
        // connection and may use all the attempts.
        if (kind == Problem::Kind::Unreachable)
            target_.reset();
        const bool again = kind == Problem::Kind::Locked || (kind == Problem::Kind::Unreachable && !fresh);
        if (!again)
            break;
    }
    if (!delivered.ok()) {
        sync.problem = delivered.problem;
        sync.tampered = delivered.tampered;
        if (delivered.tampered)
            sync.problem.path = outbox_->path();  // the file that was changed, not the server
        return sync;
    }
    QVector<qint64> sent;
    for (const Delivered& download : delivered.downloads) {
        // Downloads the archive had already are listed for removal as well, or they would be sent
        // again every time. Their record counts are left out, as nothing was added now.
        sent.append(download.id);
        if (download.earlier) {
            ++sync.earlier;
            continue;
        }
        ++sync.sent;
        sync.added += download.merged.added;
        sync.present += download.merged.present;
        sync.skipped += download.merged.skipped;
        if (download.id == mine && mineResult)
            *mineResult = download.merged;
    }
    QVector<qint64> sentEntries;
    for (const DeliveredEntry& entry : delivered.entries) {
        sentEntries.append(entry.id);
        ++(entry.earlier ? sync.entriesEarlier : sync.entries);
    }
    // The server has them; should their removal fail (or the tool be killed
    // before it), the next sending finds them there and takes nothing twice.
    sync.problem = outbox_->remove(sent);
    sync.waiting = sync.problem.ok() ? 0 : int(sent.size());
    // Tried even when removing the downloads failed, so that as little as possible is left to send
    // again. The first problem is the one reported.
    const Problem entriesRemoved = outbox_->removeEntries(sentEntries);
    sync.entriesWaiting = entriesRemoved.ok() ? 0 : int(sentEntries.size());
    if (sync.problem.ok())
        sync.problem = entriesRemoved;
    return sync;
}

Destination::Merged Destination::merge(const records::RecordSet& set, const QString& command)
{
    Merged merged;
    if (!server_) {
        if (Problem p = connect(); !p.ok())
            merged.result.problem = p;
        else
            merged.result = target_->merge(set, command);
        // A file that turned unreadable under the connection is set aside at the next opening.
        if (merged.result.problem.kind == Problem::Kind::Unreadable)
            target_.reset();
        merged.tell = once(Notice::About::Records, merged.result.problem);
        if (!merged.tell)
            merged.tell = setAside(Notice::About::Records);
        return merged;
    }
    // Checked before queueing: a set that can't be stored would otherwise sit in the outbox and
    // fail each sending, holding up everything in the same transaction.
    if (Problem p = CheckSet(set, address_); !p.ok()) {
        merged.result.problem = p;
        merged.tell = once(Notice::About::Records, p);
        return merged;
    }
    const QString site = options_.site.trimmed().isNull() ? QStringLiteral("") : options_.site.trimmed();
    Answer<QueuedMerge> queued;
    if (Problem p = openOutbox(); !p.ok())
        queued.problem = p;
    else
        queued = outbox_->queue(set, site, command);
    if (!queued.ok()) {
        // Without an outbox the download goes to the server alone; should the
        // server be away too, both reasons are told.
        if (Problem p = connect(); !p.ok()) {
            merged.result.problem = p;
        } else {
            merged.result = target_->merge(set, command);
            if (merged.result.problem.kind == Problem::Kind::Unreachable)
                target_.reset();
        }
        if (!merged.result.ok())
            merged.result.problem.detail += QStringLiteral("; the outbox could not keep the download either: %1")
                                                .arg(queued.problem.message());
        merged.outbox = localPath_;
        merged.tell = once(Notice::About::Records, merged.result.problem);
        return merged;
    }
    merged.outbox = outbox_->path();
    merged.sync = sendOutbox(queued.value.id, &merged.result);
    // A waiting count alone does not mean failure to send. With three downloads and no server,
    // waiting is 3 and sent 0: queued. With all three stored but their removal failed, waiting is
    // 3 and sent 3: the counts in result stand and only the problem is added.
    const bool stillQueued = !merged.sync.ok() && merged.sync.waiting > 0 && merged.sync.sent == 0;
    if (stillQueued) {
        merged.queued = true;
        merged.result = MergeResult{};
        merged.result.problem = merged.sync.problem;
        merged.tell = outage({Notice::About::Records, merged.sync.problem, {}, true, merged.outbox, merged.sync.waiting});
    } else {
        outageTold_ = false;
        if (!merged.sync.ok())
            merged.result.problem = merged.sync.problem;  // sent, but the outbox kept its copy
        merged.tell = once(Notice::About::Records, merged.result.problem);
    }
    return merged;
}

SyncResult Destination::sync()
{
    if (!server_)
        return {};
    if (Problem p = openOutbox(); !p.ok()) {
        SyncResult failed;
        failed.problem = p;
        return failed;
    }
    SyncResult sync = sendOutbox(0, nullptr);
    if (sync.ok())
        outageTold_ = false;
    return sync;
}

// Asks only the local outbox; the server is not contacted.
Answer<OutboxSize> Destination::waiting()
{
    if (!server_)
        return {};
    if (Problem p = openOutbox(); !p.ok())
        return {{}, p};
    return outbox_->size();
}

QString Destination::site() const
{
    const QString site = options_.site.trimmed();
    return site.isNull() ? QStringLiteral("") : site;
}

QDateTime Destination::now() const { return options_.now ? options_.now() : QDateTime::currentDateTime(); }

Destination::Kept Destination::audit(const AuditEntry& entry)
{
    QueuedEntry queued;
    queued.what = QueuedWhat::Audit;
    queued.entry = entry;
    return keep(std::move(queued));
}

Destination::Kept Destination::noteSerialTable(const SerialTableRead& read)
{
    QueuedEntry queued;
    queued.what = QueuedWhat::SerialTable;
    queued.table = read;
    return keep(std::move(queued));
}

Destination::Kept Destination::noteSerialWrite(const SerialWriteNote& write, const AuditEntry& entry)
{
    QueuedEntry queued;
    queued.what = QueuedWhat::SerialWrite;
    queued.write = write;
    queued.entry = entry;
    return keep(std::move(queued));
}

// keepWithin sets the outage notice itself for a queued entry. A set-aside file is mentioned only
// when there is no other notice; otherwise it stays held for a later call.
Destination::Kept Destination::keep(QueuedEntry queued)
{
    Kept kept = keepWithin(std::move(queued));
    if (!kept.queued)  // a queued one is told as its outage is
        kept.tell = once(Notice::About::Trail, kept.problem);
    if (!kept.tell)
        kept.tell = setAside(Notice::About::Trail);
    return kept;
}

Destination::Kept Destination::keepWithin(QueuedEntry queued)
{
    Kept kept;
    if (!server_) {
        if (Problem p = connect(); !p.ok()) {
            kept.problem = p;
            return kept;
        }
        switch (queued.what) {
        case QueuedWhat::Audit: kept.problem = target_->audit(queued.entry).problem; break;
        case QueuedWhat::SerialTable: kept.problem = target_->noteSerialTable(queued.table).problem; break;
        case QueuedWhat::SerialWrite: kept.problem = target_->noteSerialWrite(queued.write, queued.entry).problem; break;
        }
        if (kept.problem.kind == Problem::Kind::Unreadable)
            target_.reset();
        return kept;
    }
    // What the archive would fill in at the store, filled in now: an entry
    // that waits keeps the moment and the person of its action.
    const QDateTime at = now();
    queued.site = site();
    if (queued.what == QueuedWhat::SerialWrite && !queued.write.at.isValid())
        queued.write.at = at;
    if (queued.what == QueuedWhat::SerialTable && !queued.table.at.isValid())
        queued.table.at = at;
    if (queued.what != QueuedWhat::SerialTable) {
        // The write's time was filled in just above, and the entry takes it over: a write stamped
        // 10:00 gives an entry of 10:00, even if it is kept at 10:02.
        if (!queued.entry.at.isValid())
            queued.entry.at = queued.what == QueuedWhat::SerialWrite ? queued.write.at : at;
        if (queued.entry.user.isEmpty())
            queued.entry.user = options_.user.isEmpty() ? ComputerUser() : options_.user;
        if (queued.entry.host.isEmpty())
            queued.entry.host = options_.host.isEmpty() ? ComputerHost() : options_.host;
        if (queued.entry.account.isEmpty())
            queued.entry.account = options_.account;
    }
    if (Problem p = CheckQueuedEntry(queued, address_); !p.ok()) {
        kept.problem = p;
        return kept;
    }
    // Made once, before any attempt, and used for the direct store as well as the queued copy. If
    // the server commits but its answer is lost, the copy sent later has the same key and is
    // recognised. A new key per attempt would store the entry twice.
    queued.key = QUuid::createUuid().toString(QUuid::WithoutBraces);

    const Problem outboxProblem = openOutbox();
    if (outboxProblem.ok())
        kept.outbox = outbox_->path();
    const Answer<OutboxSize> waiting = outboxProblem.ok() ? outbox_->size() : Answer<OutboxSize>{{}, outboxProblem};
    // An entry must not overtake those already waiting, so it then joins the outbox and goes with
    // them. If the outbox can't be opened or read this is false, and the server is tried directly.
    const bool behindOthers = waiting.ok() && (waiting.value.downloads > 0 || waiting.value.entries > 0);
    Problem serverProblem;
    if (!behindOthers) {
        // Nothing waits: straight to the server, under the entry's key.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const bool fresh = !target_;
            serverProblem = connect();
            if (serverProblem.ok())
                serverProblem = Delivery::keep(*target_, queued);
            if (serverProblem.ok()) {
                outageTold_ = false;
                return kept;
            }
            const bool unreachable = serverProblem.kind == Problem::Kind::Unreachable;
            if (unreachable)
                target_.reset();
            if (!unreachable || fresh)
                break;
        }
        // Only a server that is away or locked is worth waiting for; any other problem would come
        // again, so it is returned without queueing. Past this block the outbox is known to be
        // open, which queueEntry below relies on.
        const bool waits = serverProblem.kind == Problem::Kind::Unreachable || serverProblem.kind == Problem::Kind::Locked;
        if (!waits || !waiting.ok()) {
            kept.problem = serverProblem;
            if (!waiting.ok() && waits)
                kept.problem.detail += QStringLiteral("; the outbox could not keep the entry either: %1")
                                           .arg(waiting.problem.message());
            return kept;
        }
    }
    const Answer<QueuedEntry> put = outbox_->queueEntry(queued);
    if (!put.ok()) {
        if (behindOthers) {
            // The entry cannot wait behind the others: the server alone, should it be there.
            serverProblem = connect();
            if (serverProblem.ok())
                serverProblem = Delivery::keep(*target_, queued);
            if (serverProblem.ok())
                return kept;
        }
        kept.problem = serverProblem;
        kept.problem.detail += QStringLiteral("; the outbox could not keep the entry either: %1").arg(put.problem.message());
        return kept;
    }
    if (behindOthers) {
        kept.sync = sendOutbox(0, nullptr);
        // The sending is one transaction, so if any entry was taken, this one was too.
        if (kept.sync.entries > 0 || kept.sync.entriesEarlier > 0) {
            outageTold_ = false;
            kept.problem = kept.sync.problem;  // sent; a problem is the outbox's keeping a copy
            return kept;
        }
        serverProblem = kept.sync.problem;
    } else {
        // Nothing waited before, so this comes to 0 downloads and 0 + 1 = 1 entry. No sending of
        // the outbox was tried here; the numbers are filled in for the messages.
        kept.sync.waiting = waiting.value.downloads;
        kept.sync.entriesWaiting = waiting.value.entries + 1;
        kept.sync.problem = serverProblem;
    }
    kept.queued = true;
    kept.problem = serverProblem;
    kept.tell = outage({Notice::About::Trail, serverProblem, {}, true, kept.outbox, kept.sync.entriesWaiting});
    return kept;
}

QString Notice::message() const
{
    if (problem.ok())
        return {};
    QString text = problem.message();
    if (!queued)
        return text;
    // arg is applied to the literal alone, so a percent sign in the problem's text is left as it
    // is. Its two-argument form replaces both places in one pass, so a path containing %2 is not
    // altered either.
    if (about == About::Trail)
        return text + QStringLiteral(" The audit trail waits in the outbox of %1 with %2 in all, and goes to the server "
                                     "with the next merge, `logger-tool archive sync` or the next entry that reaches it.")
                          .arg(outbox, waiting == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(waiting));
    return text + QStringLiteral(" The download waits in the outbox of %1 with %2 in all, and goes to the server with the "
                                 "next merge or `logger-tool archive sync`.")
                      .arg(outbox, waiting == 1 ? QStringLiteral("1 download") : QStringLiteral("%1 downloads").arg(waiting));
}

// Built from the fields and not from tell, so the command line gets its sentence even when the
// notice was held back as already told.
QString Destination::Kept::message() const
{
    return Notice{Notice::About::Trail, problem, {}, queued, outbox, sync.entriesWaiting}.message();
}

QString Destination::Merged::message() const
{
    // Counts the waiting downloads, where Kept counts the waiting entries.
    return Notice{Notice::About::Records, result.problem, {}, queued, outbox, sync.waiting}.message();
}

}  // namespace archive
