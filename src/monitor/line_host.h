#pragma once
#include "line_watch.h"

#include <functional>
#include <memory>

namespace monitor {

// Where a line's watch runs: a thread of its own in the service, the test's
// own thread on virtual time in the tests. The service speaks to the watch
// only through queued calls and its signals, so either serves.
class LineHost {
public:
    virtual ~LineHost() = default;
    // The watch, for its signals; its slots are called through invoke().
    virtual LineWatch* watch() = 0;
    // Runs fn on the watch's thread.
    virtual void invoke(std::function<void(LineWatch&)> fn) = 0;
    // Waits until the watch has ended and its thread with it.
    virtual void join() = 0;
};

using LineHostFactory = std::function<std::unique_ptr<LineHost>(const LineConfig& line, const WatchTiming& timing)>;

}  // namespace monitor
