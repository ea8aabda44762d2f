#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The file system as the operations use it. Every call reports failure
// instead of throwing; lastError() says why in words for the operator.
class Files {
public:
    virtual ~Files() = default;
    virtual bool exists(const QString& path) const = 0;
    virtual bool isDir(const QString& path) const = 0;
    virtual bool makePath(const QString& dir) = 0;
    virtual std::optional<QByteArray> readAll(const QString& path) = 0;
    // Replaces the file as a whole: written beside it, then renamed over it.
    virtual bool writeAll(const QString& path, const QByteArray& bytes) = 0;
    virtual bool append(const QString& path, const QByteArray& bytes) = 0;
    virtual bool rename(const QString& from, const QString& to) = 0;
    // Renames only onto a free name, in one step: a file that appears there
    // meanwhile is never replaced, the rename fails instead.
    virtual bool renameToFree(const QString& from, const QString& to) = 0;
    // The file's size in bytes; nothing when there is no such file.
    virtual std::optional<qint64> size(const QString& path) const = 0;
    virtual bool remove(const QString& path) = 0;
    virtual QString lastError() const = 0;
};

// A path inside the program folder.
QString Join(const QString& folder, const QString& name);

}  // namespace platform
