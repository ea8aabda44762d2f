#include "workbook_reader.h"

#include <QFile>

#include <freexl.h>

namespace platform {
namespace {

class Handle {
public:
    ~Handle()
    {
        if (handle)
            freexl_close(handle);
    }
    const void* handle = nullptr;
};

}  // namespace

std::optional<SheetCells> ReadFirstSheet(const QString& path, QString* error)
{
    auto fail = [&](int code) -> std::optional<SheetCells> {
        if (error)
            *error = QStringLiteral("无法读取工作簿 %1（错误 %2）").arg(path).arg(code);
        return std::nullopt;
    };
    Handle xls;
    int rc = freexl_open(QFile::encodeName(path).constData(), &xls.handle);
    if (rc != FREEXL_OK)
        return fail(rc);
    unsigned int sheets = 0;
    rc = freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (rc != FREEXL_OK || sheets == 0)
        return fail(rc);
    if ((rc = freexl_select_active_worksheet(xls.handle, 0)) != FREEXL_OK)
        return fail(rc);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if ((rc = freexl_worksheet_dimensions(xls.handle, &rows, &columns)) != FREEXL_OK)
        return fail(rc);

    SheetCells cells;
    for (unsigned int row = 0; row < rows && row < unsigned(kSheetRows); ++row) {
        for (unsigned short column = 0; column < columns && column < kSheetColumns; ++column) {
            FreeXL_CellValue value;
            if ((rc = freexl_get_cell_value(xls.handle, row, column, &value)) != FREEXL_OK)
                return fail(rc);
            const auto at = std::make_pair(int(row), int(column));
            switch (value.type) {
            case FREEXL_CELL_INT:
                cells.emplace(at, double(value.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                cells.emplace(at, value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cells.emplace(at, QString::fromUtf8(value.value.text_value));
                break;
            default:
                break;
            }
        }
    }
    return cells;
}

}  // namespace platform
