#pragma once
#include "messages.h"
#include "settings.h"

#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <thread>

namespace publish {

// What the publisher did so far, for the status line.
struct Counters {
    bool connected = false;
    qint64 sent = 0;      // confirmed by the broker (QoS 1) or written to it (QoS 0)
    qint64 dropped = 0;   // the queue was full (the oldest go first), or the connection broke under them
    qint64 waiting = 0;   // in the queue now
    QString problem;      // why it is not connected, when it is not
    bool operator==(const Counters&) const = default;
};

// Publishes live values to an MQTT broker through libmosquitto, on threads of
// its own: publish() puts the messages into a bounded queue and returns at
// once, whether the broker is there, away or silent, so the poll never waits
// for it. The connection is made, and made again after a loss, in the
// background; while it is down the queue keeps the newest messages up to its
// bound and counts the ones it drops. The retained status topic says
// "online" while connected; the broker publishes the last will "offline"
// when the tool goes away without a word, and the tool itself when it ends.
class Publisher {
public:
    // Settings checked (CheckSettings) and the password read before: start()
    // answers why it cannot start, or an empty text.
    explicit Publisher(PublishSettings settings);
    ~Publisher();
    Publisher(const Publisher&) = delete;
    Publisher& operator=(const Publisher&) = delete;

    QString start();
    void publish(const QVector<Message>& messages);
    // One message whose fate the caller wants to know: `confirmed` is called
    // once, on one of the publisher's threads, with an empty text once the
    // broker confirmed it (QoS 1: its PUBACK), else with why it may not have
    // arrived. Answers a ticket for withdraw().
    using Confirmed = std::function<void(const QString& error)>;
    quint64 publishConfirmed(const Message& message, Confirmed confirmed);
    // The caller no longer waits: `confirmed` is not called, and the message
    // is taken out of the queue if it has not gone yet.
    void withdraw(quint64 ticket);
    Counters counters() const;
    // Waits, at most `ms`, until the counters satisfy `done` (the queue has
    // gone out before a command ends, say); answers whether they did.
    bool waitUntil(const std::function<bool(const Counters&)>& done, int ms) const;
    const PublishSettings& settings() const { return settings_; }

    struct State;  // shared with libmosquitto's callbacks

private:
    PublishSettings settings_;
    std::shared_ptr<State> state_;
    std::thread sender_;  // hands queued messages to libmosquitto while connected
};

}  // namespace publish
