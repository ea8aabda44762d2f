#pragma once
#include "platform/workbook_cells.h"

#include <optional>

namespace xls_reader {

// The first worksheet of an Excel 97-2003 workbook as libfreexl reads it:
// its text and number cells, dates and times as their text; or, when the
// library refuses the file, its code.
struct FirstSheet {
    std::optional<platform::SheetCells> cells;
    int refusal = 0;
};

// The path in the file system's own encoding, as the program is given it.
FirstSheet ReadWithFreexl(const char* path);

}  // namespace xls_reader
