#pragma once
#include "workbook_cells.h"

#include <QString>

#include <chrono>
#include <optional>

namespace platform {

// The program that reads workbooks for the tool, and how long it may take.
// The reading library runs there and not in the tool: a crafted file that
// makes it crash or hang ends that program, and the tool is told the
// workbook cannot be read.
struct WorkbookReader {
    // A sheet of 65536 rows by 65 columns, the most an export writes, takes
    // a few seconds; far longer means the reader is stuck.
    static constexpr std::chrono::milliseconds kLimit{30000};

    QString program;
    std::chrono::milliseconds limit = kLimit;
};

inline constexpr char kWorkbookReaderName[] = "logger-workbook-reader";

// logger-workbook-reader in the program folder (beside the running program
// when none is given, or in ../libexec/logger-tool of an installed one); for
// a program of the build tree that has none beside it (tests, benchmarks),
// the one this build made.
WorkbookReader DefaultWorkbookReader(const QString& programFolder);
WorkbookReader DefaultWorkbookReader();

// The text and number cells of the first worksheet of an Excel 97-2003
// workbook; nothing, with the reason, when the file is no workbook that can
// be read or the reader fails, hangs past its limit or answers nonsense.
// Dates and times come back as their text.
std::optional<SheetCells> ReadFirstSheet(const WorkbookReader& reader, const QString& path, QString* error = nullptr);
std::optional<SheetCells> ReadFirstSheet(const QString& path, QString* error = nullptr);

}  // namespace platform
