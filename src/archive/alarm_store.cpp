// The monitor's alarms, the points' alarm settings and the record cursors.
#include "archive.h"

#include "rows.h"
#include "transaction.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTimeZone>

namespace archive {

// The field order, the "-" for no station and the times in milliseconds are all part of what is
// hashed. verifySignatures makes the digest again and compares it with the signed one, so a change
// to any of them makes every signed acknowledgement look altered.
QString AlarmAckDigest(const AlarmRow& row)
{
    if (!row.acknowledged())
        return {};
    const QStringList fields{QString::number(row.id),
                             row.station ? QString::number(*row.station) : QStringLiteral("-"),
                             QString::number(row.point),
                             row.kind,
                             QString::number(row.since.toMSecsSinceEpoch()),
                             row.ackUser,
                             QString::number(row.ackAt.toMSecsSinceEpoch()),
                             row.ackComment};
    // Each field with its length, so no two acknowledgements read alike.
    QByteArray text;
    // The length is counted in UTF-8 bytes, and "ab" is written as "2:ab;". User "a" with comment
    // "bc" gives "1:a;2:bc;", while "ab" with "c" gives "2:ab;1:c;"; simply joined, both would
    // read "abc".
    for (const QString& f : fields) {
        const QByteArray bytes = f.toUtf8();
        text += QByteArray::number(bytes.size()) + ':' + bytes + ';';
    }
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// verifySignatures reads the id back from the text after the first space, so the form of one word,
// one space and the number must stay.
QString AlarmDocument(qint64 id) { return QStringLiteral("alarm %1").arg(id); }
namespace {

constexpr int kMaxCommentLength = 500;

// An empty value becomes a null variant of type int, which is bound as SQL NULL. It stays distinct
// from 0, which is a real setting or reading.
QVariant OptionalTenths(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

// The NULL test comes first because toInt() turns a null variant into 0, and a point without a
// reading would then show 0.0.
std::optional<int> TenthsOrNone(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

qint64 MsOf(const QDateTime& at) { return at.isValid() ? at.toMSecsSinceEpoch() : 0; }
QDateTime TimeOfMs(const QVariant& ms)
{
    // A NULL, as in ack_ms before an acknowledgement, becomes an invalid time. Other values are
    // read as UTC, so the stored times do not depend on the machine's time zone.
    return ms.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), QTimeZone::utc());
}

// AlarmOf reads these by position: state is the sixth name and so value(5). Both must be changed
// together.
const char kAlarmColumns[] = "id, logger, station, point, kind, state, since_ms, changed_ms, value_tenths, detail, "
                             "ack_user, ack_ms, ack_comment";

AlarmRow AlarmOf(const QSqlQuery& q)
{
    AlarmRow row;
    row.id = q.value(0).toLongLong();
    // A logger of 0 stands for none in an AlarmRow. keepAlarm writes it as NULL, and here it turns
    // back into 0.
    row.logger = q.value(1).isNull() ? 0 : q.value(1).toLongLong();
    if (!q.value(2).isNull())
        row.station = q.value(2).toInt();
    row.point = q.value(3).toInt();
    row.kind = q.value(4).toString();
    row.state = q.value(5).toString();
    row.since = TimeOfMs(q.value(6));
    row.changedAt = TimeOfMs(q.value(7));
    row.valueTenths = TenthsOrNone(q.value(8));
    row.detail = q.value(9).toString();
    // The empty text matters beyond display: acknowledged() is true for any ackUser that is not
    // empty, and the digest and the check against a second acknowledgement depend on it.
    row.ackUser = q.value(10).isNull() ? QString() : q.value(10).toString();
    row.ackAt = TimeOfMs(q.value(11));
    row.ackComment = q.value(12).isNull() ? QString() : q.value(12).toString();
    return row;
}

// Takes the caller's connection, so keepAlarm and acknowledgeAlarm can read a row within their
// open transaction and see their own change before it is committed. An unknown id gives an empty
// optional without a problem.
Answer<std::optional<AlarmRow>> AlarmById(const Connection& c, qint64 id)
{
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT %1 FROM alarms WHERE id = ?").arg(QLatin1String(kAlarmColumns)),
                           {id});
        !p.ok())
        return {std::nullopt, p};
    if (!query.next())
        return {std::nullopt, {}};
    return {AlarmOf(query), {}};
}

}  // namespace

Answer<QVector<PointAlarmSetting>> Archive::pointAlarmSettings(qint64 logger) const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT point, hysteresis_tenths, warning_band_tenths FROM "
                                          "point_alarm_settings WHERE logger = ? ORDER BY point"),
                           {logger});
        !p.ok())
        return {{}, p};
    QVector<PointAlarmSetting> settings;
    while (query.next())
        settings.append({query.value(0).toInt(), TenthsOrNone(query.value(1)), TenthsOrNone(query.value(2))});
    return {settings, {}};
}

