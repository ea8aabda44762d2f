/*
 * Finds or creates a logger's row and carries optional values to and from SQL without losing the
 * difference between absent and empty. Statement failures come back as a Problem for the caller to
 * handle.
 */
#include "rows.h"

#include "transaction.h"

#include <QSqlQuery>

namespace archive {

Answer<qint64> LoggerId(const Connection& c, const QString& site, int station)
{
    QSqlQuery add(c.db);
    if (Problem p = Prepare(add, c,
                            QStringLiteral("INSERT INTO loggers (site, station) VALUES (?, ?) "
                                           "ON CONFLICT (site, station) DO NOTHING"));
        !p.ok())
        return {0, p};
    add.addBindValue(site);
    add.addBindValue(station);
    if (Problem p = Exec(add, c); !p.ok())
        return {0, p};
    // The id is read back by key because an insert that met an existing row adds nothing and so
    // yields no new id.
    QSqlQuery find(c.db);
    find.setForwardOnly(true);
    find.prepare(QStringLiteral("SELECT id FROM loggers WHERE site = ? AND station = ?"));
    find.addBindValue(site);
    find.addBindValue(station);
    if (Problem p = Exec(find, c); !p.ok())
        return {0, p};
    if (!find.next())
        return {0, {Problem::Kind::Failed, c.path, QStringLiteral("the logger row is missing after its insert")}};
    return {find.value(0).toLongLong(), {}};
}

Problem Select(QSqlQuery& query, const Connection& c, const QString& sql,
               const QVariantList& values)
{
    query.setForwardOnly(true);
    if (Problem p = Prepare(query, c, sql); !p.ok())
        return p;
    // Values go to the placeholders by position, so their order must match the question marks in
    // the SQL.
    for (const QVariant& value : values)
        query.addBindValue(value);
    return Exec(query, c);
}

QVariant NullableWhole(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<qint64>());
}

QVariant NullableText(const std::optional<QString>& value)
{
    // An optional holding a null QString is bound as "", so NULL in the column means only an empty
    // optional.
    return value ? QVariant(NotNull(*value)) : QVariant(QMetaType::fromType<QString>());
}

QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

std::optional<qint64> WholeOrNone(const QVariant& value)
{
    // Tested first because toLongLong turns NULL into 0, which would look like a stored 0.
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

}  // namespace archive
