#pragma once
// The locks the writers of a server archive take, always in this order, so
// that no two of them wait for each other: a queued download's own key (one
// sending of it at a time), then the locks of the loggers it writes, sorted
// by key, then the hash chain's lock, only to append the links just before
// the commit; an outbox entry's own key comes after the chain. All are held
// to the end of the transaction. A SQLite archive needs none of them: its
// write transaction holds the whole file.
#include "problem.h"

#include <QString>
#include <QVector>

namespace archive {

struct Connection;

// A logger as its merges take turns: its site and station.
struct LoggerLock {
    QString site;
    int station = 0;
};

// The key of a logger's lock; loggers whose keys meet share a lock, which
// only makes them take turns.
qint32 LoggerLockKey(const LoggerLock& logger);

// Inside a write transaction: waits for the locks of all these loggers, in
// the order of their keys, each once.
Problem LockLoggers(const Connection& c, const QVector<LoggerLock>& loggers);

}  // namespace archive
