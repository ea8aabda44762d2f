/*
 * Splits a download into records fit to keep and records left out, and words the reasons.
 * KeepWholeRecords asks Unsound about each record; sentence counts the rejected ones and has runs
 * join neighbours that share a reason.
 */
#include "whole_records.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace records {
namespace {

using Why = LeftOutRecord::Why;

// Why the record may not be kept, or nothing.
std::optional<LeftOutRecord> Unsound(const Record& record, int pointCount, const QVector<Block>& blocks)
{
    LeftOutRecord out;
    out.number = record.number;
    out.pointCount = pointCount;
    if (record.block >= 0) {
        // An endBlock below block still gets one block checked: 4 and -1 check block 4, while 4
        // and 5 check both.
        const int last = std::max(record.block, record.endBlock);
        for (int b = record.block; b <= last; ++b) {
            out.block = b;
            // Tested before the list is indexed; an empty list ends here for a record that names a
            // block.
            if (b >= blocks.size()) {
                out.why = Why::NotRead;
                return out;
            }
            if (blocks[b].status != ReadStatus::Good) {
                out.why = blocks[b].status == ReadStatus::NoReply ? Why::NoReply : Why::BadBlock;
                return out;
            }
        }
        // A cut record names no block. sameWhy compares block, so a number left over from the loop
        // would split a run of cut records.
        out.block = -1;
    }
    if (record.words.size() < pointCount) {
        out.why = Why::Cut;
        out.values = int(record.words.size());
        return out;
    }
    return std::nullopt;
}

QString EnglishWhy(const LeftOutRecord& r)
{
    switch (r.why) {
    case Why::BadBlock: return QStringLiteral("block %1 failed the reply rule").arg(r.block);
    case Why::NoReply: return QStringLiteral("block %1 got no reply").arg(r.block);
    case Why::NotRead: return QStringLiteral("block %1 was not read").arg(r.block);
    case Why::Cut: return QStringLiteral("cut off: %1 of %2 values read").arg(r.values).arg(r.pointCount);
    }
    return {};
}

}  // namespace

QString WholeRecords::runs(const std::function<QString(qint64 first, qint64 last)>& numbers,
                           const std::function<QString(const LeftOutRecord&)>& words) const
{
    QStringList parts;
    for (qsizetype i = 0; i < leftOut.size();) {
        qsizetype j = i;
        // Records 17 and 18 left out for block 1 and 19 for block 2 give two parts, 17-18 and 19.
        // A gap in the numbers also ends a run.
        while (j + 1 < leftOut.size() && leftOut[j + 1].sameWhy(leftOut[i]) &&
               leftOut[j + 1].number == leftOut[j].number + 1)
            ++j;
        // Both texts go in with one arg call, so a %1 inside the first is not replaced by the
        // second.
        parts << QStringLiteral("%1 (%2)").arg(numbers(leftOut[i].number, leftOut[j].number), words(leftOut[i]));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString WholeRecords::sentence() const
{
    if (leftOut.isEmpty())
        return {};
    const auto numbers = [](qint64 first, qint64 last) {
        return first == last ? QStringLiteral("record %1").arg(first) : QStringLiteral("records %1-%2").arg(first).arg(last);
    };
    return QStringLiteral("%1 records were not merged into the archive: %2")
        .arg(leftOut.size())
        .arg(runs(numbers, EnglishWhy));
}

WholeRecords KeepWholeRecords(const RecordSet& set, const QVector<Block>& blocks)
{
    WholeRecords out;
    out.kept.station = set.station;
    out.kept.pointCount = set.pointCount;
    // Both lists keep the order of the download, which runs needs to find neighbouring numbers.
    for (const Record& record : set.records) {
        if (const auto unsound = Unsound(record, set.pointCount, blocks))
            out.leftOut.append(*unsound);
        else
            out.kept.records.append(record);
    }
    return out;
}

}  // namespace records
