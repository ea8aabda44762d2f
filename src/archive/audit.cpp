// The audit trail: entries added with their link in the hash chain, and read back.
#include "archive.h"
#include "audit_words.h"

#include "audit_rows.h"
#include "chain_form.h"
#include "chain_store.h"
#include "logger_clock.h"
#include "rows.h"
#include "transaction.h"

#include <QSqlQuery>
#include <QSysInfo>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace archive {
namespace {

// These words are what the kind column stores and what auditEntries filters by. Changing one cuts
// off the rows already stored under it: they no longer match the filter and EntryOf reads them as
// Register. A new kind needs its pair here, or KindWord answers an empty text for it.
constexpr std::array kKindWords{
    std::pair{AuditKind::Parameter, "parameter"},
    std::pair{AuditKind::PointCount, "point-count"},
    std::pair{AuditKind::Address, "address"},
    std::pair{AuditKind::Clock, "clock"},
    std::pair{AuditKind::Schedule, "schedule"},
    std::pair{AuditKind::Scale, "scale"},
    std::pair{AuditKind::RecordCountClear, "record-count-clear"},
    std::pair{AuditKind::RecordPointerClear, "record-pointer-clear"},
    std::pair{AuditKind::ManualRecord, "manual-record"},
    std::pair{AuditKind::RecordMemoryClear, "record-memory-clear"},
    std::pair{AuditKind::SerialWrite, "serial-write"},
    std::pair{AuditKind::SerialCapture, "serial-capture"},
    std::pair{AuditKind::SerialSearch, "serial-search"},
    std::pair{AuditKind::Register, "register"},
    std::pair{AuditKind::Coil, "coil"},
    std::pair{AuditKind::Merge, "merge"},
    std::pair{AuditKind::OutboxSend, "outbox-send"},
    std::pair{AuditKind::Import, "import"},
    std::pair{AuditKind::SignOff, "sign-off"},
    std::pair{AuditKind::Calibration, "calibration"},
    std::pair{AuditKind::Alarm, "alarm"},
    std::pair{AuditKind::AlarmAck, "alarm-ack"},
    std::pair{AuditKind::PointAlarm, "point-alarm"},
    std::pair{AuditKind::AccountAdd, "account-add"},
    std::pair{AuditKind::AccountDisable, "account-disable"},
    std::pair{AuditKind::AccountPassword, "account-password"},
    std::pair{AuditKind::Login, "login"},
    std::pair{AuditKind::AccountLock, "account-lock"},
    std::pair{AuditKind::Signature, "signature"},
    std::pair{AuditKind::PointSetting, "point-setting"},
    std::pair{AuditKind::LoggerName, "logger-name"},
    std::pair{AuditKind::LoginSettings, "login-settings"},
};

// Stored in the outcome column under the same rule as the kind words; a word not found here is
// read back as Unconfirmed.
constexpr std::array kOutcomeWords{
    std::pair{AuditOutcome::Confirmed, "confirmed"},
    std::pair{AuditOutcome::NoReply, "no-reply"},
    std::pair{AuditOutcome::NotSent, "not-sent"},
    std::pair{AuditOutcome::Exception, "exception"},
    std::pair{AuditOutcome::Unconfirmed, "unconfirmed"},
    std::pair{AuditOutcome::PortLost, "port-lost"},
    std::pair{AuditOutcome::Done, "done"},
    std::pair{AuditOutcome::Failed, "failed"},
};

// Answers a null text for a value the table lacks; no error is raised.
template <class Table, class Value>
QString WordOf(const Table& table, Value value)
{
    for (const auto& [v, word] : table)
        if (v == value)
            return QString::fromLatin1(word);
    return {};
}

// The match is exact, case included. Value comes first among the template parameters because it
// cannot be deduced from the arguments, so callers name it.
template <class Value, class Table>
std::optional<Value> ValueOf(const Table& table, const QString& word)
{
    for (const auto& [v, w] : table)
        if (word == QLatin1String(w))
            return v;
    return std::nullopt;
}

// No value becomes an invalid time and not 0 ms, which would be a real moment in 1970.
QDateTime TimeOrInvalid(const std::optional<qint64>& ms)
{
    return ms ? QDateTime::fromMSecsSinceEpoch(*ms) : QDateTime();
}

// Keeps a NULL column apart from an empty text; toString alone would give an empty text for both.
std::optional<QString> OptionalText(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

}  // namespace

QString KindWord(AuditKind kind) { return WordOf(kKindWords, kind); }

// Records that were not brought in, told as a failed merge. For station 7 and 12 records the
// target code carries 7 and the new value code 12. Time, user and host are left empty for
// Archive::completed to fill in.
AuditEntry LeftOutEntry(int station, qsizetype count, const QString& why, const QString& source)
{
    AuditEntry entry;
    entry.station = station;
    entry.kind = AuditKind::Merge;
    entry.target = AuditCode("records-of-station", {QString::number(station)});
    entry.newValue = AuditCode("records-left-out", {QString::number(count)});
    entry.outcome = AuditOutcome::Failed;
    entry.detail = why;
    entry.source = source;
    return entry;
}
QString OutcomeWord(AuditOutcome outcome) { return WordOf(kOutcomeWords, outcome); }
std::optional<AuditKind> KindOfWord(const QString& word) { return ValueOf<AuditKind>(kKindWords, word); }
std::optional<AuditOutcome> OutcomeOfWord(const QString& word) { return ValueOf<AuditOutcome>(kOutcomeWords, word); }

QString ComputerUser()
{
    // The account the process runs as, from the system's user database: the
    // environment is whatever the caller set, so it names no one.
#ifdef Q_OS_UNIX
    const uid_t uid = geteuid();
    // getpwuid_r puts the strings of the entry into this buffer, so the name must be copied into a
    // QString before the buffer goes out of scope.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 also covers an account that was not found, with found left null, so both are
    // tested.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QStringLiteral("uid %1").arg(uid);  // an account the user database does not name
#else
    return QStringLiteral("unknown");
#endif
}

QString ComputerHost()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("unknown") : host;
}

