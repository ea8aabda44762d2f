// The outbox of the monitor's notifications.
#include "archive.h"

#include "rows.h"
#include "transaction.h"

#include <QSqlQuery>
#include <QTimeZone>

namespace archive {
namespace {

constexpr int kMaxErrorLength = 500;
// NoticeOf reads these by position, so a change of order or a new column must be made in both
// places.
const char kNoticeColumns[] = "id, notice_key, alarm, channel, made_ms, due_ms, tries, sent_ms, body, last_error";

// A null column becomes an invalid QDateTime, which is how an unsent notice shows in sentAt.
QDateTime Utc(const QVariant& ms)
{
    return ms.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), QTimeZone::utc());
}

NoticeRow NoticeOf(const QSqlQuery& q)
{
    NoticeRow n;
    n.id = q.value(0).toLongLong();
    n.key = q.value(1).toString();
    // 0 stands for a notice that belongs to no alarm; queueNotices turns it back into a null.
    n.alarm = q.value(2).isNull() ? 0 : q.value(2).toLongLong();
    n.channel = q.value(3).toString();
    n.madeAt = Utc(q.value(4));
    n.dueAt = Utc(q.value(5));
    n.tries = q.value(6).toInt();
    n.sentAt = Utc(q.value(7));
    n.body = q.value(8).toString();
    n.lastError = q.value(9).toString();
    return n;
}

}  // namespace

// Stores the notices in one transaction, all or none, and returns how many were new. A notice
// whose key is already there is passed over and the stored row stays as it was, so queueing the
// same one again is harmless.
Answer<int> Archive::queueNotices(const QVector<NoticeRow>& notices)
{
    if (notices.isEmpty())
        return {0, {}};
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {0, transaction.problem()};
    int added = 0;
    for (const NoticeRow& n : notices) {
        QSqlQuery insert(c.db);
        if (Problem p = Prepare(insert, c,
                                QStringLiteral("INSERT INTO notifications (notice_key, alarm, channel, made_ms, due_ms, "
                                               "tries, body, last_error) VALUES (?, ?, ?, ?, ?, 0, ?, '') "
                                               "ON CONFLICT (notice_key) DO NOTHING"));
            !p.ok())
            return {0, p};
        insert.addBindValue(n.key);
        // The column refers to alarms (id), so no alarm has to be stored as null rather than 0.
        insert.addBindValue(n.alarm ? QVariant(n.alarm) : QVariant(QMetaType::fromType<qint64>()));
        insert.addBindValue(n.channel);
        insert.addBindValue(n.madeAt.toMSecsSinceEpoch());
        // A notice without a valid due time is due from the moment it was made.
        insert.addBindValue((n.dueAt.isValid() ? n.dueAt : n.madeAt).toMSecsSinceEpoch());
        insert.addBindValue(n.body);
        if (Problem p = Exec(insert, c); !p.ok())
            return {0, p};
        // The conflict clause leaves no affected row for a known key: three notices with one key
        // already stored count 2.
        added += insert.numRowsAffected() > 0 ? 1 : 0;
    }
    if (Problem p = transaction.commit(); !p.ok())
        return {0, p};
    return {added, {}};
}

// Returns unsent notices due by now, the lowest id first. A limit below 1 is taken as 1. Nothing
// is marked as handed out, so a notice keeps coming back until noticeSent records it or
// noticeFailed moves its due time past now.
Answer<QVector<NoticeRow>> Archive::dueNotices(const QDateTime& now, int limit) const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT %1 FROM notifications WHERE sent_ms IS NULL AND due_ms <= ? "
                                          "ORDER BY id LIMIT %2")
                               .arg(QLatin1String(kNoticeColumns))
                               .arg(qMax(1, limit)),
                           {now.toMSecsSinceEpoch()});
        !p.ok())
        return {{}, p};
    QVector<NoticeRow> rows;
    while (query.next())
        rows.append(NoticeOf(query));
    return {rows, {}};
}

// Returns both sent and unsent notices of the alarm, in the order of their ids.
Answer<QVector<NoticeRow>> Archive::noticesOf(qint64 alarm) const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT %1 FROM notifications WHERE alarm = ? ORDER BY id")
                               .arg(QLatin1String(kNoticeColumns)),
                           {alarm});
        !p.ok())
        return {{}, p};
    QVector<NoticeRow> rows;
    while (query.next())
        rows.append(NoticeOf(query));
    return {rows, {}};
}

// Setting sent_ms takes the notice out of dueNotices. The successful try is counted too: two
// failures and a success leave tries at 3.
Problem Archive::noticeSent(qint64 id, const QDateTime& at)
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Prepare(query, c,
                            QStringLiteral("UPDATE notifications SET sent_ms = ?, tries = tries + 1 WHERE id = ?"));
        !p.ok())
        return p;
    query.addBindValue(at.toMSecsSinceEpoch());
    query.addBindValue(id);
    return Exec(query, c);
}

// Moving due_ms to retryAt holds the notice back from dueNotices until then. The condition on
// sent_ms keeps a late failure from changing a notice already recorded as sent. No limit on tries
// is applied here.
Problem Archive::noticeFailed(qint64 id, const QDateTime& retryAt, const QString& error)
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Prepare(query, c,
                            QStringLiteral("UPDATE notifications SET due_ms = ?, tries = tries + 1, last_error = ? "
                                           "WHERE id = ? AND sent_ms IS NULL"));
        !p.ok())
        return p;
    query.addBindValue(retryAt.toMSecsSinceEpoch());
    // Keeps the first 500 characters of a longer error.
    query.addBindValue(error.left(kMaxErrorLength));
    query.addBindValue(id);
    return Exec(query, c);
}

}  // namespace archive
