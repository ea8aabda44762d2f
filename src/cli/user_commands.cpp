// user add NAME | disable NAME | passwd NAME | list: the tool's accounts in
// the archive, each change audited there. Accounts are off until the first is
// added (an administrator's); from then on a change needs the login of --user.
#include "archive_recording.h"
#include "commands.h"
#include "json_output.h"
#include "password_input.h"
#include "text_table.h"
#include "accounts/directory.h"
#include "accounts/password_hash.h"
#include "platform/clock.h"

namespace cli {
namespace {

// A new password: from --new-password-file, else typed twice alike.
Checked<QByteArray> NewPassword(const UserOptions& options)
{
    // With a file given the terminal is not asked: a file that fails is a refusal, not a reason to
    // prompt.
    if (!options.newPasswordFile.isEmpty())
        return PasswordFromFile(options.newPasswordFile);
    Checked<QByteArray> first = PasswordFromTerminal(QStringLiteral("New password of %1: ").arg(options.name));
    if (!first)
        return first;
    Checked<QByteArray> second = PasswordFromTerminal(QStringLiteral("The same again: "));
    if (!second)
        return second;
    // Only the comparison needs the second copy, so it is wiped right after. The first is wiped
    // here on a mismatch, and otherwise goes to the caller, who has to wipe it.
    const bool same = *first == *second;
    accounts::Wipe(*second);
    if (!same) {
        accounts::Wipe(*first);
        return Refusal{ExitCode::Usage, QStringLiteral("the two passwords differ; nothing was changed")};
    }
    return first;
}

// Ends a change with its one report and exit code. A refusal by the directory is looked at before
// a problem, so it ends as Denied and not as File; only a change with neither prints, as a JSON
// object or as the sentence in done.
ExitCode Ended(Session& session, const accounts::Directory::Change& change, const QString& done,
               const QString& account, const QString& what)
{
    if (!change.refused.isEmpty())
        return session.fail({ExitCode::Denied, change.refused});
    if (!change.problem.ok())
        return session.fail({ExitCode::File, change.problem.message()});
    if (session.common.json)
        PrintJson(session.console.out, QJsonObject{{QStringLiteral("account"), account}, {QStringLiteral("change"), what}});
    else
        session.console.out << done << '\n';
    session.console.out.flush();
    return ExitCode::Done;
}

ExitCode List(Session& session, const accounts::Directory& directory)
{
    const auto all = directory.all();
    if (!all.ok())
        return session.fail({ExitCode::File, all.problem.message()});
    const qint64 now = session.clock.localNow().toMSecsSinceEpoch();
    QList<QStringList> rows;
    QJsonArray objects;
    for (const accounts::Account& a : all.value) {
        // A lock counts only while its end lies after now; one that ends at this very millisecond
        // no longer shows.
        const bool locked = a.lockedUntilMs > now;
        // The table has one word per account, so disabled hides locked here; the JSON keeps the
        // two flags apart.
        const QString state = a.disabled ? QStringLiteral("disabled") : locked ? QStringLiteral("locked") : QStringLiteral("active");
        rows.append({a.name, accounts::RoleWord(a.role), state, a.fullName});
        objects.append(QJsonObject{{QStringLiteral("name"), a.name},
                                   {QStringLiteral("full_name"), a.fullName},
                                   {QStringLiteral("role"), accounts::RoleWord(a.role)},
                                   {QStringLiteral("disabled"), a.disabled},
                                   {QStringLiteral("locked"), locked}});
    }
    // Without accounts the JSON is still an empty array, while the table prints nothing, not even
    // its header.
    if (session.common.json)
        PrintJson(session.console.out, objects);
    else if (!rows.isEmpty())
        session.console.out << TextTable({QStringLiteral("NAME"), QStringLiteral("ROLE"), QStringLiteral("STATE"),
                                          QStringLiteral("FULL NAME")},
                                         rows);
    session.console.out.flush();
    return ExitCode::Done;
}

}  // namespace

// Checks the options without opening the archive, so a typing mistake ends as a usage error with
// nothing touched. The full name and the role are read for an add alone and stay empty for the
// other commands.
Checked<UserOptions> ParseUserOptions(const Invocation& inv)
{
    UserOptions o;
    o.id = inv.command->id;
    o.name = inv.positionals.value(0);
    if (o.id != CommandId::UserList)
        if (const QString p = accounts::NameProblem(o.name); !p.isEmpty())
            return UsageError(QStringLiteral("%1: %2").arg(inv.command->name, p));
    o.archive = inv.value(QStringLiteral("archive"));
    // An option given with an empty value is refused, which tells it from one left out, where the
    // path simply stays empty.
    if (inv.has(QStringLiteral("archive")) && o.archive.isEmpty())
        return UsageError(QStringLiteral("--archive needs the archive's file"));
    o.newPasswordFile = inv.value(QStringLiteral("new-password-file"));
    if (inv.has(QStringLiteral("new-password-file")) && o.newPasswordFile.isEmpty())
        return UsageError(QStringLiteral("--new-password-file needs a file"));
    if (o.id == CommandId::UserAdd) {
        o.fullName = inv.value(QStringLiteral("full-name")).trimmed();
        if (const QString p = accounts::FullNameProblem(o.fullName); !p.isEmpty())
            return UsageError(QStringLiteral("--full-name: %1").arg(p));
        o.role = inv.value(QStringLiteral("role"));
        // RunUser dereferences RoleOfWord of this same word, so an unknown role must be stopped
        // here.
        if (!accounts::RoleOfWord(o.role))
            return UsageError(QStringLiteral("--role %1: one of operator, reviewer, administrator").arg(o.role));
    }
    return o;
}

// Opens the archive, settles who may act, then makes the change. The order matters: the login
// comes before the new password is asked for, and the password is wiped before the result is
// reported.
ExitCode RunUser(Session& session, const UserOptions& options)
{
    const archive::ArchiveChoice choice = ArchiveOf(session, options.archive);
    archive::Opening opening = archive::Archive::open(choice.address, choice.options());
    if (!opening.archive)
        return session.fail({ExitCode::File, opening.problem.message()});
    archive::Archive& archive = *opening.archive;
    accounts::Directory directory(archive, session.source);
    if (options.id == CommandId::UserList)
        return List(session, directory);

    const auto required = directory.required();
    if (!required.ok())
        return session.fail({ExitCode::File, required.problem.message()});
    // The first account is made without a login; every later change needs one.
    if (required.value || !session.common.user.isEmpty()) {
        // Setting one's own password asks only for the right to read; another account's password,
        // an add or a disable asks for the right to manage accounts. With --user op1, passwd op1
        // asks for Read and passwd op2 for ManageAccounts.
        const accounts::Action action = options.id == CommandId::UserPasswd && session.common.user == options.name
                                            ? accounts::Action::Read  // one's own password
                                            : accounts::Action::ManageAccounts;
        if (const auto refused = session.logIn(archive, action))
            return session.fail(*refused);
    }
    // Without a login only an add may go on. This check also guards the dereferences of
    // session.account() in disable and setPassword below; add takes the account as it is, possibly
    // none.
    if (options.id != CommandId::UserAdd && !session.account())
        return session.fail({ExitCode::Usage, QStringLiteral("the archive %1 has no accounts").arg(archive.path())});
    if (options.id == CommandId::UserDisable)
        return Ended(session, directory.disable(*session.account(), options.name),
                     QStringLiteral("account %1 disabled").arg(options.name), options.name, QStringLiteral("disabled"));

    Checked<QByteArray> password = NewPassword(options);
    if (!password)
        return session.fail(password.refusal());
    accounts::Directory::Change change;
    QString done;
    if (options.id == CommandId::UserAdd) {
        accounts::Account account;
        account.name = options.name;
        account.fullName = options.fullName;
        account.role = *accounts::RoleOfWord(options.role);
        change = directory.add(session.account(), account, *password, session.clock.localNow().toMSecsSinceEpoch());
        done = QStringLiteral("account %1 added (%2)").arg(options.name, options.role);
    } else {
        change = directory.setPassword(*session.account(), options.name, *password);
        done = QStringLiteral("the password of %1 is set").arg(options.name);
    }
    // Wiped whether the change went through or not; no return may be put between NewPassword's
    // success and this line without wiping there too.
    accounts::Wipe(*password);
    if (change.ok() && options.id == CommandId::UserAdd)
        session.noteAccounts();  // the first account turns the logins on
    return Ended(session, change, done, options.name,
                 options.id == CommandId::UserAdd ? QStringLiteral("added") : QStringLiteral("password"));
}

}  // namespace cli
