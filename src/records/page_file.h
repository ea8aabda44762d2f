#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {
class Files;
}

namespace records {

// page.txt takes every block read, appended, as it always did. Above its
// size limit it is kept as page.txt.1 (the one kept before moves to
// page.txt.2, and so on: the higher the number, the older) and a new
// page.txt begins with the line that would have taken it over the limit.
// Nothing is ever removed.
//
// The limit is files.set's "page_txt_limit" in the program folder ("name =
// value" lines, '#' starts a comment line), a number of bytes with an
// optional unit KiB, MiB or GiB: "page_txt_limit = 256 MiB", the default.
inline constexpr char kFilesSetName[] = "files.set";
inline constexpr qint64 kMiB = 1024 * 1024;
inline constexpr qint64 kDefaultPageLimit = 256 * kMiB;
inline constexpr qint64 kLeastPageLimit = 1 * kMiB;
inline constexpr qint64 kMostPageLimit = 1024 * 1024 * kMiB;

struct PageLimit {
    qint64 bytes = kDefaultPageLimit;
    QString problem;  // why files.set could not be used (the default applies then)
};
PageLimit ParseFilesSet(const QByteArray& bytes);
// files.set of the program folder; without one, the default.
PageLimit ReadPageLimit(platform::Files& files, const QString& programFolder);

struct PageAppend {
    QString error;     // the line was not written: why
    QString rotation;  // the line was written, but the full file could not be kept aside: why
};
// One quoted line onto page.txt at path, keeping the full file aside first
// when the line would take it over the limit.
PageAppend AppendPageLine(platform::Files& files, const QString& path, const QString& text, qint64 limit);

}  // namespace records
