/*
 * Extends the hash chain by one link inside the caller's transaction and reads the row its
 * beginning rests on. AppendLink takes the chain lock, reads the newest digest, or derives a start
 * from the origin row when there is no link, hashes that with the entry's form and inserts the
 * result. Digests are stored and passed as hex text but hashed as raw bytes.
 */
#include "chain_store.h"

#include "chain_form.h"
#include "transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace archive {

QString ChainKindWord(ChainKind kind)
{
    switch (kind) {
    case ChainKind::Merge: return QStringLiteral("merge");
    case ChainKind::Audit: return QStringLiteral("audit");
    case ChainKind::Serials: return QStringLiteral("serials");
    }
    return {};
}

QString ChainStart() { return QString::fromLatin1(QByteArray(kDigestBytes, '\0').toHex()); }

QString OriginStart(const ChainOrigin& origin)
{
    Form form(QStringLiteral("origin"));
    form.whole(origin.mergesBefore).whole(origin.recordsBeforeChain);
    return QString::fromLatin1(LinkDigest(QByteArray(kDigestBytes, '\0'), form.data()).toHex());
}

Answer<std::optional<ChainOrigin>> ReadChainOrigin(const Connection& c)
{
    QSqlQuery origin(c.db);
    origin.setForwardOnly(true);
    if (!origin.exec(QStringLiteral("SELECT merges_before, records_before FROM chain_origin")))
        return {std::nullopt, c.problem(origin.lastError())};
    if (!origin.next())
        return {std::nullopt, {}};
    return {ChainOrigin{origin.value(0).toLongLong(), origin.value(1).toLongLong()}, {}};
}

// A dialect that needs no lock statement gives an empty string, which counts as success.
Problem LockChain(const Connection& c)
{
    const QString lock = c.dialect.chainLock();
    return lock.isEmpty() ? Problem{} : Exec(c, lock);
}

Answer<QString> AppendLink(const Connection& c, ChainKind kind, qint64 entry,
                           const QByteArray& form)
{
    // Locked before the head is read: two writers that saw the same head would both link to it,
    // and the chain would fork.
    if (Problem p = LockChain(c); !p.ok())
        return {{}, p};
    QSqlQuery head(c.db);
    head.setForwardOnly(true);
    if (!head.exec(QStringLiteral("SELECT digest FROM chain_links ORDER BY seq DESC LIMIT 1")))
        return {{}, c.problem(head.lastError())};
    QString previous;
    if (head.next()) {
        previous = head.value(0).toString();
    } else {
        // The first link begins from the origin, which it so covers.
        head.finish();
        const Answer<std::optional<ChainOrigin>> origin = ReadChainOrigin(c);
        if (!origin.ok())
            return {{}, origin.problem};
        // Without the origin row a first link cannot be made, so the append fails instead of
        // starting from zeros.
        if (!origin.value)
            return {{}, {Problem::Kind::Unreadable, QString(),
                         QStringLiteral("the record of what the archive held when the chain began is gone")}};
        previous = OriginStart(*origin.value);
    }
    const QString digest =
        QString::fromLatin1(LinkDigest(QByteArray::fromHex(previous.toLatin1()), form).toHex());

    // seq is left to the database, and the next append finds this row by the highest seq.
    QSqlQuery link(c.db);
    if (Problem p = Prepare(link, c,
                            QStringLiteral("INSERT INTO chain_links (entry_kind, entry_id, previous, digest) "
                                           "VALUES (?, ?, ?, ?)"));
        !p.ok())
        return {{}, p};
    link.addBindValue(ChainKindWord(kind));
    link.addBindValue(entry);
    link.addBindValue(previous);
    link.addBindValue(digest);
    if (Problem p = Exec(link, c); !p.ok())
        return {{}, p};
    return {digest, {}};
}

}  // namespace archive
