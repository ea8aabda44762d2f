// What the analysis page and the command line read back.
#include "archive.h"

#include "logger_clock.h"
#include "rows.h"
#include "stored_values.h"
#include "transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTimeZone>
#include <algorithm>
#include <array>

namespace archive {
namespace {

// An empty optional becomes a null QVariant that still has the int type, so it is bound as NULL
// and not as 0. IntOrEmpty is the way back.
QVariant OptionalInt(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

// toInt() would turn NULL into 0, so null is asked first: a limit of 0 tenths and no limit are
// different settings.
std::optional<int> IntOrEmpty(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// Empty text is stored as NULL and reads back through toString() as empty text, so callers can
// compare what they wrote with what they read.
QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// NULL has to be caught here, as toLongLong() would make it second 0 of the logger clock, a date
// like any other.
QDateTime StampOrInvalid(const QVariant& value) { return value.isNull() ? QDateTime() : ClockTime(value.toLongLong()); }

// Counts UTF-16 units, as QString::size() does; a text of exactly kMaxNameLength passes. The
// caller's word for the value opens the detail, so it is given with its article.
Problem CheckText(const QString& what, const QString& text, const QString& path)
{
    if (text.size() > kMaxNameLength)
        return {Problem::Kind::BadInput, path,
                QStringLiteral("%1 longer than %2 characters").arg(what, QString::number(kMaxNameLength))};
    return {};
}

// "logger = ? AND stamp >= ? AND stamp <= ?" for the query's ends, with its values.
struct RangeCondition {
    QString sql;
    // In the order of the question marks in sql; a condition added to one needs its value added to
    // the other in the same place.
    QVariantList values;
};

// Logger 3 with only an end set gives "logger = ? AND stamp <= ?" and the values 3 and that end in
// clock seconds. The query's points play no part here; records() picks them out later.
RangeCondition Range(const RecordQuery& query)
{
    RangeCondition condition{QStringLiteral("logger = ?"), {query.logger}};
    if (query.from.isValid()) {
        condition.sql += QStringLiteral(" AND stamp >= ?");
        condition.values << ClockSeconds(query.from);
    }
    if (query.to.isValid()) {
        condition.sql += QStringLiteral(" AND stamp <= ?");
        condition.values << ClockSeconds(query.to);
    }
    return condition;
}

}  // namespace

// Lists the loggers of all sites, unlike logger(), which looks only under the site in options_.
Answer<QVector<Logger>> Archive::loggers() const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, site, station, name FROM loggers ORDER BY site, station")))
        return {{}, dialect_.problem(query.lastError(), path_)};
    QVector<Logger> loggers;
    while (query.next())
        loggers.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toInt(),
                        query.value(3).toString()});
    return {loggers, {}};
}

// A station without a row is no failure: the answer is ok, with id 0 and an empty name.
// setLoggerName tells a new logger from a renamed one by that 0.
Answer<Logger> Archive::logger(int station) const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, site, station, name FROM loggers WHERE site = ? AND station = ?"));
    query.addBindValue(options_.site);
    query.addBindValue(station);
    if (Problem p = Exec(query, c); !p.ok())
        return {{}, p};
    if (!query.next())
        return {{0, options_.site, station, {}}, {}};
    return {{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toInt(), query.value(3).toString()},
            {}};
}

// The name, its audit entry and the reading back of the id lie between the start of the
// transaction and commit(); each failure on the way returns without committing.
Answer<qint64> Archive::setLoggerName(int station, const QString& name, const QString& source)
{
    const QString trimmed = name.trimmed();
    if (Problem p = CheckText(QStringLiteral("a logger name"), trimmed, path_); !p.ok())
        return {0, p};
    if (station < 0 || station > 255)
        return {0, {Problem::Kind::BadInput, path_, QStringLiteral("station %1").arg(station)}};
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {0, transaction.problem()};
    // Read ahead of the upsert, which overwrites the old name that the audit entry needs.
    const Answer<Logger> before = logger(station);
    if (!before.ok())
        return {0, before.problem};
    QSqlQuery query(c.db);
    // A conflict updates the row in place, so a renamed logger keeps its id, and the settings and
    // records stored under that id stay with it.
    query.prepare(QStringLiteral("INSERT INTO loggers (site, station, name) VALUES (?, ?, ?) "
                                 "ON CONFLICT (site, station) DO UPDATE SET name = excluded.name"));
    query.addBindValue(options_.site);
    query.addBindValue(station);
    query.addBindValue(TextOrNull(trimmed));
    if (Problem p = Exec(query, c); !p.ok())
        return {0, p};
    query.finish();
    // Compared after trimming: " Oven " over "Oven" adds no audit entry, and neither does an empty
    // name for a station that had no row, though the row itself is written in both cases.
    if (before.value.name != trimmed) {
        AuditEntry entry;
        entry.station = station;
        entry.kind = AuditKind::LoggerName;
        entry.target = QStringLiteral("logger name");
        // With id 0 there was no row, so the old value is left unset; a row that had no name gives
        // an empty one instead.
        if (before.value.id != 0)
            entry.oldValue = before.value.name;
        entry.newValue = trimmed;
        entry.outcome = AuditOutcome::Done;
        entry.source = source;
        if (const Answer<AuditEntry> audited = storeAudit(c, entry); !audited.ok())
            return {0, audited.problem};
    }
    // Read again for the id, since the first reading has 0 when the upsert made the row.
    const Answer<Logger> named = logger(station);
    if (!named.ok())
        return {0, named.problem};
    if (Problem p = transaction.commit(); !p.ok())
        return {0, p};
    return {named.value.id, {}};
}

