#pragma once
#include "chain.h"
#include "dialect.h"
#include "problem.h"
#include "transaction.h"

#include <QByteArray>
#include <QSqlDatabase>

namespace archive {

// Inside the caller's write transaction: links an entry after the chain's
// head. Answers its digest in hex.
Answer<QString> AppendLink(const Connection& c, ChainKind kind, qint64 entry,
                           const QByteArray& form);

// Inside a write transaction, before anything it links is read or written:
// one writer at a time extends the chain (and, on a server, finds which
// records are new).
Problem LockChain(const Connection& c);

// 32 zero bytes, in hex: the link before the first.
QString ChainStart();

}  // namespace archive
