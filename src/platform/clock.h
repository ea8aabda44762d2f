#pragma once
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

namespace platform {

// A window timer: ticks every interval() ms while enabled; an interval of 0
// gives no ticks. Setting the interval restarts the count.
class Timer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Timer() override = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
signals:
    void tick();
};

// Time as the program sees it. The real clock runs the event loop while it
// waits; the test clock advances virtual time instead.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;               // monotonic
    virtual QDateTime localNow() const = 0;         // the PC's local date and time
    // Lets the window process events for up to ms milliseconds without
    // spinning. When done is given it is tested whenever something arrives
    // (see notify) and the wait ends early, returning true, once it holds.
    virtual bool waitFor(int ms, const std::function<bool()>& done = {}) = 0;
    // Something a running wait may be waiting for has happened.
    virtual void notify() = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

}  // namespace platform
