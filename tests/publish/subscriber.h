#pragma once
// A real MQTT subscriber for the tests: a libmosquitto client of its own that
// subscribes to a topic filter (again after each reconnect) and keeps what
// arrives.
#include <mosquitto.h>

#include <QByteArray>
#include <QString>
#include <QVector>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace testing {

struct Received {
    QByteArray topic;
    QByteArray payload;
    bool retained = false;
};

class Subscriber {
public:
    // Connects to host:port and subscribes to `filter`; with `caFile`, over TLS.
    Subscriber(const QString& host, int port, const QByteArray& filter, const QString& caFile = {}) : filter_(filter)
    {
        mosquitto_lib_init();
        mosq_ = mosquitto_new(nullptr, true, this);
        mosquitto_connect_callback_set(mosq_, [](mosquitto* m, void* self, int rc) {
            auto* s = static_cast<Subscriber*>(self);
            if (rc == 0)
                mosquitto_subscribe(m, nullptr, s->filter_.constData(), 1);
        });
        mosquitto_subscribe_callback_set(mosq_, [](mosquitto*, void* self, int, int, const int*) {
            auto* s = static_cast<Subscriber*>(self);
            std::lock_guard lock(s->mutex_);
            ++s->subscriptions_;
            s->changed_.notify_all();
        });
        mosquitto_message_callback_set(mosq_, [](mosquitto*, void* self, const mosquitto_message* m) {
            auto* s = static_cast<Subscriber*>(self);
            std::lock_guard lock(s->mutex_);
            s->received_.append({QByteArray(m->topic), QByteArray(static_cast<const char*>(m->payload), m->payloadlen),
                                 m->retain});
            s->changed_.notify_all();
        });
        mosquitto_reconnect_delay_set(mosq_, 1, 1, false);
        if (!caFile.isEmpty())
            mosquitto_tls_set(mosq_, caFile.toLocal8Bit().constData(), nullptr, nullptr, nullptr, nullptr);
        mosquitto_loop_start(mosq_);
        mosquitto_connect_async(mosq_, host.toUtf8().constData(), port, 10);
    }
    ~Subscriber()
    {
        mosquitto_disconnect(mosq_);
        mosquitto_loop_stop(mosq_, true);
        mosquitto_destroy(mosq_);
    }
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;

    // Waits until `done` holds for what has arrived, at most `ms`.
    bool waitFor(const std::function<bool(const QVector<Received>&)>& done, int ms = 10000)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done(received_); });
    }
    // Waits for the `n`th subscription (the first, or the one after a reconnect).
    bool subscribed(int n = 1, int ms = 10000)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return subscriptions_ >= n; });
    }
    QVector<Received> received() const
    {
        std::lock_guard lock(mutex_);
        return received_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        received_.clear();
    }

private:
    QByteArray filter_;
    mosquitto* mosq_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    QVector<Received> received_;
    int subscriptions_ = 0;
};

// host and port of LOGGER_TEST_MQTT ("127.0.0.1:PORT").
inline QPair<QString, int> TestBroker()
{
    const QString address = qEnvironmentVariable("LOGGER_TEST_MQTT");
    return {address.section(u':', 0, 0), address.section(u':', 1, 1).toInt()};
}

}  // namespace testing
