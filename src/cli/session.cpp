#include "session.h"

namespace cli {

Session::Session(Console& console_, const CommonSettings& common_, platform::Clock& clock_)
    : console(console_), common(common_), clock(clock_), progress(console_.err, console_.errIsTerminal, clock_)
{
}

Session::~Session() = default;

std::optional<Refusal> Session::openLine()
{
    line_ = std::make_unique<Line>(common.programFolder, clock);
    return line_->open(common.port, common.baud);
}

ExitCode Session::fail(const Refusal& refusal)
{
    console.err << "logger-tool: " << refusal.message << '\n';
    console.err.flush();
    return refusal.code;
}

}  // namespace cli
