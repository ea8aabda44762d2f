#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {
namespace {

// The settings files a new program folder starts with, and its folders.
const char* const kDefaultFiles[] = {"comm.set", "ModSet.set"};
const char* const kWorkFolders[] = {"txt", "data", "ports"};

QString Absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

QString Fill(const QString& folder, const QString& defaults)
{
    QDir dir(folder);
    for (const char* name : kWorkFolders)
        if (!dir.mkpath(QString::fromLatin1(name)))
            return QCoreApplication::translate("platform", "cannot make %1").arg(dir.filePath(QString::fromLatin1(name)));
    if (defaults.isEmpty())
        return {};
    for (const char* name : kDefaultFiles) {
        const QString from = QDir(defaults).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(from) && !QFile::copy(from, dir.filePath(QString::fromLatin1(name))))
            return QCoreApplication::translate("platform", "cannot copy %1 into %2").arg(from, folder);
        // A copy keeps the installed file's mode, which is read-only for the user.
        QFile::setPermissions(dir.filePath(QString::fromLatin1(name)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return {};
}

}  // namespace

FolderClues ProcessClues(const QString& option)
{
    FolderClues clues;
    clues.option = option;
    clues.environment = qEnvironmentVariable(kProgramFolderVariable);
    clues.executableFolder = QCoreApplication::applicationDirPath();
    clues.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (clues.userDataFolder.isEmpty())  // never a folder relative to wherever the tool was started
        clues.userDataFolder = QDir::home().filePath(QStringLiteral(".local/share"));
    return clues;
}

QString InstalledDataFolder(const QString& executableFolder)
{
    const QDir bin(executableFolder);
    if (bin.dirName() != u"bin")
        return {};
    const QString data = QDir::cleanPath(bin.filePath(QStringLiteral("../share/") + QLatin1String(kFolderName)));
    return QFileInfo(data).isDir() ? data : QString();
}

ProgramFolder ChooseProgramFolder(const FolderClues& clues)
{
    if (!clues.option.isEmpty())
        return {Absolute(clues.option), FolderSource::Option};
    if (!clues.environment.isEmpty())
        return {Absolute(clues.environment), FolderSource::Environment};
    // access(2) and not the permission bits: a folder on a read-only mount,
    // or one the user may not write, is no program folder.
    const QByteArray beside = QFile::encodeName(clues.executableFolder);
    if (::access(beside.constData(), W_OK) == 0 && InstalledDataFolder(clues.executableFolder).isEmpty())
        return {Absolute(clues.executableFolder), FolderSource::BesideExecutable};
    return {QDir(clues.userDataFolder).filePath(QLatin1String(kFolderName)), FolderSource::User};
}

QString FolderSourceText(FolderSource source)
{
    switch (source) {
    case FolderSource::Option: return QStringLiteral("named by --program-folder");
    case FolderSource::Environment: return QStringLiteral("named by %1").arg(QLatin1String(kProgramFolderVariable));
    case FolderSource::BesideExecutable: return QStringLiteral("the executable's folder");
    case FolderSource::User: return QStringLiteral("the user's folder: the executable's is not one to write in");
    }
    return {};
}

QString PrepareProgramFolder(const ProgramFolder& folder, const QString& executableFolder)
{
    if (folder.source == FolderSource::Option || folder.source == FolderSource::Environment) {
        if (!QFileInfo(folder.path).isDir())
            return QCoreApplication::translate("platform", "%1 %2: there is no such folder")
                .arg(folder.source == FolderSource::Option ? QStringLiteral("--program-folder")
                                                           : QLatin1String(kProgramFolderVariable),
                     folder.path);
        return {};
    }
    if (folder.source != FolderSource::User || QFileInfo::exists(folder.path))
        return {};
    // Made whole beside its place, then put there in one rename: a window
    // and a command starting together never see half a folder, and the
    // second one keeps the first one's.
    const QFileInfo target(folder.path);
    if (!QDir().mkpath(target.absolutePath()))
        return QCoreApplication::translate("platform", "cannot make %1").arg(target.absolutePath());
    const QString building = folder.path + QStringLiteral(".new-%1").arg(QCoreApplication::applicationPid());
    QDir(building).removeRecursively();
    if (!QDir().mkdir(building))
        return QCoreApplication::translate("platform", "cannot make %1").arg(building);
    const QString problem = Fill(building, InstalledDataFolder(executableFolder));
    if (!problem.isEmpty() || !QDir().rename(building, folder.path)) {
        QDir(building).removeRecursively();
        if (problem.isEmpty() && QFileInfo(folder.path).isDir())
            return {};  // another start made it meanwhile
        return problem.isEmpty() ? QCoreApplication::translate("platform", "cannot make %1").arg(folder.path) : problem;
    }
    return {};
}

}  // namespace platform
