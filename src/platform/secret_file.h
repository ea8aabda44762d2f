#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// A file that holds a secret (a password), judged as ssh judges a key: it
// is opened once, without following a symbolic link and without waiting on
// a pipe, and the file opened is the one checked, so that nothing can be
// swapped in between the check and the read.
struct SecretFile {
    enum class Fault {
        None,
        CannotOpen,    // not there, no access: `reason` says which
        NotRegular,    // a device, a pipe, a folder or a symbolic link
        OpenToOthers,  // the group or others may read or write it: `mode`
        NotYours,      // another user owns it
        CannotRead,    // opened, but the read failed: `reason`
    };
    Fault fault = Fault::None;
    QByteArray content;  // what it holds, up to the limit read; empty on a fault
    QString reason;      // the system's words for CannotOpen and CannotRead
    unsigned mode = 0;   // its permission bits, for OpenToOthers
    bool ok() const { return fault == Fault::None; }
    // The mode as chmod takes it, "0644".
    QString modeText() const;
};

// At most `limit` bytes of the file at `path`; the first line of a secret
// file is what counts, so more is not read.
SecretFile ReadSecretFile(const QString& path, qsizetype limit = 64 * 1024);

// The first line of `bytes`, without its CR LF or LF.
QByteArray FirstLineOf(const QByteArray& bytes);

// Overwrites the bytes before they are let go, and empties them.
void WipeSecret(QByteArray& bytes);

}  // namespace platform
