/*
 * Acknowledges an alarm and, when a meaning is given, signs it in the name of the account.
 * AcknowledgeAlarm checks rights first, then the password through a fresh Directory login, and
 * passes on to KeepAcknowledgement, which writes to the archive. There the acknowledgement comes
 * before the signature, because the signature holds a digest of the acknowledged row.
 */
#include "alarm_signing.h"

#include "directory.h"
#include "password_hash.h"

#include <QCoreApplication>

namespace accounts {
AcknowledgementDone AcknowledgeAlarm(archive::Archive& archive, const std::optional<Account>& account,
                                     AlarmAcknowledgement ack, const QString& source, qint64 nowMs,
                                     const LockoutPolicy& lockout)
{
    AcknowledgementDone out;
    if (account && !Allows(account->role, Action::AcknowledgeAlarm)) {
        // Each way out of this function wipes the password first, the refusals included; a new
        // early return must do the same.
        Wipe(ack.password);
        out.refused = QCoreApplication::translate("accounts::AlarmSigning", "%1 may not acknowledge alarms").arg(account->name);
        return out;
    }
    if (ack.meaning) {
        if (!account || !Allows(account->role, Action::Sign)) {
            Wipe(ack.password);
            out.refused = account ? QCoreApplication::translate("accounts::AlarmSigning", "%1 may not sign").arg(account->name) : QCoreApplication::translate("accounts::AlarmSigning", "a signature needs a login");
            return out;
        }
        // This is a full login, so a wrong password raises the failure count and can lock the
        // account, under the lockout policy passed in.
        const Directory::Login again = Directory(archive, source, lockout).login(account->name, ack.password, nowMs);
        Wipe(ack.password);
        if (!again.accepted()) {
            out.problem = again.problem;
            // An archive problem leaves refused empty, so the caller can tell a failed archive
            // from a wrong password.
            out.refused = again.problem.ok() ? again.refusal() : QString();
            return out;
        }
    }
    Wipe(ack.password);
    return KeepAcknowledgement(archive, account, ack.alarm, ack.comment, ack.meaning, source, nowMs);
}

AcknowledgementDone KeepAcknowledgement(archive::Archive& archive, const std::optional<Account>& account, qint64 alarm,
                                        const QString& comment, std::optional<Meaning> meaning, const QString& source,
                                        qint64 nowMs)
{
    AcknowledgementDone out;
    archive::AuditEntry entry;
    entry.kind = archive::AuditKind::AlarmAck;
    entry.newValue = QStringLiteral("acknowledged");
    entry.detail = comment;
    entry.source = source;
    entry.account = account ? account->name : QString();
    // Without an account the alarm names the computer's user, while the audit entry's account
    // stays empty.
    const QString user = account ? account->name : archive::ComputerUser();
    const auto acked = archive.acknowledgeAlarm(alarm, user, comment, entry);
    if (!acked.ok()) {
        // BadInput concerns the alarm or comment given, so it is reported as a refusal; other
        // kinds are archive problems.
        if (acked.problem.kind == archive::Problem::Kind::BadInput)
            out.refused = acked.problem.detail;
        else
            out.problem = acked.problem;
        return out;
    }
    // Set before signing: if the signature then fails, ok() is false but alarm still shows that
    // the acknowledgement was kept.
    out.alarm = acked.value;
    if (!meaning || !account)
        return out;
    archive::SignatureRow row;
    row.atMs = nowMs;
    row.account = account->name;
    row.fullName = account->fullName;
    row.meaning = MeaningWord(*meaning);
    row.documentKind = QStringLiteral("alarm");
    row.document = archive::AlarmDocument(acked.value.id);
    // The digest is taken from the row the archive returned, not from the arguments, so it covers
    // what was kept.
    row.documentDigest = archive::AlarmAckDigest(acked.value);
    const auto kept = archive.sign(row, source);
    out.problem = kept.problem;
    if (kept.ok())
        out.signature = kept.value;
    return out;
}

}  // namespace accounts
