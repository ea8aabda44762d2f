#include "session.h"

#include "json_output.h"
#include "archive/address.h"
#include "archive/archive_settings.h"
#include "archive_feed/keeper.h"
#include "platform/clock.h"

namespace cli {

Session::Session(Console& console_, const CommonSettings& common_, platform::Clock& clock_)
    : console(console_), common(common_), clock(clock_), progress(console_.err, console_.errIsTerminal, clock_)
{
    // The installation's archive (archive.set) and site, as the window's.
    const archive::ArchiveChoice choice = archive::ChooseArchive(common_.programFolder);
    auditAddress_ = choice.address;
    auditOptions_ = choice.options();
    auditOutbox_ = choice.outboxPath;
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
    keepTrail();
    return std::nullopt;
}

void Session::useLink(bus::Link& link)
{
    link_ = &link;
    trail_.reset();
    keepTrail();
}

void Session::auditInto(const QString& address, const archive::Options& options, const QString& outboxPath)
{
    auditAddress_ = address;
    auditOptions_ = options;
    auditOutbox_ = outboxPath;
    trail_.reset();
    if (link_)
        keepTrail();
}

void Session::keepTrail()
{
    if (auditAddress_.isEmpty() || trail_)
        return;
    trail_ = std::make_unique<archive_feed::Keeper>(auditAddress_, auditOptions_, auditOutbox_);
    trail_->setSource(source);
    trail_->setOldValueReadFirst(true);
    trail_->setLog([this](const QString& message) { warn(message); });
    trail_->watch(*link_);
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
