#include "mqtt_sender.h"

#include "publish/messages.h"
#include "publish/publisher.h"

#include <QCoreApplication>
#include <QTimer>

namespace notify {

// The confirmation comes on one of the publisher's threads; it is carried to
// the sender's thread through this object, which outlives the sender as long
// as a confirmation still travels, and forgets the sender once it is gone.
struct MqttSender::Inbox final : QObject {
    MqttSender* sender = nullptr;
};

MqttSender::MqttSender(std::function<publish::Publisher*()> publisher, QString level, int timeoutMs, QObject* parent)
    : Sender(parent),
      publisher_(std::move(publisher)),
      level_(std::move(level)),
      timeoutMs_(timeoutMs),
      inbox_(new Inbox, [](Inbox* inbox) { inbox->deleteLater(); })
{
    inbox_->sender = this;
}

MqttSender::~MqttSender()
{
    inbox_->sender = nullptr;
    for (auto& [id, pending] : pending_)
        if (pending.publisher == publisher_())
            pending.publisher->withdraw(pending.ticket);
}

void MqttSender::send(const archive::NoticeRow& notice, Done done)
{
    publish::Publisher* publisher = publisher_();
    if (!publisher) {
        done(QCoreApplication::translate("notify", "no connection to the MQTT broker: the live values' client is off"));
        return;
    }
    const publish::PublishSettings& settings = publisher->settings();
    const publish::Message message{
        publish::AlarmTopic(settings.prefix, publish::TopicSite(settings), level_), notice.body.toUtf8(), 1, false};
    const quint64 id = ++lastId_;
    Pending& pending = pending_[id];
    pending.done = std::move(done);
    pending.publisher = publisher;
    pending.timer = new QTimer(this);
    pending.timer->setSingleShot(true);
    connect(pending.timer, &QTimer::timeout, this, [this, id] {
        const auto it = pending_.find(id);
        if (it == pending_.end())
            return;
        // Still queued: taken out; already with the broker: it may yet arrive, under the same key.
        if (it->second.publisher == publisher_())
            it->second.publisher->withdraw(it->second.ticket);
        answered(id, QCoreApplication::translate("notify", "the MQTT broker did not confirm within %1 s")
                         .arg(timeoutMs_ / 1000.0));
    });
    pending.timer->start(timeoutMs_);
    pending.ticket = publisher->publishConfirmed(message, [inbox = inbox_, id](const QString& error) {
        Inbox* target = inbox.get();
        QMetaObject::invokeMethod(
            target,
            [inbox, id, error] {
                if (inbox->sender)
                    inbox->sender->answered(id, error);
            },
            Qt::QueuedConnection);
    });
}

void MqttSender::answered(quint64 id, const QString& error)
{
    const auto it = pending_.find(id);
    if (it == pending_.end())
        return;  // answered already (the timeout came first)
    Pending pending = std::move(it->second);
    pending_.erase(it);
    pending.timer->deleteLater();
    pending.done(error);
}

}  // namespace notify
