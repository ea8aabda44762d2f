#pragma once
// The tool's link to a logger on virtual time whose every reply is the
// fuzzer's bytes: they come in after the logger's response time in place of
// the simulated logger's own reply, so that an operation core meets them as
// it would meet them on the line.
#include "fake_port.h"
#include "logger_model.h"
#include "manual_clock.h"

#include "bus/link.h"

#include <QByteArray>

class FuzzLine {
public:
    explicit FuzzLine(QByteArray reply) : reply_(std::move(reply))
    {
        port.open(4);
        link.OpenOnComm();
        model.faultFor = [this](const QByteArray&) -> std::optional<sim::Faults> {
            clock.schedule(clock.nowMs() + port.responseMs, [this] { port.receive(reply_); });
            return sim::Faults{.noReply = true};
        };
    }
    ~FuzzLine() { model.faultFor = nullptr; }

    // One logger for every run: its registers take up most of a run's time
    // when made anew, and its own replies never reach the line.
    static sim::LoggerModel& Silent()
    {
        static sim::LoggerModel logger;
        return logger;
    }

    sim::LoggerModel& model = Silent();
    sim::ManualClock clock;
    sim::FakePort port{model, clock};
    bus::Link link{port, clock};

private:
    QByteArray reply_;
};

// Whether the bytes at `from` of the reply, or one byte later when a stray
// leading byte was dropped, are the data a core took.
inline bool TakenAt(const QByteArray& reply, int from, const QByteArray& data)
{
    return reply.mid(from, data.size()) == data || reply.mid(from + 1, data.size()) == data;
}
