#pragma once
#include "sender.h"

#include <QByteArray>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace publish {
class Publisher;
}

namespace notify {

// A notice as an MQTT message of QoS 1 on an alarm topic beside the live
// values (<prefix>/<site>/<level>), through the publisher that sends them;
// the payload is the notice's JSON, its key included, so a subscriber can
// drop repeats. Taken once the broker confirmed it (PUBACK); a broker that is
// away or silent past the timeout leaves it to be tried again.
class MqttSender final : public Sender {
    Q_OBJECT
public:
    // `publisher` answers the publisher in use now, or none while there is none.
    MqttSender(std::function<publish::Publisher*()> publisher, QString level, int timeoutMs = 10000,
               QObject* parent = nullptr);
    ~MqttSender() override;
    void send(const archive::NoticeRow& notice, Done done) override;

private:
    struct Inbox;
    struct Pending {
        Done done;
        quint64 ticket = 0;
        publish::Publisher* publisher = nullptr;
        QTimer* timer = nullptr;
    };
    void answered(quint64 id, const QString& error);

    std::function<publish::Publisher*()> publisher_;
    QString level_;
    int timeoutMs_;
    std::shared_ptr<Inbox> inbox_;
    std::map<quint64, Pending> pending_;
    quint64 lastId_ = 0;
};

}  // namespace notify
