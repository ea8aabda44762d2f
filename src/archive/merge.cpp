// The merge of a download: one transaction, each (logger, time) once, the
// merge logged, audited and linked into the hash chain with its records.
#include "archive.h"
#include "audit_words.h"

#include "chain_form.h"
#include "merge_core.h"
#include "chain_store.h"
#include "logger_locks.h"
#include "logger_clock.h"
#include "rows.h"
#include "stored_values.h"
#include "transaction.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace archive {

// Both limits are inclusive: a point count of 0 or of exactly kMaxPoints passes, and so does a
// record of kMaxPoints values. It needs no connection, so merge calls it before it opens a
// transaction.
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

// The stamps the logger already has in [first, last].
Answer<QSet<qint64>> StampsThere(const Connection& c, qint64 logger,
                                 qint64 first, qint64 last)
{
    // One query over the range stands in for a lookup per record. It may also return stamps the
    // download lacks, which does no harm, since the set is only asked about the download's own
    // stamps.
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

// Checks the set, opens the write transaction, leaves the work to mergeWithin and commits. Each
// earlier return leaves without a commit.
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
    // A direct merge has an empty batch and no records skipped beforehand.
    result = mergeWithin(c, {set, options_.site, command, {}, 0, now().toMSecsSinceEpoch()});
    if (!result.ok())
        return result;
    // The counts are given up when the commit fails, so that a caller cannot take them for stored
    // records.
    if (Problem p = transaction.commit(); !p.ok())
        return MergeResult{0, 0, 0, 0, p};
    return result;
}

// Runs in the caller's transaction and does not commit. The logger's lock must come before
// stageMerge reads the stamps: otherwise another merge could add one of them between that look and
// the insert, and insertRecords would fail the whole merge.
MergeResult Archive::mergeWithin(const Connection& c, const MergeInput& input)
{
    if (Problem p = LockLoggers(c, {{input.site, input.set.station}}); !p.ok())
        return MergeResult{0, 0, 0, 0, p};
    const StagedMerge staged = stageMerge(c, input);
    if (!staged.result.ok())
        return staged.result;
    return linkMerge(c, staged);
}

// Sorts the records into new, present and skipped, writes the merge's row and the new records,
// then prepares the form and audit entry for linkMerge. The caller must already hold the logger's
// lock and a write transaction.
StagedMerge Archive::stageMerge(const Connection& c, const MergeInput& input)
{
    const records::RecordSet& set = input.set;
    StagedMerge staged;
    MergeResult& result = staged.result;
    // Clears what was staged so far, so that a failure carries its problem but no counts, id or
    // form. The assignment is made in place, so the reference result stays valid.
    const auto failed = [&staged](Problem problem) {
        staged = StagedMerge{};
        staged.result.problem = std::move(problem);
        return staged;
    };
    const Answer<qint64> logger = LoggerId(c, input.site, set.station);
    if (!logger.ok())
        return failed(logger.problem);
    result.logger = logger.value;

    // Which records are new is known before anything is written, so that the
    // merge's row, which the records name, holds its final counts.
    std::optional<qint64> first, last;
    // Runs parallel to set.records. The entry of a record without a valid time stays 0 and is not
    // read, since both loops test the time first.
    QVector<qint64> stamps(set.records.size(), 0);
    for (qsizetype i = 0; i < set.records.size(); ++i) {
        if (!set.records[i].time.isValid())
            continue;
        stamps[i] = ClockSeconds(set.records[i].time);
        // The first valid stamp sets both bounds and later ones widen them: 300, 100, 200 give 100
        // to 300. Without a valid stamp both stay empty, the query below is left out and the
        // merge's row gets nulls.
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
    // Starts from what the caller left out before; records without a valid time are added to it
    // below.
    result.skipped = input.skipped;
    QVector<NewRecord> added;
    added.reserve(set.records.size());
    for (qsizetype i = 0; i < set.records.size(); ++i) {
        if (!set.records[i].time.isValid()) {
            ++result.skipped;
        } else if (taken.contains(stamps[i])) {
            ++result.present;
        } else {
            // Taking the stamp at once makes a repeat within the download count as present, so its
            // first record wins. With 200 already stored, the stamps 100, 100, 200 give 1 added
            // and 2 present.
            taken.insert(stamps[i]);
            added.append({stamps[i], PackValues(set.records[i].words)});
        }
    }
    // Each record was counted once, so added, present and skipped together make set.records.size()
    // plus input.skipped.
    result.added = int(added.size());

    // Feeds both the merge's row and the form its link covers, so that the two agree.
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

    // This row goes in before the records because each of them stores its id as merge_id.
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
    // A direct merge stores a null batch, not an empty text.
    log.addBindValue(input.batch.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(input.batch));
    if (Problem p = Exec(log, c); !p.ok())
        return failed(p);
    if (!log.next())
        return failed({Problem::Kind::Failed, path_, QStringLiteral("the merge got no id")});
    content.id = log.value(0).toLongLong();
    log.finish();

    if (Problem p = insertRecords(c, result.logger, set.pointCount, content.id, added); !p.ok())
        return failed(p);

    // The link covers the records in the order of their stamps, as a later
    // check reads them back.
    std::sort(added.begin(), added.end(), [](const NewRecord& a, const NewRecord& b) { return a.stamp < b.stamp; });
    // Built only now, when content holds the id the database gave.
    Form form = MergeForm(content);
    for (const NewRecord& record : added)
        AddRecord(form, record.stamp, set.pointCount, record.valueWords);
    staged.form = form.data();
    staged.id = content.id;
    staged.site = input.site;

    AuditEntry& entry = staged.entry;
    entry.at = QDateTime::fromMSecsSinceEpoch(content.mergedAtMs);
    entry.station = set.station;
    entry.kind = AuditKind::Merge;
    entry.target = AuditCode("records-of-station", {QString::number(set.station)});
    entry.newValue = AuditCode("merge-counts", {QString::number(result.added), QString::number(result.present),
                                                QString::number(result.skipped)});
    // Without a valid stamp there is no range to name, so the detail holds only the merge's id.
    // ClockTime keeps the logger's own reading: 757382400 is written as 1994-01-01 00:00:00,
    // whatever the computer's zone.
    entry.detail = first ? AuditCode("merge-of-records",
                                     {QString::number(content.id),
                                      ClockTime(*first).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                      ClockTime(*last).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))})
                         : AuditCode("merge", {QString::number(content.id)});
    entry.source = content.command;
    if (!input.batch.isEmpty())
        entry.detail += QStringLiteral(", sent from the outbox (download %1)").arg(input.batch);
    return staged;
}

