// Verification of the hash chain: every link recomputed from the rows as
// they are now, then every entry and record accounted for.
#include "archive.h"

#include "audit_rows.h"
#include "chain_form.h"
#include "chain_store.h"
#include "rows.h"
#include "transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <map>

namespace archive {
namespace {

// A read transaction: one state of the database for the whole check.
class Snapshot {
public:
    explicit Snapshot(const Connection& c) : c_(c), begun_(Exec(c, c.dialect.beginSnapshot())) {}
    ~Snapshot()
    {
        // Rolls back only a transaction that began. The check writes nothing, so there is nothing
        // to commit.
        if (begun_.ok())
            Exec(c_, QStringLiteral("ROLLBACK"));
    }
    const Problem& problem() const { return begun_; }

private:
    Connection c_;
    Problem begun_;
};

// Runs ChainKindWord backwards by trying the three kinds. A word that fits none gives nothing,
// which verifyChain reports as a finding and walks on.
std::optional<ChainKind> KindOfLink(const QString& word)
{
    for (ChainKind kind : {ChainKind::Merge, ChainKind::Audit, ChainKind::Serials})
        if (ChainKindWord(kind) == word)
            return kind;
    return std::nullopt;
}

QString EntryName(ChainKind kind, qint64 id)
{
    switch (kind) {
    case ChainKind::Merge: return QCoreApplication::translate("archive", "merge %1").arg(id);
    case ChainKind::Audit: return QCoreApplication::translate("archive", "audit entry %1").arg(id);
    case ChainKind::Serials: return QCoreApplication::translate("archive", "serial event %1").arg(id);
    }
    return {};
}

// The canonical forms of the entries as their rows hold them now.
class Forms {
public:
    // Prepares the five statements once, so a walk over many links only binds and runs them. The
    // first failure is kept in problem_ and the later statements are not prepared; check problem()
    // before calling of().
    explicit Forms(const Connection& c) : c_(c)
    {
        const auto prepare = [&](QSqlQuery& query, const QString& sql) {
            query = QSqlQuery(c.db);
            query.setForwardOnly(true);
            if (problem_.ok())
                problem_ = Prepare(query, c, sql);
        };
        prepare(merge_, QStringLiteral("SELECT m.id, m.merged_at_ms, m.logger, l.site, l.station, m.station, m.added, "
                                       "m.present, m.skipped, m.first_stamp, m.last_stamp, m.command "
                                       "FROM merges m LEFT JOIN loggers l ON l.id = m.logger WHERE m.id = ?"));
        // The digest covers the records in stamp order, so the ORDER BY is part of the form. A
        // record added under the merge's id but outside its stamp range is not read here;
        // verifyChain's count per merge shows it, as a merge that added 3 then holds 4.
        prepare(records_, QStringLiteral("SELECT stamp, point_count, value_words FROM records "
                                         "WHERE logger = ? AND stamp >= ? AND stamp <= ? AND merge_id = ? ORDER BY stamp"));
        prepare(audit_, QStringLiteral("SELECT %1 FROM audit_entries a WHERE a.id = ?").arg(QLatin1String(kAuditColumns)));
        prepare(serials_, QStringLiteral("SELECT e.id, e.at_ms, e.wall_s, e.logger, l.site, l.station, e.channel, e.how, "
                                         "e.echoed, e.audit, e.source "
                                         "FROM serial_events e LEFT JOIN loggers l ON l.id = e.logger WHERE e.id = ?"));
        prepare(positions_, QStringLiteral("SELECT position, serial FROM serial_positions WHERE event = ? ORDER BY position"));
    }
    const Problem& problem() const { return problem_; }

    // The form of an entry; nothing when its row is gone.
    Answer<std::optional<QByteArray>> of(ChainKind kind, qint64 id)
    {
        // An error comes back as the problem, a vanished row as an empty value without a problem;
        // verifyChain stops at the first and records the second as Missing.
        switch (kind) {
        case ChainKind::Merge: return mergeForm(id);
        case ChainKind::Audit: return auditForm(id);
        case ChainKind::Serials: return serialsForm(id);
        }
        return {};
    }

private:
    bool run(QSqlQuery& query, std::initializer_list<QVariant> values, Problem& problem)
    {
        int i = 0;
        for (const QVariant& value : values)
            query.bindValue(i++, value);
        problem = Exec(query, c_);
        return problem.ok();
    }

