/*
 * Names the workbook by the minute, makes its folder, and helps with a file already at the path by
 * recognising a one-line text and finding a free name.
 */
#include "workbook_file.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

namespace decoding {

QString WorkbookFileName(const QDateTime& now)
{
    return QStringLiteral("%1-%2-%3-%4.xls")
        .arg(now.date().month())
        .arg(now.date().day())
        .arg(now.time().hour())
        .arg(now.time().minute());
}

bool CreateNewDirectory(platform::Files& files, const QString& DirName)
{
    return files.isDir(DirName) || (files.makePath(DirName) && files.isDir(DirName));
}

bool IsOneLineText(const QByteArray& bytes)
{
    // At most one line break is taken off, so "a\n" passes and "a\n\n" does not; empty content
    // passes too.
    QByteArray line = bytes;
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (line.endsWith('\n'))
        line.chop(1);
    return !line.contains('\0') && !line.contains('\r') && !line.contains('\n');
}

QString FreeNameBeside(const platform::Files& files, const QString& path)
{
    const QFileInfo info(path);
    for (int n = 1;; ++n) {
        // Only looked up, not reserved: the name is free at the moment of the check.
        const QString name = info.dir().filePath(
            QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        if (!files.exists(name))
            return name;
    }
}

}  // namespace decoding
