/*
 * Runs timer ticks and scheduled calls in virtual time, which moves only while a wait runs.
 * Entries sit in due_, sorted by time and then id; waitFor takes them out one by one, moves now_
 * to their time and calls them until its condition holds or its time is up. A called function may
 * wait in turn, so nested waits share the same queue and time. Timers keep a reference to the
 * clock, which must outlive them.
 */
#include "manual_clock.h"

#include <QCoreApplication>

namespace sim {

class ManualTimer final : public platform::Timer {
public:
    explicit ManualTimer(ManualClock& clock) : clock_(clock) {}
    ~ManualTimer() override { disarm(); }
    void setInterval(int ms) override
    {
        interval_ = ms;
        rearm();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override
    {
        enabled_ = on;
        rearm();
    }
    bool isEnabled() const override { return enabled_; }

private:
    void disarm()
    {
        if (pending_)
            clock_.cancel(pending_);
        pending_ = 0;
    }
    void rearm()
    {
        // Dropping the pending tick first keeps at most one per timer. The interval then counts
        // afresh from now, and one of 0 or less leaves the timer unarmed.
        disarm();
        if (enabled_ && interval_ > 0)
            arm(clock_.nowMs() + interval_);
    }
    void arm(qint64 at)
    {
        pending_ = clock_.schedule(at, [this, at] {
            pending_ = 0;
            // The next tick is planned before this one runs, as a window
            // timer does, so a long tick lets the next one fall inside it.
            arm(at + interval_);
            emit tick();
        });
    }
    ManualClock& clock_;
    int interval_ = 0;
    bool enabled_ = false;
    int pending_ = 0;
};

ManualClock::ManualClock(QDateTime localStart) : localStart_(std::move(localStart)) {}

ManualClock::~ManualClock() = default;

std::unique_ptr<platform::Timer> ManualClock::createTimer() { return std::make_unique<ManualTimer>(*this); }

int ManualClock::schedule(qint64 atMs, std::function<void()> fn)
{
    const int id = nextId_++;
    // Ids rise, so calls due at the same time run in the order they were scheduled.
    due_.emplace(std::make_pair(qMax(atMs, now_), id), std::move(fn));
    return id;
}

void ManualClock::cancel(int id)
{
    for (auto it = due_.begin(); it != due_.end(); ++it)
        if (it->first.second == id) {
            due_.erase(it);
            return;
        }
}

bool ManualClock::runNextDue(qint64 until)
{
    if (due_.empty() || due_.begin()->first.first > until)
        return false;
    // The entry leaves the map before it runs, so its function can schedule, cancel or wait
    // without disturbing it.
    auto node = due_.extract(due_.begin());
    now_ = qMax(now_, node.key().first);
    node.mapped()();
    return true;
}

bool ManualClock::waitFor(int ms, const std::function<bool()>& done)
{
    const qint64 start = now_;
    const qint64 end = now_ + qMax(0, ms);
    ++depth_;
    bool finished = done && done();
    qint64 seen = notifications_;
    while (!finished && runNextDue(end)) {
        if (done && notifications_ != seen) {
            seen = notifications_;
            finished = done();
        }
    }
    if (!finished)
        now_ = qMax(now_, end);
    --depth_;
    // Only the outermost wait is counted: a 30 ms wait inside one of 100 ms adds nothing of its
    // own.
    if (depth_ == 0)
        waited_ += now_ - start;
    QCoreApplication::processEvents();  // queued signals, as a real wait would deliver them
    return finished;
}

void ManualClock::advance(qint64 ms) { waitFor(int(ms), {}); }

}  // namespace sim
