/*
 * Decides one login attempt from the account, the clock and the policy, and stores nothing itself:
 * Directory::login keeps the counters it returns. Unknown, disabled and locked accounts are
 * refused in that order before the password is tried.
 */
#include "lockout.h"

#include "password_hash.h"

namespace accounts {

LoginJudgement JudgeLogin(const std::optional<Account>& account, const QByteArray& password, qint64 nowMs,
                          const LockoutPolicy& policy)
{
    LoginJudgement j;
    if (!account) {
        SpendVerification();
        j.result = LoginResult::Unknown;
        return j;
    }
    // Copied first, so that the refusals below hand the counters back unchanged.
    j.failures = account->failures;
    j.lockedUntilMs = account->lockedUntilMs;
    if (account->disabled) {
        SpendVerification();
        j.result = LoginResult::Disabled;
        return j;
    }
    // The lock ends at the very millisecond of lockedUntilMs, and attempts made during it do not
    // lengthen it.
    if (j.lockedUntilMs != 0 && nowMs < j.lockedUntilMs) {
        SpendVerification();
        j.result = LoginResult::Locked;
        return j;
    }
    if (j.lockedUntilMs != 0) {  // the lock ran out
        j.lockedUntilMs = 0;
        j.failures = 0;
    }
    if (VerifyPassword(account->passwordHash, password)) {
        j.result = LoginResult::Accepted;
        j.failures = 0;
        return j;
    }
    j.result = LoginResult::WrongPassword;
    j.failures += 1;
    // With the defaults, a fifth failure at nowMs 1,000,000 locks until 1,900,000.
    if (j.failures >= policy.failuresToLock) {
        j.lockedNow = true;
        j.lockedUntilMs = nowMs + policy.lockMs;
    }
    return j;
}

QString LoginResultWord(LoginResult result)
{
    switch (result) {
    case LoginResult::Accepted: return QStringLiteral("accepted");
    case LoginResult::WrongPassword: return QStringLiteral("wrong password");
    case LoginResult::Locked: return QStringLiteral("account locked");
    case LoginResult::Disabled: return QStringLiteral("account disabled");
    case LoginResult::Unknown: return QStringLiteral("no such account");
    }
    return {};
}

}  // namespace accounts
