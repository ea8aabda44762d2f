// The merge of a download: one transaction, each (logger, time) once, the
// merge logged, audited and linked into the hash chain with its records.
#include "archive.h"

#include "chain_form.h"
#include "merge_core.h"
#include "chain_store.h"
#include "logger_clock.h"
#include "rows.h"
#include "stored_values.h"
#include "transaction.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace archive {

Problem CheckSet(const records::RecordSet& set, const QString& path)
{
    if (set.pointCount < 0 || set.pointCount > kMaxPoints)
        return {Problem::Kind::BadInput, path, QStringLiteral("a point count of %1").arg(set.pointCount)};
    for (const records::Record& record : set.records)
        if (record.words.size() > kMaxPoints)
            return {Problem::Kind::BadInput, path, QStringLiteral("a record of %1 values").arg(record.words.size())};
    return {};
}

namespace {

// A record the merge adds, as it is stored.
struct NewRecord {
    qint64 stamp;
    QByteArray valueWords;  // PackValues of its words
};

// The stamps the logger already has in [first, last].
Answer<QSet<qint64>> StampsThere(const Connection& c, qint64 logger,
                                 qint64 first, qint64 last)
{
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT stamp FROM records WHERE logger = ? AND stamp >= ? AND stamp <= ?"),
                           {logger, first, last});
        !p.ok())
        return {{}, p};
    QSet<qint64> stamps;
    while (query.next())
        stamps.insert(query.value(0).toLongLong());
    return {stamps, {}};
}

}  // namespace

MergeResult Archive::merge(const records::RecordSet& set, const QString& command)
{
    MergeResult result;
    if (result.problem = CheckSet(set, path_); !result.ok())
        return result;
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok()) {
        result.problem = transaction.problem();
        return result;
    }
    result = mergeWithin(c, {set, options_.site, command, {}, 0, now().toMSecsSinceEpoch()});
    if (!result.ok())
        return result;
    if (Problem p = transaction.commit(); !p.ok())
        return MergeResult{0, 0, 0, 0, p};
    return result;
}

MergeResult Archive::mergeWithin(const Connection& c, const MergeInput& input)
{
    const records::RecordSet& set = input.set;
    MergeResult result;
    const auto failed = [&result](Problem problem) {
        result = MergeResult{};
        result.problem = std::move(problem);
        return result;
    };
    if (Problem p = LockChain(c); !p.ok())
        return failed(p);
    const Answer<qint64> logger = LoggerId(c, input.site, set.station);
    if (!logger.ok())
        return failed(logger.problem);
    result.logger = logger.value;

    // Which records are new is known before anything is written, so that the
    // merge's row, which the records name, holds its final counts.
    std::optional<qint64> first, last;
    QVector<qint64> stamps(set.records.size(), 0);
    for (qsizetype i = 0; i < set.records.size(); ++i) {
        if (!set.records[i].time.isValid())
            continue;
        stamps[i] = ClockSeconds(set.records[i].time);
        first = std::min(first.value_or(stamps[i]), stamps[i]);
        last = std::max(last.value_or(stamps[i]), stamps[i]);
    }
    QSet<qint64> taken;
    if (first) {
        Answer<QSet<qint64>> there = StampsThere(c, result.logger, *first, *last);
        if (!there.ok())
            return failed(there.problem);
        taken = std::move(there.value);
    }
    result.skipped = input.skipped;
    QVector<NewRecord> added;
    added.reserve(set.records.size());
    for (qsizetype i = 0; i < set.records.size(); ++i) {
        if (!set.records[i].time.isValid()) {
            ++result.skipped;
        } else if (taken.contains(stamps[i])) {
            ++result.present;
        } else {
            taken.insert(stamps[i]);
            added.append({stamps[i], PackValues(set.records[i].words)});
        }
    }
    result.added = int(added.size());

    MergeContent content;
    content.mergedAtMs = input.nowMs;
    content.logger = result.logger;
    content.site = input.site;
    content.loggerStation = set.station;
    content.station = set.station;
    content.added = result.added;
    content.present = result.present;
    content.skipped = result.skipped;
    content.first = first;
    content.last = last;
    content.command = NotNull(input.command);

    QSqlQuery log(c.db);
    if (Problem p = Prepare(log, c,
                            QStringLiteral("INSERT INTO merges (merged_at_ms, logger, station, added, present, skipped, "
                                           "first_stamp, last_stamp, command, batch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                           "RETURNING id"));
        !p.ok())
        return failed(p);
    log.addBindValue(content.mergedAtMs);
    log.addBindValue(result.logger);
    log.addBindValue(content.station);
    log.addBindValue(result.added);
    log.addBindValue(result.present);
    log.addBindValue(result.skipped);
    log.addBindValue(NullableWhole(first));
    log.addBindValue(NullableWhole(last));
    log.addBindValue(content.command);
    log.addBindValue(input.batch.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(input.batch));
    if (Problem p = Exec(log, c); !p.ok())
        return failed(p);
    if (!log.next())
        return failed({Problem::Kind::Failed, path_, QStringLiteral("the merge got no id")});
    content.id = log.value(0).toLongLong();
    log.finish();

    QSqlQuery insert(c.db);
    if (Problem p = Prepare(insert, c,
                            QStringLiteral("INSERT INTO records (logger, stamp, point_count, value_words, merge_id) "
                                           "VALUES (?, ?, ?, ?, ?) ON CONFLICT (logger, stamp) DO NOTHING"));
        !p.ok())
        return failed(p);
    for (const NewRecord& record : added) {
        insert.bindValue(0, result.logger);
        insert.bindValue(1, record.stamp);
        insert.bindValue(2, set.pointCount);
        insert.bindValue(3, record.valueWords);
        insert.bindValue(4, content.id);
        if (Problem p = Exec(insert, c); !p.ok())
            return failed(p);
        if (insert.numRowsAffected() != 1)
            return failed({Problem::Kind::Failed, path_,
                           QStringLiteral("the record of %1 appeared during the merge")
                               .arg(ClockTime(record.stamp).toString(Qt::ISODate))});
    }

    // The link covers the records in the order of their stamps, as a later
    // check reads them back.
    std::sort(added.begin(), added.end(), [](const NewRecord& a, const NewRecord& b) { return a.stamp < b.stamp; });
    Form form = MergeForm(content);
    for (const NewRecord& record : added)
        AddRecord(form, record.stamp, set.pointCount, record.valueWords);
    if (const Answer<QString> linked = AppendLink(c, ChainKind::Merge, content.id, form.data());
        !linked.ok())
        return failed(linked.problem);

    AuditEntry entry;
    entry.at = QDateTime::fromMSecsSinceEpoch(content.mergedAtMs);
    entry.station = set.station;
    entry.kind = AuditKind::Merge;
    entry.target = QStringLiteral("records of station %1").arg(set.station);
    entry.newValue = QStringLiteral("%1 new, %2 already there, %3 skipped").arg(result.added).arg(result.present).arg(result.skipped);
    entry.detail = QStringLiteral("merge %1").arg(content.id);
    if (first)
        entry.detail += QStringLiteral(", records %1 .. %2")
                            .arg(ClockTime(*first).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                 ClockTime(*last).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    entry.source = content.command;
    if (!input.batch.isEmpty())
        entry.detail += QStringLiteral(", sent from the outbox (download %1)").arg(input.batch);
    // Under the logger's own site, which a download sent from an outbox keeps.
    if (const Answer<AuditEntry> audited = storeAudit(c, entry, input.site); !audited.ok())
        return failed(audited.problem);
    return result;
}

}  // namespace archive
