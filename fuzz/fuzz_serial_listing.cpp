// The serial cores on any reply: the table read, the capture and the search
// take data only from a reply that passes the reply rule, as long as the
// rule says; their listings, shown in a rich text box, stay inside their text.
#include "fuzz_line.h"

#include "sensors/discovery_core.h"
#include "sensors/serial_listing.h"
#include "sensors/table_core.h"

#include <cstddef>
#include <cstdint>

namespace {

void CheckFormats(const sensors::Listing& listing)
{
    for (const auto& f : listing.formats)
        if (f.start < 0 || f.length < 0 || f.start + f.length > listing.text.size())
            __builtin_trap();
    panel::RichField window;
    sensors::Show(window, listing);
    if (window.text() != listing.text)
        __builtin_trap();
}

QByteArray Bytes(const sensors::SerialBytes& serial)
{
    return QByteArray(reinterpret_cast<const char*>(serial.data()), qsizetype(serial.size()));
}

}  // namespace

// Bytes 0..2: station, channel (the first of a search), count (the position
// of a capture, the channels of a search); then the reply to every request.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const quint8 station = data[0];
    const quint8 channel = data[1];
    const quint8 count = data[2];
    const QByteArray reply(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    FuzzLine line(reply);
    const bus::Outcome<sensors::SerialTable> table = sensors::ReadTable(line.link, station, channel, count);
    if (table.value) {
        if (reply.size() < 8 * count + 5 || table.value->entries.size() != count)
            __builtin_trap();
        for (int k = 0; k < count; ++k)
            if (table.value->entries[k].position != k + 1 || !TakenAt(reply, 3 + 8 * k, Bytes(table.value->entries[k].serial)))
                __builtin_trap();
    }
    CheckFormats(sensors::ListSerialTable(station, channel, QString::number(count),
                                          table.value ? table.value->entries : QVector<sensors::TableEntry>()));

    const sensors::SerialPlace place{station, channel, count};
    const bus::Outcome<sensors::CapturedSerial> capture = sensors::CaptureSensor(line.link, place);
    if (capture.value && (reply.size() < 13 || !TakenAt(reply, 3, Bytes(capture.value->serial))))
        __builtin_trap();
    CheckFormats(sensors::ListCapture(station, channel, count,
                                      capture.value ? std::optional(capture.value->serial) : std::nullopt));

    const bus::Outcome<sensors::SensorCounts> search = sensors::SearchChannels(line.link, station, channel, count);
    if (search.value && (reply.size() < 2 * count + 5 || search.value->counts.size() != count))
        __builtin_trap();
    CheckFormats(sensors::ListSearch(station, channel, search.value ? search.value->counts : QVector<int>()));
    return 0;
}
