#pragma once
#include "record_decoding.h"

#include "platform/workbook.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {
class Files;
}

namespace decoding {

using WorkbookFactory = std::function<std::unique_ptr<platform::Workbook>()>;

// How an export into a workbook ended.
struct WorkbookExport {
    enum class Result {
        Written,          // the workbook holds the records
        EmptySource,      // no raw record text: nothing decoded, no file touched
        LimitNotANumber,  // the record count is no number: nothing decoded, no file touched
        FolderRefused,    // the workbook's folder could not be made (folder names it)
        NotKept,          // a file at the path is no workbook and could not be renamed aside (error says why)
        SaveFailed,       // the workbook could not be saved (error says why)
    };
    Result result = Result::Written;
    Decoding decoding;   // the decoding made (empty when it was not reached)
    QString folder;      // the workbook's folder
    QString keptAs;      // a file at the path that was no workbook, now under this name
    QString error;
    int notWritten = 0;  // records beyond the sheet's rows
};

// "处理并导出EXCEL" without its window: decodes `source` as "处理数据" does
// (progress(n) before record n's limit test), and only then, so that a
// refused export leaves nothing behind, writes the records into the workbook
// at path in the export's layout, making its folder when missing. A workbook
// already there is opened and written over (the rows it has beyond the new
// ones stay); the one-line text file an older export left is taken as a new
// workbook; any other file is renamed aside first.
WorkbookExport ExportWorkbook(platform::Files& files, const WorkbookFactory& makeWorkbook, const QString& path,
                              const records::FoundRecords& source, const QString& recordLimit,
                              const std::function<void(int n)>& progress = {});

}  // namespace decoding
