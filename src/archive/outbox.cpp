/*
 * Keeps downloads in the local SQLite archive while they wait for a server, and gives them back in
 * the order they were queued. queue() checks a record set, drops the records without a valid time,
 * digests the rest and writes a head row and its record rows in one transaction. waiting() lists
 * the ids, read() rebuilds a download from both tables, and remove() deletes it. The digest covers
 * the values that are stored, so it can be made again from what read() gives and compared. The
 * helpers ids(), digestsFrom() and removeEach() serve the queued entries as well.
 */
#include "outbox.h"

#include "archive.h"
#include "chain_form.h"
#include "logger_clock.h"
#include "merge_core.h"
#include "stored_values.h"
#include "transaction.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>

#include <array>
#include <vector>

namespace archive {

const QString& Outbox::path() const { return local_.path_; }

// The id is left out, because queue() makes the digest before the insert that gives the row its
// id. The order of the fields is part of the result: moving, adding or dropping one changes the
// digest, and those already stored would no longer match.
QString DownloadDigest(const QueuedMerge& q)
{
    Form form(QStringLiteral("outbox-download"));
    form.text(q.batch).whole(q.queuedAt.toMSecsSinceEpoch()).text(q.site).whole(q.set.station).whole(q.set.pointCount);
    form.whole(q.skipped).text(q.command).whole(q.set.records.size());
    // Each record goes in as the same clock seconds and packed bytes that queue() stores, so a
    // download rebuilt by read() is digested from the same form.
    for (const records::Record& record : q.set.records)
        form.whole(ClockSeconds(record.time)).bytes(PackValues(record.words));
    return QString::fromLatin1(QCryptographicHash::hash(form.data(), QCryptographicHash::Sha256).toHex());
}

// The column holds the last id queued without a digest. With 7 in it, id 7 answers false and id 8
// true. The column name is put into the SQL text because a placeholder can stand only for a value,
// so callers must pass a constant from the code.
Answer<bool> Outbox::digestsFrom(const char* column, qint64 id) const
{
    const Connection c = local_.connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM outbox_digests").arg(QLatin1String(column))))
        return {false, local_.dialect_.problem(query.lastError(), local_.path_)};
    // No row: an outbox begun with digests; each row must hold one.
    return {!query.next() || id > query.value(0).toLongLong(), {}};
}

// A refused set returns before the write lock is taken. Any return before the commit leaves the
// transaction to roll back, so a head row never stays behind without its records.
Answer<QueuedMerge> Outbox::queue(const records::RecordSet& set, const QString& site, const QString& command)
{
    const QString& path = local_.path_;
    if (Problem p = CheckSet(set, path); !p.ok())
        return {{}, p};
    QueuedMerge queued;
    queued.batch = QUuid::createUuid().toString(QUuid::WithoutBraces);
    queued.queuedAt = local_.now().toUTC();
    // Qt binds a null QString as SQL NULL, so a null site or command is turned into an empty text
    // first.
    queued.site = site.isNull() ? QStringLiteral("") : site;
    queued.command = command.isNull() ? QStringLiteral("") : command;
    queued.set.station = set.station;
    queued.set.pointCount = set.pointCount;
    // Of five records with two invalid times, three are kept in their order and skipped becomes 2.
    for (const records::Record& record : set.records) {
        if (record.time.isValid())
            queued.set.records.append(record);
        else
            ++queued.skipped;
    }
    // The digest needs the batch, time, site, records and skipped count in their final state; a
    // change to any of them after this line would make the stored row disagree with it.
    queued.digest = DownloadDigest(queued);

    const Connection c = local_.connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    QSqlQuery head(c.db);
    if (Problem p = Prepare(head, c,
                            QStringLiteral("INSERT INTO outbox (batch, queued_at_ms, site, station, point_count, skipped, "
                                           "command, digest) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        !p.ok())
        return {{}, p};
    head.addBindValue(queued.batch);
    head.addBindValue(queued.queuedAt.toMSecsSinceEpoch());
    head.addBindValue(queued.site);
    head.addBindValue(int(set.station));
    head.addBindValue(set.pointCount);
    head.addBindValue(queued.skipped);
    head.addBindValue(queued.command);
    head.addBindValue(queued.digest);
    if (Problem p = Exec(head, c); !p.ok())
        return {{}, p};
    // The row is found again by its batch, a fresh UUID, and its id then links the record rows to
    // it.
    QSqlQuery find(c.db);
    find.prepare(QStringLiteral("SELECT id FROM outbox WHERE batch = ?"));
    find.addBindValue(queued.batch);
    if (Problem p = Exec(find, c); !p.ok())
        return {{}, p};
    if (!find.next())
        return {{}, {Problem::Kind::Failed, path, QStringLiteral("the outbox row is missing after its insert")}};
    queued.id = find.value(0).toLongLong();

    QSqlQuery insert(c.db);
    if (Problem p = Prepare(insert, c,
                            QStringLiteral("INSERT INTO outbox_records (outbox, seq, stamp, value_words) VALUES (?, ?, ?, ?)"));
        !p.ok())
        return {{}, p};
    // The statement is prepared once and its four values are bound anew for each record. seq
    // counts from 0 without gaps over the kept records, and read() sorts by it to restore their
    // order.
    for (qsizetype i = 0; i < queued.set.records.size(); ++i) {
        insert.bindValue(0, queued.id);
        insert.bindValue(1, int(i));
        insert.bindValue(2, ClockSeconds(queued.set.records[i].time));
        insert.bindValue(3, PackValues(queued.set.records[i].words));
        if (Problem p = Exec(insert, c); !p.ok())
            return {{}, p};
    }
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return {queued, {}};
}

Answer<QVector<qint64>> Outbox::ids(const QString& sql) const
{
    const Connection c = local_.connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return {{}, local_.dialect_.problem(query.lastError(), local_.path_)};
    QVector<qint64> found;
    while (query.next())
        found.append(query.value(0).toLongLong());
    return {found, {}};
}

Answer<QVector<qint64>> Outbox::waiting() const { return ids(QStringLiteral("SELECT id FROM outbox ORDER BY id")); }

// Reads the head row first, then the records by seq. An unknown id is a failure, not an empty
// download; a head row without records gives an empty record set.
Answer<QueuedMerge> Outbox::read(qint64 id) const
{
    const QString& path = local_.path_;
    const Dialect& dialect = local_.dialect_;
    const Connection c = local_.connection();
    QSqlQuery head(c.db);
    head.setForwardOnly(true);
    head.prepare(QStringLiteral("SELECT batch, queued_at_ms, site, station, point_count, skipped, command, digest "
                                "FROM outbox WHERE id = ?"));
    head.addBindValue(id);
    if (Problem p = Exec(head, c); !p.ok())
        return {{}, p};
    if (!head.next())
        return {{}, {Problem::Kind::Failed, path, QStringLiteral("no download %1 in the outbox").arg(id)}};
    QueuedMerge queued;
    queued.id = id;
    queued.batch = head.value(0).toString();
    queued.queuedAt = QDateTime::fromMSecsSinceEpoch(head.value(1).toLongLong(), QTimeZone::utc());
    queued.site = head.value(2).toString();
    queued.set.station = quint8(head.value(3).toInt());
    queued.set.pointCount = head.value(4).toInt();
    queued.skipped = head.value(5).toInt();
    queued.command = head.value(6).toString();
    queued.digest = head.value(7).toString();
    const bool hasDigest = !head.value(7).isNull();

    QSqlQuery records(c.db);
    records.setForwardOnly(true);
    records.prepare(QStringLiteral("SELECT stamp, value_words FROM outbox_records WHERE outbox = ? ORDER BY seq"));
    records.addBindValue(id);
    if (Problem p = Exec(records, c); !p.ok())
        return {{}, p};
    std::array<qint16, kMaxPoints> values{};
    while (records.next()) {
        records::Record record;
        // The stamp back as the logger's reading; ClockSeconds reads its fields.
        record.time = ClockTime(records.value(0).toLongLong());
        // The buffer is shared by all rows, so only the first `held` values are copied; what lies
        // behind them may be left from an earlier record.
        const int held = UnpackValues(records.value(1).toByteArray(), values.data(), kMaxPoints);
        record.words = QVector<qint16>(values.begin(), values.begin() + held);
        queued.set.records.append(std::move(record));
    }
    // next() answers false at the end of the rows and on an error alike; without this check a
    // broken read would pass as a shorter download.
    if (records.lastError().isValid())
        return {{}, dialect.problem(records.lastError(), path)};
    if (!hasDigest) {
        // Queued by a build before digests: what it holds is taken as it is.
        const Answer<bool> needed = digestsFrom("downloads_before", id);
        if (!needed.ok())
            return {{}, needed.problem};
        // When a digest was due but the column is NULL, the digest stays empty, so that the
        // missing one can still be noticed later.
        if (!needed.value)
            queued.digest = DownloadDigest(queued);
    }
    return {queued, {}};
}

Answer<OutboxSize> Outbox::size() const
{
    const Connection c = local_.connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    // The three counts come from one statement, so they describe the same state of the database.
    if (!query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM outbox), (SELECT COUNT(*) FROM outbox_records), "
                                   "(SELECT COUNT(*) FROM outbox_entries)"))
        || !query.next())
        return {{}, local_.dialect_.problem(query.lastError(), local_.path_)};
    return {{query.value(0).toInt(), query.value(1).toLongLong(), query.value(2).toInt()}, {}};
}

// An empty list returns before a transaction is begun. A failure at any id returns without the
// commit, so the ids handled before it stay in the outbox too.
Problem Outbox::removeEach(const QStringList& statements, const QVector<qint64>& ids)
{
    if (ids.isEmpty())
        return {};
    const Connection c = local_.connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return transaction.problem();
    std::vector<QSqlQuery> deletes;
    for (const QString& statement : statements) {
        deletes.emplace_back(c.db);
        deletes.back().prepare(statement);
    }
    // The statements run in their given order for one id before the next: ids 4 and 9 with two
    // statements make four runs, both for 4 and then both for 9. An id that matches no row deletes
    // nothing and is no error.
    for (qint64 id : ids)
        for (QSqlQuery& remove : deletes) {
            remove.bindValue(0, id);
            if (Problem p = Exec(remove, c); !p.ok())
                return p;
        }
    return transaction.commit();
}

Problem Outbox::remove(const QVector<qint64>& ids)
{
    // The records go before their head row, so at no step does a record row refer to a download
    // already deleted.
    return removeEach({QStringLiteral("DELETE FROM outbox_records WHERE outbox = ?"),
                       QStringLiteral("DELETE FROM outbox WHERE id = ?")},
                      ids);
}

}  // namespace archive
