#include "link.h"

#include "hex.h"
#include "reply_rule.h"
#include "platform/clock.h"
#include "platform/serial_port.h"

namespace bus {

Link::Link(platform::SerialPort& port, platform::Clock& clock, QObject* parent)
    : QObject(parent), port_(port), clock_(clock)
{
    connect(&port_, &platform::SerialPort::bytesArrived, this, [this] { clock_.notify(); });
    connect(&port_, &platform::SerialPort::lost, this, [this] {
        notice.setText(QStringLiteral("串口已断开，请检查连接后重新选择串口。"));
        clock_.notify();
        emit portLost();
    });
}

void Link::setLamp(Lamp lamp)
{
    if (lamp == lamp_)
        return;
    lamp_ = lamp;
    emit lampChanged(lamp_);
}

void Link::Lease::release()
{
    if (link_) {
        link_->busy_ = false;
        emit std::exchange(link_, nullptr)->busyChanged(false);
    }
}

std::optional<Link::Lease> Link::begin(bool quiet)
{
    if (busy_) {
        if (!quiet)
            notice.setText(QStringLiteral("通讯忙：上一个操作尚未结束，本次命令未发送。"));
        return std::nullopt;
    }
    busy_ = true;
    if (!quiet && notice.text().startsWith(QStringLiteral("通讯忙")))
        notice.setText({});
    emit busyChanged(true);
    return Lease(this);
}

void Link::clearEcho()
{
    SentFrameText.clear();
    txtState.setText({});
    txtCommand.setText({});
}

CycleResult Link::run(const Cycle& cycle)
{
    SentFrameText.clear();
    txtCommand.setText({});
    if (cycle.emptyState)
        txtState.setText({});
    Exchange exchange;
    exchange.time = clock_.localNow();
    exchange.request = cycle.request;
    exchange.station = cycle.request.size() > 0 ? quint8(cycle.request[0]) : 0;
    exchange.function = cycle.request.size() > 1 ? quint8(cycle.request[1]) : 0;
    if (!port_.isOpen()) {
        if (cycle.redLampWhenClosed)
            setLamp(Lamp::NotConnected);
        emit exchanged(exchange);
        CycleResult none;
        none.exchange = exchange;
        return none;
    }
    setLamp(Lamp::Yellow);
    port_.clear();

    const QByteArray& request = cycle.request;
    if (cycle.replyThreshold == -1 && request.size() > 5)
        ReplyThreshold = quint8(request[5]) * 2 + 5;
    else if (cycle.replyThreshold >= 0)
        ReplyThreshold = cycle.replyThreshold;
    port_.setReceiveThreshold(ReplyThreshold);

    const qint64 startMs = clock_.nowMs();
    port_.write(request);
    SentFrameText = FrameEcho(request);
    txtCommand.setText(SentFrameText);

    const QByteArray received = waitForReply(cycle);
    if (cycle.showReply)
        txtState.setText(ShowHex(received));

    exchange.reply = received;
    exchange.durationMs = clock_.nowMs() - startMs;
    const int expected = cycle.expectedLength >= 0 ? cycle.expectedLength : ExpectedReplyLength(request);
    exchange.outcome = ClassifyReply(request, received, expected, &exchange.exceptionCode);
    emit exchanged(exchange);
    return {true, received, exchange};
}

// The wait ends early when the port goes away, or once the reply is complete.
// A reply whose length the request does not tell is complete when the line
// has stayed quiet after bytes that end in a valid CRC.
QByteArray Link::waitForReply(const Cycle& cycle)
{
    QByteArray received;
    ReplyStatus status = ReplyStatus::Incomplete;
    bool quiet = false;
    const std::unique_ptr<platform::Timer> silence = clock_.createTimer();
    silence->setInterval(SilenceMs(port_.baudRate()));
    connect(silence.get(), &platform::Timer::tick, this, [&] {
        silence->setEnabled(false);
        quiet = true;
        clock_.notify();
    });
    // The port wakes the wait only once the bytes received could be a whole
    // reply; a rule of the caller's own is looked at on every arrival.
    const auto wakeUp = [&] { port_.setReceiveThreshold(cycle.complete ? 1 : BytesToWaitFor(cycle.request, received)); };
    wakeUp();
    const std::function<bool()> until = [&] {
        if (!port_.isOpen())
            return true;
        const QByteArray fresh = port_.readAll();
        if (!fresh.isEmpty()) {
            received += fresh;
            if (cycle.complete)
                status = cycle.complete(received) ? ReplyStatus::Complete : ReplyStatus::Incomplete;
            else
                status = JudgeReply(cycle.request, received);
            quiet = false;
            silence->setEnabled(false);  // every arrival starts the count again
            silence->setEnabled(status == ReplyStatus::CompleteIfQuiet);
            if (status != ReplyStatus::Complete)
                wakeUp();
        }
        return status == ReplyStatus::Complete || (status == ReplyStatus::CompleteIfQuiet && quiet);
    };
    if (cycle.greenAfterMs >= 0) {
        const bool finished = clock_.waitFor(cycle.greenAfterMs, until);
        if (port_.isOpen())
            setLamp(Lamp::Connected);
        if (!finished)
            clock_.waitFor(cycle.waitMs - cycle.greenAfterMs, until);
    } else {
        clock_.waitFor(cycle.waitMs, until);
    }
    received += port_.readAll();
    return received;
}

void Link::pause(int ms) { clock_.waitFor(ms); }

void Link::OpenOnComm() { port_.setReceiveThreshold(1); }

}  // namespace bus
