#pragma once
#include <QSqlDatabase>

namespace archive {

// Whether the last failure on an SQLite connection was the disk's: no space
// left (ENOSPC), the user's quota (EDQUOT) or the size a file may reach
// (EFBIG). SQLite reports most of these as a plain "disk I/O error" (a
// write to the -shm file or a sync that failed), and only the system's own
// error, kept on the connection, tells them from a failing disk.
bool SqliteOutOfSpace(const QSqlDatabase& db);

}  // namespace archive
