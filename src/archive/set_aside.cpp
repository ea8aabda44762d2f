#include "set_aside.h"

#include <QFile>

namespace archive {
namespace {

// SQLite's files beside a database; a write-ahead log left beside a new
// database would be read into it, so it moves with its database.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

bool Taken(const QString& name)
{
    if (QFile::exists(name))
        return true;
    for (const char* suffix : kCompanions)
        if (QFile::exists(name + QLatin1String(suffix)))
            return true;
    return false;
}

}  // namespace

QString SetAside(const QString& path, const QDateTime& when)
{
    const QString base = path + QStringLiteral(".bad-") + when.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; Taken(aside); ++n)
        aside = base + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path, aside))
        return {};
    for (const char* suffix : kCompanions) {
        const QString companion = path + QLatin1String(suffix);
        if (QFile::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    return aside;
}

}  // namespace archive
