#pragma once
#include "platform/clock.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <vector>

namespace sim {

// Virtual time for tests. A wait advances the time to the next thing due
// (a timer tick, a byte from the simulated logger, a scripted click) and runs
// it, until the wait's time is up or what it waits for has happened.
class ManualClock final : public platform::Clock {
public:
    explicit ManualClock(QDateTime localStart = QDateTime(QDate(2024, 5, 5), QTime(9, 3, 7)));
    ~ManualClock() override;

    qint64 nowMs() const override { return now_; }
    QDateTime localNow() const override { return localStart_.addMSecs(now_); }
    bool waitFor(int ms, const std::function<bool()>& done) override;
    // As the real clock does, a wait tests what it waits for only when told
    // that something has happened (and once as it starts).
    void notify() override { ++notifications_; }
    std::unique_ptr<platform::Timer> createTimer() override;

    // Runs fn when virtual time reaches atMs (now if already past). Returns an id.
    int schedule(qint64 atMs, std::function<void()> fn);
    void cancel(int id);
    // Lets time pass from outside any operation, running whatever falls due.
    void advance(qint64 ms);
    void setLocalStart(const QDateTime& start) { localStart_ = start; }

    int waitsRunning() const { return depth_; }
    qint64 totalWaitedMs() const { return waited_; }

private:
    bool runNextDue(qint64 until);

    struct Entry {
        qint64 at;
        int id;
        std::function<void()> fn;
    };
    qint64 now_ = 0;
    QDateTime localStart_;
    std::multimap<std::pair<qint64, int>, std::function<void()>> due_;
    int nextId_ = 1;
    int depth_ = 0;
    qint64 waited_ = 0;
    qint64 notifications_ = 0;
    friend class ManualTimer;
};

}  // namespace sim