// Points that were never set are absent from the answer, not filled in with empty settings.
Answer<QVector<PointSetting>> Archive::pointSettings(qint64 logger) const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT point, caption, unit, upper_tenths, lower_tenths, alarm_delay_s "
                                 "FROM point_settings WHERE logger = ? ORDER BY point"));
    query.addBindValue(logger);
    if (Problem p = Exec(query, c); !p.ok())
        return {{}, p};
    QVector<PointSetting> settings;
    // Columns are taken by position, so the SELECT list and the fields of PointSetting must keep
    // the same order.
    while (query.next())
        settings.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                         IntOrEmpty(query.value(3)), IntOrEmpty(query.value(4)), IntOrEmpty(query.value(5))});
    return {settings, {}};
}

// This text goes into the audit entries, and reportTrail compares it with the current row
// character for character. A change of wording here would make settings audited earlier show as
// not covered. Caption Oven, unit C, upper limit 125.0, no lower limit and a delay of 30 s read:
// caption="Oven"; unit="C"; upper_tenths=1250; lower_tenths=none; alarm_delay_s=30.
QString PointSettingText(const PointSetting& s)
{
    const auto whole = [](const std::optional<int>& v) { return v ? QString::number(*v) : QStringLiteral("none"); };
    return QStringLiteral("caption=\"%1\"; unit=\"%2\"; upper_tenths=%3; lower_tenths=%4; alarm_delay_s=%5")
        .arg(s.caption, s.unit, whole(s.upperTenths), whole(s.lowerTenths), whole(s.alarmDelaySeconds));
}

// Reads the old setting, writes the new one and audits the difference, with commit() as the last
// step, so a refused value or a failed audit entry returns before anything is committed.
Problem Archive::setPointSetting(qint64 logger, const PointSetting& setting, const QString& source)
{
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return transaction.problem();
    const Answer<QVector<PointSetting>> settings = pointSettings(logger);
    if (!settings.ok())
        return settings.problem;
    std::optional<PointSetting> before;
    for (const PointSetting& s : settings.value)
        if (s.point == setting.point)
            before = s;
    if (Problem p = writePointSetting(c, logger, setting); !p.ok())
        return p;
    // As stored: an empty caption or unit is kept as none, and reads back empty.
    PointSetting after = setting;
    // A point without a row is audited even when all its new fields are empty. Storing an equal
    // setting again writes the row but adds no entry.
    if (!before || *before != after) {
        // The caller gives only the logger's id, while an audit entry needs site and station. The
        // site comes from the logger's own row, as the archive may hold loggers of sites other
        // than the one in options_.
        QSqlQuery owner(c.db);
        if (Problem p = Select(owner, c, QStringLiteral("SELECT site, station FROM loggers WHERE id = ?"), {logger}); !p.ok())
            return p;
        if (!owner.next())
            return {Problem::Kind::BadInput, path_, QCoreApplication::translate("archive", "no logger %1 in the archive").arg(logger)};
        const QString site = owner.value(0).toString();
        AuditEntry entry;
        entry.station = owner.value(1).toInt();
        owner.finish();
        entry.kind = AuditKind::PointSetting;
        // reportTrail finds the entry by PointSettingTarget(), so this text has to equal what that
        // gives for the same point.
        entry.target = QStringLiteral("point %1").arg(setting.point);
        if (before)
            entry.oldValue = PointSettingText(*before);
        entry.newValue = PointSettingText(after);
        entry.outcome = AuditOutcome::Done;
        entry.source = source;
        if (const Answer<AuditEntry> audited = storeAudit(c, entry, site); !audited.ok())
            return audited.problem;
    }
    return transaction.commit();
}

