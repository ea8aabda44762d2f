// The audit entries and serial events of the outbox: each row keeps one
// entry whole as a JSON object, so that the server stores what the tool saw
// at the time, however long the outage.
#include "outbox.h"

#include "archive.h"
#include "audit_rows.h"
#include "chain_form.h"
#include "transaction.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>

#include <array>
#include <utility>

namespace archive {
namespace {

// These words are stored in the "what" column and also enter the digest. Changing one makes the
// waiting rows that carry it unreadable, and a new kind needs its word here before it can be
// queued and read back.
constexpr std::array kWhatWords{
    std::pair{QueuedWhat::Audit, "audit"},
    std::pair{QueuedWhat::SerialTable, "serial-table"},
    std::pair{QueuedWhat::SerialWrite, "serial-write"},
};

QString WhatWord(QueuedWhat what)
{
    for (const auto& [w, word] : kWhatWords)
        if (w == what)
            return QString::fromLatin1(word);
    return {};
}

// The comparison is exact, including case. An unknown word gives no value, which readEntry() turns
// into an Unreadable problem.
std::optional<QueuedWhat> WhatOfWord(const QString& word)
{
    for (const auto& [w, text] : kWhatWords)
        if (word == QLatin1String(text))
            return w;
    return std::nullopt;
}

// Tries the words SerialHowWord() gives, so reading and writing share one spelling. A new
// SerialHow must join this list, or its entries could be queued but not read back.
std::optional<SerialHow> HowOfWord(const QString& word)
{
    for (SerialHow how : {SerialHow::Read, SerialHow::Written, SerialHow::Captured})
        if (SerialHowWord(how) == word)
            return how;
    return std::nullopt;
}

// Times as milliseconds since 1970 UTC; an absent one has no member.
void PutTime(QJsonObject& o, const char* name, const QDateTime& at)
{
    // JSON numbers are doubles, which hold whole milliseconds exactly up to 2^53, far beyond any
    // date met here.
    if (at.isValid())
        o.insert(QLatin1String(name), double(at.toMSecsSinceEpoch()));
}

// A missing member, or one that is no number, gives an invalid time, the counterpart of what
// PutTime() leaves out. The result is in local time but names the same instant, so writing it
// again gives the same milliseconds.
QDateTime TimeOf(const QJsonObject& o, const char* name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isDouble() ? QDateTime::fromMSecsSinceEpoch(qint64(v.toDouble())) : QDateTime();
}

// The optional station and old value are written only when set, so that "none" stays distinct from
// 0 or an empty text: an old value of "" becomes an empty "old" member, while an absent one leaves
// no member at all. AuditOf() tests for the member in the same way, and the two must be changed
// together.
QJsonObject AuditObject(const AuditEntry& e)
{
    QJsonObject o{{QStringLiteral("user"), e.user},
                  {QStringLiteral("host"), e.host},
                  {QStringLiteral("kind"), KindWord(e.kind)},
                  {QStringLiteral("target"), e.target},
                  {QStringLiteral("new"), e.newValue},
                  {QStringLiteral("outcome"), OutcomeWord(e.outcome)},
                  {QStringLiteral("detail"), e.detail},
                  {QStringLiteral("source"), e.source}};
    if (!e.account.isEmpty())
        o.insert(QStringLiteral("account"), e.account);
    PutTime(o, "at", e.at);
    if (e.station)
        o.insert(QStringLiteral("station"), *e.station);
    if (e.oldValue)
        o.insert(QStringLiteral("old"), *e.oldValue);
    PutTime(o, "oldReadAt", e.oldValueReadAt);
    return o;
}

// Only the kind and the outcome are required, since no default could stand for them. A missing
// text reads as empty and a missing time as invalid.
std::optional<AuditEntry> AuditOf(const QJsonObject& o)
{
    const std::optional<AuditKind> kind = KindOfWord(o.value(QStringLiteral("kind")).toString());
    const std::optional<AuditOutcome> outcome = OutcomeOfWord(o.value(QStringLiteral("outcome")).toString());
    if (!kind || !outcome)
        return std::nullopt;
    AuditEntry e;
    e.at = TimeOf(o, "at");
    e.user = o.value(QStringLiteral("user")).toString();
    e.account = o.value(QStringLiteral("account")).toString();
    e.host = o.value(QStringLiteral("host")).toString();
    if (o.contains(QStringLiteral("station")))
        e.station = o.value(QStringLiteral("station")).toInt();
    e.kind = *kind;
    e.target = o.value(QStringLiteral("target")).toString();
    if (o.contains(QStringLiteral("old")))
        e.oldValue = o.value(QStringLiteral("old")).toString();
    e.oldValueReadAt = TimeOf(o, "oldReadAt");
    e.newValue = o.value(QStringLiteral("new")).toString();
    e.outcome = *outcome;
    e.detail = o.value(QStringLiteral("detail")).toString();
    e.source = o.value(QStringLiteral("source")).toString();
    return e;
}

// The result is both stored as the body and fed to EntryDigest(), so a member added or renamed
// here also changes the digest of entries already waiting when it is made again. QJsonObject keeps
// its members sorted by key, so the order of the insert calls does not matter. An audit has the
// member "audit", a serial table "table", and a serial write both "audit" and "write".
QByteArray BodyOf(const QueuedEntry& q)
{
    QJsonObject body;
    switch (q.what) {
    case QueuedWhat::Audit:
        body.insert(QStringLiteral("audit"), AuditObject(q.entry));
        break;
    case QueuedWhat::SerialTable: {
        // An array keeps its order, so each serial comes back at the same index of the table.
        QJsonArray serials;
        for (const Serial& serial : q.table.serials)
            serials.append(SerialText(serial));
        QJsonObject table{{QStringLiteral("station"), q.table.station},
                          {QStringLiteral("channel"), q.table.channel},
                          {QStringLiteral("serials"), serials},
                          {QStringLiteral("source"), q.table.source}};
        PutTime(table, "at", q.table.at);
        body.insert(QStringLiteral("table"), table);
        break;
    }
    case QueuedWhat::SerialWrite: {
        QJsonObject write{{QStringLiteral("station"), q.write.station},
                          {QStringLiteral("channel"), q.write.channel},
                          {QStringLiteral("position"), q.write.position},
                          {QStringLiteral("serial"), SerialText(q.write.serial)},
                          {QStringLiteral("echoed"), q.write.echoed},
                          {QStringLiteral("source"), q.write.source},
                          {QStringLiteral("how"), SerialHowWord(q.write.how)}};
        PutTime(write, "at", q.write.at);
        body.insert(QStringLiteral("audit"), AuditObject(q.entry));
        body.insert(QStringLiteral("write"), write);
        break;
    }
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// False when the body is not one this build wrote.
bool ReadBody(const QByteArray& bytes, QueuedEntry& q)
{
    // Bytes that are no JSON object give an empty object here and no error, so the checks on the
    // parts below have to catch them. On a false answer `q` may be partly filled and must be
    // dropped, as readEntry() does.
    const QJsonObject body = QJsonDocument::fromJson(bytes).object();
    if (q.what == QueuedWhat::Audit || q.what == QueuedWhat::SerialWrite) {
        const std::optional<AuditEntry> entry = AuditOf(body.value(QStringLiteral("audit")).toObject());
        if (!entry)
            return false;
        q.entry = *entry;
    }
    if (q.what == QueuedWhat::SerialTable) {
        const QJsonObject t = body.value(QStringLiteral("table")).toObject();
        // Without this check a missing table would pass as station 0, channel 0 with no serials,
        // because absent numbers read as 0.
        if (t.isEmpty())
            return false;
        q.table.station = t.value(QStringLiteral("station")).toInt();
        q.table.channel = t.value(QStringLiteral("channel")).toInt();
        q.table.at = TimeOf(t, "at");
        q.table.source = t.value(QStringLiteral("source")).toString();
        for (const QJsonValue& v : t.value(QStringLiteral("serials")).toArray()) {
            Serial serial{};
            // One serial that cannot be parsed refuses the whole entry; skipping it would shift
            // the later ones to a wrong index.
            if (!ParseSerialText(v.toString(), serial))
                return false;
            q.table.serials.append(serial);
        }
    }
    if (q.what == QueuedWhat::SerialWrite) {
        const QJsonObject w = body.value(QStringLiteral("write")).toObject();
        const std::optional<SerialHow> how = HowOfWord(w.value(QStringLiteral("how")).toString());
        // The way and the serial are the two members with no usable default, so either one missing
        // or unknown refuses the entry. The serial is parsed straight into `q`.
        if (!how || !ParseSerialText(w.value(QStringLiteral("serial")).toString(), q.write.serial))
            return false;
        q.write.station = w.value(QStringLiteral("station")).toInt();
        q.write.channel = w.value(QStringLiteral("channel")).toInt();
        q.write.position = w.value(QStringLiteral("position")).toInt();
        q.write.at = TimeOf(w, "at");
        q.write.echoed = w.value(QStringLiteral("echoed")).toBool();
        q.write.source = w.value(QStringLiteral("source")).toString();
        q.write.how = *how;
    }
    return true;
}

// Both ends count: 0 and 255 pass, -1 and 256 do not.
bool InByte(int value) { return value >= 0 && value <= 255; }

}  // namespace

// The key, time and site must have their final values before this is called. The id is left out
// because the insert has not given it yet. The body is built again from the fields, not taken from
// the stored text, so the digest speaks for what was understood on reading.
QString EntryDigest(const QueuedEntry& q)
{
    Form form(QStringLiteral("outbox-entry"));
    form.text(q.key).whole(q.queuedAt.toMSecsSinceEpoch()).text(q.site).text(WhatWord(q.what));
    form.bytes(BodyOf(q));
    return QString::fromLatin1(QCryptographicHash::hash(form.data(), QCryptographicHash::Sha256).toHex());
}

// Answers the first reason found, in the order audit entry, serial table, serial write. A source
// may be 21 characters shorter than kMaxAuditText, the length of kThroughOutbox without its
// closing zero byte, so that the mark can be added later without passing the limit.
Problem CheckQueuedEntry(const QueuedEntry& q, const QString& path)
{
    const auto refused = [&path](const QString& why) { return Problem{Problem::Kind::BadInput, path, why}; };
    // The archive refuses longer texts; the mark of the outbox must fit too.
    const qsizetype longestSource = kMaxAuditText - qsizetype(sizeof(kThroughOutbox) - 1);
    // A serial table carries no audit entry, so `q.entry` is not looked at for it; a serial write
    // goes through this block and its own below.
    if (q.what != QueuedWhat::SerialTable) {
        const AuditEntry& e = q.entry;
        if (e.station && !InByte(*e.station))
            return refused(QStringLiteral("station %1").arg(*e.station));
        for (const QString* text : {&e.target, &e.newValue, &e.detail})
            if (text->size() > kMaxAuditText)
                return refused(QStringLiteral("an audit text longer than %1 characters").arg(kMaxAuditText));
        if (e.oldValue && e.oldValue->size() > kMaxAuditText)
            return refused(QStringLiteral("an old value longer than %1 characters").arg(kMaxAuditText));
        if (e.source.size() > longestSource)
            return refused(QStringLiteral("an audit source longer than %1 characters").arg(longestSource));
    }
    if (q.what == QueuedWhat::SerialTable) {
        if (!InByte(q.table.station) || !InByte(q.table.channel))
            return refused(QStringLiteral("station %1, channel %2").arg(q.table.station).arg(q.table.channel));
        // An empty table passes, as does one of 255 serials; 256 are refused.
        if (q.table.serials.size() > 255)
            return refused(QStringLiteral("a table of %1 serials").arg(q.table.serials.size()));
        if (q.table.source.size() > longestSource)
            return refused(QStringLiteral("a source longer than %1 characters").arg(longestSource));
    }
    if (q.what == QueuedWhat::SerialWrite) {
        if (!InByte(q.write.station) || !InByte(q.write.channel))
            return refused(QStringLiteral("station %1, channel %2").arg(q.write.station).arg(q.write.channel));
        if (!InByte(q.write.position))
            return refused(QStringLiteral("position %1").arg(q.write.position));
        if (q.write.source.size() > longestSource)
            return refused(QStringLiteral("a source longer than %1 characters").arg(longestSource));
    }
    return {};
}

// Works on a copy: a key given by the caller is kept, while the time and the digest are always
// made anew here. The check comes first, so a refused entry never takes the write lock.
Answer<QueuedEntry> Outbox::queueEntry(const QueuedEntry& given)
{
    const QString& path = local_.path_;
    if (Problem p = CheckQueuedEntry(given, path); !p.ok())
        return {{}, p};
    QueuedEntry queued = given;
    if (queued.key.isEmpty())
        queued.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    queued.queuedAt = local_.now().toUTC();
    if (queued.site.isNull())
        queued.site = QStringLiteral("");
    // Comes after the key, time and site are filled in, since all three are part of the digest.
    queued.digest = EntryDigest(queued);

    const Connection c = local_.connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    QSqlQuery insert(c.db);
    // RETURNING hands back the new id with the insert itself, so no second query by key is needed.
    if (Problem p = Prepare(insert, c,
                            QStringLiteral("INSERT INTO outbox_entries (entry_key, queued_at_ms, site, what, body, digest) "
                                           "VALUES (?, ?, ?, ?, ?, ?) RETURNING id"));
        !p.ok())
        return {{}, p};
    insert.addBindValue(queued.key);
    insert.addBindValue(queued.queuedAt.toMSecsSinceEpoch());
    insert.addBindValue(queued.site);
    insert.addBindValue(WhatWord(queued.what));
    insert.addBindValue(QString::fromUtf8(BodyOf(queued)));
    insert.addBindValue(queued.digest);
    if (Problem p = Exec(insert, c); !p.ok())
        return {{}, p};
    if (!insert.next())
        return {{}, {Problem::Kind::Failed, path, QStringLiteral("the outbox entry got no id")}};
    queued.id = insert.value(0).toLongLong();
    // Only the first row of the RETURNING result was fetched, so the insert still counts as
    // running. SQLite refuses to commit while a writing statement is unfinished, so it is ended
    // here, after its id was read.
    insert.finish();
    // The entry is answered as queued only once the commit has succeeded.
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return {queued, {}};
}

Answer<QVector<qint64>> Outbox::waitingEntries() const
{
    return ids(QStringLiteral("SELECT id FROM outbox_entries ORDER BY id"));
}

// An unknown id is a Failed problem, while a row whose kind or body cannot be understood is
// Unreadable; in both cases no partly read entry is handed out.
Answer<QueuedEntry> Outbox::readEntry(qint64 id) const
{
    const QString& path = local_.path_;
    const Connection c = local_.connection();
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT entry_key, queued_at_ms, site, what, body, digest FROM outbox_entries WHERE id = ?"));
    query.addBindValue(id);
    if (Problem p = Exec(query, c); !p.ok())
        return {{}, p};
    if (!query.next())
        return {{}, {Problem::Kind::Failed, path, QStringLiteral("no entry %1 in the outbox").arg(id)}};
    QueuedEntry queued;
    queued.id = id;
    queued.key = query.value(0).toString();
    queued.queuedAt = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), QTimeZone::utc());
    queued.site = query.value(2).toString();
    const std::optional<QueuedWhat> what = WhatOfWord(query.value(3).toString());
    if (what)
        queued.what = *what;
    // The kind must be set before ReadBody(), which picks the parts to read by it. For an unknown
    // word the left side of the test already decides, so the body is not read under the default
    // kind.
    if (!what || !ReadBody(query.value(4).toString().toUtf8(), queued))
        return {{}, {Problem::Kind::Unreadable, path,
                     QStringLiteral("entry %1 of the outbox is not one this tool wrote").arg(id)}};
    queued.digest = query.value(5).toString();
    if (query.value(5).isNull()) {
        // Queued by a build before digests: what it holds is taken as it is.
        query.finish();
        // With 12 in "entries_before", entry 12 gets a digest made from what was just read, while
        // entry 13 keeps an empty one.
        const Answer<bool> needed = digestsFrom("entries_before", id);
        if (!needed.ok())
            return {{}, needed.problem};
        if (!needed.value)
            queued.digest = EntryDigest(queued);
    }
    return {queued, {}};
}

Problem Outbox::removeEntries(const QVector<qint64>& ids)
{
    // An entry lies whole in one row, so one statement is enough, where a download needs two.
    return removeEach({QStringLiteral("DELETE FROM outbox_entries WHERE id = ?")}, ids);
}

}  // namespace archive
