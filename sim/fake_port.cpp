/*
 * Passes each written frame straight to the logger model and schedules the reply on the manual
 * clock. The model is asked at once, in write; deliver puts the reply into the input buffer when
 * the clock reaches its time. Closing raises the generation that each scheduled delivery carries,
 * so a late reply is dropped even if the port has been opened again.
 */
#include "fake_port.h"

#include "manual_clock.h"

namespace sim {

FakePort::FakePort(LoggerModel& model, ManualClock& clock, QObject* parent)
    : SerialPort(parent), model_(model), clock_(clock)
{
    for (int n = 1; n <= 25; ++n)
        available << n;
}

platform::OpenResult FakePort::open(int portNumber)
{
    if (open_)
        return platform::OpenResult::InUse;
    if (inUse.contains(portNumber))
        return platform::OpenResult::InUse;
    if (noPermission.contains(portNumber))
        return platform::OpenResult::NoPermission;
    if (!available.contains(portNumber))
        return platform::OpenResult::NotFound;
    open_ = true;
    openedPort = portNumber;
    input_.clear();
    return platform::OpenResult::Opened;
}

void FakePort::close()
{
    open_ = false;
    ++generation_;
    input_.clear();
}

void FakePort::unplug()
{
    if (!open_)
        return;
    close();
    // The port leaves the list before lost goes out, so a listener that tries to reopen it at once
    // is refused.
    available.removeAll(openedPort);
    emit lost();
}

bool FakePort::applySettings(const QString& settings)
{
    const int baud = platform::BaudFromSettings(settings);
    if (baud == 0)
        return false;
    lastSettings = settings;
    baud_ = baud;
    return true;
}

void FakePort::write(const QByteArray& bytes)
{
    if (!open_)
        return;
    written << bytes;
    int delay = 0;
    const QByteArray reply = model_.handle(bytes, clock_.nowMs(), &delay);
    if (reply.isEmpty())
        return;
    // 10 bits a character on an 8N1 line.
    const double charMs = 10000.0 / baud_;
    // Adding 0.5 rounds to whole milliseconds: 8 bytes at 9600 baud take 8.33 ms and count as 8,
    // so with 20 ms to answer the reply starts at 28.
    const qint64 sentAt = clock_.nowMs() + (wireTime ? qint64(bytes.size() * charMs + 0.5) : 0);
    const qint64 start = sentAt + responseMs + delay;
    const int gen = generation_;
    if (!wireTime) {
        clock_.schedule(start, [this, reply, gen] { deliver(reply, gen); });
        return;
    }
    for (int i = 0; i < reply.size(); ++i)
        clock_.schedule(start + qint64((i + 1) * charMs + 0.5), [this, b = reply.mid(i, 1), gen] { deliver(b, gen); });
}

void FakePort::deliver(const QByteArray& bytes, int generation)
{
    if (!open_ || generation != generation_)
        return;
    input_ += bytes;
    if (input_.size() >= qMax(1, threshold))
        emit bytesArrived();
}

QByteArray FakePort::readAll()
{
    return std::exchange(input_, QByteArray());
}

}  // namespace sim
