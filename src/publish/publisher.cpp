/*
 * Sends MQTT messages from a bounded queue, so that callers need not wait for the network. publish
 * and publishConfirmed fill the queue; the sender thread made by start hands messages to
 * libmosquitto while a connection is up and fewer than kInFlight await confirmation;
 * libmosquitto's own thread reports connects, disconnects and confirmations to State. One mutex
 * guards the queue, the counters and the tickets, and one condition variable wakes both the sender
 * and whoever waits on the counters. The destructor ends the sender first, then the client, then
 * answers the callers still waiting.
 */
#include "publisher.h"

#include <mosquitto.h>

#include <QCoreApplication>
#include <QSysInfo>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace publish {
namespace {

// Messages handed to libmosquitto and not yet confirmed; its own queue
// behind them stays this short, whatever the broker does.
constexpr size_t kInFlight = 100;
constexpr int kKeepAliveSeconds = 30;

// However many publishers start, and on whatever threads, the library is initialised once in the
// process.
void InitLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// libmosquitto's words for `rc`. For MOSQ_ERR_ERRNO they are the system's
// error of the moment, read at once: a call that set none (or a thread
// where errno means nothing) says so rather than "Success".
QString MqttError(int rc)
{
    if (rc == MOSQ_ERR_ERRNO) {
        const int error = errno;
        // Copied first, as a later call could change errno.
        if (error == 0)
            return QCoreApplication::translate("publish", "the connection failed, and the system gave no reason");
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return QString::fromUtf8(mosquitto_strerror(rc));
}

// A broker drops an older connection when a new one comes with the same id; the process id keeps
// two running tools of one site apart.
QString ClientId(const QString& site)
{
    return QStringLiteral("logger-tool-%1-%2").arg(site, QString::number(QCoreApplication::applicationPid())).left(64);
}

}  // namespace

// Confirmations to give once the lock is let go: a caller's function may
// itself come back to the publisher.
using Answers = std::vector<std::pair<Publisher::Confirmed, QString>>;

// Runs on the thread that found the outcome, be it the sender's, libmosquitto's or one that called
// the publisher, so a confirmation must not count on its caller's thread.
static void Give(Answers& answers)
{
    for (auto& [confirmed, error] : answers)
        confirmed(error);
    answers.clear();
}

struct Queued {
    Message message;
    quint64 ticket = 0;  // 0: no one waits for its confirmation
};

struct Publisher::State {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Queued> queue;
    std::map<int, quint64> inFlight;  // mids handed to libmosquitto, with their tickets
    std::set<int> early;     // mids confirmed before their publish call had returned
    std::map<quint64, Confirmed> waiting;  // by ticket
    Counters counters;
    bool stopping = false;
    bool refused = false;  // the broker answered the last attempt with a refusal
    size_t limit = 1000;
    mosquitto* mosq = nullptr;
    QByteArray status;  // the status topic

    // The caller's confirmation of `ticket`, taken out; under the lock.
    void answer(quint64 ticket, const QString& error, Answers& answers)
    {
        if (ticket == 0)
            return;
        // A withdrawn ticket is no longer here, and its outcome is passed over in silence.
        const auto it = waiting.find(ticket);
        if (it == waiting.end())
            return;
        answers.emplace_back(std::move(it->second), error);
        waiting.erase(it);
    }

