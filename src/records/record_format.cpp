/*
 * Pure arithmetic that turns record counts, block numbers and record numbers into byte addresses
 * and register counts for the reads. Nothing here touches the link. Addresses may come out
 * negative or too high, so callers test them before sending.
 */
#include "record_format.h"

#include <algorithm>

namespace records {

qint64 RecordPointer(qint64 count, int recordSize) { return count * recordSize / 2; }

int BlockCount(qint64 pointer, int recordSize)
{
    // Whichever rule gives more blocks wins: 10 records of 72 bytes have pointer 360, so this rule
    // gives 360 / 432 + 1 = 1, but their 720 bytes need 4 blocks. Pointer 0 still gives 1 block.
    const qint64 bySixRecords = pointer / (6 * qint64(recordSize)) + 1;
    const qint64 recordBytes = 2 * pointer;
    const qint64 byBytes = (recordBytes + kBlockBytes - 1) / kBlockBytes;
    return int(std::min<qint64>(kMaxBlocks, std::max(bySixRecords, byBytes)));
}

qint64 ReachableRecords(int recordSize) { return qint64(kMaxBlocks) * kBlockBytes / recordSize; }

QVector<ReadRequest> SplitRead(qint64 address, int registers)
{
    QVector<ReadRequest> reads;
    // The address moves 2 bytes per register: 108 registers from 0 become 100 at 0 and 8 at 200.
    for (int done = 0; done < registers; done += kMaxReadRegisters)
        reads.append({address + 2 * qint64(done), std::min(kMaxReadRegisters, registers - done)});
    return reads;
}

QVector<ReadRequest> SingleBlockReads(qint64 b, int recordSize)
{
    return SplitRead((b - 1) * 3 * recordSize, 3 * recordSize / 2);
}

ReadRequest RecordRead(qint64 n, int recordSize) { return {(n - 1) * recordSize, recordSize / 2}; }

bool Addressable(const QVector<ReadRequest>& reads)
{
    return std::all_of(reads.begin(), reads.end(),
                       [](const ReadRequest& r) { return r.address >= 0 && r.address <= kMaxStartAddress; });
}

}  // namespace records
