#pragma once
#include "account.h"
#include "login_settings.h"

#include "archive/archive.h"

#include <QString>
#include <optional>

namespace accounts {

// "idle-minutes 15, failures-to-lock 5, lock-minutes 15": the settings as an
// audit entry keeps them.
QString LoginSettingsWords(const LoginSettings& settings);

// login.set changed: once the archive has accounts, an administrator's only.
// The file is replaced whole and the change audited with the old and the
// new figures; when the entry cannot be kept the old file is put back.
struct LoginSettingsChange {
    QString refused;           // why nothing changed: a right, a figure out of its bounds
    archive::Problem problem;  // the file or the archive could not keep it
    bool ok() const { return refused.isEmpty() && problem.ok(); }
};
LoginSettingsChange ChangeLoginSettings(archive::Archive& archive, const QString& programFolder,
                                        const std::optional<Account>& actor, bool accountsOn,
                                        const LoginSettings& wanted, const QString& source);

}  // namespace accounts