    void connected(int rc)
    {
        if (rc == 0) {
            // Sent at every connect, because the retained status may be the "offline" that the
            // will left behind. The lock is not held yet: published() takes the same mutex, which
            // cannot be locked twice by one thread.
            mosquitto_publish(mosq, nullptr, status.constData(), 6, "online", 1, true);
            std::lock_guard lock(mutex);
            counters.connected = true;
            counters.problem.clear();
            // Message ids noted under the former connection must not be matched with messages of
            // this one.
            early.clear();
            refused = false;
        } else {
            std::lock_guard lock(mutex);
            counters.problem = QString::fromUtf8(mosquitto_connack_string(rc));
            refused = true;
        }
        wake.notify_all();
    }
    // Settles whatever was in flight. Messages still in the queue are untouched and wait for the
    // next connection.
    void disconnected(int rc)
    {
        Answers answers;
        {
            std::lock_guard lock(mutex);
            counters.connected = false;
            // What the broken connection held may never arrive: counted as dropped.
            counters.dropped += qint64(inFlight.size());
            for (const auto& [mid, ticket] : inFlight)
                answer(ticket, QCoreApplication::translate("publish", "the connection to the broker broke before it confirmed"), answers);
            inFlight.clear();
            if (rc != 0 && !refused)  // the broker's own reason says more
                counters.problem = MqttError(rc);
            wake.notify_all();
        }
        Give(answers);
    }
    // Comes in either order with the sender's own note of the id. If the sender was first, the id
    // is in inFlight and is settled here; if not, it is left in early for the sender to find. At
    // QoS 0 this means that the message was sent, not that the broker answered.
    void published(int mid)
    {
        Answers answers;
        {
            std::lock_guard lock(mutex);
            if (const auto it = inFlight.find(mid); it != inFlight.end()) {
                ++counters.sent;
                answer(it->second, {}, answers);
                inFlight.erase(it);
            } else {
                early.insert(mid);  // the sender has not noted it yet (or it is the status)
            }
            wake.notify_all();
        }
        Give(answers);
    }
};

Publisher::Publisher(PublishSettings settings) : settings_(std::move(settings)), state_(std::make_shared<State>()) {}

// An empty answer means that the threads run, not that the broker was reached: a failed connection
// shows later in the counters' problem. To be called once, since assigning a new thread over a
// running sender_ would end the program.
QString Publisher::start()
{
    if (const QString problem = CheckSettings(settings_); !problem.isEmpty())
        return problem;
    QByteArray password;
    if (!settings_.user.isEmpty()) {
        if (!settings_.tls && !settings_.allowPlainPassword)
            return QStringLiteral("a login over mqtt://, which is not TLS, would send the password of %1 as it "
                                  "stands; use tls (mqtts://) or set allow_plain_password = on in mqtt.set")
                .arg(settings_.user);
        const Password read = ReadPassword(settings_.passwordFile);
        if (!read.value)
            return read.problem;
        password = *read.value;
    }
    InitLibrary();
    State& s = *state_;
    s.limit = size_t(settings_.queue);
    const QString site = TopicSite(settings_);
    s.status = StatusTopic(settings_.prefix, site);
    // The callbacks get the address of State back as their argument, so State has to outlive the
    // client. The session is a clean one: the broker keeps nothing for this id between
    // connections.
    s.mosq = mosquitto_new(ClientId(site).toUtf8().constData(), true, &s);
    if (!s.mosq)
        return QStringLiteral("the MQTT client could not be made");
    mosquitto_connect_callback_set(s.mosq, [](mosquitto*, void* state, int rc) { static_cast<State*>(state)->connected(rc); });
    mosquitto_disconnect_callback_set(s.mosq,
                                      [](mosquitto*, void* state, int rc) { static_cast<State*>(state)->disconnected(rc); });
    mosquitto_publish_callback_set(s.mosq, [](mosquitto*, void* state, int mid) { static_cast<State*>(state)->published(mid); });
    // The will and the login travel in the connect request, so they are set before the sender
    // connects.
    mosquitto_will_set(s.mosq, s.status.constData(), 7, "offline", 1, true);
    // Waits between attempts grow from 1 second up to 30.
    mosquitto_reconnect_delay_set(s.mosq, 1, 30, true);
    if (!settings_.user.isEmpty())
        mosquitto_username_pw_set(s.mosq, settings_.user.toUtf8().constData(), password.constData());
    if (settings_.tls) {
        const QByteArray ca = settings_.caFile.toLocal8Bit();
        // Without a CA file the system's certificates are used.
        if (ca.isEmpty())
            mosquitto_int_option(s.mosq, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        if (const int rc = mosquitto_tls_set(s.mosq, ca.isEmpty() ? nullptr : ca.constData(),
                                             ca.isEmpty() ? "/etc/ssl/certs" : nullptr, nullptr, nullptr, nullptr);
            rc != MOSQ_ERR_SUCCESS)
            return QStringLiteral("TLS with %1: %2").arg(settings_.caFile, MqttError(rc));
    }
    if (const int rc = mosquitto_loop_start(s.mosq); rc != MOSQ_ERR_SUCCESS)
        return QStringLiteral("the MQTT thread could not start: %1").arg(MqttError(rc));
    // The thread holds its own share of State and copies of host and port, and does not touch the
    // Publisher itself.
    sender_ = std::thread([state = state_, host = settings_.host.toUtf8(), port = settings_.port] {
        State& st = *state;
        // The name lookup and the first attempt may take long: here, not in
        // the caller's thread. libmosquitto's thread keeps trying after a failure.
        if (const int rc = mosquitto_connect_async(st.mosq, host.constData(), port, kKeepAliveSeconds); rc != MOSQ_ERR_SUCCESS) {
            std::lock_guard lock(st.mutex);
            st.counters.problem = MqttError(rc);
        }
        std::unique_lock lock(st.mutex);
        Answers answers;
        for (;;) {
            // Woken by new messages, connects, confirmations and the stop. With 100 messages in
            // flight it sleeps until one is settled.
            st.wake.wait(lock, [&] {
                return st.stopping || (st.counters.connected && !st.queue.empty() && st.inFlight.size() < kInFlight);
            });
            // Messages left in the queue are not sent.
            if (st.stopping)
                return;
            Queued queued = std::move(st.queue.front());
            st.queue.pop_front();
            const Message& message = queued.message;
            int mid = 0;
            // The library may call published() from within the publish call, and that takes the
            // mutex; other threads can also go on queueing meanwhile.
            lock.unlock();
            const int rc = mosquitto_publish(st.mosq, &mid, message.topic.constData(), int(message.payload.size()),
                                             message.payload.constData(), message.qos, message.retain);
            lock.lock();
            // Already confirmed while the lock was free: it is counted here and must not enter
            // inFlight, where no further confirmation would take it out.
            if (rc == MOSQ_ERR_SUCCESS && st.early.erase(mid)) {
                ++st.counters.sent;
                st.answer(queued.ticket, {}, answers);
            } else if (rc == MOSQ_ERR_SUCCESS) {
                st.inFlight.emplace(mid, queued.ticket);
            } else if (rc == MOSQ_ERR_NO_CONN && st.queue.size() < st.limit) {
                // Put back at the front to keep the order. If callers filled the queue in the
                // meantime, the message is dropped below instead, so the limit holds.
                st.queue.push_front(std::move(queued));  // the connection went in between: it waits for the next
            } else {
                ++st.counters.dropped;
                st.answer(queued.ticket, MqttError(rc), answers);
            }
            st.wake.notify_all();  // for whoever waits on the counters
            // The lock is let go for the answers, and wait checks its condition afresh afterwards,
            // so nothing that changed meanwhile is missed.
            if (!answers.empty()) {
                lock.unlock();
                Give(answers);
                lock.lock();
            }
        }
    });
    return {};
}

Publisher::~Publisher()
{
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
    // Joined before the client is destroyed, because the sender calls the library without the
    // lock. This may wait for a name lookup under way.
    if (sender_.joinable())
        sender_.join();
    if (!s.mosq)
        return;
    bool connected = false;
    {
        std::lock_guard lock(s.mutex);
        connected = s.counters.connected;
    }
    // An orderly disconnect makes the broker discard the will, so "offline" has to be published
    // here.
    if (connected) {
        // Gone on purpose: the status says so at once, not after the keepalive.
        mosquitto_publish(s.mosq, nullptr, s.status.constData(), 7, "offline", 1, true);
        mosquitto_disconnect(s.mosq);
        std::unique_lock lock(s.mutex);
        // disconnected() clears the flag and wakes this wait; a broker that does not react holds
        // the destructor up for 2 seconds at most.
        s.wake.wait_for(lock, std::chrono::seconds(2), [&] { return !s.counters.connected; });
    }
    // Forced, because without a disconnect the library's thread would go on trying to connect.
    // Once it has ended, no callback can reach State and the client can be destroyed.
    mosquitto_loop_stop(s.mosq, true);
    mosquitto_destroy(s.mosq);
    s.mosq = nullptr;
    Answers answers;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [ticket, confirmed] : s.waiting)
            answers.emplace_back(std::move(confirmed), QCoreApplication::translate("publish", "the MQTT client ended before the broker confirmed"));
        s.waiting.clear();
    }
    Give(answers);
}

