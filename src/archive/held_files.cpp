/*
 * Keeps a process-wide count of HeldFile objects for each file, so that HeldByThisProcess can tell
 * whether one is still alive; one mutex guards the map, and an entry goes when its count falls to
 * zero.
 */
#include "held_files.h"

#include <QFileInfo>

#include <map>
#include <mutex>

namespace archive {
namespace {

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<QString, int>& Held()
{
    static std::map<QString, int> held;
    return held;
}

QString KeyOf(const QString& path)
{
    // canonicalFilePath is empty for a file that does not exist, hence the absolute path.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

}  // namespace

HeldFile::HeldFile(const QString& path) : key_(KeyOf(path))
{
    std::lock_guard lock(Mutex());
    ++Held()[key_];
}

HeldFile::~HeldFile()
{
    std::lock_guard lock(Mutex());
    auto& held = Held();
    if (const auto it = held.find(key_); it != held.end() && --it->second <= 0)
        held.erase(it);
}

bool HeldByThisProcess(const QString& path)
{
    const QString key = KeyOf(path);
    std::lock_guard lock(Mutex());
    return Held().count(key) > 0;
}

}  // namespace archive
