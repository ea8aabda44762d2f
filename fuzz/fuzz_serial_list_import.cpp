// A serial list file as anyone may have edited it: parsed, listed, and its
// serials cut into the eight pieces a write takes.
#include "sensors/serial_file.h"
#include "sensors/serial_listing.h"

#include "platform/text_codec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const sensors::SerialList list = sensors::ParseSerialList(bytes);
    if (list.serials.size() > sensors::SerialList::kMostSerials)
        __builtin_trap();
    if (!list.announced && !list.serials.isEmpty())
        __builtin_trap();
    if (list.announced && (*list.announced < 0 || list.serials.size() > *list.announced))
        __builtin_trap();
    if (list.announced) {
        const sensors::Listing listing = sensors::ListImport(*list.announced, list.serials);
        for (const auto& f : listing.formats)
            if (f.start < 0 || f.length < 0 || f.start + f.length > listing.text.size())
                __builtin_trap();
    }
    for (const QString& serial : list.serials)
        (void)sensors::SerialPieces(serial);

    // What is written back reads back the same.
    const sensors::SerialList again = sensors::ParseSerialList(sensors::SerialListFile(list.serials));
    bool plain = true;
    for (const QString& serial : list.serials)
        plain = plain && !serial.contains(u'"') && !serial.contains(u'\r') && !serial.contains(u'\n') &&
                platform::FromGbk(platform::ToGbk(serial)) == serial;
    if (plain && again.serials != list.serials && again.announced == int(list.serials.size()))
        __builtin_trap();
    return 0;
}
