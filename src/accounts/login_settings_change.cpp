/*
 * Changes login.set on behalf of an administrator and records the change in the archive. Rights
 * and bounds are checked before the file is touched; then the old content is remembered, the new
 * file written and the audit entry made. File and archive share no transaction, so a failed audit
 * is answered by putting the old file back.
 */
#include "login_settings_change.h"

#include "roles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace accounts {
namespace {

QString BoundsProblem(const char* name, int value, LoginSettingBounds bounds)
{
    if (value >= bounds.least && value <= bounds.most)
        return {};
    return QCoreApplication::translate("accounts::LoginSettingsChange", "%1 %2 is outside %3..%4").arg(QString::fromLatin1(name)).arg(value).arg(bounds.least).arg(bounds.most);
}

// Replaces the file whole; why not, else empty.
QString WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes beside the target and replaces it at commit, so a failure leaves the
    // earlier file as it was. A failed write makes commit fail too.
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(bytes);
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace

QString LoginSettingsWords(const LoginSettings& settings)
{
    return QStringLiteral("idle-minutes %1, failures-to-lock %2, lock-minutes %3")
        .arg(settings.idleMinutes)
        .arg(settings.lockout.failuresToLock)
        .arg(settings.lockout.lockMs / (60 * 1000));
}

LoginSettingsChange ChangeLoginSettings(archive::Archive& archive, const QString& programFolder,
                                        const std::optional<Account>& actor, bool accountsOn,
                                        const LoginSettings& wanted, const QString& source)
{
    LoginSettingsChange out;
    // While accounts are off no actor is needed, and the audit entry then names no account.
    if (accountsOn && (!actor || !Allows(actor->role, Action::ManageAccounts))) {
        out.refused = QCoreApplication::translate("accounts::LoginSettingsChange", "only an administrator changes the login settings");
        return out;
    }
    // The same bounds as in parsing; a figure outside them would be written here and then not
    // taken at the next load. The first one broken is reported.
    for (const QString& p : {BoundsProblem("idle-minutes", wanted.idleMinutes, kIdleMinutesBounds),
                             BoundsProblem("failures-to-lock", wanted.lockout.failuresToLock, kFailuresToLockBounds),
                             BoundsProblem("lock-minutes", int(wanted.lockout.lockMs / (60 * 1000)),
                                           kLockMinutesBounds)})
        if (!p.isEmpty()) {
            out.refused = p;
            return out;
        }
    const QString path = LoginSettingsPath(programFolder);
    // Read before the write below, or the audit entry would show the new settings as the old ones.
    const LoginSettings before = LoadLoginSettings(programFolder).settings;
    QFile old(path);
    const bool existed = old.exists();
    // The raw bytes are kept, not the parsed settings, so that putting the file back also restores
    // its comments and unknown lines.
    const QByteArray oldBytes = existed && old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    if (const QString why = WriteWhole(path, LoginSettingsText(wanted)); !why.isEmpty()) {
        out.problem = {archive::Problem::Kind::Failed, path, why};
        return out;
    }
    archive::AuditEntry entry;
    entry.kind = archive::AuditKind::LoginSettings;
    entry.target = QStringLiteral("login.set");
    entry.oldValue = LoginSettingsWords(before);
    entry.newValue = LoginSettingsWords(wanted);
    entry.outcome = archive::AuditOutcome::Done;
    entry.source = source;
    if (actor)
        entry.account = actor->name;
    out.problem = archive.audit(entry).problem;
    // With no file before, the new one is removed, so that the defaults hold again. The problem
    // returned stays the archive's.
    if (!out.problem.ok()) {  // an unaudited change does not stay
        if (existed)
            WriteWhole(path, oldBytes);
        else
            QFile::remove(path);
    }
    return out;
}

}  // namespace accounts
