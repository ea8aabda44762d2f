// Reading back a workbook: any bytes where the export finds an older file,
// through the code the workbook reader program runs, then its listing back
// through the tool's parser. The raw bytes also go to the parser as a
// listing of a reader gone wrong. Files on which the reading library itself
// does not come back are left to the reader program (library_alone.h).
#include "library_alone.h"
#include "library_room.h"
#include "platform/sheet_listing.h"
#include "xls_reader/first_sheet.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unistd.h>

// The library's conversion past its stack buffer (freexl.supp) and its own
// leaks (freexl_leaks.supp) are known; report everything else. Its other
// reads past its buffers end the child of library_alone.h, so such files
// never reach the reader here. A block of more than 1 GiB is refused, as the
// reader program's memory bound refuses it: the library then refuses the
// file, and such a block asked for by our own code ends the run.
extern "C" const char* __asan_default_options()
{
    return "suppressions=" FREEXL_SUPPRESSIONS ":max_allocation_size_mb=1024:allocator_may_return_null=1";
}
extern "C" const char* __lsan_default_options() { return "suppressions=" FREEXL_LEAK_SUPPRESSIONS; }

// The library's leaks are suppressed, so a handle the reader does not close
// is counted here instead (the reader's calls are wrapped at link time).
namespace {
int openHandles = 0;
}

extern "C" int __real_freexl_open(const char* path, const void** handle);
extern "C" int __real_freexl_close(const void* handle);

extern "C" int __wrap_freexl_open(const char* path, const void** handle)
{
    const int rc = __real_freexl_open(path, handle);
    if (*handle)
        ++openHandles;
    return rc;
}

extern "C" int __wrap_freexl_close(const void* handle)
{
    --openHandles;
    return __real_freexl_close(handle);
}

namespace {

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
    static LibraryAlone library(path);
    if (!library.comesBack())
        return 0;
    const xls_reader::FirstSheet sheet = WithRoom([&] { return xls_reader::ReadWithFreexl(path.constData()); });
    if (openHandles != 0)
        __builtin_trap();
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
