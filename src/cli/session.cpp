#include "session.h"

#include "json_output.h"
#include "platform/clock.h"

namespace cli {

Session::Session(Console& console_, const CommonSettings& common_, platform::Clock& clock_)
    : console(console_), common(common_), clock(clock_), progress(console_.err, console_.errIsTerminal, clock_)
{
    // A wait between polls ends at once on Ctrl-C; an exchange under way
    // runs to its end, since its wait is not for the stop.
    QObject::connect(&stop, &StopRequest::raised, &stop, [this] { clock.notify(); });
}

Session::~Session() = default;

std::optional<Refusal> Session::openLine()
{
    if (link_)
        return std::nullopt;
    line_ = std::make_unique<Line>(common.programFolder, clock);
    if (auto refused = line_->open(common.port, common.baud))
        return refused;
    link_ = &line_->link();
    return std::nullopt;
}

ExitCode Session::fail(const Refusal& refusal)
{
    warn(refusal.message);
    return refusal.code;
}

void Session::warn(const QString& message)
{
    console.err << "logger-tool: " << message << '\n';
    console.err.flush();
}

void Session::printStations(const QJsonArray& objects)
{
    if (common.stations.size() == 1 && objects.size() == 1)
        PrintJson(console.out, objects.first().toObject());
    else
        PrintJson(console.out, objects);
}

}  // namespace cli
