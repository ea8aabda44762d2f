#pragma once
#include "common_settings.h"
#include "console.h"
#include "line.h"
#include "progress.h"
#include "stop_request.h"
#include "accounts/account.h"
#include "accounts/roles.h"
#include "archive/archive.h"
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

    // Opens --port at --baud; the refusal names the device. An unattended
    // command tries a network line again as connectAgain does.
    std::optional<Refusal> openLine();
    // The line of an unattended command is a network line: a drop is tried again.
    bool retriesLine() const { return common.unattended && common.port.network() && line_ != nullptr; }
    // Connects the network line again after the waits of RetryWaitMs, each
    // told on stderr; nothing once connected, else why it gave up (or was stopped).
    std::optional<Refusal> connectAgain(const Refusal& why);
    // The station under way is run again, its line back after a drop: what
    // its first attempt left for the summary gives way to the new one.
    bool stationAgain = false;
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

    // Before anything an archive records: once it holds an account, the
    // login of --user (password from --password-file or the terminal), and
    // a role that allows `action`. A refusal is audited there; every entry
    // after a login names the account. Nothing asked while the archive has
    // no accounts; --user then is refused, so no one believes they logged in.
    std::optional<Refusal> logIn(archive::Archive& archive, accounts::Action action);
    // The same in the run's destination (keepIn). A server that cannot be
    // reached cannot check a login: refused when --user was given; without
    // it the run goes on as one without accounts, and says so. An
    // archive.set that is there but cannot be used is refused (exit 3, the
    // file and why named) before anything is sent.
    std::optional<Refusal> logIn(accounts::Action action);
    // The account logged in; none while the archive has no accounts.
    const std::optional<accounts::Account>& account() const { return account_; }
    // The second entry of an electronic signature: the password of the
    // account logged in, asked again (or read again from --password-file),
    // checked as a login is, a wrong one counted as a failed login.
    std::optional<Refusal> confirmPassword(archive::Archive& archive);

    // The program folder's note that the archive has accounts (accounts_note.h),
    // written when an account is made or seen; a problem is warned of.
    void noteAccounts();

    // Prints "logger-tool: <message>" on stderr and returns the code.
    ExitCode fail(const Refusal& refusal);
    // An error: "logger-tool: <message>" on stderr, --quiet or not.
    void warn(const QString& message);
    // A note or warning that is no error: the same, but not with --quiet.
    void note(const QString& message);
    // The --json result of a command run per station: the one object for a
    // single station, an array of them, in the order asked, for several.
    void printStations(const QJsonArray& objects);

private:
    void keepTrail();
    // The destination of the choice, made at its first use; null for none.
    archive::Destination* destination();
    // --verbose: each exchange of the link on stderr.
    void showTraffic();

    std::unique_ptr<Line> line_;
    bus::Link* link_ = nullptr;
    archive::ArchiveChoice archiveChoice_;
    std::unique_ptr<archive::Destination> archive_;
    std::unique_ptr<archive_feed::Keeper> trail_;  // audits into archive_
    std::optional<accounts::Account> account_;
};

// A checked command, ready to run. Everything it was given has been checked
// before it runs; it is the first to touch the line.
using Job = std::function<ExitCode(Session&)>;

}  // namespace cli
