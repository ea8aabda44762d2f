// The listings of serial table, capture and search replies, realigned as the
// commands realign them, and shown in a rich text box.
#include "sensors/serial_listing.h"

#include "bus/frame.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const quint8 station = data[0];
    const int channel = data[1];
    const int count = data[2];
    QByteArray reply(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    bus::Realign(reply, station);
    if (reply.size() != qsizetype(size - 3))
        __builtin_trap();

    const sensors::ReadListing table = sensors::ListSerialTable(station, channel, QString::number(count), count, reply);
    CheckFormats(table.listing);
    if (table.serials.size() > count || (!table.serials.isEmpty() && 3 + 8 * table.serials.size() > reply.size()))
        __builtin_trap();
    for (const QString& serial : table.serials)
        if (serial.size() != 23)
            __builtin_trap();

    const sensors::CaptureListing capture = sensors::ListCapture(station, channel, count, reply);
    CheckFormats(capture.listing);
    if (capture.success && reply.size() < 11)
        __builtin_trap();
    CheckFormats(sensors::ListSearch(station, channel, count, reply));
    return 0;
}
