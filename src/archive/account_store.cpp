// The tool's accounts and the electronic signatures in the archive: each
// change of an account with its audit entries in one transaction, each
// signature with its entry (a link of the hash chain) in one.
#include "archive.h"

#include "chain_store.h"
#include "rows.h"
#include "transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace archive {
namespace {

// The order is a contract with AccountOf, which reads by position: locked_until_ms is the seventh
// name, so it is value(6). A column added or moved here must be added or moved there too.
const char kAccountColumns[] = "name, full_name, role, password_hash, disabled, failures, locked_until_ms, created_ms";
// SignatureOf reads these by position in the same way. The INSERT in sign has its own list, in the
// same order but without id, which the database gives.
const char kSignatureColumns[] = "id, audit, at_ms, account, full_name, meaning, document_kind, document, "
                                 "document_entry, document_digest, chain_head";

AccountRow AccountOf(const QSqlQuery& q)
{
    AccountRow r;
    r.name = q.value(0).toString();
    r.fullName = q.value(1).toString();
    r.role = q.value(2).toString();
    r.passwordHash = q.value(3).toString();
    r.disabled = q.value(4).toInt() != 0;
    r.failures = q.value(5).toInt();
    r.lockedUntilMs = q.value(6).toLongLong();
    r.createdMs = q.value(7).toLongLong();
    return r;
}

SignatureRow SignatureOf(const QSqlQuery& q)
{
    SignatureRow r;
    r.id = q.value(0).toLongLong();
    r.audit = q.value(1).toLongLong();
    r.atMs = q.value(2).toLongLong();
    r.account = q.value(3).toString();
    r.fullName = q.value(4).toString();
    r.meaning = q.value(5).toString();
    r.documentKind = q.value(6).toString();
    r.document = q.value(7).toString();
    r.documentEntry = WholeOrNone(q.value(8));
    r.documentDigest = q.value(9).toString();
    r.chainHead = q.value(10).toString();
    return r;
}

// Gives the digest of the link with the highest seq, or ChainStart() while the chain has no link,
// so that the first signature also names a head. The value holds only until the next link is
// added, so sign calls this after LockChain and within its transaction.
Answer<QString> ChainHead(const Connection& c)
{
    QSqlQuery head(c.db);
    head.setForwardOnly(true);
    if (!head.exec(QStringLiteral("SELECT digest FROM chain_links ORDER BY seq DESC LIMIT 1")))
        return {{}, c.problem(head.lastError())};
    return {head.next() ? head.value(0).toString() : ChainStart(), {}};
}

}  // namespace

// Builds the audit entry that states a signature in words. sign stores the result and
// verifySignatures builds it again from the signature's row to compare the two, so a change of any
// wording here makes the signatures already stored fail that comparison.
AuditEntry SignatureEntry(const SignatureRow& row, const QString& source)
{
    AuditEntry e;
    // A signature not yet stored has atMs 0 and leaves the entry's time at its default; sign then
    // takes the time from the stored entry. When verifying, atMs is set.
    if (row.atMs != 0)
        e.at = QDateTime::fromMSecsSinceEpoch(row.atMs);
    e.kind = AuditKind::Signature;
    // Both texts go into one arg() call, which replaces the markers at once. With two chained
    // calls, a "%2" inside the first text would be taken for a marker.
    e.target = QStringLiteral("%1 %2").arg(row.documentKind, row.document);
    e.newValue = QStringLiteral("%1, signed by %2").arg(row.meaning, row.fullName);
    e.outcome = AuditOutcome::Done;
    e.detail = QStringLiteral("sha256 %1; chain head %2").arg(row.documentDigest, row.chainHead);
    // The part is added only when the signature names an entry of its document, so a row without
    // one gives the same detail when it is rebuilt for verification.
    if (row.documentEntry)
        e.detail += QStringLiteral("; document entry %1").arg(*row.documentEntry);
    e.source = source;
    e.account = row.account;
    return e;
}

Answer<qint64> Archive::accountCount() const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, QStringLiteral("SELECT COUNT(*) FROM accounts"), {}); !p.ok())
        return {0, p};
    return {query.next() ? query.value(0).toLongLong() : 0, {}};
}

