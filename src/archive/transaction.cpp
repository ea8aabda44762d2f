/*
 * Runs statements in the dialect's spelling, turns driver errors into problems, and builds on that
 * a transaction whose destructor rolls back whatever is still open.
 */
#include "transaction.h"

namespace archive {

Problem Exec(const Connection& c, const QString& statement)
{
    QSqlQuery query(c.db);
    if (!query.exec(c.dialect.sql(statement)))
        return c.problem(query.lastError());
    return {};
}

Problem Exec(QSqlQuery& query, const Connection& c)
{
    if (!query.exec())
        return c.problem(query.lastError());
    return {};
}

Problem Prepare(QSqlQuery& query, const Connection& c, const QString& statement)
{
    if (!query.prepare(c.dialect.sql(statement)))
        return c.problem(query.lastError());
    return {};
}

WriteTransaction::WriteTransaction(const Connection& c) : c_(c)
{
    begun_ = Exec(c_, c_.dialect.beginWrite);
    open_ = begun_.ok();
}

WriteTransaction::~WriteTransaction()
{
    // A destructor cannot return a problem, so the rollback's result is dropped.
    if (open_)
        Exec(c_, QStringLiteral("ROLLBACK"));
}

Problem WriteTransaction::commit()
{
    // After a failed begin this answers the begin's problem; after a successful commit a second
    // call runs nothing and answers ok.
    if (!open_)
        return begun_;
    Problem problem = Exec(c_, QStringLiteral("COMMIT"));
    // A commit that failed leaves the transaction open on some engines; the
    // destructor's rollback closes it.
    open_ = !problem.ok();
    return problem;
}

}  // namespace archive
