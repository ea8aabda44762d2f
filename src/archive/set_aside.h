#pragma once
#include <QDateTime>
#include <QString>

namespace archive {

// Renames an unreadable archive file, and the journal files beside it, to
// "<path>.bad-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when taken), so that a
// new archive can start at `path` and nothing is lost. Answers the new name,
// or an empty text when the file could not be renamed (it is left then).
QString SetAside(const QString& path, const QDateTime& when);

}  // namespace archive
