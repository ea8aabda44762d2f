/*
 * Declares a clock whose waits run nested event loops that a notification can end early.
 */
#pragma once
#include "clock.h"

#include <QElapsedTimer>
#include <QList>

class QEventLoop;

namespace platform {

class SystemClock final : public Clock {
public:
    SystemClock();
    qint64 nowMs() const override;
    QDateTime localNow() const override;
    bool waitFor(int ms, const std::function<bool()>& done) override;
    void notify() override;
    std::unique_ptr<Timer> createTimer() override;

private:
    struct Wait {
        QEventLoop* loop;
        const std::function<bool()>* done;
        bool finished;
    };
    QElapsedTimer elapsed_;
    // Points at stack records of waitFor() calls in progress; the list owns none of them.
    QList<Wait*> waits_;
};

}  // namespace platform
