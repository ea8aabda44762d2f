#include "session.h"

#include "json_output.h"
#include "archive_feed/keeper.h"
#include "platform/clock.h"

namespace cli {

Session::Session(Console& console_, const CommonSettings& common_, platform::Clock& clock_)
    : console(console_), common(common_), clock(clock_), progress(console_.err, console_.errIsTerminal, clock_)
{
    // The installation's archive (archive.set) and site, as the window's.
    archiveChoice_ = archive::ChooseArchive(common_.programFolder);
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

archive::Destination* Session::keepIn(const archive::ArchiveChoice& choice)
{
    trail_.reset();
    archive_.reset();
    archiveChoice_ = choice;
    if (link_)
        keepTrail();
    return destination();
}

archive::Destination* Session::destination()
{
    if (!archive_ && !archiveChoice_.address.isEmpty())
        archive_ = std::make_unique<archive::Destination>(archiveChoice_.address, archiveChoice_.outboxPath,
                                                          archiveChoice_.options());
    return archive_.get();
}

void Session::keepTrail()
{
    if (trail_)
        return;
    archive::Destination* into = destination();
    if (!into)
        return;
    trail_ = std::make_unique<archive_feed::Keeper>(*into);
    trail_->setSource(source);
    trail_->setOldValueReadFirst(true);
    trail_->setTell([this](const archive::Notice& notice) { warn(notice.message()); });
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
