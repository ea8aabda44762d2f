/*
 * Loads and stores one yes/no setting as a text line in the program folder; a file that cannot be
 * read counts as "no".
 */
#include "download_pace_file.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>

namespace records {
namespace {

QString PathIn(const QString& programFolder) { return QDir(programFolder).filePath(QLatin1String(kDownloadSetName)); }

}  // namespace

bool ReadFastDownload(platform::Files& files, const QString& programFolder)
{
    const auto bytes = files.readAll(PathIn(programFolder));
    if (!bytes)
        return false;
    // Splitting at the line feed leaves the carriage return that WriteFastDownload puts before it;
    // trimmed() removes it, so "yes\r" still compares equal to "yes".
    for (const QByteArray& raw : bytes->split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('#') || equals < 0 || line.left(equals).trimmed() != "fast_download")
            continue;
        // The first line with this name decides, and the comparison is case-sensitive: "Yes" reads
        // as off.
        return line.mid(equals + 1).trimmed() == "yes";
    }
    return false;
}

QString WriteFastDownload(platform::Files& files, const QString& programFolder, bool on)
{
    const QString path = PathIn(programFolder);
    // The content handed over is this single line, so comments or other lines of an earlier file
    // are not carried along.
    if (!files.writeAll(path, on ? QByteArrayLiteral("fast_download = yes\r\n") : QByteArrayLiteral("fast_download = no\r\n")))
        return QCoreApplication::translate("records", "%1：%2").arg(path, files.lastError());
    return {};
}

}  // namespace records
