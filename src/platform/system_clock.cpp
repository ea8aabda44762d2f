/*
 * Provides elapsed time, timers and waiting on top of Qt. waitFor() runs a nested event loop, so
 * other events go on being handled until its time is up or notify() finds its condition true. The
 * two meet in waits_, which lists a record for each waitFor() call in progress.
 */
#include "system_clock.h"

#include <QEventLoop>
#include <QTimer>

namespace platform {
namespace {

class QtTimer final : public Timer {
public:
    QtTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    }
    void setInterval(int ms) override
    {
        interval_ = ms;
        update();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override
    {
        enabled_ = on;
        update();
    }
    bool isEnabled() const override { return enabled_; }

private:
    void update()
    {
        // A QTimer at 0 ms would fire continuously; a window timer at 0 does not tick.
        if (enabled_ && interval_ > 0)
            timer_.start(interval_);
        else
            timer_.stop();
    }
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

}  // namespace

SystemClock::SystemClock() { elapsed_.start(); }

qint64 SystemClock::nowMs() const { return elapsed_.elapsed(); }

QDateTime SystemClock::localNow() const { return QDateTime::currentDateTime(); }

bool SystemClock::waitFor(int ms, const std::function<bool()>& done)
{
    // A condition that is already true returns at once without running an event loop.
    if (done && done())
        return true;
    QEventLoop loop;
    Wait wait{&loop, done ? &done : nullptr, false};
    waits_.append(&wait);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(qMax(0, ms));
    loop.exec();
    // The record lives on this stack frame, so it must leave the list before the call returns.
    waits_.removeOne(&wait);
    // Still false if the timer, not notify(), ended the loop.
    return wait.finished;
}

void SystemClock::notify()
{
    for (Wait* wait : waits_) {
        if (wait->done && !wait->finished && (*wait->done)()) {
            wait->finished = true;
            wait->loop->quit();
        }
    }
}

std::unique_ptr<Timer> SystemClock::createTimer() { return std::make_unique<QtTimer>(); }

}  // namespace platform