// Checks the values and writes the row on the caller's connection. It opens no transaction and
// makes no audit entry; setPointSetting does both around it.
Problem Archive::writePointSetting(const Connection& c, qint64 logger, const PointSetting& setting)
{
    if (setting.point < 1 || setting.point > kMaxPoints)
        return {Problem::Kind::BadInput, path_, QStringLiteral("point %1 (1..%2)").arg(setting.point).arg(kMaxPoints)};
    if (Problem p = CheckText(QStringLiteral("a caption"), setting.caption, path_); !p.ok())
        return p;
    if (Problem p = CheckText(QStringLiteral("a unit"), setting.unit, path_); !p.ok())
        return p;
    // Checked only when both limits are given. Equal limits pass: 50 and 50 is taken, a lower 51
    // with an upper 50 is refused.
    if (setting.upperTenths && setting.lowerTenths && *setting.lowerTenths > *setting.upperTenths)
        return {Problem::Kind::BadInput, path_, QStringLiteral("a lower limit above the upper limit")};
    if (setting.alarmDelaySeconds && *setting.alarmDelaySeconds < 0)
        return {Problem::Kind::BadInput, path_, QStringLiteral("a negative alarm delay")};

    QSqlQuery query(c.db);
    // The conflict branch sets every column besides the key, so an empty field clears what was
    // stored; a caller who wants to change one field must hand over the others too.
    query.prepare(QStringLiteral(
        "INSERT INTO point_settings (logger, point, caption, unit, upper_tenths, lower_tenths, alarm_delay_s) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (logger, point) DO UPDATE SET caption = excluded.caption, "
        "unit = excluded.unit, upper_tenths = excluded.upper_tenths, lower_tenths = excluded.lower_tenths, "
        "alarm_delay_s = excluded.alarm_delay_s"));
    query.addBindValue(logger);
    query.addBindValue(setting.point);
    query.addBindValue(TextOrNull(setting.caption));
    query.addBindValue(TextOrNull(setting.unit));
    query.addBindValue(OptionalInt(setting.upperTenths));
    query.addBindValue(OptionalInt(setting.lowerTenths));
    query.addBindValue(OptionalInt(setting.alarmDelaySeconds));
    return Exec(query, c);
}

// Newest merge first. Logger 0 stands for all loggers, and a limit of 0 or less for no limit.
Answer<QVector<MergeEntry>> Archive::mergeLog(qint64 logger, int limit) const
{
    QString sql = QStringLiteral("SELECT id, merged_at_ms, logger, station, added, present, skipped, first_stamp, "
                                 "last_stamp, command FROM merges");
    if (logger != 0)
        sql += QStringLiteral(" WHERE logger = ?");
    sql += QStringLiteral(" ORDER BY id DESC");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    const Connection c = connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    query.prepare(sql);
    // The same test as when the text was built: the values bound must match the question marks in
    // it.
    if (logger != 0)
        query.addBindValue(logger);
    if (Problem p = Exec(query, c); !p.ok())
        return {{}, p};
    QVector<MergeEntry> entries;
    // The time of the merge is UTC, while the first and last stamps are on the logger's clock and
    // come back invalid when NULL.
    while (query.next())
        entries.append({query.value(0).toLongLong(),
                        QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), QTimeZone::utc()),
                        query.value(2).toLongLong(), query.value(3).toInt(), query.value(4).toInt(),
                        query.value(5).toInt(), query.value(6).toInt(), StampOrInvalid(query.value(7)),
                        StampOrInvalid(query.value(8)), query.value(9).toString()});
    return {entries, {}};
}

Answer<Archive::Span> Archive::span(qint64 logger) const
{
    // Two lookups at the ends of the key, not a pass over the records.
    const Connection c = connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT (SELECT MIN(stamp) FROM records WHERE logger = ?), "
                                 "(SELECT MAX(stamp) FROM records WHERE logger = ?)"));
    // The placeholders go by position, so the logger is bound once for each of the two lookups.
    query.addBindValue(logger);
    query.addBindValue(logger);
    if (Problem p = Exec(query, c); !p.ok())
        return {{}, p};
    if (!query.next())
        return {{}, {}};
    // For a logger without records both lookups give NULL, so the answer is ok with both ends
    // invalid.
    return {{StampOrInvalid(query.value(0)), StampOrInvalid(query.value(1))}, {}};
}

