#pragma once
#include <QString>

namespace archive {

// Why the archive could not do what was asked. Nothing the caller does
// besides the archive depends on it: the download, the decoding and the
// files go on, and the operator is told once with message().
struct Problem {
    enum class Kind {
        None,
        CannotOpen,   // the file or its folder cannot be opened or created
        ReadOnly,     // the archive or its folder cannot be written; on a server, by this role
        Full,         // the disk, or the size the file may grow to, is full
        Locked,       // another process holds the archive; on a server, a deadlock with another writer
        Unreadable,   // not an SQLite database, damaged, or not an archive of this tool
        Newer,        // made by a later version of the tool; left untouched
        BadInput,     // a value handed to the archive was refused
        Unsupported,  // an address this build does not serve
        Unreachable,  // the server could not be reached, refused the login, or the connection broke
        Failed,       // any other failure of the database
    };
    Kind kind = Kind::None;
    QString path;    // the archive's file or address
    QString detail;  // the database's own words, or what was refused

    bool ok() const { return kind == Kind::None; }
    // One sentence naming the archive and the reason.
    QString message() const;
};

// A value, or why there is none.
template <typename T>
struct Answer {
    T value{};
    Problem problem;
    bool ok() const { return problem.ok(); }
};

}  // namespace archive
