#pragma once
#include "workbook_cells.h"

#include <optional>

namespace platform {

// The text and number cells of the first worksheet of an Excel 97-2003
// workbook; nothing when the file is no workbook that can be read. Dates and
// times come back as their text.
std::optional<SheetCells> ReadFirstSheet(const QString& path, QString* error = nullptr);

}  // namespace platform
