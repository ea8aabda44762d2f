/*
 * Keeps one sheet in memory as a map from row and column to value: open fills it from the file,
 * the setters change it, and save builds the whole file anew from it. open has to come first, as
 * it sets the path that save writes to. Callers count rows and columns from 1, the map from 0.
 */
#include "workbook_xls.h"
#include "write_failure.h"

#include "workbook_biff8.h"
#include "workbook_compound.h"

#include <cerrno>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {

bool Inside(int row, int column) { return row >= 1 && row <= kSheetRows && column >= 1 && column <= kSheetColumns; }

}  // namespace

Workbook::Opened XlsWorkbook::open(const QString& path)
{
    path_ = path;
    cells_.clear();
    error_.clear();
    if (!QFileInfo::exists(path))
        return Opened::New;
    if (auto cells = ReadFirstSheet(reader_, path, &error_)) {
        cells_ = std::move(*cells);
        return Opened::Existing;
    }
    return Opened::NotAWorkbook;
}

bool XlsWorkbook::set(int row, int column, CellValue value)
{
    if (!Inside(row, column))
        return false;
    // Cell (1, 1) is kept under (0, 0); a second value for a cell replaces the first.
    cells_.insert_or_assign(std::make_pair(row - 1, column - 1), std::move(value));
    return true;
}

bool XlsWorkbook::setText(int row, int column, const QString& text)
{
    // An empty text takes the cell out of the map, so save has no entry for it.
    if (!text.isEmpty())
        return set(row, column, text);
    if (!Inside(row, column))
        return false;
    cells_.erase(std::make_pair(row - 1, column - 1));
    return true;
}

bool XlsWorkbook::setNumber(int row, int column, double value) { return set(row, column, value); }

bool XlsWorkbook::save()
{
    const QByteArray file = BuildCompoundFile(BuildWorkbookStream(cells_));
    QSaveFile out(path_);  // unbuffered: a write cut short shows in the count (see DiskFiles::writeAll)
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(file) != file.size() || !out.commit()) {
        // Read before cancelWriting, so that the reason is that of the failed call.
        error_ = WriteFailure(out, errno);
        out.cancelWriting();
        return false;
    }
    return true;
}

void XlsWorkbook::close()
{
    path_.clear();
    cells_.clear();
}

std::unique_ptr<Workbook> MakeXlsWorkbook() { return std::make_unique<XlsWorkbook>(); }

}  // namespace platform
