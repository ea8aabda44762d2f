#pragma once
#include "common_settings.h"
#include "console.h"
#include "line.h"
#include "progress.h"
#include "stop_request.h"

#include <functional>
#include <memory>

namespace platform {
class Clock;
}

namespace cli {

// What a command runs with: the console, its checked common options, the
// clock, the stop request and, once opened, the line.
class Session {
public:
    Session(Console& console, const CommonSettings& common, platform::Clock& clock);
    ~Session();

    Console& console;
    const CommonSettings& common;
    platform::Clock& clock;
    StopRequest stop;
    ProgressPrinter progress;

    // Opens --port at --baud; the refusal names the device.
    std::optional<Refusal> openLine();
    Line& line() { return *line_; }

    // Prints "logger-tool: <message>" on stderr and returns the code.
    ExitCode fail(const Refusal& refusal);

private:
    std::unique_ptr<Line> line_;
};

// A checked command, ready to run. Everything it was given has been checked
// before it runs; it is the first to touch the line.
using Job = std::function<ExitCode(Session&)>;

}  // namespace cli
