/*
 * Keeps a marker file in the program folder; only its existence is tested, its text is for people,
 * and noting twice changes nothing.
 */
#include "accounts_note.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace accounts {

QString AccountsNotePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("accounts.on"));
}

bool AccountsNoted(const QString& programFolder)
{
    // With an empty folder QDir would mean the working directory, so that case counts as not
    // noted.
    return !programFolder.isEmpty() && QFileInfo::exists(AccountsNotePath(programFolder));
}

QString NoteAccounts(const QString& programFolder)
{
    if (programFolder.isEmpty() || AccountsNoted(programFolder))
        return {};
    QSaveFile file(AccountsNotePath(programFolder));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write("# The archive of this installation has accounts: every action it records needs a login,\n"
               "# also while the archive cannot be reached. Kept by logger-tool; do not remove.\n");
    // A failed write also makes commit fail, so this one check covers both.
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace accounts
