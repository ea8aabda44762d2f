#include "logger_locks.h"

#include "transaction.h"

#include <QSqlQuery>
#include <algorithm>

namespace archive {
namespace {

// The class of the loggers' locks, apart from the single 64-bit keys of a
// migration and of a queued download.
constexpr qint32 kLoggerLockClass = 0x4C47;

}  // namespace

qint32 LoggerLockKey(const LoggerLock& logger)
{
    // FNV-1a over the site's bytes, a separator and the station.
    quint32 hash = 2166136261u;
    const auto mix = [&hash](quint8 byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    for (const char byte : logger.site.toUtf8())
        mix(quint8(byte));
    mix(0);
    for (int shift = 0; shift < 32; shift += 8)
        mix(quint8(quint32(logger.station) >> shift));
    return qint32(hash);
}

Problem LockLoggers(const Connection& c, const QVector<LoggerLock>& loggers)
{
    if (c.dialect.loggerLock.isEmpty())
        return {};
    QVector<qint32> keys;
    keys.reserve(loggers.size());
    for (const LoggerLock& logger : loggers)
        keys.append(LoggerLockKey(logger));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    QSqlQuery lock(c.db);
    if (Problem p = Prepare(lock, c, c.dialect.loggerLock); !p.ok())
        return p;
    for (const qint32 key : keys) {
        lock.bindValue(0, kLoggerLockClass);
        lock.bindValue(1, key);
        if (Problem p = Exec(lock, c); !p.ok())
            return p;
        lock.finish();
    }
    return {};
}

}  // namespace archive