// Writes both values as one row for each logger and point, replacing an earlier row. An empty
// value overwrites a stored one with NULL, so a caller who means to change only the band must pass
// the old hysteresis along. No audit entry is written here; setPointAlarm does that.
Problem Archive::setPointAlarmSetting(qint64 logger, const PointAlarmSetting& setting)
{
    if (setting.point < 1 || setting.point > kMaxPoints)
        return {Problem::Kind::BadInput, path_, QStringLiteral("point %1 (1..%2)").arg(setting.point).arg(kMaxPoints)};
    // Both values share one check, and the name is carried along for the message. An empty value
    // passes; 10000 tenths, that is 1000.0 units, is the last one accepted and 10001 is refused.
    for (const auto& [what, value] : {std::pair{"hysteresis", setting.hysteresisTenths},
                                      std::pair{"warning band", setting.warningBandTenths}})
        if (value && (*value < 0 || *value > kMaxBandTenths))
            return {Problem::Kind::BadInput, path_,
                    QStringLiteral("a %1 of %2 tenths (0..%3)").arg(QLatin1String(what)).arg(*value).arg(kMaxBandTenths)};
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Prepare(query, c,
                            QStringLiteral("INSERT INTO point_alarm_settings (logger, point, hysteresis_tenths, "
                                           "warning_band_tenths) VALUES (?, ?, ?, ?) ON CONFLICT (logger, point) DO "
                                           "UPDATE SET hysteresis_tenths = excluded.hysteresis_tenths, "
                                           "warning_band_tenths = excluded.warning_band_tenths"));
        !p.ok())
        return p;
    query.addBindValue(logger);
    query.addBindValue(setting.point);
    query.addBindValue(OptionalTenths(setting.hysteresisTenths));
    query.addBindValue(OptionalTenths(setting.warningBandTenths));
    return Exec(query, c);
}

// Changes a point's setting and its alarm setting together with one audit entry, and returns the
// logger's id. The commit comes after all three, so a refusal by setPointAlarmSetting, say for a
// band that is too wide, also keeps the point setting from being committed.
Answer<qint64> Archive::setPointAlarm(int station, const PointSetting& setting, const PointAlarmSetting& alarm,
                                      const AuditEntry& entry)
{
    if (station < 1 || station > 255)
        return {0, {Problem::Kind::BadInput, path_, QStringLiteral("station %1").arg(station)}};
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {0, transaction.problem()};
    const Answer<qint64> logger = LoggerId(c, options_.site, station);
    if (!logger.ok())
        return logger;
    // An entry without a source has the point setting stored under "monitor". The audit entry
    // itself keeps the source as given.
    if (Problem p = storePointSetting(c, logger.value, setting, entry.source.isEmpty() ? QStringLiteral("monitor") : entry.source);
        !p.ok())
        return {0, p};
    // This method asks connection() for itself instead of being handed c. Its write is part of
    // this transaction only as long as both calls give the same database connection.
    if (Problem p = setPointAlarmSetting(logger.value, alarm); !p.ok())
        return {0, p};
    AuditEntry audited = entry;
    // The station of the call replaces one in the entry, so the trail names the station whose
    // logger was changed.
    audited.station = station;
    if (const Answer<AuditEntry> stored = storeAudit(c, audited); !stored.ok())
        return {0, stored.problem};
    if (Problem p = transaction.commit(); !p.ok())
        return {0, p};
    return logger;
}

