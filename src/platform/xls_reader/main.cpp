// logger-workbook-reader <workbook.xls>: the first sheet of the workbook on
// standard output in the listing the tool reads back (platform/sheet_listing.h).
// The tool starts it for every workbook it reads, so that whatever a crafted
// file does to the reading library happens here and not in the tool.
#include "first_sheet.h"

#include "platform/sheet_listing.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: logger-workbook-reader <workbook.xls>\n");
        return 2;
    }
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
