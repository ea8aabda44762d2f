#pragma once
#include <QString>

namespace accounts {

// The program folder's note that this installation's archive has accounts.
// It is written when the first account is made or an account is first seen,
// and never removed by the tool, so that an archive that cannot be reached
// (a server away) does not let a recording run without a login: with the
// note, a login is required whether or not the accounts can be read.
QString AccountsNotePath(const QString& programFolder);
bool AccountsNoted(const QString& programFolder);
// Writes the note when it is not there; why it could not be written, else empty.
QString NoteAccounts(const QString& programFolder);

}  // namespace accounts
