/*
 * Decodes the records and writes them as a sheet into the workbook at a given path. The source and
 * the limit are judged before the folder is created, so a refused request leaves nothing on disk.
 * Each refusal returns its own result, with the decoding still in it.
 */
#include "spreadsheet_export.h"

#include "spreadsheet_layout.h"
#include "workbook_file.h"

#include "platform/files.h"

#include <QFileInfo>

namespace decoding {
namespace {

// Readies the workbook at path: false, with the reason, when a file there is
// no workbook and cannot be kept aside.
bool OpenWorkbook(platform::Files& files, platform::Workbook& book, const QString& path, WorkbookExport& out)
{
    if (book.open(path) != platform::Workbook::Opened::NotAWorkbook)
        return true;
    // An older export left a one-line text file here; anything else is kept.
    const std::optional<QByteArray> bytes = files.readAll(path);
    // A file that cannot be read gives no bytes and is therefore renamed, not taken for the old
    // text file.
    if (bytes && IsOneLineText(*bytes))
        return true;
    const QString kept = FreeNameBeside(files, path);
    // The rename must succeed before the export goes on, because the new workbook takes this name.
    if (!files.rename(path, kept)) {
        out.result = WorkbookExport::Result::NotKept;
        out.error = files.lastError();
        return false;
    }
    // Set only after the rename, so a name here means the file really was moved.
    out.keptAs = kept;
    return true;
}

}  // namespace

WorkbookExport ExportWorkbook(platform::Files& files, const WorkbookFactory& makeWorkbook, const QString& path,
                              const records::FoundRecords& source, const QString& recordLimit,
                              const std::function<void(int n)>& progress)
{
    WorkbookExport out;
    out.decoding = Decode(source, recordLimit, progress);
    if (out.decoding.emptySource) {
        out.result = WorkbookExport::Result::EmptySource;
        return out;
    }
    if (out.decoding.limitNotANumber) {
        out.result = WorkbookExport::Result::LimitNotANumber;
        return out;
    }
    out.folder = QFileInfo(path).path();
    if (!CreateNewDirectory(files, out.folder)) {
        out.result = WorkbookExport::Result::FolderRefused;
        return out;
    }
    const std::unique_ptr<platform::Workbook> book = makeWorkbook();
    if (!OpenWorkbook(files, *book, path, out))
        return out;
    out.notWritten = WriteRecordSheet(*book, out.decoding.set, source.set.pointCount);
    // The error text is fetched before close, which runs after a failed save as well.
    if (!book->save()) {
        out.result = WorkbookExport::Result::SaveFailed;
        out.error = book->lastError();
    }
    book->close();
    return out;
}

}  // namespace decoding
