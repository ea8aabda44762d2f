#include "rows.h"

#include "transaction.h"

#include <QSqlQuery>

namespace archive {

Answer<qint64> LoggerId(QSqlDatabase& db, const Dialect& dialect, const QString& path, const QString& site, int station)
{
    QSqlQuery add(db);
    if (Problem p = Prepare(add, dialect,
                            QStringLiteral("INSERT INTO loggers (site, station) VALUES (?, ?) "
                                           "ON CONFLICT (site, station) DO NOTHING"),
                            path);
        !p.ok())
        return {0, p};
    add.addBindValue(site);
    add.addBindValue(station);
    if (Problem p = Exec(add, dialect, path); !p.ok())
        return {0, p};
    QSqlQuery find(db);
    find.setForwardOnly(true);
    find.prepare(QStringLiteral("SELECT id FROM loggers WHERE site = ? AND station = ?"));
    find.addBindValue(site);
    find.addBindValue(station);
    if (Problem p = Exec(find, dialect, path); !p.ok())
        return {0, p};
    if (!find.next())
        return {0, {Problem::Kind::Failed, path, QStringLiteral("the logger row is missing after its insert")}};
    return {find.value(0).toLongLong(), {}};
}

Problem Select(QSqlQuery& query, const Dialect& dialect, const QString& path, const QString& sql,
               const QVariantList& values)
{
    query.setForwardOnly(true);
    if (Problem p = Prepare(query, dialect, sql, path); !p.ok())
        return p;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return Exec(query, dialect, path);
}

QVariant NullableWhole(const std::optional<qint64>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<qint64>());
}

QVariant NullableText(const std::optional<QString>& value)
{
    return value ? QVariant(NotNull(*value)) : QVariant(QMetaType::fromType<QString>());
}

QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

std::optional<qint64> WholeOrNone(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

}  // namespace archive