    Answer<std::optional<QByteArray>> mergeForm(qint64 id)
    {
        Problem p;
        if (!run(merge_, {id}, p))
            return {{}, p};
        if (!merge_.next())
            return {std::nullopt, {}};
        MergeContent m;
        m.id = merge_.value(0).toLongLong();
        m.mergedAtMs = merge_.value(1).toLongLong();
        m.logger = merge_.value(2).toLongLong();
        // The LEFT JOIN still returns a merge whose logger row is gone, with an empty site and
        // station -1. Its form then differs from one made with a real logger's values, so the link
        // fails as Content, not as Missing.
        m.site = merge_.value(3).isNull() ? QString() : merge_.value(3).toString();
        m.loggerStation = merge_.value(4).isNull() ? -1 : merge_.value(4).toInt();
        m.station = merge_.value(5).toInt();
        m.added = merge_.value(6).toInt();
        m.present = merge_.value(7).toInt();
        m.skipped = merge_.value(8).toInt();
        m.first = WholeOrNone(merge_.value(9));
        m.last = WholeOrNone(merge_.value(10));
        m.command = merge_.value(11).toString();
        // The columns are copied by now; finish() ends this result before the records statement
        // runs on the same connection.
        merge_.finish();
        Form form = MergeForm(m);
        // A merge without a first and last stamp gets no records in its form, which then ends at
        // the command.
        if (m.first && m.last) {
            if (!run(records_, {m.logger, *m.first, *m.last, m.id}, p))
                return {{}, p};
            while (records_.next())
                AddRecord(form, records_.value(0).toLongLong(), records_.value(1).toInt(), records_.value(2).toByteArray());
            records_.finish();
        }
        return {form.data(), {}};
    }

    Answer<std::optional<QByteArray>> auditForm(qint64 id)
    {
        Problem p;
        if (!run(audit_, {id}, p))
            return {{}, p};
        if (!audit_.next())
            return {std::nullopt, {}};
        const AuditRow row = RowFromQuery(audit_);
        audit_.finish();
        return {AuditForm(row).data(), {}};
    }

    Answer<std::optional<QByteArray>> serialsForm(qint64 id)
    {
        Problem p;
        if (!run(serials_, {id}, p))
            return {{}, p};
        if (!serials_.next())
            return {std::nullopt, {}};
        SerialsContent s;
        s.id = serials_.value(0).toLongLong();
        s.atMs = serials_.value(1).toLongLong();
        s.wall = serials_.value(2).toLongLong();
        s.logger = serials_.value(3).toLongLong();
        s.site = serials_.value(4).isNull() ? QString() : serials_.value(4).toString();
        s.station = serials_.value(5).isNull() ? -1 : serials_.value(5).toInt();
        s.channel = serials_.value(6).toInt();
        s.how = serials_.value(7).toString();
        s.echoed = serials_.value(8).toInt() != 0;
        s.audit = WholeOrNone(serials_.value(9));
        s.source = serials_.value(10).toString();
        serials_.finish();
        // The positions are read before the form is begun because the count stands ahead of them
        // in it. The count is the number of rows found, not a stored value, so with one of 3
        // positions deleted the form says 2 and lacks that serial.
        if (!run(positions_, {id}, p))
            return {{}, p};
        QVector<std::pair<int, QString>> places;
        while (positions_.next())
            places.append({positions_.value(0).toInt(), positions_.value(1).toString()});
        positions_.finish();
        s.count = int(places.size());
        Form form = SerialsForm(s);
        for (const auto& [position, serial] : places)
            AddSerial(form, position, serial);
        return {form.data(), {}};
    }

    Connection c_;
    Problem problem_;
    QSqlQuery merge_, records_, audit_, serials_, positions_;
};

// Ids of a table that no link holds.
Answer<QVector<qint64>> Unlinked(const Connection& c, const QString& table,
                                 ChainKind kind, qint64 after)
{
    // The table name cannot be a bound value, so it is put into the text; the names come from the
    // fixed list in verifyChain. Ids up to after are passed over: with after = 12 the search
    // starts at 13.
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT id FROM %1 WHERE id > ? AND id NOT IN "
                                          "(SELECT entry_id FROM chain_links WHERE entry_kind = ?) ORDER BY id")
                               .arg(table),
                           {after, ChainKindWord(kind)});
        !p.ok())
        return {{}, p};
    QVector<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    return {ids, {}};
}

}  // namespace

