#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <optional>

namespace archive {

// The archive's hash chain. Every merge (with the records it added), every
// audit entry and every serial table read or write is one link, in the order
// they were stored: link n holds
//   digest(n) = SHA-256(digest(n - 1) || the entry's canonical bytes)
// with 32 zero bytes before the first link (chain_form.h gives the bytes).
// A changed value, a deleted or added record, a reordered or removed entry
// breaks the link it is in or the one after it. Only the last links can be
// cut off unseen; a digest printed elsewhere (the report's) shows that too.
enum class ChainKind { Merge, Audit, Serials };

QString ChainKindWord(ChainKind kind);  // "merge", "audit", "serials"

// One thing verification found wrong.
struct ChainFinding {
    enum class What {
        Content,     // the entry's content is not what its digest was made of
        Link,        // the link does not follow the one before it: an entry removed or moved
        Missing,     // the link's entry is gone
        Unlinked,    // an entry no link holds: added behind the archive's back
        Records,     // records no merge of the chain accounts for, or fewer than a merge added
        Settings,    // a point's setting is not what its last audit entry set
    };
    What what = What::Content;
    qint64 seq = 0;  // the link (0 for Unlinked and Records)
    ChainKind kind = ChainKind::Audit;
    qint64 entry = 0;  // the entry's id in its own table (the merge's for Records; 0 when none)
    QString text;      // one sentence naming the entry and what does not match
};

// What verification found: every link recomputed, every entry and record
// accounted for. The first finding is the first entry that does not match.
struct ChainCheck {
    qint64 links = 0;
    QString head;  // the last link's stored digest (hex); empty when the chain is empty
    qint64 recordsBeforeChain = 0;  // records stored before this archive had a chain, not covered
    qint64 settingsNotAudited = 0;  // point settings no audit entry set (set before they were audited)
    QVector<ChainFinding> findings;  // in chain order, then unlinked entries, then records
    // The stored digest of the link asked for (a report prints the one that
    // covers its range); empty when the chain holds no such link. It is the
    // recomputed one too unless a finding names that link.
    QString askedDigest;
    bool intact() const { return findings.isEmpty(); }
};

// A link as the chain holds it.
struct ChainLink {
    qint64 seq = 0;
    ChainKind kind = ChainKind::Audit;
    qint64 entry = 0;
    QString previous;  // hex
    QString digest;    // hex
};

}  // namespace archive
