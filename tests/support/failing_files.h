#pragma once
#include "platform/files.h"

#include <QStringList>

namespace testing {

// The disk files, except that writes to the files named fail as on a full
// or read-only folder (tests run as root, where a read-only folder does not).
class FailingFiles final : public platform::Files {
public:
    explicit FailingFiles(platform::Files& inner) : inner_(inner) {}

    QStringList failing;  // file names (the path's last part); empty name = every file
    bool failAll = false;

    bool exists(const QString& p) const override { return inner_.exists(p); }
    bool isDir(const QString& p) const override { return inner_.isDir(p); }
    bool makePath(const QString& d) override { return fails(d) ? refuse() : inner_.makePath(d); }
    std::optional<QByteArray> readAll(const QString& p) override { return inner_.readAll(p); }
    bool writeAll(const QString& p, const QByteArray& b) override { return fails(p) ? refuse() : inner_.writeAll(p, b); }
    bool append(const QString& p, const QByteArray& b) override { return fails(p) ? refuse() : inner_.append(p, b); }
    bool rename(const QString& f, const QString& t) override { return fails(t) ? refuse() : inner_.rename(f, t); }
    bool renameToFree(const QString& f, const QString& t) override { return fails(t) ? refuse() : inner_.renameToFree(f, t); }
    std::optional<qint64> size(const QString& p) const override { return inner_.size(p); }
    bool remove(const QString& p) override { return fails(p) ? refuse() : inner_.remove(p); }
    QString lastError() const override { return error_.isEmpty() ? inner_.lastError() : error_; }

private:
    bool fails(const QString& path) const
    {
        if (failAll)
            return true;
        for (const QString& name : failing)
            if (path.endsWith(u'/' + name) || path == name)
                return true;
        return false;
    }
    bool refuse()
    {
        error_ = QStringLiteral("No space left on device");
        return false;
    }
    platform::Files& inner_;
    QString error_;
};

}  // namespace testing
