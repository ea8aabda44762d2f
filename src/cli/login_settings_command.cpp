// user settings: login.set, the window's idle time and the lock after failed logins.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "accounts/directory.h"
#include "accounts/login_settings_change.h"

#include <QCoreApplication>

namespace cli {
namespace {

// Used for the plain listing and for the reply after a change, so both carry the same three keys.
// The lock is held in milliseconds and shown in whole minutes: 900000 becomes 15.
QJsonObject SettingsJson(const accounts::LoginSettings& s)
{
    return {{QStringLiteral("idle_minutes"), s.idleMinutes},
            {QStringLiteral("failures_to_lock"), s.lockout.failuresToLock},
            {QStringLiteral("lock_minutes"), qint64(s.lockout.lockMs / (60 * 1000))}};
}

}  // namespace

Checked<LoginSettingsOptions> ParseLoginSettingsOptions(const Invocation& inv)
{
    LoginSettingsOptions o;
    o.archive = inv.value(QStringLiteral("archive"));
    // An archive left out stays empty and passes; the option given with an empty value is refused.
    if (inv.has(QStringLiteral("archive")) && o.archive.isEmpty())
        return UsageError(QStringLiteral("--archive needs the archive's file"));
    // Each tuple ties an option's name to its field in o and its bounds, so one body reads all
    // three. A field whose option is absent stays unset, which RunLoginSettings takes as "keep the
    // current value".
    for (const auto& [name, into, bounds] :
         {std::tuple{QStringLiteral("idle-minutes"), &o.idleMinutes, accounts::kIdleMinutesBounds},
          std::tuple{QStringLiteral("failures-to-lock"), &o.failuresToLock, accounts::kFailuresToLockBounds},
          std::tuple{QStringLiteral("lock-minutes"), &o.lockMinutes, accounts::kLockMinutesBounds}}) {
        if (!inv.has(name))
            continue;
        bool ok = false;
        const int value = inv.value(name).toInt(&ok);
        // A failed toInt gives 0, so ok is asked first: the range test alone would let bad text
        // through wherever 0 is in bounds.
        if (!ok || value < bounds.least || value > bounds.most)
            return UsageError(QCoreApplication::translate("cli::LoginSettings", "--%1 %2: a whole number from %3 to %4")
                                  .arg(name, inv.value(name))
                                  .arg(bounds.least)
                                  .arg(bounds.most));
        *into = value;
    }
    return o;
}

ExitCode RunLoginSettings(Session& session, const LoginSettingsOptions& options)
{
    const QString folder = session.common.programFolder;
    const accounts::LoginSettingsParse current = accounts::LoadLoginSettings(folder);
    for (const QString& problem : current.problems)
        session.warn(QCoreApplication::translate("cli::LoginSettings", "%1: %2 (the default holds)").arg(accounts::LoginSettingsPath(folder), problem));
    // With nothing to change the command ends here, before an archive is opened or a login asked
    // for.
    if (!options.changes()) {
        if (session.common.json)
            PrintJson(session.console.out, SettingsJson(current.settings));
        else
            session.console.out << accounts::LoginSettingsText(current.settings);
        session.console.out.flush();
        return ExitCode::Done;
    }
    const archive::ArchiveChoice choice = ArchiveOf(session, options.archive);
    archive::Opening opening = archive::Archive::open(choice.address, choice.options());
    if (!opening.archive)
        return session.fail({ExitCode::File, opening.problem.message()});
    archive::Archive& archive = *opening.archive;
    if (const auto refused = session.logIn(archive, accounts::Action::ManageAccounts))
        return session.fail(*refused);
    const auto accountsOn = accounts::Directory(archive, session.source).required();
    if (!accountsOn.ok())
        return session.fail({ExitCode::File, accountsOn.problem.message()});
    // The change starts from a copy of the loaded settings: with --idle-minutes alone, the two
    // lockout values go on as they were.
    accounts::LoginSettings wanted = current.settings;
    if (options.idleMinutes)
        wanted.idleMinutes = *options.idleMinutes;
    if (options.failuresToLock)
        wanted.lockout.failuresToLock = *options.failuresToLock;
    // Widened to qint64 before the multiplication, since in int the milliseconds would overflow
    // from 35792 minutes on.
    if (options.lockMinutes)
        wanted.lockout.lockMs = qint64(*options.lockMinutes) * 60 * 1000;
    const accounts::LoginSettingsChange change = accounts::ChangeLoginSettings(
        archive, folder, session.account(), accountsOn.value, wanted, session.source + QStringLiteral(" user settings"));
    // A refused change ends as Denied, a failed one as File. The new settings are printed only
    // once both tests are past.
    if (!change.refused.isEmpty())
        return session.fail({ExitCode::Denied, change.refused});
    if (!change.problem.ok())
        return session.fail({ExitCode::File, change.problem.message()});
    if (session.common.json)
        PrintJson(session.console.out, SettingsJson(wanted));
    else
        session.console.out << accounts::LoginSettingsText(wanted);
    session.console.out.flush();
    return ExitCode::Done;
}

}  // namespace cli
