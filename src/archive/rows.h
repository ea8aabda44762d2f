#pragma once
// Small pieces the archive's statements share.
#include "dialect.h"
#include "problem.h"
#include "transaction.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace archive {

// The logger of (site, station), added when new; answers its id. Inside the
// caller's write transaction.
Answer<qint64> LoggerId(const Connection& c, const QString& site, int station);

// Prepares a reading statement on `query` (forward only), binds `values`
// in order and runs it.
Problem Select(QSqlQuery& query, const Connection& c, const QString& sql,
               const QVariantList& values);

// Values to bind: a typed NULL for an empty optional, and "" for a null text
// (a null QString binds as NULL).
QVariant NullableWhole(const std::optional<qint64>& value);
QVariant NullableText(const std::optional<QString>& value);
QString NotNull(const QString& text);
std::optional<qint64> WholeOrNone(const QVariant& value);

}  // namespace archive
