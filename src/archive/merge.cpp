// The merge of a download: one transaction, insert-or-ignore on (logger, time).
#include "archive.h"

#include "logger_clock.h"
#include "merge_core.h"
#include "stored_values.h"
#include "transaction.h"

#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace archive {
namespace {

// The logger of (site, station), added when new; answers its id.
Answer<qint64> LoggerId(MergeQueries& queries, const Dialect& dialect, const QString& path, const QString& site,
                        int station)
{
    QSqlQuery& add = queries.addLogger;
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
    QSqlQuery& find = queries.findLogger;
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

}  // namespace

Problem CheckSet(const records::RecordSet& set, const QString& path)
{
    if (set.pointCount < 0 || set.pointCount > kMaxPoints)
        return {Problem::Kind::BadInput, path, QStringLiteral("a point count of %1").arg(set.pointCount)};
    for (const records::Record& record : set.records)
        if (record.tenths.size() > kMaxPoints)
            return {Problem::Kind::BadInput, path, QStringLiteral("a record of %1 values").arg(record.tenths.size())};
    return {};
}

MergeResult MergeRecords(MergeQueries& queries, const Dialect& dialect, const QString& path, const MergeInput& input)
{
    const records::RecordSet& set = input.set;
    MergeResult result;
    const auto failed = [&result](Problem problem) {
        result = MergeResult{};
        result.problem = std::move(problem);
        return result;
    };
    const Answer<qint64> logger = LoggerId(queries, dialect, path, input.site, set.station);
    if (!logger.ok())
        return failed(logger.problem);
    result.logger = logger.value;

    QSqlQuery& insert = queries.insert;
    if (Problem p = Prepare(insert, dialect,
                            QStringLiteral("INSERT INTO records (logger, stamp, point_count, tenths) VALUES (?, ?, ?, ?) "
                                           "ON CONFLICT (logger, stamp) DO NOTHING"),
                            path);
        !p.ok())
        return failed(p);
    result.skipped = input.skipped;
    std::vector<std::pair<qint64, qsizetype>> order;  // (stamp, record) of the records with a date
    order.reserve(size_t(set.records.size()));
    for (qsizetype i = 0; i < set.records.size(); ++i) {
        if (set.records[i].time.isValid())
            order.emplace_back(ClockSeconds(set.records[i].time), i);
        else
            ++result.skipped;
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [stamp, index] : order) {
        insert.bindValue(0, result.logger);
        insert.bindValue(1, stamp);
        insert.bindValue(2, set.pointCount);
        insert.bindValue(3, PackValues(set.records[index].tenths));
        if (Problem p = Exec(insert, dialect, path); !p.ok())
            return failed(p);
        if (insert.numRowsAffected() > 0)
            ++result.added;
        else
            ++result.present;
    }
    // The earliest and latest record of the download, none without records.
    const QVariant none(QMetaType::fromType<qint64>());
    const QVariant first = order.empty() ? none : QVariant(order.front().first);
    const QVariant last = order.empty() ? none : QVariant(order.back().first);

    QSqlQuery& log = queries.log;
    if (Problem p = Prepare(log, dialect,
                            QStringLiteral("INSERT INTO merges (merged_at_ms, logger, station, added, present, skipped, "
                                           "first_stamp, last_stamp, command, batch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            path);
        !p.ok())
        return failed(p);
    log.addBindValue(input.nowMs);
    log.addBindValue(result.logger);
    log.addBindValue(int(set.station));
    log.addBindValue(result.added);
    log.addBindValue(result.present);
    log.addBindValue(result.skipped);
    log.addBindValue(first);
    log.addBindValue(last);
    log.addBindValue(input.command.isNull() ? QStringLiteral("") : input.command);  // a null text binds as NULL
    log.addBindValue(input.batch.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(input.batch));
    if (Problem p = Exec(log, dialect, path); !p.ok())
        return failed(p);
    return result;
}

MergeResult Archive::merge(const records::RecordSet& set, const QString& command)
{
    MergeResult result;
    if (result.problem = CheckSet(set, path_); !result.ok())
        return result;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    MergeQueries queries(db);
    WriteTransaction transaction(db, dialect_, path_);
    if (!transaction.problem().ok()) {
        result.problem = transaction.problem();
        return result;
    }
    result = MergeRecords(queries, dialect_, path_, {set, options_.site, command, {}, 0, now().toMSecsSinceEpoch()});
    if (!result.ok())
        return result;
    if (Problem p = transaction.commit(); !p.ok())
        return MergeResult{0, 0, 0, 0, p};
    return result;
}

}  // namespace archive