// Counts whole records and ignores the query's points. A range whose start lies after its end
// gives 0.
Answer<qint64> Archive::count(const RecordQuery& request) const
{
    const RangeCondition range = Range(request);
    const Connection c = connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM records WHERE ") + range.sql);
    for (const QVariant& value : range.values)
        query.addBindValue(value);
    if (Problem p = Exec(query, c); !p.ok())
        return {0, p};
    return {query.next() ? query.value(0).toLongLong() : 0, {}};
}

// Hands over the records in ascending order of their stamps. The visitor returns false to stop
// early, which counts as success.
Problem Archive::scan(const RecordQuery& request, const std::function<bool(const StoredRecord&)>& visit) const
{
    const RangeCondition range = Range(request);
    const Connection c = connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT stamp, point_count, value_words FROM records WHERE ") + range.sql
                  + QStringLiteral(" ORDER BY stamp"));
    for (const QVariant& value : range.values)
        query.addBindValue(value);
    if (Problem p = Exec(query, c); !p.ok())
        return p;
    // One buffer serves all rows, and each record's span points into it; a visitor that wants to
    // keep values must copy them.
    std::array<qint16, kMaxPoints> values{};
    while (query.next()) {
        const int held = UnpackValues(query.value(2).toByteArray(), values.data(), kMaxPoints);
        // The span ends at the number of words unpacked, since the buffer beyond may still hold
        // those of an earlier, longer record.
        const StoredRecord record{query.value(0).toLongLong(), query.value(1).toInt(),
                                  std::span<const qint16>(values.data(), size_t(held))};
        if (!visit(record))
            return {};
    }
    // next() returns false at the end and on a failure alike. Without this question a read broken
    // off halfway would pass for a complete one.
    if (query.lastError().isValid())
        return dialect_.problem(query.lastError(), path_);
    return {};
}

Answer<RecordColumns> Archive::records(const RecordQuery& request) const
{
    Answer<RecordColumns> answer;
    RecordColumns& columns = answer.value;
    // Points out of range and repeated ones are dropped without a problem, and the rest sorted: 5,
    // 2, 5, 0 becomes 2, 5.
    for (int point : request.points)
        if (point >= 1 && point <= kMaxPoints && !columns.points.contains(point))
            columns.points.append(point);
    std::sort(columns.points.begin(), columns.points.end());
    // Asked of the request, not of the filtered list: a request for point 0 alone ends up with no
    // columns, and must not turn into one for all points.
    const bool all = request.points.isEmpty();
    columns.values.resize(columns.points.size());

    // Where each column takes its value from, and the column itself, kept
    // at hand for the half a million records of a year.
    std::array<qsizetype, kMaxPoints> source{};
    std::array<QVector<qint16>*, kMaxPoints> target{};
    // The targets are plain pointers into columns.values. Appending a column may move its
    // elements, so aim() has to run again after each growth and before the next value is stored.
    const auto aim = [&] {
        for (qsizetype c = 0; c < columns.points.size(); ++c) {
            source[c] = columns.points[c] - 1;
            target[c] = &columns.values[c];
        }
    };
    aim();
    answer.problem = scan(request, [&](const StoredRecord& record) {
        const qsizetype held = qsizetype(record.values.size());
        if (all && columns.points.size() < held) {
            // Every point any record holds: a column appears with the first
            // record that has it, the records before lack it.
            while (columns.points.size() < held) {
                columns.points.append(int(columns.points.size()) + 1);
                // This record's stamp is not appended yet, so the size is the number of records
                // before it. If the third record is the first with 3 values, column 3 starts with
                // two zeros and stays level with the others.
                columns.values.append(QVector<qint16>(columns.stamps.size(), 0));
            }
            aim();
        }
        columns.stamps.append(record.stamp);
        columns.pointCounts.append(quint8(record.pointCount));
        columns.valueCounts.append(quint8(held));
        const qint16* values = record.values.data();
        // With columns for points 2 and 5, a record of 3 values gives its second value and a 0.
        // valueCounts, through has(), tells this 0 from a measured one.
        for (qsizetype c = 0, n = columns.points.size(); c < n; ++c)
            target[c]->append(source[c] < held ? values[source[c]] : qint16(0));
        return true;
    });
    // The scan may fail after some records were taken, and those must not be mistaken for the
    // whole range.
    if (!answer.ok())
        answer.value = {};
    return answer;
}

}  // namespace archive
