#include "workbook_reader.h"

#include <QFile>

#include <freexl.h>

#include <cstddef>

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

// libfreexl 1.0.6 converts a string of a crafted workbook with the length
// it claims, up to 65535 bytes, from a smaller buffer on its own stack. The
// workbook is opened from below this much plain stack of our own, so that
// read stays in memory the program owns instead of running off the top of a
// shallow stack; without address sanitizing, so the room has no poisoned
// edges for that read to touch.
constexpr std::size_t kRoomForTheLibrary = 72 * 1024;

[[gnu::noinline]] __attribute__((no_sanitize("address"))) int OpenWithRoom(const char* name, const void** handle)
{
    volatile char room[kRoomForTheLibrary] = {};
    const int rc = freexl_open(name, handle);
    room[0] = room[kRoomForTheLibrary - 1];  // the room lasts until the library returns
    return rc;
}

}  // namespace

std::optional<SheetCells> ReadFirstSheet(const QString& path, QString* error)
{
    auto fail = [&](int code) -> std::optional<SheetCells> {
        if (error)
            *error = QStringLiteral("无法读取工作簿 %1（错误 %2）").arg(path).arg(code);
        return std::nullopt;
    };
    Handle xls;
    int rc = OpenWithRoom(QFile::encodeName(path).constData(), &xls.handle);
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
