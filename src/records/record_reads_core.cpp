/*
 * Reads record memory by block number or by record number and turns the result of each read into
 * an outcome. Both readers check their addresses first, then pass each MemoryRead through Note,
 * which records refusals, a lost port and faults. A value can be present beside faults or a lost
 * port, so callers must look at those too.
 */
#include "record_reads_core.h"

#include "record_data.h"

namespace records {
namespace {

// Notes how one read ended; false when no further read can be made.
template <class T>
bool Note(bus::Outcome<T>& out, const MemoryRead& read, int step)
{
    switch (read.status) {
    case ReadStatus::NotSent:
        out.refused = bus::Refusal::PortClosed;
        return false;
    case ReadStatus::PortLost:
        out.portLost = true;
        return false;
    // A bad or missing reply is noted under its step, but the port still works, so the remaining
    // reads go on.
    case ReadStatus::Bad:
    case ReadStatus::NoReply:
        out.faults.append({step, read.exchange.outcome, read.exchange.exceptionCode});
        return true;
    case ReadStatus::Good:
        return true;
    }
    return true;
}

}  // namespace

bus::Outcome<QByteArray> ReadSingleBlock(bus::Link& link, quint8 station, int pointCount, qint64 b, const ReadLog& log)
{
    bus::Outcome<QByteArray> out;
    const QVector<ReadRequest> reads = SingleBlockReads(b, RecordSize(pointCount));
    if (b < 1 || !Addressable(reads)) {
        out.refused = bus::Refusal::BadParameter;
        return out;
    }
    QByteArray data;
    for (const ReadRequest& request : reads) {
        const MemoryRead read = ReadMemory(link, station, request, log);
        // Joined before the status is tested, so bytes from earlier reads are kept when a later
        // one ends the loop. A read that brings no bytes leaves no gap, and what follows then sits
        // earlier in the joined data.
        data += read.data;
        if (!Note(out, read, int(request.address)))
            break;
    }
    out.value = data;
    return out;
}

bus::Outcome<SingleRecord> ReadRecordNumber(bus::Link& link, quint8 station, int pointCount, qint64 n, const ReadLog& log)
{
    bus::Outcome<SingleRecord> out;
    const ReadRequest request = RecordRead(n, RecordSize(pointCount));
    if (n < 1 || request.address > kMaxStartAddress) {
        out.refused = bus::Refusal::BadParameter;
        return out;
    }
    const MemoryRead read = ReadMemory(link, station, request, log);
    // The result is not needed, as there is only one read; the data is handed on whatever the
    // status.
    Note(out, read, int(n));
    SingleRecord record;
    record.data = read.data;
    // FindRecordsInData skips bytes before the first marker, so without this test a record
    // starting further in could pass for record n.
    if (read.data.startsWith("\x5B\x5D")) {
        FoundRecords found = FindRecordsInData(read.data, station, pointCount);
        // Number 1 means the first marker itself gave the record. If its bytes held none, a later
        // 5B 5D in the data could give one numbered 2, which is not taken.
        if (!found.set.records.isEmpty() && found.set.records.first().number == 1) {
            record.record = found.set.records.first();
            // The search numbers by place in these few bytes; the caller needs the number in the
            // logger's memory.
            record.record->number = n;
        }
    }
    out.value = std::move(record);
    return out;
}

}  // namespace records
