// The sensor serial history: table reads and serial writes kept as chained
// events, read back as sightings, and the sensors in effect for a range.
#include "archive.h"

#include "chain_form.h"
#include "chain_store.h"
#include "logger_clock.h"
#include "rows.h"
#include "serial_events.h"
#include "transaction.h"

#include <QSqlQuery>
#include <QStringList>
#include <limits>

namespace archive {
namespace {

// Zero and 255 both pass. Callers check before they touch the database, so a bad place leaves no
// logger or audit row behind.
Problem CheckPlace(int station, int channel, const QString& path)
{
    if (station < 0 || station > 255 || channel < 0 || channel > 255)
        return {Problem::Kind::BadInput, path, QStringLiteral("station %1, channel %2").arg(station).arg(channel)};
    return {};
}

}  // namespace

// The caller must hold the write transaction: a failure after the first insert returns with the
// event row already written, and only abandoning the transaction removes it. An empty `places`
// still stores and links an event with a count of 0.
Answer<qint64> StoreSerialEvent(const Connection& c,
                                SerialsContent event, const QVector<SerialPlace>& places)
{
    QSqlQuery insert(c.db);
    if (Problem p = Prepare(insert, c,
                            QStringLiteral("INSERT INTO serial_events (at_ms, wall_s, logger, channel, how, echoed, audit, "
                                           "source) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
        !p.ok())
        return {0, p};
    insert.addBindValue(event.atMs);
    insert.addBindValue(event.wall);
    insert.addBindValue(event.logger);
    insert.addBindValue(event.channel);
    insert.addBindValue(event.how);
    insert.addBindValue(event.echoed ? 1 : 0);
    insert.addBindValue(NullableWhole(event.audit));
    insert.addBindValue(event.source);
    if (Problem p = Exec(insert, c); !p.ok())
        return {0, p};
    if (!insert.next())
        return {0, {Problem::Kind::Failed, c.path, QStringLiteral("the serial event got no id")}};
    // The position rows, the chained form and the link all need this id, so the event row has to
    // go in first.
    event.id = insert.value(0).toLongLong();
    // Closes the RETURNING result so that this statement is no longer active while the next ones
    // run.
    insert.finish();

    QSqlQuery position(c.db);
    if (Problem p = Prepare(position, c,
                            QStringLiteral("INSERT INTO serial_positions (event, position, serial) VALUES (?, ?, ?)"));
        !p.ok())
        return {0, p};
    // Set before SerialsForm takes the event, so that the form is made from the final id and
    // count.
    event.count = int(places.size());
    Form form = SerialsForm(event);
    for (const SerialPlace& place : places) {
        // The same text goes into the row and into the chained form; if the two differed, the form
        // rebuilt from the stored rows would no longer match the link.
        const QString text = SerialText(place.serial);
        position.bindValue(0, event.id);
        position.bindValue(1, place.position);
        position.bindValue(2, text);
        if (Problem p = Exec(position, c); !p.ok())
            return {0, p};
        AddSerial(form, place.position, text);
    }
    // Linked last, once the form holds every serial in the order of `places`.
    if (const Answer<QString> linked = AppendLink(c, ChainKind::Serials, event.id, form.data());
        !linked.ok())
        return {0, linked.problem};
    return {event.id, {}};
}

// Wraps serialTableWithin in a transaction of its own, under this archive's site. Each early
// return comes before the commit, and a failed commit answers its problem instead of the id.
Answer<qint64> Archive::noteSerialTable(const SerialTableRead& read)
{
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {0, transaction.problem()};
    const Answer<qint64> stored = serialTableWithin(c, read, options_.site);
    if (!stored.ok())
        return stored;
    if (Problem p = transaction.commit(); !p.ok())
        return {0, p};
    return stored;
}

// Neither begins nor commits a transaction, so that a caller can store several things in one; the
// site is passed in because it need not be this archive's own.
Answer<qint64> Archive::serialTableWithin(const Connection& c, const SerialTableRead& read, const QString& site)
{
    if (Problem p = CheckPlace(read.station, read.channel, path_); !p.ok())
        return {0, p};
    // Positions start at 1, so 255 serials reach position 255, the highest that serialWriteWithin
    // accepts too.
    if (read.serials.size() > 255)
        return {0, {Problem::Kind::BadInput, path_, QStringLiteral("a table of %1 serials").arg(read.serials.size())}};
    const Answer<qint64> logger = LoggerId(c, site, read.station);
    if (!logger.ok())
        return {0, logger.problem};
    // The milliseconds and the wall-clock seconds below both come from this one moment.
    const QDateTime at = read.at.isValid() ? read.at : now();
    SerialsContent event;
    event.atMs = at.toMSecsSinceEpoch();
    event.wall = WallSeconds(at);
    event.logger = logger.value;
    event.site = site;
    event.station = read.station;
    event.channel = read.channel;
    event.how = SerialHowWord(SerialHow::Read);
    event.source = NotNull(read.source);
    QVector<SerialPlace> places;
    // Serial 0 goes to position 1. Empty positions are stored as well: their FF bytes are what
    // later shows that a place held no sensor at the time of the read.
    for (qsizetype i = 0; i < read.serials.size(); ++i)
        places.append({int(i) + 1, read.serials[i]});
    return StoreSerialEvent(c, event, places);
}

// The audit entry and the serial event are committed together, so neither is kept without the
// other.
Answer<AuditEntry> Archive::noteSerialWrite(const SerialWriteNote& write, const AuditEntry& entry)
{
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    const Answer<AuditEntry> stored = serialWriteWithin(c, write, entry, options_.site);
    if (!stored.ok())
        return stored;
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return stored;
}

// Stores the audit entry first, then an event with a single place that refers to it. Like
// serialTableWithin, it leaves the transaction to the caller.
Answer<AuditEntry> Archive::serialWriteWithin(const Connection& c, const SerialWriteNote& write, const AuditEntry& entry,
                                              const QString& site)
{
    if (Problem p = CheckPlace(write.station, write.channel, path_); !p.ok())
        return {{}, p};
    if (write.position < 0 || write.position > 255)
        return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("position %1").arg(write.position)}};
    AuditEntry audited = entry;
    // The write's station replaces the entry's, so that the audit entry and the event name the
    // same logger.
    audited.station = write.station;
    // A time already in the entry wins over the write's own.
    if (!audited.at.isValid())
        audited.at = write.at;
    const Answer<AuditEntry> stored = storeAudit(c, audited, site);
    if (!stored.ok())
        return stored;
    SerialsContent event;
    // Time, logger and id are taken from the entry as stored, not from the arguments, so that the
    // event agrees with the audit row it points to.
    event.atMs = stored.value.at.toMSecsSinceEpoch();
    event.wall = WallSeconds(stored.value.at);
    event.logger = stored.value.logger;
    event.site = site;
    event.station = write.station;
    event.channel = write.channel;
    event.how = SerialHowWord(write.how);
    event.echoed = write.echoed;
    event.audit = stored.value.id;
    event.source = NotNull(write.source.isEmpty() ? stored.value.source : write.source);
    if (const Answer<qint64> kept = StoreSerialEvent(c, event, {{write.position, write.serial}});
        !kept.ok())
        return {{}, kept.problem};
    return stored;
}

// Answers one sighting per stored position: a read of a table with 20 positions gives 20, all with
// the same event id, while an event without positions gives none because of the join.
Answer<QVector<SerialSighting>> Archive::serialHistory(const SerialHistoryQuery& request) const
{
    // The condition that is always true lets each filter below add its own AND. Each filter must
    // append its value together with its placeholder, since they are matched by order.
    QString sql = QStringLiteral(
        "SELECT e.id, e.logger, l.station, e.at_ms, e.wall_s, e.channel, p.position, p.serial, e.how, e.echoed "
        "FROM serial_events e JOIN serial_positions p ON p.event = e.id JOIN loggers l ON l.id = e.logger WHERE 1 = 1");
    QVariantList values;
    if (request.logger != 0) {
        sql += QStringLiteral(" AND e.logger = ?");
        values << request.logger;
    }
    if (request.channel != 0) {
        sql += QStringLiteral(" AND e.channel = ?");
        values << request.channel;
    }
    if (request.position != 0) {
        sql += QStringLiteral(" AND p.position = ?");
        values << request.position;
    }
    // Both ends are inclusive and compared in wall-clock seconds, the scale of record stamps, not
    // with at_ms.
    if (request.from.isValid()) {
        sql += QStringLiteral(" AND e.wall_s >= ?");
        values << ClockSeconds(request.from);
    }
    if (request.to.isValid()) {
        sql += QStringLiteral(" AND e.wall_s <= ?");
        values << ClockSeconds(request.to);
    }
    // Ordered by event id, which need not be clock order; SensorsInEffect sorts by wall clock
    // itself.
    sql += QStringLiteral(" ORDER BY e.id, p.position");
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, sql, values); !p.ok())
        return {{}, p};
    QVector<SerialSighting> sightings;
    while (query.next()) {
        SerialSighting s;
        s.event = query.value(0).toLongLong();
        s.logger = query.value(1).toLongLong();
        s.station = query.value(2).toInt();
        s.at = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong());
        s.wall = query.value(4).toLongLong();
        s.channel = query.value(5).toInt();
        s.position = query.value(6).toInt();
        // A text that does not parse keeps its row, with eight zero bytes. IsEmptySerial looks for
        // FF bytes, so the place still counts as holding a serial.
        if (!ParseSerialText(query.value(7).toString(), s.serial))
            s.serial.fill(0);
        const QString how = query.value(8).toString();
        s.how = how == SerialHowWord(SerialHow::Written)    ? SerialHow::Written
                : how == SerialHowWord(SerialHow::Captured) ? SerialHow::Captured
                                                            : SerialHow::Read;
        s.echoed = query.value(9).toInt() != 0;
        sightings.append(s);
    }
    return {sightings, {}};
}

// `logger` should name one logger: 0 would load the sightings of all of them, and SensorsInEffect
// groups by point and channel only, so their places would mix.
Answer<QVector<PointSensors>> Archive::sensorsInEffect(qint64 logger, const QDateTime& from, const QDateTime& to,
                                                       const QVector<int>& points) const
{
    // Asks for the whole history without time limits, because the reads that confirm a range lie
    // at or outside its ends. For a range from 100 to 200, a read at 90 would be lost if the query
    // began at 100.
    const Answer<QVector<SerialSighting>> sightings = serialHistory({logger, 0, 0, {}, {}});
    if (!sightings.ok())
        return {{}, sightings.problem};
    // An open end becomes the lowest or highest number. No read lies beyond it, so a range with an
    // open end shows its sensors but leaves them unconfirmed.
    const qint64 start = from.isValid() ? ClockSeconds(from) : std::numeric_limits<qint64>::min();
    const qint64 end = to.isValid() ? ClockSeconds(to) : std::numeric_limits<qint64>::max();
    return {SensorsInEffect(sightings.value, start, end, points), {}};
}

}  // namespace archive
