#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// The files an output of the tool (a CSV, a workbook, a report, a saved
// list) must never take the place of: the records archives in use with the
// files SQLite keeps beside them (-wal, -shm, -journal), the file that keeps
// the outbox, and every settings file (*.set) of the program folder.
struct KeptFiles {
    QString programFolder;
    QStringList archives;  // archive files, absolute or from the working folder
};

// Why `path` may not be written as an output, naming it, or an empty text.
// The path is followed as the write would follow it: `..`, symbolic links
// (dangling ones to where they point) and hard links to a kept file count.
QString RefusedOutput(const QString& path, const KeptFiles& kept);

}  // namespace platform
