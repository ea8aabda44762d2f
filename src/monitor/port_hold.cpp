/*
 * Leaves, finds and removes a small note beside a serial port's lock file, so that another process
 * can tell which monitor has the port. NoteHold writes it only where the lock file already exists,
 * so the port must be opened first. HoldOf believes a note only while it and the lock file name
 * the same live process. All share one way of deriving the file name from the device.
 */
#include "port_hold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <csignal>
#include <cerrno>
#include <unistd.h>

namespace monitor {
namespace {

// Where serial port lock files are kept, in the order the port looks.
const QStringList kLockFolders = {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"), QStringLiteral("/tmp")};

// "pts_3" for /dev/pts/3, as the lock file names the device.
QString LockName(const QString& device)
{
    // A link resolves to its target, so one pointing at /dev/ttyUSB0 gives ttyUSB0; a path that
    // does not exist comes back empty and is used as given.
    QString path = QFileInfo(device).canonicalFilePath();
    if (path.isEmpty())
        path = device;
    if (path.startsWith(QLatin1String("/dev/")))
        path = path.mid(5);
    return path.replace(u'/', u'_');
}

// A missing, empty or non-numeric file gives 0, which callers take as no holder.
qint64 PidIn(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(f.readLine()).trimmed().toLongLong();
}

// Signal 0 only tests for the process, and EPERM means it exists under another user. The pid must
// be positive because kill takes 0 and negative numbers as groups.
bool Alive(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

}  // namespace

void NoteHold(const QString& device, const QString& config, const QString& line)
{
    const QString name = LockName(device);
    for (const QString& folder : kLockFolders) {
        if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("LCK..") + name)))
            continue;
        // QSaveFile puts the note in place at commit, so a reader never meets a half-written one.
        QSaveFile note(QDir(folder).filePath(QStringLiteral("logger-tool-monitor..") + name));
        if (!note.open(QIODevice::WriteOnly))
            return;
        note.write(QStringLiteral("%1\n%2\n%3\n").arg(::getpid()).arg(QFileInfo(config).absoluteFilePath(), line).toUtf8());
        if (note.commit())
            QFile::setPermissions(note.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return;
    }
}

void DropHold(const QString& device)
{
    const QString name = LockName(device);
    for (const QString& folder : kLockFolders) {
        const QString note = QDir(folder).filePath(QStringLiteral("logger-tool-monitor..") + name);
        // Another process may have left its own note since, so only one carrying this pid goes.
        if (PidIn(note) == ::getpid())
            QFile::remove(note);
    }
}

std::optional<MonitorHold> HoldOf(const QString& device)
{
    const QString name = LockName(device);
    for (const QString& folder : kLockFolders) {
        const qint64 holder = PidIn(QDir(folder).filePath(QStringLiteral("LCK..") + name));
        if (holder == 0)
            continue;
        QFile note(QDir(folder).filePath(QStringLiteral("logger-tool-monitor..") + name));
        if (!note.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QStringList lines = QString::fromUtf8(note.readAll()).split(u'\n');
        // A note of a monitor that is gone, or of another process than the port's holder, says nothing.
        if (lines.size() < 3 || lines[0].toLongLong() != holder || !Alive(holder))
            return std::nullopt;
        return MonitorHold{holder, lines[1], lines[2]};
    }
    return std::nullopt;
}

QString HoldText(const MonitorHold& hold)
{
    // The two-string arg fills %2 and %3 in one pass, so a %3 inside the path stays as it is.
    return QStringLiteral("the monitor (pid %1, %2) holds it: pause its line with logger-tool monitor pause %3 "
                          "--config %2, and resume it afterwards with logger-tool monitor resume %3 --config %2")
        .arg(hold.pid)
        .arg(hold.config, hold.line);
}

}  // namespace monitor
