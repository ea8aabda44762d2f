// The merge of a download: one transaction, insert-or-ignore on (logger, time).
#include "archive.h"

#include "logger_clock.h"
#include "stored_values.h"
#include "transaction.h"

#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace archive {
namespace {

// The logger of (site, station), added when new; answers its id.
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

Problem CheckSet(const records::RecordSet& set, const QString& path)
{
    if (set.pointCount < 0 || set.pointCount > kMaxPoints)
        return {Problem::Kind::BadInput, path, QStringLiteral("a point count of %1").arg(set.pointCount)};
    for (const records::Record& record : set.records)
        if (record.tenths.size() > kMaxPoints)
            return {Problem::Kind::BadInput, path, QStringLiteral("a record of %1 values").arg(record.tenths.size())};
    return {};
}

}  // namespace

MergeResult Archive::merge(const records::RecordSet& set, const QString& command)
{
    MergeResult result;
    if (result.problem = CheckSet(set, path_); !result.ok())
        return result;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const auto failed = [&result](Problem problem) {
        result = MergeResult{};
        result.problem = std::move(problem);
        return result;
    };

    WriteTransaction transaction(db, dialect_, path_);
    if (!transaction.problem().ok())
        return failed(transaction.problem());
    const Answer<qint64> logger = LoggerId(db, dialect_, path_, options_.site, set.station);
    if (!logger.ok())
        return failed(logger.problem);
    result.logger = logger.value;

    QSqlQuery insert(db);
    if (Problem p = Prepare(insert, dialect_,
                            QStringLiteral("INSERT INTO records (logger, stamp, point_count, tenths) VALUES (?, ?, ?, ?) "
                                           "ON CONFLICT (logger, stamp) DO NOTHING"),
                            path_);
        !p.ok())
        return failed(p);
    std::optional<qint64> first, last;
    for (const records::Record& record : set.records) {
        if (!record.time.isValid()) {
            ++result.skipped;
            continue;
        }
        const qint64 stamp = ClockSeconds(record.time);
        first = std::min(first.value_or(stamp), stamp);
        last = std::max(last.value_or(stamp), stamp);
        insert.bindValue(0, result.logger);
        insert.bindValue(1, stamp);
        insert.bindValue(2, set.pointCount);
        insert.bindValue(3, PackValues(record.tenths));
        if (Problem p = Exec(insert, dialect_, path_); !p.ok())
            return failed(p);
        if (insert.numRowsAffected() > 0)
            ++result.added;
        else
            ++result.present;
    }

    QSqlQuery log(db);
    if (Problem p = Prepare(log, dialect_,
                            QStringLiteral("INSERT INTO merges (merged_at_ms, logger, station, added, present, skipped, "
                                           "first_stamp, last_stamp, command) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            path_);
        !p.ok())
        return failed(p);
    log.addBindValue(now().toMSecsSinceEpoch());
    log.addBindValue(result.logger);
    log.addBindValue(int(set.station));
    log.addBindValue(result.added);
    log.addBindValue(result.present);
    log.addBindValue(result.skipped);
    log.addBindValue(first ? QVariant(*first) : QVariant(QMetaType::fromType<qint64>()));
    log.addBindValue(last ? QVariant(*last) : QVariant(QMetaType::fromType<qint64>()));
    log.addBindValue(command.isNull() ? QStringLiteral("") : command);  // a null text binds as NULL
    if (Problem p = Exec(log, dialect_, path_); !p.ok())
        return failed(p);
    if (Problem p = transaction.commit(); !p.ok())
        return failed(p);
    return result;
}

}  // namespace archive
