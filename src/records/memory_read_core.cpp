/*
 * Reads one stretch of the record memory and asks again while the reply is Bad. StatusOf classes
 * each exchange, DataBytes cuts out its data, and the log is told before the loop decides whether
 * to go round again.
 */
#include "memory_read_core.h"

#include "bus/link.h"
#include "bus/requests.h"

namespace records {
namespace {

constexpr int kReads = 3;

}  // namespace

ReadStatus StatusOf(const bus::Exchange& exchange, bool portOpen)
{
    // The order matters: a request that never went out is NotSent even though the port is closed,
    // and a lost port outranks whatever bytes had come in.
    if (!exchange.sent())
        return ReadStatus::NotSent;
    if (!portOpen)
        return ReadStatus::PortLost;
    switch (exchange.outcome) {
    case bus::ExchangeOutcome::Complete:
        // Bytes after the frame would go into the block text: read again.
        return exchange.frameLength == exchange.reply.size() ? ReadStatus::Good : ReadStatus::Bad;
    case bus::ExchangeOutcome::NoReply:
        return ReadStatus::NoReply;
    default:
        return ReadStatus::Bad;
    }
}

// Three head bytes and two CRC bytes are dropped: a 9-byte reply gives mid(3, 4). Six is the least
// size that leaves a data byte.
QByteArray DataBytes(const QByteArray& reply) { return reply.size() < 6 ? QByteArray() : reply.mid(3, reply.size() - 5); }

MemoryRead ReadMemory(bus::Link& link, quint8 station, const ReadRequest& read, const ReadLog& log)
{
    const bus::Cycle cycle = bus::ReadInputRegisters(station, quint16(read.address), quint16(read.registers));
    MemoryRead out;
    do {
        const bus::CycleResult result = link.run(cycle);
        ++out.reads;
        out.exchange = result.exchange;
        out.status = StatusOf(result.exchange, link.isOpen());
        // Returns before the data is cut out and logged, although reads has already counted this
        // try.
        if (out.status == ReadStatus::NotSent)
            return out;
        out.data = DataBytes(result.reply);
        if (log)
            log(out.data);
    } while (out.status == ReadStatus::Bad && out.reads < kReads);
    return out;
}

}  // namespace records
