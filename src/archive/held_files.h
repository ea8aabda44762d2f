#pragma once
#include <QString>

namespace archive {

// The SQLite files this process holds open through an archive connection.
// POSIX drops every lock a process holds on a file when it closes any one
// descriptor of it: a header read through a descriptor of its own, beside a
// connection in WAL mode, took that connection's lock away, and the next
// program to close the archive deleted its write-ahead log under it, with
// every later write in it. A file held here is known to be an archive and
// is not read beside SQLite again.
class HeldFile {
public:
    explicit HeldFile(const QString& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    QString key_;
};

// Whether a connection of this process holds the file at `path`.
bool HeldByThisProcess(const QString& path);

}  // namespace archive
