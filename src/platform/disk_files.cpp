#include "disk_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

QString Join(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

bool DiskFiles::exists(const QString& path) const { return QFileInfo::exists(path); }

bool DiskFiles::isDir(const QString& path) const { return QFileInfo(path).isDir(); }

bool DiskFiles::makePath(const QString& dir)
{
    if (QDir().mkpath(dir))
        return true;
    error_ = QCoreApplication::translate("platform", "无法创建文件夹 %1").arg(dir);
    return false;
}

std::optional<QByteArray> DiskFiles::readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

bool DiskFiles::writeAll(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, so that a write the disk cuts short (full, or over the size
    // a file may have) shows in write()'s count: through the buffer, the
    // flush at commit() lets a shortened file replace the old one unnoticed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        error_ = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool DiskFiles::append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        error_ = file.errorString();
        return false;
    }
    return true;
}

bool DiskFiles::rename(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (QFile::rename(from, to))
        return true;
    error_ = QCoreApplication::translate("platform", "无法将 %1 改名为 %2").arg(from, to);
    return false;
}

bool DiskFiles::renameToFree(const QString& from, const QString& to)
{
    // QFile::rename never replaces an existing file (renameat2 with
    // RENAME_NOREPLACE, or link and unlink).
    QFile file(from);
    if (file.rename(to))
        return true;
    error_ = QCoreApplication::translate("platform", "无法将 %1 改名为 %2：%3").arg(from, to, file.errorString());
    return false;
}

std::optional<qint64> DiskFiles::size(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return info.size();
}

bool DiskFiles::remove(const QString& path)
{
    if (QFile::remove(path))
        return true;
    error_ = QCoreApplication::translate("platform", "无法删除 %1").arg(path);
    return false;
}

}  // namespace platform
