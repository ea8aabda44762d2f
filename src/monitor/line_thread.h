#pragma once
#include "line_host.h"

#include <QSemaphore>
#include <QThread>
#include <functional>
#include <memory>

namespace platform {
class SerialPort;
class SystemClock;
}  // namespace platform

namespace monitor {

// A line's watch on a thread of its own, with its own clock and port, so a
// dead line or a silent station never holds the others. The port is made on
// that thread (a serial port belongs to the thread it was made on).
class ThreadedLine final : public QThread, public LineHost {
public:
    using PortMaker = std::function<std::unique_ptr<platform::SerialPort>()>;
    ThreadedLine(const LineConfig& line, const WatchTiming& timing, PortMaker makePort, PortOpener open,
                 PortCloser close = {});
    ~ThreadedLine() override;

    LineWatch* watch() override { return watch_; }
    void invoke(std::function<void(LineWatch&)> fn) override;
    void join() override;

protected:
    void run() override;

private:
    LineConfig line_;
    WatchTiming timing_;
    PortMaker makePort_;
    PortOpener open_;
    PortCloser close_;
    LineWatch* watch_ = nullptr;  // lives on the thread, made before the constructor returns
    QSemaphore made_;
    // The watch outlives its event loop until join(): the service still
    // reads it (its line's name) and calls into it until it has joined.
    QSemaphore joined_;
    std::unique_ptr<platform::SerialPort> port_;
    std::unique_ptr<platform::SystemClock> clock_;
};

}  // namespace monitor
