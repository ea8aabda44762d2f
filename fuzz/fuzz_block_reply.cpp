// A function-4 reply of any bytes: how the block read judges it, the block
// text it keeps, what the two decodings make of that text, and that the
// records found in its data bytes are those the decoding finds in the text.
#include "decoding/record_decoding.h"
#include "records/done_data.h"
#include "records/memory_read_core.h"
#include "records/record_data.h"

#include "bus/crc.h"
#include "bus/exchange.h"
#include "bus/hex.h"
#include "bus/requests.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int count = 1 + data[0] % 100;
    const int points = data[1] % 65;
    const QByteArray reply(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    const bus::Cycle cycle = bus::ReadInputRegisters(2, 0, quint16(count));
    bus::Exchange exchange;
    exchange.request = cycle.request;
    exchange.reply = reply;
    exchange.take(reply, cycle.expectedLength);
    const records::ReadStatus status = records::StatusOf(exchange, true);
    if (status == records::ReadStatus::Good
        && (reply.size() != 2 * count + 5 || !bus::HasValidCrc(reply) || quint8(reply[0]) != 2 || quint8(reply[1]) != 4))
        __builtin_trap();
    if ((status == records::ReadStatus::NoReply) != reply.isEmpty())
        __builtin_trap();

    // The text keeps the data bytes only: three characters each.
    const QString text = bus::ShowHex(records::DataBytes(reply));
    if (text != bus::ShowModbusDateHex(reply))
        __builtin_trap();
    if (text.size() != (reply.size() < 6 ? 0 : 3 * (reply.size() - 5)))
        __builtin_trap();
    // Cut into two blocks anywhere, the bytes and the text they show find the same records.
    const QByteArray bytes = records::DataBytes(reply);
    const qsizetype cut = data[0] % (bytes.size() + 1);
    // Only the bytes know the block a record's last byte came from (the text
    // a changed box holds is not judged by blocks), so that is left aside.
    auto fromBytes = records::FindRecordsInData(bytes, 2, points, {0, cut});
    for (records::Record& r : fromBytes.set.records)
        r.endBlock = -1;
    if (fromBytes != records::FindRecords(text, 2, points, {0, 3 * cut}))
        __builtin_trap();
    (void)records::DoneData(text, points);
    const decoding::Decoding d = decoding::DecodeRecords(text, points, QStringLiteral("0"));
    for (const records::Record& r : d.set.records)
        if (r.words.size() > points)
            __builtin_trap();
    return 0;
}
