#pragma once
#include "account.h"

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace accounts {

// Failed logins in a row before an account is locked, and for how long.
struct LockoutPolicy {
    int failuresToLock = 5;
    qint64 lockMs = 15 * 60 * 1000;
};

enum class LoginResult {
    Accepted,
    WrongPassword,
    Locked,    // locked after failures in a row; the password was not tried
    Disabled,  // the account is disabled; the password was not tried
    Unknown,   // no account of that name
};

// What one login attempt comes to, and the account's counters after it.
struct LoginJudgement {
    LoginResult result = LoginResult::Unknown;
    int failures = 0;          // failed logins in a row after this one
    qint64 lockedUntilMs = 0;  // 0: not locked
    bool lockedNow = false;    // this attempt locked the account
    bool accepted() const { return result == LoginResult::Accepted; }
};

// Judges a login at `nowMs` (the computer's clock, ms since the epoch). Every
// refusal takes the time of a verification, so the answer does not tell
// whether a name exists. A lock that has run out counts failures from 0.
LoginJudgement JudgeLogin(const std::optional<Account>& account, const QByteArray& password, qint64 nowMs,
                          const LockoutPolicy& policy = {});

// "wrong password", "locked until ...": for the operator and the audit trail.
QString LoginResultWord(LoginResult result);

}  // namespace accounts
