#pragma once
#include "common_settings.h"
#include "console.h"
#include "line.h"
#include "progress.h"
#include "stop_request.h"
#include "archive/archive_settings.h"
#include "archive/destination.h"

#include <QJsonArray>

#include <functional>
#include <memory>

namespace archive_feed {
class Keeper;
}
namespace platform {
class Clock;
}

namespace cli {

// What a command runs with: the console, its checked common options, the
// clock, the stop request and, once opened, the link to the line.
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
    bus::Link& link() { return *link_; }
    bool hasLink() const { return link_ != nullptr; }
    // The commands run on this link instead of opening --port: a simulated
    // logger on virtual time.
    void useLink(bus::Link& link);

    // Where the run keeps its records and its audit trail: the
    // installation's archive (archive.set's, else the program folder's
    // archive.sqlite), or the one a command names here; none with an empty
    // address (download --no-archive). Every write on the link is audited
    // there; a read opens no archive. Answers the run's one destination,
    // null for none.
    archive::Destination* keepIn(const archive::ArchiveChoice& choice);
    QString source = QStringLiteral("logger-tool");  // the command line, as the audit entries name it

    // Prints "logger-tool: <message>" on stderr and returns the code.
    ExitCode fail(const Refusal& refusal);
    // "logger-tool: <message>" on stderr, nothing else.
    void warn(const QString& message);
    // The --json result of a command run per station: the one object for a
    // single station, an array of them, in the order asked, for several.
    void printStations(const QJsonArray& objects);

private:
    void keepTrail();
    // The destination of the choice, made at its first use; null for none.
    archive::Destination* destination();

    std::unique_ptr<Line> line_;
    bus::Link* link_ = nullptr;
    archive::ArchiveChoice archiveChoice_;
    std::unique_ptr<archive::Destination> archive_;
    std::unique_ptr<archive_feed::Keeper> trail_;  // audits into archive_
};

// A checked command, ready to run. Everything it was given has been checked
// before it runs; it is the first to touch the line.
using Job = std::function<ExitCode(Session&)>;

}  // namespace cli
