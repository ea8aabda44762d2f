#pragma once
// A line with several simulated loggers on it, on virtual time: each
// request goes to the logger of its station, whose reply arrives 20 ms
// later. Unlike the tests' fake port it keeps no copy of the frames, so a
// day of polls costs no memory of its own.
#include "logger_model.h"
#include "manual_clock.h"
#include "platform/serial_port.h"

#include <map>
#include <memory>

namespace bench {

class BusPort final : public platform::SerialPort {
public:
    BusPort(std::map<int, std::unique_ptr<sim::LoggerModel>>& models, sim::ManualClock& clock)
        : models_(models), clock_(clock)
    {
    }
    platform::OpenResult open(int) override
    {
        open_ = true;
        return platform::OpenResult::Opened;
    }
    void close() override
    {
        open_ = false;
        ++generation_;
        input_.clear();
    }
    bool isOpen() const override { return open_; }
    bool applySettings(const QString&) override { return true; }
    int baudRate() const override { return 9600; }
    void write(const QByteArray& bytes) override
    {
        if (!open_ || bytes.isEmpty())
            return;
        const auto it = models_.find(quint8(bytes[0]));
        if (it == models_.end())
            return;
        const QByteArray reply = it->second->handle(bytes, clock_.nowMs());
        if (reply.isEmpty())
            return;
        const int generation = generation_;
        clock_.schedule(clock_.nowMs() + 20, [this, reply, generation] {
            if (generation != generation_ || !open_)
                return;
            input_ += reply;
            emit bytesArrived();
        });
    }
    qint64 bytesAvailable() override { return input_.size(); }
    QByteArray readAll() override { return std::exchange(input_, {}); }
    void clear() override { input_.clear(); }
    void setReceiveThreshold(int) override {}
    QString deviceFor(int n) const override { return QStringLiteral("bench:COM%1").arg(n); }
    bool deviceExists(int) const override { return true; }

private:
    std::map<int, std::unique_ptr<sim::LoggerModel>>& models_;
    sim::ManualClock& clock_;
    bool open_ = false;
    int generation_ = 0;
    QByteArray input_;
};

}  // namespace bench
