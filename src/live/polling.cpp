#include "polling.h"

#include "poll_fields.h"
#include "read_module.h"
#include "wait_mode_core.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <cmath>

namespace live {
namespace {

// The cycle interval: a whole number of milliseconds the timer can take.
std::optional<int> CheckInterval(const QString& text)
{
    const auto number = panel::ParseNumber(text);
    if (number && *number == std::trunc(*number) && *number >= 1 && *number <= 65535)
        return int(*number);
    return std::nullopt;
}

}  // namespace

Polling::Polling(panel::Context& ctx, Grid& grid, QObject* parent)
    : QObject(parent), ctx_(ctx), grid_(grid), timer2_(ctx.clock.createTimer())
{
    timer2_->setEnabled(false);
    timer2_->setInterval(3000);
    connect(timer2_.get(), &platform::Timer::tick, this, &Polling::Timer2Tick);
    connect(&ctx_.shared, &panel::Shared::stopPollRequested, this, [this] { timer2_->setEnabled(false); });
}

Polling::~Polling() = default;

void Polling::poll(const PollRequest& request, bool cyclic)
{
    const PollOutcome outcome = ReadModule(ctx_.link, grid_, {lblCounter, lblCicle}, request, cyclic);
    emit polled(outcome, cyclic);
}

void Polling::comDoOnce()
{
    auto lease = ctx_.link.begin();
    if (!lease)
        return;
    const PollFields fields = ReadPollFields(ctx_.shared);
    if (!fields.request) {
        ctx_.echo.clear();
        ctx_.tell(fields.error);
        return;
    }
    poll(*fields.request);
}

void Polling::cmdOneM()
{
    const auto interval = CheckInterval(txtTimerSet_0.text());
    if (!interval) {
        ctx_.tell(QCoreApplication::translate("live", "“定时(ms)”中的“%1”无效，应为 1 到 65535 之间的整数毫秒数。循环采集未启动。")
                      .arg(txtTimerSet_0.text()));
        return;
    }
    lblCounter.setText(QStringLiteral("0"));
    lblCicle.setText(QStringLiteral("0"));
    timer2_->setInterval(*interval);
    timer2_->setEnabled(true);
}

void Polling::cmdStopOnce()
{
    timer2_->setEnabled(false);
    lblCounter.setText(QStringLiteral("0"));
}

void Polling::Timer2Tick()
{
    const QScopedValueRollback<bool> ticking(inTick_, true);
    // A tick that falls while a poll (or any other exchange) is waiting is skipped.
    auto lease = ctx_.link.begin(true);
    if (!lease)
        return;
    const PollFields fields = ReadPollFields(ctx_.shared);
    if (!fields.request) {
        // Every tick tries again; the status line says why nothing goes out.
        ctx_.echo.clear();
        tickProblem_ = fields.error;
        ctx_.echo.notice.setText(tickProblem_);
        return;
    }
    if (!tickProblem_.isEmpty() && ctx_.echo.notice.text() == tickProblem_)
        ctx_.echo.notice.setText({});
    tickProblem_.clear();
    if (lblCounter.text().toLongLong() > 65535)
        lblCounter.setText(QStringLiteral("0"));
    poll(*fields.request, true);
}

void Polling::cmdWaitMode()
{
    auto lease = ctx_.link.begin();
    if (!lease)
        return;
    WaitMode();
}

// Prepares the port for data the logger sends on its own: nothing is sent or read.
void Polling::WaitMode() { EnterWaitMode(ctx_.link); }

}  // namespace live
