#pragma once
#include <QString>

#include <memory>

namespace platform {

// A spreadsheet workbook as the export fills it: the first worksheet only,
// cells holding a text or a number. Rows and columns count from 1; a sheet
// has 65536 rows and 256 columns.
class Workbook {
public:
    enum class Opened {
        Existing,     // the first sheet of the workbook at the path was read
        New,          // no file at the path: the workbook starts empty
        NotAWorkbook, // a file is there but it is no readable workbook: starts empty
    };

    virtual ~Workbook() = default;
    virtual Opened open(const QString& path) = 0;
    // False for a cell outside the sheet. An empty text empties the cell.
    virtual bool setText(int row, int column, const QString& text) = 0;
    // A number cell shown with the display format "00.0".
    virtual bool setNumber(int row, int column, double value) = 0;
    // Writes the whole workbook beside the file and renames it over the file,
    // so a failed save leaves the old file as it was.
    virtual bool save() = 0;
    virtual void close() = 0;
    virtual QString lastError() const = 0;
};

}  // namespace platform
