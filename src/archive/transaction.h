#pragma once
#include "dialect.h"
#include "problem.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace archive {

// Runs one statement; a failure becomes the engine's problem.
Problem Exec(QSqlDatabase& db, const Dialect& dialect, const QString& statement, const QString& path);
// Runs a prepared query with its bound values.
Problem Exec(QSqlQuery& query, const Dialect& dialect, const QString& path);
// Prepares a statement (placeholders filled) on `query`.
Problem Prepare(QSqlQuery& query, const Dialect& dialect, const QString& statement, const QString& path);

// A write transaction that holds the lock from its start and is rolled back
// unless committed, so any way out of a write leaves nothing of it.
class WriteTransaction {
public:
    WriteTransaction(QSqlDatabase& db, const Dialect& dialect, const QString& path);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Why it could not begin; nothing is to be written then.
    const Problem& problem() const { return begun_; }
    Problem commit();

private:
    QSqlDatabase& db_;
    const Dialect& dialect_;
    QString path_;
    Problem begun_;
    bool open_ = false;
};

}  // namespace archive
