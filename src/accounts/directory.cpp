/*
 * Carries logins and account changes to the archive. A change checks rights and input, reads the
 * account, alters a copy and hands it to keepAccount together with its audit entry, so that row
 * and trail are written in one call. A login takes its verdict from JudgeLogin and stores the
 * counters that come back, which the next attempt is judged by. Refusals and archive problems
 * travel in separate fields, and a failed read ends the operation before an account is written. No
 * account is held between calls, but the archive is held by reference and must outlive the object.
 */
#include "directory.h"

#include "password_hash.h"

namespace accounts {

using archive::AuditKind;
using archive::AuditOutcome;

Account AccountOf(const archive::AccountRow& row)
{
    Account a;
    a.name = row.name;
    a.fullName = row.fullName;
    a.role = RoleOfWord(row.role).value_or(Role::Operator);  // a word this build does not know grants the least
    a.passwordHash = row.passwordHash;
    a.disabled = row.disabled;
    a.failures = row.failures;
    a.lockedUntilMs = row.lockedUntilMs;
    return a;
}

// Account carries no creation time, so it comes in as an argument: add passes its nowMs, the
// updates leave it at 0.
archive::AccountRow RowOf(const Account& a, qint64 createdMs)
{
    archive::AccountRow r;
    r.name = a.name;
    r.fullName = a.fullName;
    r.role = RoleWord(a.role);
    r.passwordHash = a.passwordHash;
    r.disabled = a.disabled;
    r.failures = a.failures;
    r.lockedUntilMs = a.lockedUntilMs;
    r.createdMs = createdMs;
    return r;
}

QString Directory::Login::refusal() const
{
    // Tested before the verdict, because an accepted judgement whose counters could not be kept is
    // still a refused login.
    if (!problem.ok())
        return QStringLiteral("the login could not be checked: %1").arg(problem.message());
    switch (judgement.result) {
    case LoginResult::Accepted: return {};
    case LoginResult::Locked:
        return QStringLiteral("the account is locked until %1")
            .arg(QDateTime::fromMSecsSinceEpoch(judgement.lockedUntilMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case LoginResult::Disabled:
    case LoginResult::Unknown:
    case LoginResult::WrongPassword:
        break;
    }
    // A wrong name and a wrong password read alike; a lock this attempt set is said.
    if (judgement.lockedNow)
        return QStringLiteral("the name or password is wrong; the account is now locked until %1")
            .arg(QDateTime::fromMSecsSinceEpoch(judgement.lockedUntilMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Reached for a disabled account, an unknown name and a wrong password that set no lock; one
    // shared sentence keeps the operator's screen from telling them apart.
    return QStringLiteral("the name or password is wrong, or the account is disabled");
}

Directory::Directory(archive::Archive& archive, QString source, LockoutPolicy policy, HashCost cost)
    : archive_(archive), source_(std::move(source)), policy_(policy), cost_(cost)
{
}

archive::Answer<bool> Directory::required() const
{
    const auto count = archive_.accountCount();
    // On a problem the value is false, the same as for an archive without accounts, so callers
    // must test ok() before they trust it.
    return {count.ok() && count.value > 0, count.problem};
}

archive::Answer<std::optional<Account>> Directory::find(const QString& name) const
{
    const auto row = archive_.account(name);
    // A name that is not there is no problem: the answer is ok with an empty value. Callers test
    // ok() first and the value second.
    if (!row.ok() || !row.value)
        return {std::nullopt, row.problem};
    return {AccountOf(*row.value), {}};
}

archive::Answer<QVector<Account>> Directory::all() const
{
    const auto rows = archive_.accounts();
    QVector<Account> out;
    for (const archive::AccountRow& r : rows.value)
        out.append(AccountOf(r));
    // The problem goes along with whatever rows were read, so a caller that counts accounts, as
    // disable does, must check it first.
    return {out, rows.problem};
}

archive::AuditEntry Directory::entry(AuditKind kind, const QString& target, const QString& value, AuditOutcome outcome,
                                     const QString& account) const
{
    archive::AuditEntry e;
    e.kind = kind;
    e.target = target;
    e.newValue = value;
    e.outcome = outcome;
    e.source = source_;
    e.account = account;
    return e;
}

Directory::Login Directory::login(const QString& name, const QByteArray& password, qint64 nowMs)
{
    Login out;
    const auto found = find(name);
    // Without the row there is nothing to judge, so neither a verdict nor an audit entry is made;
    // the problem alone refuses the login.
    if (!found.ok()) {
        out.problem = found.problem;
        out.judgement.result = LoginResult::Unknown;
        return out;
    }
    // Called even when no account was found, so that an unknown name costs the time of a
    // verification too.
    out.judgement = JudgeLogin(found.value, password, nowMs, policy_);
    // The name as typed goes into the entry only when it is a name: a
    // password typed into the name field is not kept.
    const QString shown = NameProblem(name).isEmpty() ? name : QStringLiteral("(not an account name)");
    if (!found.value) {
        // There is no row to update, so the entry is written alone. Its account field stays empty
        // and only the target shows what was typed.
        out.problem = archive_.audit(entry(AuditKind::Login, QStringLiteral("account %1").arg(shown),
                                           LoginResultWord(out.judgement.result), AuditOutcome::Failed, {}))
                          .problem;
        return out;
    }
    Account account = *found.value;
    // Compared before the copy is overwritten below, since afterwards the two would always be
    // equal.
    const bool changed = account.failures != out.judgement.failures ||
                         account.lockedUntilMs != out.judgement.lockedUntilMs;
    account.failures = out.judgement.failures;
    account.lockedUntilMs = out.judgement.lockedUntilMs;
    QVector<archive::AuditEntry> entries;
    if (!out.judgement.accepted()) {
        entries << entry(AuditKind::Login, QStringLiteral("account %1").arg(name),
                         LoginResultWord(out.judgement.result), AuditOutcome::Failed, name);
        // While a lock holds, the count does not grow: after five failures a sixth attempt is
        // entered as "5 failed in a row" again.
        entries.last().detail = QStringLiteral("%1 failed in a row").arg(out.judgement.failures);
    }
    // The attempt that sets the lock leaves two entries, the failed login above and the lock
    // itself.
    if (out.judgement.lockedNow) {
        entries << entry(AuditKind::AccountLock, QStringLiteral("account %1").arg(name),
                         QStringLiteral("locked until %1")
                             .arg(QDateTime::fromMSecsSinceEpoch(out.judgement.lockedUntilMs)
                                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
                         AuditOutcome::Done, name);
        entries.last().detail = QStringLiteral("%1 failed logins in a row").arg(policy_.failuresToLock);
    }
    // An accepted login with no failures behind it writes nothing. After two failures a right
    // password changes the count from 2 to 0, so the row is kept, with no audit entry. A refusal
    // always has an entry and is therefore always written.
    if (changed || !entries.isEmpty())
        out.problem = archive_.keepAccount(RowOf(account), false, entries).problem;
    // Set even when keepAccount failed; callers must ask accepted(), which also looks at the
    // problem.
    if (out.judgement.accepted())
        out.account = account;
    return out;
}

Directory::Change Directory::add(const std::optional<Account>& actor, const Account& given, const QByteArray& password,
                                 qint64 nowMs)
{
    Change out;
    // The names and the password are checked before the archive is read, so bad input is refused
    // even while the archive cannot answer.
    if (const QString p = NameProblem(given.name); !p.isEmpty())
        return {p, {}};
    if (const QString p = FullNameProblem(given.fullName); !p.isEmpty())
        return {p, {}};
    if (const QString p = PasswordProblem(password); !p.isEmpty())
        return {p, {}};
    const auto need = required();
    // Must come before need.value is used: a failed count reads as no accounts, and the rule for
    // the first account would then apply.
    if (!need.ok())
        return {{}, need.problem};
    // With no accounts yet nobody can be logged in, so no actor is asked for. Any other role here
    // would switch logins on with nobody able to add or disable accounts.
    if (!need.value && given.role != Role::Administrator)
        return {QStringLiteral("the first account is an administrator's, so that accounts can be managed"), {}};
    if (need.value && (!actor || !Allows(actor->role, Action::ManageAccounts)))
        return {QStringLiteral("only an administrator adds accounts"), {}};
    const auto existing = find(given.name);
    if (!existing.ok())
        return {{}, existing.problem};
    // Also refuses the name of a disabled account, so a name in old audit entries never comes to
    // mean a second person.
    if (existing.value)
        return {QStringLiteral("there is an account %1 already (disabled accounts are kept, never deleted)").arg(given.name), {}};
    // Name and role are taken as given; the state fields are reset, so a new account starts
    // enabled, unlocked and with no failures whatever the caller filled in.
    Account account = given;
    account.fullName = given.fullName.trimmed();
    account.disabled = false;
    account.failures = 0;
    account.lockedUntilMs = 0;
    const auto hash = HashPassword(password, cost_);
    if (!hash)
        return {{}, {archive::Problem::Kind::Failed, archive_.path(), QStringLiteral("the password could not be hashed")}};
    account.passwordHash = *hash;
    // The first account has no actor, so its audit entry names the new account itself as the one
    // who acted.
    const QString by = actor ? actor->name : QString();
    out.problem = archive_
                      .keepAccount(RowOf(account, nowMs), true,
                                   {entry(AuditKind::AccountAdd, QStringLiteral("account %1").arg(account.name),
                                          QStringLiteral("%1, %2").arg(account.fullName, RoleWord(account.role)),
                                          AuditOutcome::Done, by.isEmpty() ? account.name : by)})
                      .problem;
    return out;
}

Directory::Change Directory::disable(const Account& actor, const QString& name)
{
    if (!Allows(actor.role, Action::ManageAccounts))
        return {QStringLiteral("only an administrator disables accounts"), {}};
    const auto found = find(name);
    if (!found.ok())
        return {{}, found.problem};
    if (!found.value)
        return {QStringLiteral("there is no account %1").arg(name), {}};
    if (found.value->disabled)
        return {QStringLiteral("the account %1 is disabled already").arg(name), {}};
    // Keeps at least one enabled administrator. With two enabled, disabling one finds the other
    // and goes on; with one enabled and one disabled, the count is 0 and the change is refused.
    // Other roles skip the check.
    if (found.value->role == Role::Administrator) {
        const auto everyone = all();
        // A partial list could miss an administrator, so the count is made only from a complete
        // read.
        if (!everyone.ok())
            return {{}, everyone.problem};
        const auto others = std::count_if(everyone.value.cbegin(), everyone.value.cend(), [&](const Account& a) {
            return a.name != name && a.role == Role::Administrator && !a.disabled;
        });
        if (others == 0)
            return {QStringLiteral("%1 is the last administrator; add another first").arg(name), {}};
    }
    // The row is kept with its hash, role and counters; JudgeLogin refuses it by the flag before
    // it looks at a lock or the password.
    Account account = *found.value;
    account.disabled = true;
    return {{},
            archive_
                .keepAccount(RowOf(account), false,
                             {entry(AuditKind::AccountDisable, QStringLiteral("account %1").arg(name),
                                    QStringLiteral("disabled"), AuditOutcome::Done, actor.name)})
                .problem};
}

Directory::Change Directory::setPassword(const Account& actor, const QString& name, const QByteArray& password)
{
    // The right is needed only for another's account, so an operator passes here when both names
    // are equal.
    if (actor.name != name && !Allows(actor.role, Action::ManageAccounts))
        return {QStringLiteral("only an administrator sets another account's password"), {}};
    if (const QString p = PasswordProblem(password); !p.isEmpty())
        return {p, {}};
    const auto found = find(name);
    if (!found.ok())
        return {{}, found.problem};
    if (!found.value)
        return {QStringLiteral("there is no account %1").arg(name), {}};
    // The disabled flag is carried over unchanged, so a new password does not enable a disabled
    // account.
    Account account = *found.value;
    const auto hash = HashPassword(password, cost_);
    if (!hash)
        return {{}, {archive::Problem::Kind::Failed, archive_.path(), QStringLiteral("the password could not be hashed")}};
    account.passwordHash = *hash;
    // Cleared together with the lock; a count left at 4 under a limit of 5 would lock the account
    // again at the first mistyped password.
    account.failures = 0;
    account.lockedUntilMs = 0;  // an administrator's new password ends a lock
    return {{},
            archive_
                .keepAccount(RowOf(account), false,
                             {entry(AuditKind::AccountPassword, QStringLiteral("account %1").arg(name),
                                    QStringLiteral("a new password"), AuditOutcome::Done, actor.name)})
                .problem};
}

}  // namespace accounts