// Stores a new alarm when the id is 0 and otherwise moves the one with that id on, with an audit
// entry in the same transaction. Fields of an acknowledgement in the given row are written in
// neither case; only acknowledgeAlarm sets them.
Answer<AlarmRow> Archive::keepAlarm(const AlarmRow& given, const AuditEntry& entry)
{
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    AlarmRow row = given;
    // The caller's logger is dropped and worked out again from the station, so the two cannot
    // disagree. Without a station, as for an alarm of the monitor itself, it stays 0 and is stored
    // as NULL.
    row.logger = 0;
    if (row.station) {
        const Answer<qint64> logger = LoggerId(c, options_.site, *row.station);
        if (!logger.ok())
            return {{}, logger.problem};
        row.logger = logger.value;
    }
    // A caller that gives no time of change gets the archive's clock. This is done before the
    // branch, so it holds for new and for known alarms.
    if (!row.changedAt.isValid())
        row.changedAt = now().toUTC();
    QSqlQuery write(c.db);
    if (row.id == 0) {
        if (Problem p = Prepare(write, c,
                                QStringLiteral("INSERT INTO alarms (logger, station, point, kind, state, since_ms, "
                                               "changed_ms, value_tenths, detail) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                               "RETURNING id"));
            !p.ok())
            return {{}, p};
        write.addBindValue(NullableWhole(row.logger ? std::optional<qint64>(row.logger) : std::nullopt));
        write.addBindValue(NullableWhole(row.station ? std::optional<qint64>(*row.station) : std::nullopt));
        write.addBindValue(row.point);
        write.addBindValue(row.kind);
        write.addBindValue(row.state);
        write.addBindValue(MsOf(row.since));
        write.addBindValue(MsOf(row.changedAt));
        write.addBindValue(OptionalTenths(row.valueTenths));
        write.addBindValue(NotNull(row.detail));
        if (Problem p = Exec(write, c); !p.ok())
            return {{}, p};
        if (!write.next())
            return {{}, {Problem::Kind::Failed, path_, QStringLiteral("no id for a new alarm")}};
        row.id = write.value(0).toLongLong();
        // Ends the INSERT, whose RETURNING result is still open, before the audit entry is written
        // and the transaction committed.
        write.finish();
    } else {
        // Only what moves during an alarm's life is updated. Place, kind and start stay as first
        // stored, even if the given row differs, since an acknowledgement's digest covers them and
        // a signed one would no longer match.
        if (Problem p = Prepare(write, c,
                                QStringLiteral("UPDATE alarms SET state = ?, changed_ms = ?, value_tenths = ?, "
                                               "detail = ? WHERE id = ?"));
            !p.ok())
            return {{}, p};
        write.addBindValue(row.state);
        write.addBindValue(MsOf(row.changedAt));
        write.addBindValue(OptionalTenths(row.valueTenths));
        write.addBindValue(NotNull(row.detail));
        write.addBindValue(row.id);
        if (Problem p = Exec(write, c); !p.ok())
            return {{}, p};
        // An unknown id matches no row, which the database does not count as an error. It is
        // caught here, before an audit entry is written for an alarm that is not there.
        if (write.numRowsAffected() != 1)
            return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("there is no alarm %1").arg(row.id)}};
    }
    AuditEntry audited = entry;
    audited.station = row.station;
    // Comes after the write because a new alarm has its id only now. A target set by the caller is
    // kept.
    if (audited.target.isEmpty())
        audited.target = QStringLiteral("alarm %1").arg(row.id);
    if (const Answer<AuditEntry> stored = storeAudit(c, audited); !stored.ok())
        return {{}, stored.problem};
    // Reads the row again so that the caller gets what the archive holds. After an UPDATE this
    // includes the start and any acknowledgement, which the given row may have lacked or held
    // differently.
    const Answer<std::optional<AlarmRow>> stored = AlarmById(c, row.id);
    if (!stored.ok())
        return {{}, stored.problem};
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return {stored.value.value_or(row), {}};
}

