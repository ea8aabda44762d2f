// logger-workbook-reader <workbook.xls>: the first sheet of the workbook on
// standard output in the listing the tool reads back (platform/sheet_listing.h).
// The tool starts it for every workbook it reads, so that whatever a crafted
// file does to the reading library happens here and not in the tool.
#include "first_sheet.h"

#include "platform/sheet_listing.h"

#include <cstdio>
#include <sys/resource.h>

// A crafted workbook can make the library ask for memory without end (20 GB
// in 40 s from a file of 3 KB). The largest sheet the export writes, 65536
// rows by 65 columns, is read in about 420 MB; past this bound the library
// is refused memory and refuses the file, or the program ends.
constexpr rlim_t kMemoryLimitBytes = rlim_t(2048) << 20;

#if defined(__SANITIZE_ADDRESS__)
#define LOGGER_READER_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOGGER_READER_SANITIZED
#endif
#endif

#ifdef LOGGER_READER_SANITIZED
// The address sanitizer keeps its shadow memory inside any data limit of the
// process; it watches the resident size itself, to the same bound.
extern "C" const char* __asan_default_options() { return "hard_rss_limit_mb=2048"; }
static void LimitMemory() {}
#else
static void LimitMemory()
{
    const rlimit limit{kMemoryLimitBytes, kMemoryLimitBytes};
    ::setrlimit(RLIMIT_DATA, &limit);
}
#endif

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: logger-workbook-reader <workbook.xls>\n");
        return 2;
    }
    LimitMemory();
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    const auto write = [](QByteArrayView bytes) { std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout); };

    const xls_reader::FirstSheet sheet = xls_reader::ReadWithFreexl(argv[1]);
    if (sheet.cells)
        platform::WriteSheetListing(*sheet.cells, write);
    else
        write(platform::RefusalListing(sheet.refusal));
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
