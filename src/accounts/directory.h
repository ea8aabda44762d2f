#pragma once
#include "account.h"
#include "password_hash.h"
#include "lockout.h"

#include "archive/archive.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace accounts {

// The tool's accounts as the archive keeps them: off while there are none;
// once the first exists, every action the archive records needs a login.
// Every change is audited in the same transaction, and so is each failed
// login and each lock.
class Directory {
public:
    Directory(archive::Archive& archive, QString source, LockoutPolicy policy = {}, HashCost cost = InteractiveCost());

    // Whether logins are needed: the archive holds an account. Nothing on a problem.
    archive::Answer<bool> required() const;
    archive::Answer<std::optional<Account>> find(const QString& name) const;
    archive::Answer<QVector<Account>> all() const;

    // A login at `nowMs`: judged, its counters kept; a refusal is an audit
    // entry, and so is the lock it sets. The account when accepted.
    struct Login {
        LoginJudgement judgement;
        std::optional<Account> account;  // when accepted
        archive::Problem problem;        // the archive could not keep it: refused all the same
        bool accepted() const { return judgement.accepted() && account && problem.ok(); }
        QString refusal() const;          // one sentence for the operator
    };
    Login login(const QString& name, const QByteArray& password, qint64 nowMs);

    // What an account change comes to: a refusal, or the entries kept.
    struct Change {
        QString refused;          // why nothing changed (the caller's fault: a name, a role, a right)
        archive::Problem problem; // the archive could not keep it
        bool ok() const { return refused.isEmpty() && problem.ok(); }
    };
    // `actor`: the account logged in; none only for the first account, which
    // must be an administrator's.
    Change add(const std::optional<Account>& actor, const Account& account, const QByteArray& password, qint64 nowMs);
    Change disable(const Account& actor, const QString& name);
    // An administrator sets any account's password, anyone their own.
    Change setPassword(const Account& actor, const QString& name, const QByteArray& password);

private:
    archive::AuditEntry entry(archive::AuditKind kind, const QString& target, const QString& value,
                              archive::AuditOutcome outcome, const QString& account) const;

    archive::Archive& archive_;
    QString source_;
    LockoutPolicy policy_;
    HashCost cost_;
};

Account AccountOf(const archive::AccountRow& row);
archive::AccountRow RowOf(const Account& account, qint64 createdMs = 0);

}  // namespace accounts
