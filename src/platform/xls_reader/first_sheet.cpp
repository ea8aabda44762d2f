/*
 * Copies the first worksheet out of a workbook through libfreexl, cell by cell, into a map of the
 * tool's own. Any call the library refuses ends the reading with its code and without cells, so a
 * half-read sheet is not returned.
 */
#include "first_sheet.h"

#include <QString>

#include <freexl.h>

namespace xls_reader {
namespace {

// Closes the workbook on every way out of the reading; a copy would close it twice, so copying is
// ruled out.
class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (handle)
            freexl_close(handle);
    }
    const void* handle = nullptr;
};

FirstSheet Refused(int code) { return {std::nullopt, code}; }

}  // namespace

FirstSheet ReadWithFreexl(const char* path)
{
    using platform::kSheetColumns;
    using platform::kSheetRows;

    Handle xls;
    int rc = freexl_open(path, &xls.handle);
    if (rc != FREEXL_OK)
        return Refused(rc);
    unsigned int sheets = 0;
    rc = freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    // With no sheets the code is still FREEXL_OK: the caller must go by the missing cells, not by
    // the code.
    if (rc != FREEXL_OK || sheets == 0)
        return Refused(rc);
    if ((rc = freexl_select_active_worksheet(xls.handle, 0)) != FREEXL_OK)
        return Refused(rc);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if ((rc = freexl_worksheet_dimensions(xls.handle, &rows, &columns)) != FREEXL_OK)
        return Refused(rc);

    platform::SheetCells cells;
    // The file states its own dimensions, so both loops also stop at the sheet limits.
    for (unsigned int row = 0; row < rows && row < unsigned(kSheetRows); ++row) {
        for (unsigned short column = 0; column < columns && column < kSheetColumns; ++column) {
            FreeXL_CellValue value;
            if ((rc = freexl_get_cell_value(xls.handle, row, column, &value)) != FREEXL_OK)
                return Refused(rc);
            // Cells come row by row, (0, 0), (0, 1), then (1, 0), which is the order of the keys,
            // so the end is the right hint.
            const auto at = std::make_pair(int(row), int(column));
            switch (value.type) {
            case FREEXL_CELL_INT:
                cells.emplace_hint(cells.end(), at, double(value.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                cells.emplace_hint(cells.end(), at, value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cells.emplace_hint(cells.end(), at, QString::fromUtf8(value.value.text_value));
                break;
            // Cells of other types, such as empty ones, get no entry.
            default:
                break;
            }
        }
    }
    return {std::move(cells), FREEXL_OK};
}

}  // namespace xls_reader
