/*
 * Carries a request and its reply over the port and announces each stage through signals. An
 * operation first takes a lease from begin, calls run for its cycles, and frees the link when the
 * lease is destroyed; run itself does not check for a lease. It turns away what cannot be sent,
 * otherwise clears the port, writes the request and leaves waitForReply to gather bytes until the
 * reply is complete, the port closes or time runs out.
 */
#include "link.h"

#include "reply_frame.h"
#include "platform/clock.h"
#include "platform/serial_port.h"

namespace bus {
namespace {

int ExpectedLength(const Cycle& cycle)
{
    return cycle.expectedLength >= 0 ? cycle.expectedLength : ExpectedReplyLength(cycle.request);
}

}  // namespace

Link::Link(platform::SerialPort& port, platform::Clock& clock, QObject* parent)
    : QObject(parent), port_(port), clock_(clock)
{
    // Both port events notify the clock, so that a wait in progress tests its condition again.
    connect(&port_, &platform::SerialPort::bytesArrived, this, [this] { clock_.notify(); });
    connect(&port_, &platform::SerialPort::lost, this, [this] {
        clock_.notify();
        emit portLost();
    });
}

void Link::Lease::release()
{
    if (link_) {
        // The link is marked free and the lease emptied before the signal goes out, so a slot
        // called directly can already begin a new operation.
        link_->busy_ = false;
        emit std::exchange(link_, nullptr)->busyChanged(false);
    }
}

std::optional<Link::Lease> Link::begin(bool quiet)
{
    if (busy_) {
        if (!quiet)
            emit operationAsked(false);
        return std::nullopt;
    }
    // Set before the signals, so a slot that calls begin in response is refused.
    busy_ = true;
    if (!quiet)
        emit operationAsked(true);
    emit busyChanged(true);
    return Lease(this);
}

bool Link::isOpen() const { return port_.isOpen(); }

CycleResult Link::run(const Cycle& cycle)
{
    Exchange exchange;
    exchange.time = clock_.localNow();
    exchange.request = cycle.request;
    exchange.station = cycle.request.size() > 0 ? quint8(cycle.request[0]) : 0;
    exchange.function = cycle.request.size() > 1 ? quint8(cycle.request[1]) : 0;
    exchange.purpose = cycle.purpose;
    exchange.cyclic = cycle.cyclic;
    emit cycleStarted(cycle);
    // A closed port leaves this empty, so lineRefused is emitted only for an open one; either way
    // the exchange keeps its default outcome, NotSent.
    const QString cannot = port_.isOpen() ? port_.cannotCarry(cycle.request) : QString();
    if (!cannot.isEmpty())
        emit lineRefused(cannot);
    if (!port_.isOpen() || !cannot.isEmpty()) {
        emit exchanged(exchange);
        CycleResult none;
        none.exchange = exchange;
        return none;
    }
    // Bytes left from earlier traffic would otherwise be taken as the start of this reply.
    port_.clear();

    const QByteArray& request = cycle.request;
    const qint64 startMs = clock_.nowMs();
    port_.write(request);
    emit requestSent(cycle);

    const QByteArray received = waitForReply(cycle);
    exchange.durationMs = clock_.nowMs() - startMs;
    exchange.take(received, ExpectedLength(cycle));
    emit exchanged(exchange);
    return {true, received, exchange};
}

// The wait ends early when the port goes away, or once the reply is complete.
// A reply whose length the request does not tell is complete when the line
// has stayed quiet after bytes that end in a valid CRC.
QByteArray Link::waitForReply(const Cycle& cycle)
{
    const int expected = ExpectedLength(cycle);
    QByteArray received;
    // Judging the still empty buffer yields the first receive threshold.
    ReplyFrame reply = FindReply(cycle.request, received, expected);
    bool quiet = false;
    const std::unique_ptr<platform::Timer> silence = clock_.createTimer();
    silence->setInterval(SilenceMs(port_.baudRate()));
    // Each tick stops the timer, so one silence is reported once.
    connect(silence.get(), &platform::Timer::tick, this, [&] {
        silence->setEnabled(false);
        quiet = true;
        clock_.notify();
    });
    // The port wakes the wait only once the bytes received could be a whole reply.
    port_.setReceiveThreshold(reply.wanted);
    clock_.waitFor(qMax(cycle.waitMs, leastReplyWaitMs_), [&] {
        if (!port_.isOpen())
            return true;
        const QByteArray fresh = port_.readAll();
        if (!fresh.isEmpty()) {
            received += fresh;
            reply = FindReply(cycle.request, received, expected);
            quiet = false;
            silence->setEnabled(false);  // every arrival starts the count again
            silence->setEnabled(reply.completeIfQuiet);
            if (!reply.complete)
                port_.setReceiveThreshold(reply.wanted);
        }
        return reply.complete || (reply.completeIfQuiet && quiet);
    });
    // Collects bytes that came in after the condition was last tested, for instance as the time
    // ran out; run then judges the whole buffer again.
    received += port_.readAll();
    return received;
}

bool Link::enterWaitMode(int threshold)
{
    const bool open = port_.isOpen();
    emit waitModeEntered(open);
    if (!open)
        return false;
    port_.clear();
    port_.setReceiveThreshold(threshold);
    return true;
}

void Link::pause(int ms) { clock_.waitFor(ms); }

void Link::OpenOnComm() { port_.setReceiveThreshold(1); }

}  // namespace bus
