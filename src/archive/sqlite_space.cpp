/*
 * Takes the native handle behind a Qt connection and sorts the system error it last recorded into
 * out of room or not.
 */
#include "sqlite_space.h"

#include <QSqlDriver>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace archive {

bool SqliteOutOfSpace(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return false;
    const QVariant handle = db.driver()->handle();
    // The cast below holds only for this handle type; any other driver's connection answers false.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection)
        return false;
    const int error = sqlite3_system_errno(connection);
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

}  // namespace archive
