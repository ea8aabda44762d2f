#include "address.h"

#include <QDir>
#include <QFileInfo>

namespace archive {

QString DefaultArchivePath(const QString& programFolder)
{
    return QDir(programFolder).absoluteFilePath(QString::fromLatin1(kDefaultFileName));
}

Address ParseAddress(const QString& text, const QString& folder)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return {Address::Engine::Postgres, trimmed};
    if (trimmed.isEmpty())
        return {Address::Engine::Sqlite, DefaultArchivePath(folder)};
    return {Address::Engine::Sqlite, QFileInfo(QDir(folder), trimmed).absoluteFilePath()};
}

}  // namespace archive
