/*
 * Declares the concrete Files that callers can use through the interface, with one error text held
 * per object.
 */
#pragma once
#include "files.h"

namespace platform {

class DiskFiles final : public Files {
public:
    bool exists(const QString& path) const override;
    bool isDir(const QString& path) const override;
    bool makePath(const QString& dir) override;
    std::optional<QByteArray> readAll(const QString& path) override;
    bool writeAll(const QString& path, const QByteArray& bytes) override;
    bool append(const QString& path, const QByteArray& bytes) override;
    bool rename(const QString& from, const QString& to) override;
    bool renameToFree(const QString& from, const QString& to) override;
    std::optional<qint64> size(const QString& path) const override;
    bool remove(const QString& path) override;
    QString lastError() const override { return error_; }

private:
    // Handed out by lastError() as it stands. The const calls exists(), isDir() and size() cannot
    // change it, so after them it still holds the text from before.
    QString error_;
};

}  // namespace platform
