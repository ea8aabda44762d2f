#pragma once
#include "dialect.h"
#include "problem.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace archive {

// An open archive as its statements run on it: the connection, how its
// engine spells things, and its file or address, which names its problems.
// Lives no longer than the dialect and path it refers to (an Archive's).
struct Connection {
    QSqlDatabase db;
    const Dialect& dialect;
    const QString& path;
    // A problem of this engine's error, for this archive.
    Problem problem(const QSqlError& error) const { return dialect.problem(error, path, db); }
};

// Runs one statement; a failure becomes the engine's problem.
Problem Exec(const Connection& c, const QString& statement);
// Runs a prepared query with its bound values.
Problem Exec(QSqlQuery& query, const Connection& c);
// Prepares a statement (placeholders filled) on `query`.
Problem Prepare(QSqlQuery& query, const Connection& c, const QString& statement);

// A write transaction that holds the lock from its start and is rolled back
// unless committed, so any way out of a write leaves nothing of it.
class WriteTransaction {
public:
    explicit WriteTransaction(const Connection& c);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Why it could not begin; nothing is to be written then.
    const Problem& problem() const { return begun_; }
    Problem commit();

private:
    Connection c_;
    Problem begun_;
    bool open_ = false;
};

}  // namespace archive
