#pragma once
#include "refusal.h"

#include <QByteArray>
#include <QString>

namespace cli {

struct Console;

// A password from a file named on the command line: its first line, the
// line end left off. The file must be a regular file of the user the tool
// runs as that no one else may read (mode 0600 or stricter); any other is
// refused and not read, so a password is never taken from where others see it.
Checked<QByteArray> PasswordFromFile(const QString& path);

// A password typed on the controlling terminal with its echo off, after
// `prompt` on stderr; refused when there is no terminal to ask on.
Checked<QByteArray> PasswordFromTerminal(const QString& prompt);

// The password of --user: from --password-file when given, else asked.
Checked<QByteArray> LoginPassword(const QString& passwordFile, const QString& prompt);

}  // namespace cli