// Must run in the transaction that staged the merge, so that the records, their link and the audit
// entry are committed together. Without the chain option it writes neither link nor audit entry
// and hands back the staged counts.
MergeResult Archive::linkMerge(const Connection& c, const StagedMerge& staged)
{
    if (!options_.chain)
        return staged.result;
    if (const Answer<QString> linked = AppendLink(c, ChainKind::Merge, staged.id, staged.form); !linked.ok())
        return MergeResult{0, 0, 0, 0, linked.problem};
    // Under the logger's own site, which a download sent from an outbox keeps.
    if (const Answer<AuditEntry> audited = storeAudit(c, staged.entry, staged.site); !audited.ok())
        return MergeResult{0, 0, 0, 0, audited.problem};
    return staged.result;
}

// Many rows a statement: a round trip to the server costs more than a row.
// 100 rows of 5 values stay well within what either engine binds at once.
Problem Archive::insertRecords(const Connection& c, qint64 logger, int pointCount, qint64 mergeId,
                               const QVector<NewRecord>& added)
{
    constexpr qsizetype kRowsPerStatement = 100;
    // One group of five placeholders per row: 3 rows make 15.
    const auto statement = [](qsizetype rows) {
        QStringList values(rows, QStringLiteral("(?, ?, ?, ?, ?)"));
        return QStringLiteral("INSERT INTO records (logger, stamp, point_count, value_words, merge_id) VALUES %1 "
                              "ON CONFLICT (logger, stamp) DO NOTHING")
            .arg(values.join(QStringLiteral(", ")));
    };
    // The statement for 100 rows is prepared once and used again; the other serves a shorter last
    // batch. So 250 records go as 100, 100 and 50, with two statements prepared.
    QSqlQuery full(c.db);
    QSqlQuery rest(c.db);
    for (qsizetype at = 0; at < added.size(); at += kRowsPerStatement) {
        const qsizetype rows = std::min(kRowsPerStatement, added.size() - at);
        QSqlQuery& insert = rows == kRowsPerStatement ? full : rest;
        // lastQuery() is empty until the first prepare, which marks the full statement as not yet
        // ready.
        if (insert.lastQuery().isEmpty() || &insert == &rest)
            if (Problem p = Prepare(insert, c, statement(rows)); !p.ok())
                return p;
        for (qsizetype i = 0; i < rows; ++i) {
            const NewRecord& record = added[at + i];
            // Positions run on across the rows: the row with i = 2 binds 10 to 14.
            const int base = int(i) * 5;
            insert.bindValue(base + 0, logger);
            insert.bindValue(base + 1, record.stamp);
            insert.bindValue(base + 2, pointCount);
            insert.bindValue(base + 3, record.valueWords);
            insert.bindValue(base + 4, mergeId);
        }
        if (Problem p = Exec(insert, c); !p.ok())
            return p;
        // The logger's lock keeps every other merge of it out; a record that
        // is there all the same came by another way and is not taken twice.
        if (insert.numRowsAffected() != rows)
            return {Problem::Kind::Failed, path_,
                    QStringLiteral("%1 of the records from %2 appeared during the merge")
                        .arg(QString::number(rows - insert.numRowsAffected()),
                             ClockTime(added[at].stamp).toString(Qt::ISODate))};
    }
    return {};
}

}  // namespace archive