// Records who acknowledged an alarm, once and for good, with an audit entry in the same
// transaction. The row is read within that transaction, so the checks on its state and the update
// belong together. It returns the alarm as stored, from which AlarmAckDigest can be made.
Answer<AlarmRow> Archive::acknowledgeAlarm(qint64 id, const QString& user, const QString& comment,
                                           const AuditEntry& entry)
{
    // An empty user would be stored and then read back as not acknowledged, since acknowledged()
    // looks only at that text. A name of blanks alone is refused as well; otherwise the name is
    // stored as given, untrimmed.
    if (user.trimmed().isEmpty())
        return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("an acknowledgement without a user")}};
    if (comment.size() > kMaxCommentLength)
        return {{}, {Problem::Kind::BadInput, path_,
                     QStringLiteral("a comment longer than %1 characters").arg(kMaxCommentLength)}};
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    const Answer<std::optional<AlarmRow>> found = AlarmById(c, id);
    if (!found.ok())
        return {{}, found.problem};
    if (!found.value)
        return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("there is no alarm %1").arg(id)}};
    // Refers to the row as it was before the update. The checks below and the station of the audit
    // entry use it; the result is read anew at the end.
    const AlarmRow& row = *found.value;
    if (row.acknowledged())
        return {{}, {Problem::Kind::BadInput, path_,
                     QStringLiteral("alarm %1 was acknowledged by %2 at %3")
                         .arg(id)
                         .arg(row.ackUser, row.ackAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}};
    // A cleared alarm may still be acknowledged, because it stays in the Open list until someone
    // does so. A pending one is refused here.
    if (row.state != u"active" && row.state != u"cleared")
        return {{}, {Problem::Kind::BadInput, path_,
                     QStringLiteral("alarm %1 is %2: only an active or cleared alarm is acknowledged").arg(id).arg(row.state)}};
    // The time is fixed once and used for both the alarm and its audit entry, so the two cannot
    // differ by the moment between the writes.
    const QDateTime at = entry.at.isValid() ? entry.at.toUTC() : now().toUTC();
    QSqlQuery write(c.db);
    // An active alarm becomes acknowledged, while a cleared one stays cleared and only gains the
    // user, time and comment. The condition on ack_user repeats the check above in the statement
    // itself, so an existing acknowledgement is not overwritten.
    if (Problem p = Prepare(write, c,
                            QStringLiteral("UPDATE alarms SET ack_user = ?, ack_ms = ?, ack_comment = ?, "
                                           "state = CASE WHEN state = 'active' THEN 'acknowledged' ELSE state END "
                                           "WHERE id = ? AND ack_user IS NULL"));
        !p.ok())
        return {{}, p};
    write.addBindValue(user);
    write.addBindValue(MsOf(at));
    write.addBindValue(comment);
    write.addBindValue(id);
    if (Problem p = Exec(write, c); !p.ok())
        return {{}, p};
    AuditEntry audited = entry;
    // Time, station and user are forced to those of the acknowledgement, whatever the entry held,
    // so that the trail agrees with the alarm's row.
    audited.at = at;
    audited.station = row.station;
    audited.user = user;
    if (audited.target.isEmpty())
        audited.target = QStringLiteral("alarm %1").arg(id);
    if (const Answer<AuditEntry> stored = storeAudit(c, audited); !stored.ok())
        return {{}, stored.problem};
    const Answer<std::optional<AlarmRow>> stored = AlarmById(c, id);
    if (!stored.ok())
        return {{}, stored.problem};
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return {stored.value.value_or(row), {}};
}

Answer<QVector<AlarmRow>> Archive::alarms(AlarmFilter filter) const
{
    QString sql = QStringLiteral("SELECT %1 FROM alarms").arg(QLatin1String(kAlarmColumns));
    switch (filter) {
    case AlarmFilter::All:
        break;
    case AlarmFilter::Open:
        // AND binds before OR, and the brackets make that plain: a cleared alarm counts as open
        // only while nobody has acknowledged it. Acknowledging it changes no state but takes it
        // off this list.
        sql += QStringLiteral(" WHERE state IN ('pending', 'active', 'acknowledged') OR (state = 'cleared' AND "
                              "ack_user IS NULL)");
        break;
    case AlarmFilter::Active:
        // Leaves out pending alarms and cleared ones, even those never acknowledged, which the
        // Open filter does list.
        sql += QStringLiteral(" WHERE state IN ('active', 'acknowledged')");
        break;
    }
    sql += QStringLiteral(" ORDER BY id");
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, sql, {}); !p.ok())
        return {{}, p};
    QVector<AlarmRow> rows;
    while (query.next())
        rows.append(AlarmOf(query));
    return {rows, {}};
}

Answer<std::optional<AlarmRow>> Archive::alarm(qint64 id) const
{
    const Connection c = connection();
    return AlarmById(c, id);
}

// A logger without a stored cursor gives one of zeros and no problem. Its lastNumber of 0 is the
// mark for nothing read yet, so a caller need not treat a new logger apart.
Answer<RecordCursor> Archive::recordCursor(qint64 logger) const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT last_number, last_stamp, interval_s FROM record_cursors WHERE "
                                          "logger = ?"),
                           {logger});
        !p.ok())
        return {{}, p};
    if (!query.next())
        return {{}, {}};
    return {{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toLongLong()}, {}};
}

// Keeps one cursor for each logger and replaces all three values at once. The new number is not
// compared with the old one, so the cursor can also be set back, for instance from 500 to 3 after
// a logger's memory was cleared.
Problem Archive::setRecordCursor(qint64 logger, const RecordCursor& cursor)
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Prepare(query, c,
                            QStringLiteral("INSERT INTO record_cursors (logger, last_number, last_stamp, interval_s) "
                                           "VALUES (?, ?, ?, ?) ON CONFLICT (logger) DO UPDATE SET last_number = "
                                           "excluded.last_number, last_stamp = excluded.last_stamp, interval_s = "
                                           "excluded.interval_s"));
        !p.ok())
        return p;
    query.addBindValue(logger);
    query.addBindValue(cursor.lastNumber);
    query.addBindValue(cursor.lastStamp);
    query.addBindValue(cursor.intervalSeconds);
    return Exec(query, c);
}

}  // namespace archive
