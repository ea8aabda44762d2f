#pragma once
#include "workbook_cells.h"

#include <optional>

namespace platform {

// The text and number cells of the first worksheet of an Excel 97-2003
// workbook; nothing when the file is no workbook that can be read. Dates and
// times come back as their text.
// The library is run in a child process: a crafted file that makes it read
// past its buffers ends that child, not the program, and is reported as a
// workbook that cannot be read.
std::optional<SheetCells> ReadFirstSheet(const QString& path, QString* error = nullptr);

// The same read in this process, for the fuzz target that must see it.
std::optional<SheetCells> ReadFirstSheetHere(const QString& path, QString* error = nullptr);

}  // namespace platform
