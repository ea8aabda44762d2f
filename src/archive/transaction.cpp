#include "transaction.h"

namespace archive {

Problem Exec(QSqlDatabase& db, const Dialect& dialect, const QString& statement, const QString& path)
{
    QSqlQuery query(db);
    if (!query.exec(dialect.sql(statement)))
        return dialect.problem(query.lastError(), path);
    return {};
}

Problem Exec(QSqlQuery& query, const Dialect& dialect, const QString& path)
{
    if (!query.exec())
        return dialect.problem(query.lastError(), path);
    return {};
}

Problem Prepare(QSqlQuery& query, const Dialect& dialect, const QString& statement, const QString& path)
{
    if (!query.prepare(dialect.sql(statement)))
        return dialect.problem(query.lastError(), path);
    return {};
}

WriteTransaction::WriteTransaction(QSqlDatabase& db, const Dialect& dialect, const QString& path)
    : db_(db), dialect_(dialect), path_(path)
{
    begun_ = Exec(db_, dialect_, dialect_.beginWrite, path_);
    open_ = begun_.ok();
}

WriteTransaction::~WriteTransaction()
{
    if (open_)
        Exec(db_, dialect_, QStringLiteral("ROLLBACK"), path_);
}

Problem WriteTransaction::commit()
{
    if (!open_)
        return begun_;
    Problem problem = Exec(db_, dialect_, QStringLiteral("COMMIT"), path_);
    // A commit that failed leaves the transaction open on some engines; the
    // destructor's rollback closes it.
    open_ = !problem.ok();
    return problem;
}

}  // namespace archive