// Keeps two outcomes apart: a failed read comes back as a problem, an unknown name as an empty
// optional with no problem. A caller must test ok() before it takes an empty value to mean that
// there is no such account.
Answer<std::optional<AccountRow>> Archive::account(const QString& name) const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c,
                           QStringLiteral("SELECT %1 FROM accounts WHERE name = ?").arg(QLatin1String(kAccountColumns)),
                           {name});
        !p.ok())
        return {std::nullopt, p};
    if (!query.next())
        return {std::nullopt, {}};
    return {AccountOf(query), {}};
}

Answer<QVector<AccountRow>> Archive::accounts() const
{
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, QStringLiteral("SELECT %1 FROM accounts ORDER BY name").arg(QLatin1String(kAccountColumns)), {});
        !p.ok())
        return {{}, p};
    QVector<AccountRow> rows;
    while (query.next())
        rows.append(AccountOf(query));
    return {rows, {}};
}

// Adds or updates the account, then stores its audit entries, and commits last. Each failure
// returns before the commit, so the account does not change without its entries. The entries come
// back as storeAudit returned them, in the order given.
Answer<QVector<AuditEntry>> Archive::keepAccount(const AccountRow& row, bool added, const QVector<AuditEntry>& entries)
{
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    QSqlQuery write(c.db);
    // Both statements begin with the same six columns and end with name, so one run of binds
    // serves them both. The UPDATE has no created_ms: the time of creation is written once, with
    // the INSERT, and a different createdMs in a later row is ignored.
    const QString sql =
        added ? QStringLiteral("INSERT INTO accounts (full_name, role, password_hash, disabled, failures, "
                               "locked_until_ms, created_ms, name) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
              : QStringLiteral("UPDATE accounts SET full_name = ?, role = ?, password_hash = ?, disabled = ?, "
                               "failures = ?, locked_until_ms = ? WHERE name = ?");
    if (Problem p = Prepare(write, c, sql); !p.ok())
        return {{}, p};
    write.addBindValue(row.fullName);
    write.addBindValue(row.role);
    write.addBindValue(row.passwordHash);
    write.addBindValue(row.disabled ? 1 : 0);
    write.addBindValue(row.failures);
    write.addBindValue(row.lockedUntilMs);
    // Fills the seventh placeholder of the INSERT. The UPDATE has only seven in all, the last
    // being the name, so binding this there would shift the name out of its place.
    if (added)
        write.addBindValue(row.createdMs);
    write.addBindValue(row.name);
    if (Problem p = Exec(write, c); !p.ok())
        return {{}, p};
    // An UPDATE that matches no row is no error to the database, so an unknown name shows only in
    // the count of rows. Returning here also keeps audit entries from being written for a change
    // that did not happen.
    if (!added && write.numRowsAffected() != 1)
        return {{}, {Problem::Kind::BadInput, path_, QStringLiteral("no account %1").arg(row.name)}};
    QVector<AuditEntry> stored;
    for (const AuditEntry& entry : entries) {
        const Answer<AuditEntry> one = storeAudit(c, entry);
        if (!one.ok())
            return {{}, one.problem};
        stored.append(one.value);
    }
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return {stored, {}};
}

// Signs in an order that each step depends on: lock the chain, read its head, store the audit
// entry that names this head, then store the signature row with the entry's id and time, and
// commit. The id, audit, atMs and chainHead of the returned row are the stored ones, whatever the
// caller gave.
Answer<SignatureRow> Archive::sign(const SignatureRow& given, const QString& source)
{
    const Connection c = connection();
    WriteTransaction transaction(c);
    if (!transaction.problem().ok())
        return {{}, transaction.problem()};
    // The lock comes before the head is read. Otherwise another writer could add a link between
    // the read and storeAudit, and the signature would name a head that is not the link just
    // before its own, which verifySignatures reports.
    if (Problem p = LockChain(c); !p.ok())
        return {{}, p};
    SignatureRow row = given;
    const Answer<QString> head = ChainHead(c);
    if (!head.ok())
        return {{}, head.problem};
    // Must be set before SignatureEntry runs, because the entry's detail spells out the head. A
    // head given by the caller is overwritten.
    row.chainHead = head.value;
    const Answer<AuditEntry> entry = storeAudit(c, SignatureEntry(row, source));
    if (!entry.ok())
        return {{}, entry.problem};
    // The id and time are taken from the entry as stored. verifySignatures finds the entry by this
    // id and compares both times to the millisecond, so a second reading of the clock here could
    // make them differ.
    row.audit = entry.value.id;
    row.atMs = entry.value.at.toMSecsSinceEpoch();
    QSqlQuery insert(c.db);
    // RETURNING hands back the new id as a result row of the INSERT itself, so no second query is
    // needed to find it.
    if (Problem p = Prepare(insert, c,
                            QStringLiteral("INSERT INTO signatures (audit, at_ms, account, full_name, meaning, "
                                           "document_kind, document, document_entry, document_digest, chain_head) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
        !p.ok())
        return {{}, p};
    // The values are bound by position and must follow the column list above. The document's entry
    // is optional and goes through NullableWhole, the counterpart of WholeOrNone in SignatureOf.
    for (const QVariant& v : {QVariant(row.audit), QVariant(row.atMs), QVariant(row.account), QVariant(row.fullName),
                              QVariant(row.meaning), QVariant(row.documentKind), QVariant(row.document),
                              NullableWhole(row.documentEntry), QVariant(row.documentDigest), QVariant(row.chainHead)})
        insert.addBindValue(v);
    if (Problem p = Exec(insert, c); !p.ok())
        return {{}, p};
    if (!insert.next())
        return {{}, {Problem::Kind::Failed, path_, QStringLiteral("the signature got no id")}};
    row.id = insert.value(0).toLongLong();
    // The result of RETURNING is still open after the one row is read. SQLite refuses to commit
    // while a writing statement is unfinished, so it is ended first.
    insert.finish();
    if (Problem p = transaction.commit(); !p.ok())
        return {{}, p};
    return {row, {}};
}

// Lists the signatures of one document by its digest, or all of them when the digest is empty. A
// digest that matches nothing gives an empty list, not a problem.
Answer<QVector<SignatureRow>> Archive::signatures(const QString& documentDigest) const
{
    QString sql = QStringLiteral("SELECT %1 FROM signatures").arg(QLatin1String(kSignatureColumns));
    QVariantList values;
    if (!documentDigest.isEmpty()) {
        sql += QStringLiteral(" WHERE document_digest = ?");
        // Hex digests are compared as text, so one given in upper case is turned into the lower
        // case that Qt's toHex writes.
        values << documentDigest.toLower();
    }
    sql += QStringLiteral(" ORDER BY id");
    const Connection c = connection();
    QSqlQuery query(c.db);
    if (Problem p = Select(query, c, sql, values); !p.ok())
        return {{}, p};
    QVector<SignatureRow> rows;
    while (query.next())
        rows.append(SignatureOf(query));
    return {rows, {}};
}

// Compares each signature with its audit entry, its place in the chain and the document it names.
// Most failed checks end the row's turn, so one broken signature gives one finding rather than a
// series. A read that fails ends the whole run with a problem; an empty list therefore means that
// it ran to its end and found no mismatch.
Answer<QVector<SignatureFinding>> Archive::verifySignatures(const QString& documentDigest) const
{
    const Answer<QVector<SignatureRow>> rows = signatures(documentDigest);
    if (!rows.ok())
        return {{}, rows.problem};
    // The entries are read without regard to the digest asked for. Sign-off entries are included
    // beside the signatures because a signature's documentEntry is looked up in the same map
    // further down.
    const Answer<QVector<AuditEntry>> entries = auditEntries({0, {}, {}, {AuditKind::Signature, AuditKind::SignOff}});
    if (!entries.ok())
        return {{}, entries.problem};
    QHash<qint64, AuditEntry> byId;
    for (const AuditEntry& e : entries.value)
        byId.insert(e.id, e);
    const Connection c = connection();
    QVector<SignatureFinding> findings;
    for (const SignatureRow& row : rows.value) {
        const auto entry = byId.constFind(row.audit);
        if (entry == byId.constEnd()) {
            findings.append({row.id, QCoreApplication::translate("archive", "signature %1 (%2 of %3 %4): its audit entry %5 is gone")
                                         .arg(row.id)
                                         .arg(row.meaning, row.documentKind, row.document)
                                         .arg(row.audit)});
            continue;
        }
        // What the chain holds must be what the signature says.
        AuditEntry expected = SignatureEntry(row, entry->source);
        // The source was copied from the entry into the expected one, so it is not compared. The
        // time is compared in milliseconds, the precision the row keeps. A change to the row's
        // meaning, signer, document, digest or head, or to the entry's matching text, shows up
        // here.
        if (entry->kind != expected.kind || entry->target != expected.target || entry->newValue != expected.newValue ||
            entry->detail != expected.detail || entry->account != expected.account ||
            entry->at.toMSecsSinceEpoch() != row.atMs) {
            findings.append({row.id, QCoreApplication::translate("archive", "signature %1 does not match its audit entry %2").arg(row.id).arg(row.audit)});
            continue;
        }
        // The head it names was the chain's digest just before its own link.
        QSqlQuery links(c.db);
        // Two scalar subqueries give one result row even when the entry has no link; both columns
        // are then NULL. That is why the check below tests seq for NULL instead of relying on
        // next() alone.
        if (Problem p = Select(links, c,
                               QStringLiteral("SELECT (SELECT seq FROM chain_links WHERE entry_kind = 'audit' AND "
                                              "entry_id = ?), (SELECT previous FROM chain_links WHERE entry_kind = "
                                              "'audit' AND entry_id = ?)"),
                               {row.audit, row.audit});
            !p.ok())
            return {{}, p};
        if (!links.next() || links.value(0).isNull() || links.value(1).toString() != row.chainHead) {
            findings.append({row.id, QCoreApplication::translate("archive", "signature %1: the chain head it names is not the link before it")
                                         .arg(row.id)});
            continue;
        }
        // An acknowledgement signed is still the one the archive holds.
        if (row.documentKind == u"alarm") {
            bool numbered = false;
            // For "alarm 12" the section after the first space is "12", which gives id 12. A text
            // without a number there leaves numbered false, so the alarm stays empty and is
            // reported like one that no longer exists.
            const qint64 alarmId = row.document.section(u' ', 1).toLongLong(&numbered);
            const Answer<std::optional<AlarmRow>> alarm =
                numbered ? this->alarm(alarmId) : Answer<std::optional<AlarmRow>>{};
            if (!alarm.ok())
                return {{}, alarm.problem};
            // The digest is made again from the alarm as it stands now. It covers only what an
            // acknowledgement fixes, so an alarm that has since moved from acknowledged to cleared
            // still matches, while a changed comment or user does not.
            if (!alarm.value || AlarmAckDigest(*alarm.value) != row.documentDigest)
                findings.append({row.id, QStringLiteral("signature %1: the acknowledgement of %2 is not the one signed")
                                             .arg(row.id)
                                             .arg(row.document)});
            continue;
        }
        // The document's own entry, when the archive keeps one, names the same bytes.
        if (row.documentEntry) {
            // The map holds only signature and sign-off entries, so a document entry of another
            // kind counts as not found. The digest is searched for within the detail, since that
            // text may hold more than the digest.
            const auto document = byId.constFind(*row.documentEntry);
            if (document == byId.constEnd() ||
                !document->detail.contains(QStringLiteral("sha256 %1").arg(row.documentDigest))) {
                findings.append({row.id, QCoreApplication::translate("archive", "signature %1: the digest of %2 %3 is not the one "
                                                                                    "its entry %4 recorded")
                                             .arg(row.id)
                                             .arg(row.documentKind, row.document)
                                             .arg(*row.documentEntry)});
            }
        }
    }
    // An entry of a signature whose row is gone.
    if (documentDigest.isEmpty()) {
        // This reverse check needs the full list of signatures. With a digest given, rows holds
        // only that document's signatures, and the entries of the others would be reported as
        // lost.
        QSet<qint64> signed_;
        for (const SignatureRow& row : rows.value)
            signed_.insert(row.audit);
        // Sign-off entries are passed over, as only entries of kind Signature are expected to have
        // a row. The finding carries id 0 because there is no signature row left to name.
        for (const AuditEntry& e : entries.value)
            if (e.kind == AuditKind::Signature && !signed_.contains(e.id))
                findings.append({0, QCoreApplication::translate("archive", "audit entry %1 is a signature the archive no longer holds").arg(e.id)});
    }
    return {findings, {}};
}

}  // namespace archive
