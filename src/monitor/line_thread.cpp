#include "line_thread.h"

#include "platform/serial_port.h"
#include "platform/system_clock.h"

#include <QMetaObject>

namespace monitor {

ThreadedLine::ThreadedLine(const LineConfig& line, const WatchTiming& timing, PortMaker makePort, PortOpener open,
                           PortCloser close)
    : line_(line), timing_(timing), makePort_(std::move(makePort)), open_(std::move(open)), close_(std::move(close))
{
    // The watch is made on the thread and handed back before anyone connects to it.
    start();
    made_.acquire();
}

ThreadedLine::~ThreadedLine() { join(); }

void ThreadedLine::run()
{
    clock_ = std::make_unique<platform::SystemClock>();
    port_ = makePort_();
    auto watch = std::make_unique<LineWatch>(line_, timing_, *port_, *clock_, open_, nullptr, close_);
    QObject::connect(watch.get(), &LineWatch::stopped, watch.get(), [] { QThread::currentThread()->quit(); },
                     Qt::QueuedConnection);
    watch_ = watch.get();
    made_.release();
    exec();
    joined_.acquire();
    watch.reset();
    port_.reset();
    clock_.reset();
}

void ThreadedLine::invoke(std::function<void(LineWatch&)> fn)
{
    LineWatch* watch = watch_;
    QMetaObject::invokeMethod(watch, [watch, fn] { fn(*watch); }, Qt::QueuedConnection);
}

void ThreadedLine::join()
{
    if (isRunning()) {
        // Still there however far the thread has come: it waits for this
        // before letting the watch go. A stop that comes after its loop
        // has ended is dropped with the watch.
        invoke([](LineWatch& w) { w.stop(); });
        joined_.release();
        wait();
    }
}

}  // namespace monitor
