#include "destination.h"

#include "address.h"
#include "delivery.h"
#include "merge_core.h"

namespace archive {
namespace {

// A sending cut off by a deadlock with another writer is tried again; twice is
// plenty for the few writers of one outbox.
constexpr int kSendAttempts = 3;

}  // namespace

Destination::Destination(QString address, QString localPath, Options options)
    : address_(std::move(address)),
      localPath_(std::move(localPath)),
      options_(std::move(options)),
      server_(IsServerAddress(address_))
{
}

Destination::~Destination() = default;

Problem Destination::connect()
{
    if (target_)
        return {};
    Opening opening = Archive::open(address_, options_);
    target_ = std::move(opening.archive);
    connectProblem_ = target_ ? Problem{} : opening.problem;
    return connectProblem_;
}

Problem Destination::openOutbox()
{
    if (outbox_)
        return {};
    Opening opening = Archive::open(localPath_, options_);
    if (!opening.archive)
        return opening.problem;
    local_ = std::move(opening.archive);
    outbox_ = std::make_unique<Outbox>(*local_);
    return {};
}

Archive* Destination::archive()
{
    connect();
    return target_.get();
}

SyncResult Destination::sendOutbox(qint64 mine, MergeResult* mineResult)
{
    SyncResult sync;
    const Answer<QVector<qint64>> waiting = outbox_->waiting();
    if (!waiting.ok()) {
        sync.problem = waiting.problem;
        return sync;
    }
    sync.waiting = int(waiting.value.size());
    if (waiting.value.isEmpty())
        return sync;

    DeliveryResult delivered;
    for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
        const bool fresh = !target_;
        if (Problem p = connect(); !p.ok()) {
            sync.problem = p;
            return sync;
        }
        qsizetype at = 0;
        delivered = Delivery::send(*target_, [&](Problem& problem) -> std::optional<QueuedMerge> {
            if (at == waiting.value.size())
                return std::nullopt;
            Answer<QueuedMerge> queued = outbox_->read(waiting.value[at++]);
            problem = queued.problem;
            return std::move(queued.value);
        });
        if (delivered.ok())
            break;
        // A connection that broke since its last use (a server restarted in
        // between) is made again once; one that could not be made now is not.
        const Problem::Kind kind = delivered.problem.kind;
        if (kind == Problem::Kind::Unreachable)
            target_.reset();
        const bool again = kind == Problem::Kind::Locked || (kind == Problem::Kind::Unreachable && !fresh);
        if (!again)
            break;
    }
    if (!delivered.ok()) {
        sync.problem = delivered.problem;
        return sync;
    }
    QVector<qint64> sent;
    for (const Delivered& download : delivered.downloads) {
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
    // The server has them; should their removal fail, the next sending finds
    // them there and takes nothing twice.
    sync.problem = outbox_->remove(sent);
    sync.waiting = sync.problem.ok() ? 0 : int(sent.size());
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
        return merged;
    }
    if (Problem p = CheckSet(set, address_); !p.ok()) {
        merged.result.problem = p;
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
        return merged;
    }
    merged.outbox = outbox_->path();
    merged.sync = sendOutbox(queued.value.id, &merged.result);
    const bool stillQueued = !merged.sync.ok() && merged.sync.waiting > 0 && merged.sync.sent == 0;
    if (stillQueued) {
        merged.queued = true;
        merged.result = MergeResult{};
        merged.result.problem = merged.sync.problem;
        merged.tell = !outageTold_;
        outageTold_ = true;
    } else {
        outageTold_ = false;
        if (!merged.sync.ok())
            merged.result.problem = merged.sync.problem;  // sent, but the outbox kept its copy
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

Answer<OutboxSize> Destination::waiting()
{
    if (!server_)
        return {};
    if (Problem p = openOutbox(); !p.ok())
        return {{}, p};
    return outbox_->size();
}

QString Destination::Merged::message() const
{
    if (result.ok())
        return {};
    QString text = result.problem.message();
    if (queued)
        text += QStringLiteral(" The download waits in the outbox of %1 with %2 in all, and goes to the server with the "
                               "next merge or `logger-tool archive sync`.")
                    .arg(outbox)
                    .arg(sync.waiting == 1 ? QStringLiteral("1 download") : QStringLiteral("%1 downloads").arg(sync.waiting));
    return text;
}

}  // namespace archive
