#pragma once
#include "grid.h"
#include "poll_core.h"

#include "panel/context.h"

#include <QObject>
#include <memory>

namespace platform {
class Timer;
}

namespace live {

// Frame11 "数据实时采集操作": one poll, cyclic polling with Timer2, stop,
// and the active-upload preparation. The adapter of the live page: it reads
// and checks the poll fields, holds the link, runs the cores and keeps the
// grid and the counters.
class Polling : public QObject {
    Q_OBJECT
public:
    Polling(panel::Context& ctx, Grid& grid, QObject* parent = nullptr);
    ~Polling() override;

    panel::Field lblCounter{QStringLiteral("0")};     // polls sent
    panel::Field lblCicle{QStringLiteral("0")};       // replies decoded
    panel::Field txtTimerSet_0{QStringLiteral("1000")};  // "定时(ms)"

    const platform::Timer& Timer2() const { return *timer2_; }
    // True while a tick of Timer2 runs: the link is taken by the cyclic poll.
    bool inCyclicTick() const { return inTick_; }

public slots:
    void comDoOnce();    // "单次"
    void cmdOneM();      // "循环"
    void cmdStopOnce();  // "停止"
    void cmdWaitMode();  // "主动上传模式"
    void Timer2Tick();

signals:
    // After each poll that ran (single or a tick of Timer2), once the grid
    // and the counters show it: what a publisher of live values listens to.
    // Not emitted for a poll that did not start (link busy, bad field).
    void polled(const live::PollOutcome& outcome, bool cyclic);

private:
    void poll(const PollRequest& request, bool cyclic = false);  // cyclic: a tick of Timer2
    void WaitMode();

    panel::Context& ctx_;
    Grid& grid_;
    std::unique_ptr<platform::Timer> timer2_;
    QString tickProblem_;  // what the last refused tick put on the status line
    bool inTick_ = false;
};

}  // namespace live
