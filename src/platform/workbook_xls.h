#pragma once
#include "workbook.h"
#include "workbook_cells.h"
#include "workbook_reader.h"

namespace platform {

// The workbook service on .xls files: reads the first sheet back through
// the workbook reader program and writes the whole workbook anew on save.
// Cells read from an existing file keep their value; numbers among them take
// the format "00.0". A file the reader cannot read is no workbook.
class XlsWorkbook final : public Workbook {
public:
    explicit XlsWorkbook(WorkbookReader reader = DefaultWorkbookReader()) : reader_(std::move(reader)) {}
    Opened open(const QString& path) override;
    bool setText(int row, int column, const QString& text) override;
    bool setNumber(int row, int column, double value) override;
    bool save() override;
    void close() override;
    QString lastError() const override { return error_; }

private:
    bool set(int row, int column, CellValue value);

    WorkbookReader reader_;
    QString path_;
    SheetCells cells_;
    QString error_;
};

std::unique_ptr<Workbook> MakeXlsWorkbook();

}  // namespace platform
