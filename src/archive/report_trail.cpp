// What a report prints from the archive for one logger's range.
#include "archive.h"

#include "chain_store.h"
#include "logger_clock.h"
#include "rows.h"
#include "transaction.h"

#include <QSqlQuery>
#include <algorithm>
#include <limits>

namespace archive {
namespace {

// The first value of a query's first row as a whole number; 0 when NULL or none.
Answer<qint64> Whole(const Connection& c, const QString& sql,
                     const QVariantList& values)
{
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, sql, values); !p.ok())
        return {0, p};
    return {query.next() ? query.value(0).toLongLong() : 0, {}};
}

}  // namespace

// Gathers the audit entries, sensors and settings first, then looks for the highest chain link
// among them and the merges that touch the range; its number and digest become the trail's head.
// Any failure returns an empty trail, not a partial one.
Answer<ReportTrail> Archive::reportTrail(qint64 logger, const QDateTime& from, const QDateTime& to,
                                         const QVector<int>& points) const
{
    ReportTrail trail;
    const Answer<QVector<AuditEntry>> entries = auditEntries({logger, from, to, {}});
    if (!entries.ok())
        return {{}, entries.problem};
    trail.entries = entries.value;
    const Answer<QVector<PointSensors>> sensors = sensorsInEffect(logger, from, to, points);
    if (!sensors.ok())
        return {{}, sensors.problem};
    trail.sensors = sensors.value;

    const Answer<QVector<PointSetting>> settings = pointSettings(logger);
    if (!settings.ok())
        return {{}, settings.problem};
    const Connection c = connection();
    for (const PointSetting& setting : settings.value) {
        if (!points.isEmpty() && !points.contains(setting.point))
            continue;
        // Entry 0 and link 0 mean not covered, and stay so unless the audit entry found below
        // still matches.
        ReportSetting used{setting.point, PointSettingText(setting), 0, 0};
        QSqlQuery last(c.db);
        if (Problem p = Select(last, c,
                               QStringLiteral("SELECT a.id, l.seq, a.new_value FROM audit_entries a LEFT JOIN chain_links l "
                                              "ON l.entry_kind = 'audit' AND l.entry_id = a.id WHERE a.id = "
                                              "(SELECT MAX(id) FROM audit_entries WHERE kind = 'point-setting' "
                                              "AND logger = ? AND target = ?)"),
                               {logger, PointSettingTarget(setting.point)});
            !p.ok())
            return {{}, p};
        // Named only when the row is still what the entry set; else the
        // report shows the setting as not covered (verify tells why).
        if (last.next() && last.value(2).toString() == used.text) {
            used.auditEntry = last.value(0).toLongLong();
            // The LEFT JOIN keeps an audit entry that has no chain link; its seq is then NULL and
            // becomes 0, which cannot raise the head.
            used.seq = last.value(1).isNull() ? 0 : last.value(1).toLongLong();
        }
        trail.settings.append(used);
    }

    // An open end becomes the lowest or highest possible stamp, so the queries below can keep both
    // conditions.
    const qint64 start = from.isValid() ? ClockSeconds(from) : std::numeric_limits<qint64>::min();
    const qint64 end = to.isValid() ? ClockSeconds(to) : std::numeric_limits<qint64>::max();
    // Two ranges overlap when each starts no later than the other ends, hence end is bound before
    // start. For a report from 150 to 300, a merge of 100 to 200 counts and one of 301 to 400 does
    // not. Merges that added nothing are left out.
    const Answer<qint64> mergeSeq = Whole(c,
                                          QStringLiteral("SELECT MAX(c.seq) FROM chain_links c JOIN merges m "
                                                         "ON c.entry_kind = 'merge' AND c.entry_id = m.id "
                                                         "WHERE m.logger = ? AND m.added > 0 AND m.first_stamp <= ? "
                                                         "AND m.last_stamp >= ?"),
                                          {logger, end, start});
    if (!mergeSeq.ok())
        return {{}, mergeSeq.problem};
    qint64 head = mergeSeq.value;

    qint64 lastAudit = 0;
    for (const AuditEntry& entry : trail.entries)
        lastAudit = std::max(lastAudit, entry.id);
    qint64 lastEvent = 0;
    for (const PointSensors& point : trail.sensors)
        for (const SensorSpan& span : point.spans)
            lastEvent = std::max(lastEvent, span.lastEvent);
    const QString linkOf = QStringLiteral("SELECT seq FROM chain_links WHERE entry_kind = ? AND entry_id = ?");
    // Ids are unique only within their kind, so each is looked up together with its kind word.
    // Only the highest id of either kind is followed, and 0 means the trail has none.
    for (const auto& [kind, id] : {std::pair{ChainKind::Audit, lastAudit}, std::pair{ChainKind::Serials, lastEvent}}) {
        if (id == 0)
            continue;
        const Answer<qint64> seq = Whole(c, linkOf, {ChainKindWord(kind), id});
        if (!seq.ok())
            return {{}, seq.problem};
        head = std::max(head, seq.value);
    }
    // A setting in use may have been made outside the report's range, where the entries above do
    // not include it, so its link is weighed separately.
    for (const ReportSetting& used : trail.settings)
        head = std::max(head, used.seq);
    if (head > 0) {
        QSqlQuery digest(c.db);
        if (Problem p = Select(digest, c, QStringLiteral("SELECT digest FROM chain_links WHERE seq = ?"), {head});
            !p.ok())
            return {{}, p};
        // The head's number and digest are set together, and only when the link is found;
        // otherwise both stay as ReportTrail starts them.
        if (digest.next()) {
            trail.headSeq = head;
            trail.headDigest = digest.value(0).toString();
        }
    }
    // Records with no merge_id belong to no merge, so the search over merges above cannot account
    // for them; the report gets their number instead.
    const Answer<qint64> before = Whole(c,
                                        QStringLiteral("SELECT COUNT(*) FROM records WHERE logger = ? AND stamp >= ? "
                                                       "AND stamp <= ? AND merge_id IS NULL"),
                                        {logger, start, end});
    if (!before.ok())
        return {{}, before.problem};
    trail.recordsBeforeChain = before.value;
    return {trail, {}};
}

}  // namespace archive