// Collects findings instead of stopping at the first; a returned problem means the check itself
// could not be carried out. The stages depend on each other: the origin row sets the limits for
// unlinked merges and for records without a merge, and the walk gathers the linked merges that the
// record count needs.
Answer<ChainCheck> Archive::verifyChain(qint64 askedLink) const
{
    const Connection c = connection();
    // Declared ahead of the queries below: locals are destroyed in reverse order, so they are gone
    // before the snapshot is rolled back.
    const Snapshot snapshot(c);
    if (!snapshot.problem().ok())
        return {{}, snapshot.problem()};
    ChainCheck check;
    const auto find = [&check](ChainFinding::What what, qint64 seq, ChainKind kind, qint64 entry, const QString& text) {
        check.findings.append({what, seq, kind, entry, text});
    };

    qint64 mergesBefore = 0;
    {
        QSqlQuery origin(c.db);
        origin.setForwardOnly(true);
        if (!origin.exec(QStringLiteral("SELECT merges_before, records_before FROM chain_origin")))
            return {{}, c.problem(origin.lastError())};
        if (origin.next()) {
            mergesBefore = origin.value(0).toLongLong();
            check.recordsBeforeChain = origin.value(1).toLongLong();
        } else {
            // The limits stay 0 and the check goes on, so merges and records from before the chain
            // then turn up as findings too.
            find(ChainFinding::What::Records, 0, ChainKind::Merge, 0,
                 QCoreApplication::translate("archive", "the record of what the archive held when the chain began is gone"));
        }
    }

    Forms forms(c);
    if (!forms.problem().ok())
        return {{}, forms.problem()};
    // Read whole, not row by row: the entries' forms are read while the links
    // are walked, and a server's connection ends a row-by-row result as soon
    // as another statement runs on it.
    QSqlQuery links(c.db);
    links.setForwardOnly(false);
    if (!links.exec(QStringLiteral("SELECT seq, entry_kind, entry_id, previous, digest FROM chain_links ORDER BY seq")))
        return {{}, c.problem(links.lastError())};
    QString expected = ChainStart();
    qint64 previousSeq = 0;
    QSet<qint64> linkedMerges;
    while (links.next()) {
        ++check.links;
        const qint64 seq = links.value(0).toLongLong();
        const QString word = links.value(1).toString();
        const qint64 entry = links.value(2).toLongLong();
        const QString previous = links.value(3).toString();
        const QString digest = links.value(4).toString();
        const std::optional<ChainKind> kind = KindOfLink(word);
        const QString name = QCoreApplication::translate("archive", "link %1 (%2)").arg(seq).arg(kind ? EntryName(*kind, entry) : word);
        // From the second row on, the link is compared with the digest stored in the row before
        // it, not by seq, so a gap in the numbers is no finding by itself. With link 5 deleted,
        // link 6 still carries digest 5 while digest 4 is expected, and the finding names links 6
        // and 4.
        if (previous != expected) {
            find(ChainFinding::What::Link, seq, kind.value_or(ChainKind::Audit), entry,
                 previousSeq == 0
                     ? QCoreApplication::translate("archive", "%1 does not begin the chain: an entry before it was removed or moved").arg(name)
                     : QCoreApplication::translate("archive", "%1 does not follow link %2: an entry between them was removed or moved")
                           .arg(name, QString::number(previousSeq)));
        }
        if (!kind) {
            find(ChainFinding::What::Content, seq, ChainKind::Audit, entry,
                 QCoreApplication::translate("archive", "%1 names no kind of entry the chain holds").arg(name));
        } else {
            // Noted even if the merge turns out missing or changed: the record count asks only
            // whether a link names it.
            if (*kind == ChainKind::Merge)
                linkedMerges.insert(entry);
            const Answer<std::optional<QByteArray>> form = forms.of(*kind, entry);
            if (!form.ok())
                return {{}, form.problem};
            // The digest is recomputed from the link's own stored previous, not from the expected
            // one, so a broken order and a changed content are found separately.
            if (!form.value) {
                find(ChainFinding::What::Missing, seq, *kind, entry, QCoreApplication::translate("archive", "%1: the entry is gone").arg(name));
            } else if (QString::fromLatin1(LinkDigest(QByteArray::fromHex(previous.toLatin1()), *form.value).toHex())
                       != digest) {
                find(ChainFinding::What::Content, seq, *kind, entry,
                     QCoreApplication::translate("archive", "%1: its content is not what its digest was made of").arg(name));
            }
        }
        if (seq == askedLink)
            check.askedDigest = digest;
        // Goes on from the stored digest, not the recomputed one. A changed entry at link 5 then
        // gives one finding there, and link 6, whose previous is still the stored digest 5,
        // passes.
        expected = digest;
        previousSeq = seq;
    }
    // next() answers false both at the end and on an error, so the two must be told apart here or
    // a walk cut short would pass for a shorter chain.
    if (links.lastError().isValid())
        return {{}, c.problem(links.lastError())};
    // On an empty chain expected still holds the starting value, which is no link's digest.
    check.head = check.links > 0 ? expected : QString();

    // Entries no link holds.
    const struct {
        const char* table;
        ChainKind kind;
        // Merges up to this id count as older than the chain and need no link. The other two
        // tables start at 0, so no such allowance is made for them.
        qint64 after;
    } tables[] = {{"merges", ChainKind::Merge, mergesBefore},
                  {"audit_entries", ChainKind::Audit, 0},
                  {"serial_events", ChainKind::Serials, 0}};
    for (const auto& t : tables) {
        const Answer<QVector<qint64>> ids = Unlinked(c, QLatin1String(t.table), t.kind, t.after);
        if (!ids.ok())
            return {{}, ids.problem};
        for (qint64 id : ids.value)
            find(ChainFinding::What::Unlinked, 0, t.kind, id,
                 QCoreApplication::translate("archive", "%1 is in no link of the chain").arg(EntryName(t.kind, id)));
    }

    // Records: each merge of the chain holds as many as it added, and no
    // record names a merge outside it; those from before the chain stay as many.
    QHash<qint64, qint64> addedBy;
    {
        QSqlQuery merges(c.db);
        merges.setForwardOnly(true);
        if (!merges.exec(QStringLiteral("SELECT id, added FROM merges")))
            return {{}, c.problem(merges.lastError())};
        // A linked merge whose row is gone does not get in here; records still naming it are then
        // reported as naming a merge outside the chain, beside the Missing finding of its link.
        while (merges.next())
            if (linkedMerges.contains(merges.value(0).toLongLong()))
                addedBy.insert(merges.value(0).toLongLong(), merges.value(1).toLongLong());
    }
    // An ordered map, so the findings below come by merge id and not in hash order.
    std::map<qint64, qint64> held;  // merge -> records naming it
    qint64 outside = 0;
    {
        QSqlQuery counts(c.db);
        counts.setForwardOnly(true);
        if (!counts.exec(QStringLiteral("SELECT merge_id, COUNT(*) FROM records GROUP BY merge_id")))
            return {{}, c.problem(counts.lastError())};
        while (counts.next()) {
            if (counts.value(0).isNull())
                outside = counts.value(1).toLongLong();
            else
                held[counts.value(0).toLongLong()] = counts.value(1).toLongLong();
        }
    }
    // A merge with no record left has no group in the count, so it is entered with 0; try_emplace
    // leaves counts already there alone. If it added 40, the comparison below reads 0 against 40
    // and reports it; if it added 0, it passes.
    for (auto it = addedBy.cbegin(); it != addedBy.cend(); ++it)
        held.try_emplace(it.key(), 0);
    for (const auto& [merge, count] : held) {
        if (!addedBy.contains(merge)) {
            find(ChainFinding::What::Records, 0, ChainKind::Merge, merge,
                 QCoreApplication::translate("archive", "%1 records name merge %2, which is not in the chain").arg(count).arg(merge));
        } else if (count != addedBy.value(merge)) {
            find(ChainFinding::What::Records, 0, ChainKind::Merge, merge,
                 QCoreApplication::translate("archive", "merge %1 added %2 records, the archive holds %3 of them")
                     .arg(merge)
                     .arg(addedBy.value(merge))
                     .arg(count));
        }
    }
    // More and fewer both count. If one record of a merge that added 40 loses its merge id in an
    // archive that began with 100, the merge holds 39 and 101 belong to none, so both checks
    // report it.
    if (outside != check.recordsBeforeChain)
        find(ChainFinding::What::Records, 0, ChainKind::Merge, 0,
             QCoreApplication::translate("archive", "%1 records belong to no merge; the archive held %2 such records when the chain began")
                 .arg(outside)
                 .arg(check.recordsBeforeChain));
    return {check, {}};
}

}  // namespace archive