void Publisher::publish(const QVector<Message>& messages)
{
    State& s = *state_;
    Answers answers;
    {
        std::lock_guard lock(s.mutex);
        for (const Message& message : messages) {
            // The oldest message makes room for the newest: at a limit of 1000, the 1001st pushes
            // out the first. The limit must be at least 1, as front() needs an entry. The one
            // pushed out may have a caller waiting, who is told after the lock is released.
            if (s.queue.size() >= s.limit) {
                s.answer(s.queue.front().ticket, QCoreApplication::translate("publish", "the MQTT queue was full"), answers);
                s.queue.pop_front();
                ++s.counters.dropped;
            }
            s.queue.push_back({message, 0});
        }
    }
    s.wake.notify_all();
    Give(answers);
}

quint64 Publisher::publishConfirmed(const Message& message, Confirmed confirmed)
{
    State& s = *state_;
    Answers answers;
    quint64 ticket = 0;
    {
        std::lock_guard lock(s.mutex);
        // Unique across publishers: a ticket of one that is gone never withdraws another's message.
        static std::atomic<quint64> lastTicket{0};
        ticket = ++lastTicket;
        // Entered before the message is queued, under the same lock, so an outcome always finds
        // its caller. The confirmation may run before this function has returned the ticket.
        s.waiting.emplace(ticket, std::move(confirmed));
        if (s.queue.size() >= s.limit) {
            s.answer(s.queue.front().ticket, QCoreApplication::translate("publish", "the MQTT queue was full"), answers);
            s.queue.pop_front();
            ++s.counters.dropped;
        }
        s.queue.push_back({message, ticket});
    }
    s.wake.notify_all();
    Give(answers);
    return ticket;
}

// A message still queued is taken out and counted neither as sent nor as dropped. One already
// handed to the library can still go out, but its ticket then finds no caller. An unknown ticket
// changes nothing.
void Publisher::withdraw(quint64 ticket)
{
    State& s = *state_;
    std::lock_guard lock(s.mutex);
    s.waiting.erase(ticket);
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it)
        if (it->ticket == ticket) {
            s.queue.erase(it);
            break;
        }
}

// The condition runs under the lock, so it must judge by the counters it is given and not call the
// publisher. It is checked at once and after each wake; when the time is up, its last result is
// the answer.
bool Publisher::waitUntil(const std::function<bool(const Counters&)>& done, int ms) const
{
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    return s.wake.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        Counters c = s.counters;
        c.waiting = qint64(s.queue.size());
        return done(c);
    });
}

Counters Publisher::counters() const
{
    std::lock_guard lock(state_->mutex);
    Counters c = state_->counters;
    // Taken from the queue at the time of asking; messages in flight are not part of it.
    c.waiting = qint64(state_->queue.size());
    return c;
}

}  // namespace publish