// The entry takes the moment of signing as its time, which completed keeps when it is valid, so it
// can be earlier than entries stored before it. The digest joins the file name in the detail when
// there is one, as in "name; sha256 digest".
AuditEntry SignOffEntry(int station, const QDateTime& from, const QDateTime& to, const QString& file,
                        const SignOff& signOff, const QString& digest)
{
    AuditEntry entry;
    entry.at = signOff.signedAt;
    entry.station = station;
    entry.kind = AuditKind::SignOff;
    entry.target = AuditCode("report-of-station", {QString::number(station), from.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                                   to.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    entry.newValue = AuditCode("report-signed", {signOff.preparedBy, signOff.preparedMeaning, signOff.reviewedBy,
                                                 signOff.reviewedMeaning});
    entry.outcome = AuditOutcome::Done;
    entry.detail = digest.isEmpty() ? file : QStringLiteral("%1; sha256 %2").arg(file, digest);
    entry.source = AuditCode("report-export");
    return entry;
}

// The order is a contract with RowFromQuery, which reads these 17 columns by offset 0 to 16, and
// with auditEntries, which finds the link's digest at 17. A column added here moves both. The
// table must be aliased as a in the query.
const char kAuditColumns[] = "a.id, a.at_ms, a.wall_s, a.user_name, a.host, a.site, a.logger, a.station, a.kind, "
                             "a.target, a.old_value, a.old_read_ms, a.new_value, a.outcome, a.detail, a.source, a.account";

// Gives the entry the shape that is both inserted and hashed. What an entry marks as absent by 0,
// an empty account or an invalid time becomes an unset field here, stored as NULL; EntryOf turns
// it back.
AuditRow RowOf(const AuditEntry& e)
{
    AuditRow r;
    r.id = e.id;
    r.atMs = e.at.toMSecsSinceEpoch();
    r.wall = WallSeconds(e.at);
    r.user = NotNull(e.user);
    r.host = NotNull(e.host);
    r.site = NotNull(e.site);
    if (e.logger != 0)
        r.logger = e.logger;
    if (e.station)
        r.station = *e.station;
    r.kind = KindWord(e.kind);
    r.target = NotNull(e.target);
    if (e.oldValue)
        r.oldValue = NotNull(*e.oldValue);
    if (e.oldValueReadAt.isValid())
        r.oldReadMs = e.oldValueReadAt.toMSecsSinceEpoch();
    r.newValue = NotNull(e.newValue);
    r.outcome = OutcomeWord(e.outcome);
    r.detail = NotNull(e.detail);
    r.source = NotNull(e.source);
    if (!e.account.isEmpty())
        r.account = e.account;
    return r;
}

// c is the index of the first audit column, so a query may select other columns before them. The
// query must already stand on a row.
AuditRow RowFromQuery(const QSqlQuery& q, int c)
{
    AuditRow r;
    r.id = q.value(c).toLongLong();
    r.atMs = q.value(c + 1).toLongLong();
    r.wall = q.value(c + 2).toLongLong();
    r.user = q.value(c + 3).toString();
    r.host = q.value(c + 4).toString();
    r.site = q.value(c + 5).toString();
    r.logger = WholeOrNone(q.value(c + 6));
    r.station = WholeOrNone(q.value(c + 7));
    r.kind = q.value(c + 8).toString();
    r.target = q.value(c + 9).toString();
    r.oldValue = OptionalText(q.value(c + 10));
    r.oldReadMs = WholeOrNone(q.value(c + 11));
    r.newValue = q.value(c + 12).toString();
    r.outcome = q.value(c + 13).toString();
    r.detail = q.value(c + 14).toString();
    r.source = q.value(c + 15).toString();
    r.account = OptionalText(q.value(c + 16));
    return r;
}

// Reading never fails on a word this program does not know: it falls back to Register or
// Unconfirmed. The row still has the stored word, so an entry turned back into a row may differ
// from what was stored. The digest is not part of the row and is left for the caller to fill.
AuditEntry EntryOf(const AuditRow& r)
{
    AuditEntry e;
    e.id = r.id;
    e.at = QDateTime::fromMSecsSinceEpoch(r.atMs);
    e.user = r.user;
    e.host = r.host;
    e.site = r.site;
    if (r.station)
        e.station = int(*r.station);
    e.logger = r.logger.value_or(0);
    e.kind = KindOfWord(r.kind).value_or(AuditKind::Register);
    e.target = r.target;
    e.oldValue = r.oldValue;
    e.oldValueReadAt = TimeOrInvalid(r.oldReadMs);
    e.newValue = r.newValue;
    e.outcome = OutcomeOfWord(r.outcome).value_or(AuditOutcome::Unconfirmed);
    e.detail = r.detail;
    e.source = r.source;
    e.account = r.account.value_or(QString());
    return e;
}

// Fills in what the caller left empty and refuses what cannot be stored, before anything is
// inserted into the trail. Looking up the logger may add it, so this belongs inside the write
// transaction of storeAudit.
Answer<AuditEntry> Archive::completed(const Connection& c, const AuditEntry& given,
                                     const std::optional<QString>& site) const
{
    AuditEntry e = given;
    // Id, digest, site and logger are replaced whatever the caller put there; they are the
    // archive's to give.
    e.id = 0;
    e.digest.clear();
    // The test is whether a site was passed, not whether it has text, since an empty site is a
    // site too.
    e.site = site ? NotNull(*site) : options_.site;
    // A user named by the caller wins, then the one from the options, then the account the process
    // runs as. The host follows the same order.
    if (e.user.isEmpty())
        e.user = options_.user.isEmpty() ? ComputerUser() : options_.user;
    if (e.host.isEmpty())
        e.host = options_.host.isEmpty() ? ComputerHost() : options_.host;
    if (e.account.isEmpty())
        e.account = options_.account;
    if (!e.at.isValid())
        e.at = now();
    // 0 and 255 pass, 256 is refused. This comes before the lookup so that no logger is added for
    // a station out of range.
    if (e.station && (*e.station < 0 || *e.station > 255))
        return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("station %1").arg(*e.station)}};
    // A text that is too long is refused and not cut; one of exactly the limit passes.
    for (const QString* text : {&e.target, &e.newValue, &e.detail, &e.source})
        if (text->size() > kMaxAuditText)
            return {{}, {Problem::Kind::BadInput, path_,
                         QStringLiteral("an audit text longer than %1 characters").arg(kMaxAuditText)}};
    if (e.oldValue && e.oldValue->size() > kMaxAuditText)
        return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("an old value longer than %1 characters").arg(kMaxAuditText)}};
    // An entry without a station keeps 0, which RowOf stores as NULL.
    e.logger = 0;
    if (e.station) {
        const Answer<qint64> logger = LoggerId(c, e.site, *e.station);
        if (!logger.ok())
            return {{}, logger.problem};
        e.logger = logger.value;
    }
    // What the row will give back: times to the millisecond.
    e.at = QDateTime::fromMSecsSinceEpoch(e.at.toMSecsSinceEpoch());
    // An invalid time stays invalid and so reaches the row as none.
    if (e.oldValueReadAt.isValid())
        e.oldValueReadAt = QDateTime::fromMSecsSinceEpoch(e.oldValueReadAt.toMSecsSinceEpoch());
    return {e, {}};
}

