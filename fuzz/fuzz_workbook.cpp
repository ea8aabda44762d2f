// Reading back a workbook: any bytes where the export finds an older file,
// through the code the workbook reader program runs, then its listing back
// through the tool's parser. The raw bytes also go to the parser as a
// listing of a reader gone wrong.
#include "platform/sheet_listing.h"
#include "xls_reader/first_sheet.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unistd.h>

// The library's own over-reads are known (freexl.supp); report everything else.
extern "C" const char* __asan_default_options() { return "suppressions=" FREEXL_SUPPRESSIONS; }

namespace {

// libfreexl 1.0.6 converts a string of a crafted workbook with the length it
// claims, up to 65535 bytes, from a smaller buffer on its own stack. In the
// reader program that ends the program at worst; here the library is called
// from below this much plain stack, so that known read stays in memory of
// ours and the target goes on finding other faults.
constexpr std::size_t kRoomForTheLibrary = 72 * 1024;

[[gnu::noinline]] __attribute__((no_sanitize("address"))) xls_reader::FirstSheet ReadWithRoom(const char* path)
{
    volatile char room[kRoomForTheLibrary] = {};
    xls_reader::FirstSheet sheet = xls_reader::ReadWithFreexl(path);
    room[0] = room[kRoomForTheLibrary - 1];  // the room lasts until the library returns
    return sheet;
}

bool SameCell(const platform::CellValue& a, const platform::CellValue& b)
{
    if (a.index() != b.index())
        return false;
    if (const QString* text = std::get_if<QString>(&a))
        return *text == std::get<QString>(b);
    // Bit for bit: a NaN read from the file must come back as that NaN.
    return std::memcmp(&std::get<double>(a), &std::get<double>(b), sizeof(double)) == 0;
}

bool Inside(const platform::SheetCells& cells)
{
    for (const auto& [at, value] : cells)
        if (at.first < 0 || at.first >= platform::kSheetRows || at.second < 0 || at.second >= platform::kSheetColumns)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using State = platform::SheetListingParser::State;

    platform::SheetListingParser raw;
    if (raw.feed(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))) == State::Sheet &&
        !Inside(raw.cells()))
        __builtin_trap();

    static const QByteArray path = QStringLiteral("/tmp/fuzz_workbook_%1.xls").arg(getpid()).toLocal8Bit();
    {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const xls_reader::FirstSheet sheet = ReadWithRoom(path.constData());
    const QByteArray listing = sheet.cells ? platform::SheetListing(*sheet.cells) : platform::RefusalListing(sheet.refusal);
    platform::SheetListingParser back;
    const State state = back.feed(listing);
    if (!sheet.cells) {
        if (state != State::Refused || back.refusal() != sheet.refusal)
            __builtin_trap();
        return 0;
    }
    if (state != State::Sheet || !Inside(back.cells()) || back.cells().size() != sheet.cells->size())
        __builtin_trap();
    auto read = sheet.cells->begin();
    for (const auto& [at, value] : back.cells()) {
        if (at != read->first || !SameCell(value, read->second))
            __builtin_trap();
        ++read;
    }
    return 0;
}
