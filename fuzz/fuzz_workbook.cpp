// Reading back a workbook: any bytes where the export finds an older file,
// through the code the workbook reader program runs, then its listing back
// through the tool's parser; read in a child process, as the tool reads it
// (reading_child.h). The raw bytes also go to the parser as a listing of a
// reader gone wrong.
#include "reading_child.h"

#include "platform/sheet_listing.h"
#include "xls_reader/first_sheet.h"

#include <QFile>
#include <QString>

#include <freexl.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// A block of more than 1 GiB is refused, as the reader program's memory
// bound refuses it: the library then refuses the file, and such a block
// asked for by our own code is a finding.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024:allocator_may_return_null=1"; }

// The reader's calls into the library, wrapped at link time: each runs
// InTheLibrary, and the handles opened and not closed are counted (what the
// library takes is not looked at for leaks, so a handle left open would not
// show as one).
namespace {
int openHandles = 0;
}

extern "C" {
int __real_freexl_open(const char* path, const void** handle);
int __real_freexl_close(const void* handle);
int __real_freexl_get_info(const void* handle, unsigned short what, unsigned int* info);
int __real_freexl_select_active_worksheet(const void* handle, unsigned short sheet);
int __real_freexl_worksheet_dimensions(const void* handle, unsigned int* rows, unsigned short* columns);
int __real_freexl_get_cell_value(const void* handle, unsigned int row, unsigned short column, FreeXL_CellValue* value);

int __wrap_freexl_open(const char* path, const void** handle)
{
    const InTheLibrary call;
    const int rc = __real_freexl_open(path, handle);
    if (*handle)
        ++openHandles;
    return rc;
}

int __wrap_freexl_close(const void* handle)
{
    const InTheLibrary call;
    --openHandles;
    return __real_freexl_close(handle);
}

int __wrap_freexl_get_info(const void* handle, unsigned short what, unsigned int* info)
{
    const InTheLibrary call;
    return __real_freexl_get_info(handle, what, info);
}

int __wrap_freexl_select_active_worksheet(const void* handle, unsigned short sheet)
{
    const InTheLibrary call;
    return __real_freexl_select_active_worksheet(handle, sheet);
}

int __wrap_freexl_worksheet_dimensions(const void* handle, unsigned int* rows, unsigned short* columns)
{
    const InTheLibrary call;
    return __real_freexl_worksheet_dimensions(handle, rows, columns);
}

int __wrap_freexl_get_cell_value(const void* handle, unsigned int row, unsigned short column, FreeXL_CellValue* value)
{
    const InTheLibrary call;
    return __real_freexl_get_cell_value(handle, row, column, value);
}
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

// The reader program's work on the file and the tool's parsing of its
// listing: the handle closed, the cells inside the sheet, the listing read
// back to the same cells or the same refusal.
bool ReadsBack(const char* path)
{
    using State = platform::SheetListingParser::State;
    openHandles = 0;
    const xls_reader::FirstSheet sheet = xls_reader::ReadWithFreexl(path);
    if (openHandles != 0)
        return false;
    const QByteArray listing = sheet.cells ? platform::SheetListing(*sheet.cells) : platform::RefusalListing(sheet.refusal);
    platform::SheetListingParser back;
    const State state = back.feed(listing);
    if (!sheet.cells)
        return state == State::Refused && back.refusal() == sheet.refusal;
    if (state != State::Sheet || !Inside(back.cells()) || back.cells().size() != sheet.cells->size())
        return false;
    auto read = sheet.cells->begin();
    for (const auto& [at, value] : back.cells()) {
        if (at != read->first || !SameCell(value, read->second))
            return false;
        ++read;
    }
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
    static const bool removedAtExit = std::atexit([] { ::unlink(path.constData()); }) == 0;
    (void)removedAtExit;
    {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    static ReadingChild child(path, ReadsBack);
    if (child.read() == ReadingChild::Verdict::OursFailed)
        __builtin_trap();  // the child's report is in the log above
    return 0;
}