// Completes the entry, inserts it, then links it. Nothing is committed here: after a failure the
// caller must leave its transaction uncommitted, or an entry could stay in the trail without its
// link.
Answer<AuditEntry> Archive::storeAudit(const Connection& c, const AuditEntry& given, const std::optional<QString>& site)
{
    Answer<AuditEntry> entry = completed(c, given, site);
    if (!entry.ok())
        return entry;
    // The same row feeds the insert and the text that is hashed, so the link covers the values as
    // they were bound.
    AuditRow row = RowOf(entry.value);
    QSqlQuery insert(c.db);
    if (Problem p = Prepare(insert, c,
                            QStringLiteral("INSERT INTO audit_entries (at_ms, wall_s, user_name, host, site, logger, "
                                           "station, kind, target, old_value, old_read_ms, new_value, outcome, detail, "
                                           "source, account) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                           "RETURNING id"));
        !p.ok())
        return {{}, p};
    // Bound by position: these 16 values must keep the order of the column list above.
    insert.addBindValue(row.atMs);
    insert.addBindValue(row.wall);
    insert.addBindValue(row.user);
    insert.addBindValue(row.host);
    insert.addBindValue(row.site);
    insert.addBindValue(NullableWhole(row.logger));
    insert.addBindValue(NullableWhole(row.station));
    insert.addBindValue(row.kind);
    insert.addBindValue(row.target);
    insert.addBindValue(NullableText(row.oldValue));
    insert.addBindValue(NullableWhole(row.oldReadMs));
    insert.addBindValue(row.newValue);
    insert.addBindValue(row.outcome);
    insert.addBindValue(row.detail);
    insert.addBindValue(row.source);
    insert.addBindValue(NullableText(row.account));
    if (Problem p = Exec(insert, c); !p.ok())
        return {{}, p};
    // The id comes back as a result row of the INSERT itself, so it has to be fetched like one of
    // a SELECT.
    if (!insert.next())
        return {{}, {Problem::Kind::Failed, path_, QStringLiteral("the audit entry got no id")}};
    row.id = insert.value(0).toLongLong();
    // Ends the statement before the link is written on the same connection. The id is read first
    // because finishing drops the result.
    insert.finish();
    // The link refers to the entry by its kind and id, so it can be made only after the insert has
    // given the id.
    const Answer<QString> digest = AppendLink(c, ChainKind::Audit, row.id, AuditForm(row).data());
    if (!digest.ok())
        return {{}, digest.problem};
    entry.value.id = row.id;
    entry.value.digest = digest.value;
    return entry;
}

Answer<AuditEntry> Archive::audit(const AuditEntry& entry)
{
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    Answer<AuditEntry> stored = storeAudit(c, entry);
    if (!stored.ok())
        return stored;
    // The entry is answered after the commit succeeds; before that its id and digest could still
    // come to nothing.
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return stored;
}

Answer<QVector<AuditEntry>> Archive::auditEntries(const AuditQuery& request) const
{
    // The left join keeps an entry that has no link, with an empty digest. The kind is part of the
    // join because an id alone does not say which kind of entry a link belongs to. WHERE 1 = 1
    // lets each filter below simply add its AND.
    QString sql = QStringLiteral("SELECT %1, c.digest FROM audit_entries a "
                                 "LEFT JOIN chain_links c ON c.entry_kind = 'audit' AND c.entry_id = a.id WHERE 1 = 1")
                      .arg(QLatin1String(kAuditColumns));
    QVariantList values;
    if (request.logger != 0) {
        sql += QStringLiteral(" AND a.logger = ?");
        values << request.logger;
    }
    // The range is compared with the stored wall clock seconds, not with the instant in at_ms, and
    // both ends are included. An invalid end leaves that side open.
    if (request.from.isValid()) {
        sql += QStringLiteral(" AND a.wall_s >= ?");
        values << ClockSeconds(request.from);
    }
    if (request.to.isValid()) {
        sql += QStringLiteral(" AND a.wall_s <= ?");
        values << ClockSeconds(request.to);
    }
    // One mark for each kind, so two kinds give IN (?, ?). An empty list means all kinds and must
    // skip the clause, as IN () is not valid on every database.
    if (!request.kinds.isEmpty()) {
        QStringList marks;
        for (AuditKind kind : request.kinds) {
            marks << QStringLiteral("?");
            values << KindWord(kind);
        }
        sql += QStringLiteral(" AND a.kind IN (%1)").arg(marks.join(QStringLiteral(", ")));
    }
    // In the order of the ids, not of the times: a sign-off dated earlier stays where it was
    // stored.
    sql += QStringLiteral(" ORDER BY a.id");
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, sql, values); !p.ok())
        return {{}, p};
    QVector<AuditEntry> entries;
    while (query.next()) {
        AuditEntry entry = EntryOf(RowFromQuery(query));
        // The column right after the 17 of kAuditColumns.
        entry.digest = query.value(17).toString();
        entries.append(entry);
    }
    return {entries, {}};
}

}  // namespace archive
