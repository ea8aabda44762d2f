#pragma once
#include "block_loop_core.h"
#include "record_set.h"

#include <QString>
#include <QVector>
#include <functional>

namespace records {

// A record of a download that is not to be kept, and why.
struct LeftOutRecord {
    enum class Why {
        BadBlock,   // a block it lies in failed the reply rule
        NoReply,    // a block it lies in got no reply
        NotRead,    // a block it lies in was not read
        Cut,        // it holds fewer values than the point count
    };
    qint64 number = -1;  // its place in the download, from 1
    Why why = Why::Cut;
    int block = -1;      // the block of BadBlock, NoReply and NotRead
    int values = 0;      // of Cut: the values it holds, of pointCount
    int pointCount = 0;
    bool sameWhy(const LeftOutRecord& o) const { return why == o.why && block == o.block && values == o.values; }
};

// The records of a download that may be kept for good, and the others.
struct WholeRecords {
    RecordSet kept;
    QVector<LeftOutRecord> leftOut;
    // One sentence naming the records left out and why, or empty when none
    // was: "2 records were not merged into the archive: records 17-18 (block
    // 1 failed the reply rule)".
    QString sentence() const;
    // The runs of records left out, each with its reason in `words`' words.
    QString runs(const std::function<QString(qint64 first, qint64 last)>& numbers,
                 const std::function<QString(const LeftOutRecord&)>& words) const;
};

// Keeps a record only when every block its stamp and values were read in
// passed the reply rule (a reply changed in flight fails its CRC, and its
// bytes are not the logger's) and it holds all its values: a record cut by a
// stop or a lost port is not whole. blocks: the block loop's, by index; a
// record that knows no block (read alone, or typed into the record box) is
// judged by its values alone.
WholeRecords KeepWholeRecords(const RecordSet& set, const QVector<Block>& blocks);

}  // namespace records
