#pragma once
#include "archive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace archive {

// archive.set in the program folder: where this installation keeps its
// records, and its site. UTF-8 text, one field a line (CR LF as the tool
// writes it; LF read as well):
//   line 1  the archive's address: a file path (relative to the program
//           folder) or postgresql://[user@]host[:port]/dbname[?sslmode=...];
//           empty: archive.sqlite in the program folder
//   line 2  this installation's site; absent or empty: the computer's host name
// Never a password: the server's comes from libpq's .pgpass, service file or
// environment.
inline constexpr char kArchiveSetName[] = "archive.set";

struct ArchiveSettings {
    QString address;
    QString site;  // empty: the host name
    bool operator==(const ArchiveSettings&) const = default;
};

// As the settings files are read: what the file holds, and whether it was
// well formed; what is missing or unreadable keeps the default and is named.
struct ArchiveSetParse {
    ArchiveSettings settings;
    bool wellFormed = false;
    QString problem;  // why not, for the operator
};

ArchiveSetParse ParseArchiveSet(const QByteArray& bytes);
QByteArray ArchiveSetText(const ArchiveSettings& settings);

// The archive a run of the tool uses and how it names itself there.
struct ArchiveChoice {
    QString address;     // as Archive::open takes it
    QString site;        // Options::site
    QString outboxPath;  // the local archive file that keeps a server's outbox
    QStringList warnings;  // an archive.set that could not be used, for the operator
    // Why archive.set, there but unusable, names no archive that can be used:
    // nothing then goes into the program folder's file in its place (only an
    // absent archive.set means that file). Empty when --archive was given.
    QString refused;
    Options options() const;
};

// The command line's --archive (a relative path from the working folder), or
// later the analysis page's choice, when given; else archive.set's address
// (a relative path from the program folder); else archive.sqlite in the
// program folder. The site from archive.set, else the host name.
ArchiveChoice ChooseArchive(const QString& programFolder, const QString& given = {});

}  // namespace archive
