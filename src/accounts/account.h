#pragma once
#include "roles.h"

#include <QString>
#include <QtGlobal>

namespace accounts {

// An account of the tool. It is disabled, never deleted, so that the entries
// it made keep its name.
struct Account {
    QString name;      // the login name: letters, digits, '.', '_', '-'
    QString fullName;  // printed with its signatures
    Role role = Role::Operator;
    QString passwordHash;  // encoded Argon2id (password_hash.h)
    bool disabled = false;
    int failures = 0;          // failed logins in a row
    qint64 lockedUntilMs = 0;  // the computer's clock; 0: not locked
    bool operator==(const Account&) const = default;
};

inline constexpr int kMaxAccountName = 32;
inline constexpr int kMaxFullName = 128;

// Why a login name or full name cannot be used; empty when it can.
QString NameProblem(const QString& name);
QString FullNameProblem(const QString& fullName);

}  // namespace accounts
