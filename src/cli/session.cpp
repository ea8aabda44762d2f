#include "session.h"

#include "json_output.h"
#include "line_retry.h"
#include "archive_feed/keeper.h"
#include "platform/clock.h"
#include "traffic/entry.h"
#include "traffic/row_text.h"

namespace cli {

Session::Session(Console& console_, const CommonSettings& common_, platform::Clock& clock_)
    : console(console_), common(common_), clock(clock_), progress(console_.err, console_.errIsTerminal, clock_)
{
    // The installation's archive (archive.set) and site, as the window's.
    archiveChoice_ = archive::ChooseArchive(common_.programFolder);
    // A wait between polls ends at once on Ctrl-C; an exchange under way
    // runs to its end, since its wait is not for the stop.
    QObject::connect(&stop, &StopRequest::raised, &stop, [this] { clock.notify(); });
    if (common_.quiet)
        progress.silence();
}

Session::~Session() = default;

std::optional<Refusal> Session::openLine()
{
    if (link_)
        return std::nullopt;
    line_ = std::make_unique<Line>(common.programFolder, clock);
    if (auto refused = line_->open(common.port, common.baud, common.connectPauseMs)) {
        if (!retriesLine()) {
            if (common.port.network())
                refused->message += QStringLiteral(". Nothing was sent.");
            return refused;
        }
        if (auto gaveUp = connectAgain(*refused))
            return gaveUp;
    }
    link_ = &line_->link();
    link_->setLeastReplyWaitMs(common.replyWaitMs);
    showTraffic();
    keepTrail();
    return std::nullopt;
}

std::optional<Refusal> Session::connectAgain(const Refusal& why)
{
    Refusal last = why;
    qint64 waited = 0;
    for (int attempt = 0;; ++attempt) {
        const int ms = RetryWaitMs(attempt);
        if (waited + ms > kRetryGiveUpMs)
            return Refusal{ExitCode::Line, QStringLiteral("%1; gave up after trying for %2 minutes")
                                               .arg(last.message)
                                               .arg(kRetryGiveUpMs / 60000)};
        warn(QStringLiteral("%1; trying again in %2 s").arg(last.message).arg(ms / 1000));
        clock.waitFor(ms, [this] { return stop.requested(); });
        waited += ms;
        if (stop.requested())
            return Refusal{ExitCode::Line, QStringLiteral("stopped while %1 was away").arg(common.port.label())};
        const auto refused = line_->connectAgain(common.port);
        if (!refused) {
            warn(QStringLiteral("%1 connected again").arg(common.port.label()));
            return std::nullopt;
        }
        last = *refused;
    }
}

void Session::useLink(bus::Link& link)
{
    link_ = &link;
    link_->setLeastReplyWaitMs(common.replyWaitMs);
    trail_.reset();
    showTraffic();
    keepTrail();
}

void Session::showTraffic()
{
    if (!common.verbose)
        return;
    // The cells of the traffic window's row (time, station, function,
    // request, reply, outcome, ms), tab-separated as it copies them.
    QObject::connect(link_, &bus::Link::exchanged, &stop, [this](const bus::Exchange& exchange) {
        console.err << traffic::RowTexts(traffic::Entry::From(exchange)).join(u'\t') << '\n';
        console.err.flush();
    });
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
    trail_->setTell([this](const archive::Notice& notice) { warn(notice.message()); });
    trail_->watch(*link_);
}

ExitCode Session::fail(const Refusal& refusal)
{
    warn(refusal.message);
    return refusal.code;
}

void Session::note(const QString& message)
{
    if (!common.quiet)
        warn(message);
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
