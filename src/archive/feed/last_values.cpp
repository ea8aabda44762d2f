/*
 * Remembers per station and register the value last seen on the wire, with its time. note() takes
 * values from register reads and from echoed single-register writes, and at() hands them out. Both
 * go through KeyOf, so they must agree on its layout.
 */
#include "last_values.h"

namespace archive_feed {
namespace {

// Station in the high half, register in the low: station 1, register 16 gives 0x00010010.
quint32 KeyOf(quint8 station, quint16 address) { return quint32(station) << 16 | address; }
quint16 Word(const QByteArray& bytes, int at) { return quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1])); }

}  // namespace

void LastValues::note(const bus::Exchange& exchange)
{
    if (exchange.purpose != bus::Purpose::Command || exchange.cyclic || exchange.request.size() < 8)
        return;
    if (!exchange.ok()) {
        if (forgetFailed_ && exchange.function == 3) {
            const QByteArray& request = exchange.request;
            for (int i = 0; i < Word(request, 4); ++i)
                values_.remove(KeyOf(quint8(request[0]), quint16(Word(request, 2) + i)));
        }
        return;
    }
    const QByteArray& request = exchange.request;
    const QByteArray reply = exchange.frame();
    const auto station = quint8(request[0]);
    const quint16 address = Word(request, 2);
    if (exchange.function == 3) {
        // A reply has three bytes before its values and a two-byte CRC after them: 9 bytes hold (9
        // - 5) / 2 = 2 values, even if more were asked for.
        const int count = std::min<int>(Word(request, 4), (reply.size() - 5) / 2);
        for (int i = 0; i < count; ++i)
            values_.insert(KeyOf(station, quint16(address + i)), {Word(reply, 3 + 2 * i), exchange.time});
    } else if (exchange.function == 6 && reply == request) {
        values_.insert(KeyOf(station, address), {Word(request, 4), exchange.time});
    }
}

std::optional<LastValues::Value> LastValues::at(const RegisterKey& key) const
{
    const auto found = values_.constFind(KeyOf(key.station, key.address));
    if (found == values_.constEnd())
        return std::nullopt;
    return *found;
}

}  // namespace archive_feed
