#pragma once
#include "workbook_cells.h"

#include <QByteArray>

namespace platform {

// The Workbook stream of an Excel 97-2003 file (BIFF8) holding one worksheet:
// text cells through the shared string table (UTF-16, continued over as
// many records as it needs), number cells with the display format "00.0".
QByteArray BuildWorkbookStream(const SheetCells& cells, const QString& sheetName = QStringLiteral("Sheet1"));

}  // namespace platform
