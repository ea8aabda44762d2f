/*
 * Carries one command's run: it opens or borrows the link, settles where records and audit entries
 * go, checks the login and puts messages on stderr. A link comes from openLine or useLink, and
 * either attaches the verbose output and the audit trail to it. The destination is made at first
 * use and shared by the trail and the login; keepIn drops both and starts over with another
 * choice. The account of an accepted login stays in the session, so a later logIn asks for no
 * password but still checks the role. Problems come back as a Refusal, which fail turns into a
 * message and an exit code.
 */
#include "session.h"

#include "json_output.h"
#include "line_retry.h"
#include "password_input.h"
#include "accounts/accounts_note.h"
#include "accounts/directory.h"
#include "accounts/login_settings.h"
#include "archive_feed/keeper.h"
#include "platform/clock.h"
#include "traffic/entry.h"
#include "traffic/row_text.h"

#include <QCoreApplication>

namespace cli {

// Looks up the archive choice and wires the stop, no more: the line and the destination wait until
// something asks for them.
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

// Defined here, where Keeper is a complete type, since unique_ptr needs that to delete it. trail_
// is declared after archive_ and so is destroyed first, while the destination it writes into still
// exists.
Session::~Session() = default;

std::optional<Refusal> Session::openLine()
{
    // A link that is already there, opened earlier or given by useLink, is kept.
    if (link_)
        return std::nullopt;
    // line_ is set before the attempt because retriesLine tests it. link_ stays null until the
    // line is open, so after a refusal hasLink is still false and another call begins with a new
    // Line.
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
    // Reached by a first success and by a reconnect alike. The reply wait, the traffic output and
    // the trail are in place before the caller gets to send anything.
    link_ = &line_->link();
    link_->setLeastReplyWaitMs(common.replyWaitMs);
    showTraffic();
    keepTrail();
    return std::nullopt;
}

std::optional<Refusal> Session::connectAgain(const Refusal& why)
{
    // The final refusal quotes the latest failure, not the one that started the retries.
    Refusal last = why;
    qint64 waited = 0;
    for (int attempt = 0;; ++attempt) {
        const int ms = RetryWaitMs(attempt);
        // Tested before the wait, so a wait that would pass the limit is not begun: with a limit
        // of 60 s, 50 s waited and 20 s next, it would give up at 50 s. The sum holds the waits
        // alone; time spent in the attempts comes on top.
        if (waited + ms > kRetryGiveUpMs)
            return Refusal{ExitCode::Line, QStringLiteral("%1; gave up after trying for %2 minutes")
                                               .arg(last.message)
                                               .arg(kRetryGiveUpMs / 60000)};
        warn(QStringLiteral("%1; trying again in %2 s").arg(last.message).arg(ms / 1000));
        // A stop wakes this wait through the constructor's connection, and the test below then
        // returns before another attempt is made.
        clock.waitFor(ms, [this] { return stop.requested(); });
        waited += ms;
        if (stop.requested())
            return Refusal{ExitCode::Line, QStringLiteral("stopped while %1 was away").arg(common.port.label())};
        // link_ is not touched: after a reconnect the session goes on with the same Link and
        // whatever is attached to it.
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
    // keepTrail does nothing while a trail exists, so one that watches an earlier link has to go
    // first.
    trail_.reset();
    showTraffic();
    keepTrail();
}

// A link given by useLink may outlive the session. Tying the connection to stop, a member, cuts it
// when the session goes.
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
    // The trail refers to the destination, so it goes before it. Without a link yet, the new trail
    // is left to openLine or useLink.
    trail_.reset();
    archive_.reset();
    archiveChoice_ = choice;
    if (link_)
        keepTrail();
    return destination();
}

archive::Destination* Session::destination()
{
    // An empty address leaves archive_ null, which callers take as nothing to record.
    if (!archive_ && !archiveChoice_.address.isEmpty()) {
        archive_ = std::make_unique<archive::Destination>(archiveChoice_.address, archiveChoice_.outboxPath,
                                                          archiveChoice_.options());
        // A destination made after the login, as when keepIn changes the choice, still gets the
        // account's name.
        if (account_)
            archive_->setAccount(account_->name);
    }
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
    // Watching starts last, once the source and the warning callback are set.
    trail_->watch(*link_);
}

std::optional<Refusal> Session::logIn(archive::Archive& archive, accounts::Action action)
{
    accounts::Directory directory(archive, source, accounts::LoadLoginSettings(common.programFolder).settings.lockout);
    const auto required = directory.required();
    if (!required.ok())
        return Refusal{ExitCode::File, QStringLiteral("the accounts of %1 cannot be read: %2")
                                           .arg(archive.path(), required.problem.message())};
    // Noted before the password is asked, so even a refused login leaves the note that the other
    // logIn consults when the archive cannot be reached.
    if (required.value)
        noteAccounts();
    if (!required.value) {
        if (!common.user.isEmpty())
            return Refusal{ExitCode::Usage, QStringLiteral("--user %1: the archive %2 has no accounts; leave --user out")
                                                .arg(common.user, archive.path())};
        return std::nullopt;
    }
    // Skipped once an account is logged in; the role below is tested on each call, since one
    // command may ask for different actions.
    if (!account_) {
        if (common.user.isEmpty())
            return Refusal{ExitCode::Denied,
                           QStringLiteral("the archive %1 has accounts: log in with --user NAME").arg(archive.path())};
        Checked<QByteArray> password =
            LoginPassword(common.passwordFile, QStringLiteral("Password of %1: ").arg(common.user));
        if (!password)
            return password.refusal();
        const accounts::Directory::Login login =
            directory.login(common.user, *password, clock.localNow().toMSecsSinceEpoch());
        // Wiped before the result is looked at, so the refused path clears the password too.
        accounts::Wipe(*password);
        // A login that failed through a problem with the archive ends with File; one that was
        // turned down ends with Denied.
        if (!login.accepted())
            return Refusal{login.problem.ok() ? ExitCode::Denied : ExitCode::File,
                           QStringLiteral("--user %1: %2").arg(common.user, login.refusal())};
        account_ = login.account;
    }
    if (!accounts::Allows(account_->role, action))
        return Refusal{ExitCode::Denied, QStringLiteral("%1 (%2) may not %3")
                                             .arg(account_->name, accounts::RoleWord(account_->role),
                                                  accounts::ActionText(action))};
    // The archive passed in need not be the one behind archive_, so both are told the name.
    archive.setAccount(account_->name);
    if (archive_)
        archive_->setAccount(account_->name);
    return std::nullopt;
}

std::optional<Refusal> Session::logIn(accounts::Action action)
{
    // An archive.set that is there but cannot be used names no place for the
    // audit entry of the write: refused before anything goes out, rather than
    // kept in the program folder's file, which that setting does not name.
    if (!archiveChoice_.refused.isEmpty())
        return Refusal{ExitCode::File, QCoreApplication::translate("cli", "%1. Nothing was sent.").arg(archiveChoice_.refused)};
    archive::Destination* into = destination();
    if (!into)
        return std::nullopt;  // nothing is recorded
    const archive::Destination::Reached reach = into->reach();
    archive::Archive* reached = reach.archive;
    if (reached && reach.tell)
        warn(reach.tell->message());  // an unreadable archive set aside, a new one begun: told once, here
    // The order matters: a given --user is refused whether or not accounts were noted, and only a
    // run without --user and without a note goes on.
    if (!reached) {
        const QString why = reach.problem.message();
        if (!common.user.isEmpty())
            return Refusal{ExitCode::File, QStringLiteral("--user %1: the login cannot be checked: %2").arg(common.user, why)};
        // Accounts seen once are not forgotten because the server is away.
        if (accounts::AccountsNoted(common.programFolder))
            return Refusal{ExitCode::Denied,
                           QCoreApplication::translate("cli::Session",
                                                       "the archive's accounts cannot be checked (%1), and %2 notes that "
                                                       "this installation has accounts: nothing is done without a login")
                               .arg(why, accounts::AccountsNotePath(common.programFolder))};
        warn(QStringLiteral("the archive's accounts cannot be checked (%1); going on without a login").arg(why));
        return std::nullopt;
    }
    return logIn(*reached, action);
}

std::optional<Refusal> Session::confirmPassword(archive::Archive& archive)
{
    if (!account_)
        return Refusal{ExitCode::Denied, QStringLiteral("a signature needs a login with --user NAME")};
    Checked<QByteArray> password =
        LoginPassword(common.passwordFile, QStringLiteral("Password of %1 again, to sign: ").arg(account_->name));
    if (!password)
        return password.refusal();
    accounts::Directory directory(archive, source, accounts::LoadLoginSettings(common.programFolder).settings.lockout);
    // Goes through the same login call as logIn, with the name from the session rather than from
    // the options. account_ stays as it was, whatever the outcome.
    const accounts::Directory::Login again = directory.login(account_->name, *password, clock.localNow().toMSecsSinceEpoch());
    accounts::Wipe(*password);
    if (!again.accepted())
        return Refusal{again.problem.ok() ? ExitCode::Denied : ExitCode::File,
                       QStringLiteral("the signature is not made: %1").arg(again.refusal())};
    return std::nullopt;
}

void Session::noteAccounts()
{
    // A note that cannot be written is only warned of; the login or command under way goes on.
    if (const QString why = accounts::NoteAccounts(common.programFolder); !why.isEmpty())
        warn(QCoreApplication::translate("cli::Session",
                                         "%1 cannot be written (%2): while the archive cannot be reached, its accounts "
                                         "will not be known")
                 .arg(accounts::AccountsNotePath(common.programFolder), why));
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
    // The shape follows what was asked, not just what came back: one station asked and answered
    // gives an object, two asked with one answered give an array of one, and one asked without a
    // result gives an empty array.
    if (common.stations.size() == 1 && objects.size() == 1)
        PrintJson(console.out, objects.first().toObject());
    else
        PrintJson(console.out, objects);
}

}  // namespace cli
