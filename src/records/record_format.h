#pragma once
#include <QVector>
#include <QtGlobal>

#include "device/geometry.h"

namespace records {

// Where the records lie in the logger's memory and how they are read with
// function 4. Start addresses count bytes; counts count 2-byte registers.

constexpr int kBlockRegisters = 100;  // one block of the block loop
constexpr int kBlockBytes = 200;
constexpr int kMaxStartAddress = 65535;
// Block 327 starts at 65400, the last block start that fits the request.
constexpr int kMaxBlocks = kMaxStartAddress / kBlockBytes + 1;
// A read reply counts its data in one byte; Modbus allows 125 registers.
// Reads are kept to 100 registers, the size of a block.
constexpr int kMaxReadRegisters = 100;

using device::RecordSize;

// The record pointer in registers: count x S / 2.
qint64 RecordPointer(qint64 count, int recordSize);

// The blocks a download reads for a pointer: the pointer divided by 6 x S,
// plus 1, but at least the 200-byte blocks that hold the 2 x pointer bytes of
// records, and at most the blocks whose start address fits.
int BlockCount(qint64 pointer, int recordSize);

// Records that lie wholly inside the blocks that can be addressed.
qint64 ReachableRecords(int recordSize);

struct ReadRequest {
    qint64 address = 0;  // first byte
    int registers = 0;
    bool operator==(const ReadRequest&) const = default;
};

// One read of `registers` from `address`, split into reads of at most
// kMaxReadRegisters, each starting where the one before ends.
QVector<ReadRequest> SplitRead(qint64 address, int registers);
// "单页" number b: three records from (b - 1) x 3 x S.
QVector<ReadRequest> SingleBlockReads(qint64 b, int recordSize);
// Record number n: one record from (n - 1) x S.
ReadRequest RecordRead(qint64 n, int recordSize);
// True when every read starts at an address the request can carry.
bool Addressable(const QVector<ReadRequest>& reads);

}  // namespace records
