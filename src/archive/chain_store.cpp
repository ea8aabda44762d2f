#include "chain_store.h"

#include "chain_form.h"
#include "transaction.h"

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

Problem LockChain(const Connection& c)
{
    const QString lock = c.dialect.chainLock();
    return lock.isEmpty() ? Problem{} : Exec(c, lock);
}

Answer<QString> AppendLink(const Connection& c, ChainKind kind, qint64 entry,
                           const QByteArray& form)
{
    if (Problem p = LockChain(c); !p.ok())
        return {{}, p};
    QSqlQuery head(c.db);
    head.setForwardOnly(true);
    if (!head.exec(QStringLiteral("SELECT digest FROM chain_links ORDER BY seq DESC LIMIT 1")))
        return {{}, c.problem(head.lastError())};
    const QString previous = head.next() ? head.value(0).toString() : ChainStart();
    const QString digest =
        QString::fromLatin1(LinkDigest(QByteArray::fromHex(previous.toLatin1()), form).toHex());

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
