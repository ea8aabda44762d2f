/*
 * Works through the archive's due notices in batches of up to 50, with one send in progress at a
 * time. pump fetches a batch and sets busy_, next hands over the first notice, and the sender's
 * callback records the outcome and calls next again. An emptied queue leads back to pump, which
 * stops when nothing is due.
 */
#include "dispatcher.h"

#include "archive/archive.h"

namespace notify {

Dispatcher::Dispatcher(std::function<QDateTime()> now, QObject* parent) : QObject(parent), now_(std::move(now)) {}

Dispatcher::~Dispatcher() = default;

void Dispatcher::addChannel(const QString& name, std::unique_ptr<Sender> sender)
{
    // The map owns the sender from here on, so no Qt parent may delete it as well.
    sender->setParent(nullptr);
    senders_[name] = std::move(sender);
}

qint64 Dispatcher::RetryDelayMs(int tries)
{
    // 0 tries give 30 s and 4 give 480 s; from 5 on, 960 s is cut to 900 s. Capping the shift also
    // keeps it from overflowing.
    const qint64 delay = 30000LL << qMin(tries, 5);
    return qMin<qint64>(delay, 15 * 60 * 1000);
}

void Dispatcher::pump()
{
    if (busy_ || !archive_)
        return;
    const archive::Answer<QVector<archive::NoticeRow>> due = archive_->dueNotices(now_(), 50);
    if (!due.ok() || due.value.isEmpty())
        return;
    queue_ = due.value;
    busy_ = true;
    next();
}

void Dispatcher::next()
{
    if (queue_.isEmpty()) {
        // Cleared before pump, which would otherwise return at once.
        busy_ = false;
        pump();  // what came due meanwhile
        return;
    }
    const archive::NoticeRow notice = queue_.takeFirst();
    const auto it = senders_.find(notice.channel);
    if (it == senders_.end()) {
        // A channel taken out of the configuration: it waits, in case it comes back.
        if (archive_)
            archive_->noticeFailed(notice.id, now_().addMSecs(RetryDelayMs(notice.tries)),
                                   QStringLiteral("no channel %1 in the configuration").arg(notice.channel));
        emit failed(notice, QStringLiteral("no channel %1").arg(notice.channel));
        next();
        return;
    }
    it->second->send(notice, [this, notice](const QString& error) {
        if (!archive_) {
            busy_ = false;
            return;
        }
        if (error.isEmpty()) {
            archive_->noticeSent(notice.id, now_());
            emit sent(notice);
        } else {
            archive_->noticeFailed(notice.id, now_().addMSecs(RetryDelayMs(notice.tries)), error);
            emit failed(notice, error);
            // The channel is away: the rest for it waits for the next turn.
            const QString channel = notice.channel;
            queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                        [&](const archive::NoticeRow& n) { return n.channel == channel; }),
                         queue_.end());
        }
        next();
    });
}

}  // namespace notify
