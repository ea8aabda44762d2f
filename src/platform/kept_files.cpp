/*
 * Decides whether an output path would land on a file that must be kept, and words the refusal.
 * RefusedOutput() resolves the output, the archives and the program folder by the same steps, then
 * compares by name, which also works for files not there yet, and by device and inode, which finds
 * hard links. Archives are tested before settings files, and the first match ends the search.
 */
#include "kept_files.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {
namespace {

constexpr int kMostLinks = 40;  // as the kernel gives up on a loop of symbolic links

// Where a write of `path` lands: its folder resolved, then each symbolic
// link followed, also one that points at nothing yet.
QString Resolved(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < kMostLinks; ++i) {
        const QFileInfo info(at);
        if (!info.isSymLink())
            break;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        // A relative target counts from the link's own folder, not from the working folder.
        at = QFileInfo(QDir(info.absolutePath()), target).absoluteFilePath();
    }
    const QFileInfo info(at);
    // Only the folder is made canonical: canonicalFilePath() is empty for a file that does not
    // exist yet. A missing folder keeps its plain absolute path.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName());
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

QString RefusedOutput(const QString& path, const KeptFiles& kept)
{
    if (path.isEmpty())
        return {};
    const QString target = Resolved(path);
    for (const QString& archive : kept.archives) {
        if (archive.isEmpty())
            continue;
        const QString file = Resolved(archive);
        // An archive /d/a.db also refuses /d/a.db-wal, /d/a.db-shm and /d/a.db-journal, even while
        // SQLite has not made them.
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
            if (target == file + suffix || SameFile(target, file + suffix))
                return QStringLiteral("%1 is the records archive %2; it is not written over").arg(path, file + suffix);
        }
    }
    if (!kept.programFolder.isEmpty()) {
        const QString folder = Resolved(kept.programFolder);
        const QFileInfo info(target);
        // Tests the name alone, so a new x.SET directly in the folder is refused too; sub/x.set is
        // not matched here.
        if (info.absolutePath() == folder && info.fileName().endsWith(QStringLiteral(".set"), Qt::CaseInsensitive))
            return QStringLiteral("%1 is the settings file %2 of the program folder; it is not written over")
                .arg(path, target);
        // A hard link to a settings file is the settings file.
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.set")}, QDir::Files))
            if (SameFile(target, dir.filePath(name)))
                return QStringLiteral("%1 is the settings file %2 of the program folder; it is not written over")
                    .arg(path, dir.filePath(name));
    }
    return {};
}

}  // namespace platform
