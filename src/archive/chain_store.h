#pragma once
#include "chain.h"
#include "dialect.h"
#include "problem.h"
#include "transaction.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <optional>

namespace archive {

// Inside the caller's write transaction: links an entry after the chain's
// head. Answers its digest in hex.
Answer<QString> AppendLink(const Connection& c, ChainKind kind, qint64 entry,
                           const QByteArray& form);

// Inside a write transaction, before anything it links is read or written:
// one writer at a time extends the chain (and, on a server, finds which
// records are new).
Problem LockChain(const Connection& c);

// 32 zero bytes, in hex: the link before the first of a chain begun before
// the origin was chained.
QString ChainStart();

// What the archive held when its chain began (the chain_origin row): the
// merges and records before it, which no link accounts for.
struct ChainOrigin {
    qint64 mergesBefore = 0;
    qint64 recordsBeforeChain = 0;
};
// The link before the first of a chain begun now: SHA-256 of the zeros and
// the origin's form ("origin", merges before, records before), so a changed
// chain_origin breaks the first link.
QString OriginStart(const ChainOrigin& origin);
// The row; nothing when it is gone.
Answer<std::optional<ChainOrigin>> ReadChainOrigin(const Connection& c);

}  // namespace archive
