#pragma once
#include "account.h"
#include "lockout.h"
#include "meaning.h"

#include "archive/archive.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace accounts {

// An alarm acknowledged, and signed when a meaning is given: the password
// is checked again first (a wrong one counts as a failed login), then the
// acknowledgement and the signature of its digest are kept.
struct AlarmAcknowledgement {
    qint64 alarm = 0;
    QString comment;
    std::optional<Meaning> meaning;  // none: not signed (only while the archive has no accounts)
    QByteArray password;             // the signer's, entered again; wiped once checked
};

struct AcknowledgementDone {
    QString refused;           // why nothing was kept (a password, a right, the alarm)
    archive::Problem problem;  // the archive could not keep it
    std::optional<archive::AlarmRow> alarm;
    std::optional<archive::SignatureRow> signature;
    bool ok() const { return refused.isEmpty() && problem.ok(); }
};

// `account`: the login, none while the archive has no accounts (the
// acknowledgement then names the computer's user and cannot be signed).
AcknowledgementDone AcknowledgeAlarm(archive::Archive& archive, const std::optional<Account>& account,
                                     AlarmAcknowledgement ack, const QString& source, qint64 nowMs,
                                     const LockoutPolicy& lockout = {});

// The half of AcknowledgeAlarm after the rights and the password were checked
// by the caller: the acknowledgement kept, then its signature when `meaning`
// is given (which needs `account`).
AcknowledgementDone KeepAcknowledgement(archive::Archive& archive, const std::optional<Account>& account, qint64 alarm,
                                        const QString& comment, std::optional<Meaning> meaning, const QString& source,
                                        qint64 nowMs);

}  // namespace accounts
