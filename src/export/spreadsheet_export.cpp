/*
 * Carries one export from the raw record text to a saved workbook: decode, list the lines, check
 * for refusal, make the folder, then open, fill, save and close the book. A step that fails tells
 * the operator and returns, so later steps can rely on the earlier ones. The fields of records_
 * supply the input and also show the progress. running_ spans the whole run, because the progress
 * callback gives control to the clock between records.
 */
#include "spreadsheet_export.h"

#include "spreadsheet_layout.h"
#include "workbook_file.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <QDir>
#include <QScopedValueRollback>

namespace exporter {

SpreadsheetExport::SpreadsheetExport(panel::Context& ctx, records::Records& records, Decoder decoder,
                                     WorkbookFactory makeWorkbook)
    : ctx_(ctx), records_(records), decoder_(std::move(decoder)), makeWorkbook_(std::move(makeWorkbook))
{
}

std::optional<Decoding> SpreadsheetExport::run()
{
    // A second click is turned away here, before it can clear the fields the running export is
    // filling.
    if (running_)
        return std::nullopt;
    // Sets running_ back on every way out, the early returns included.
    const QScopedValueRollback running(running_, true);

    records_.txtHaveDone.clear();
    records_.PicCounter.setVisible(true);
    records_.Label5_0.setText(QStringLiteral("正在处理"));
    records_.lblCountIC.setText(QStringLiteral("1"));
    if (ctx_.files.exists(ctx_.path(QStringLiteral("excel.bz")))) {
        endWith(QStringLiteral("EXCEL已打开"));
        return std::nullopt;
    }

    const QDateTime started = ctx_.clock.localNow();  // names the file, as at the click
    // Everything is decoded before a file is touched, so an export that is
    // refused leaves nothing behind.
    Decoding decoding = decoder_.decode(records_.txtReceive.text(), ctx_.shared.PointCount,
                                        records_.txtRecord.text(), [this](int n) {
                                            records_.lblCountIC.setText(QString::number(n));
                                            ctx_.clock.waitFor(0);
                                        });
    // RecordTop counts markers, so it can exceed the lines listed below: a skipped record has no
    // entry in decoding.records.
    records_.Label4_3.setText(QStringLiteral("共%1条").arg(decoding.RecordTop));
    QString lines;
    for (const DecodedRecord& record : decoding.records)
        lines += decoder_.line(record);
    records_.txtHaveDone.setText(lines);
    // Checked after the lines are shown; the caller still gets the decoding of a refused export.
    if (refused(decoding))
        return decoding;

    const QString folder = ctx_.path(QStringLiteral("data"));
    if (!CreateNewDirectory(ctx_.files, folder)) {
        endWith(QStringLiteral("无法创建文件夹 %1，EXCEL数据表未生成。").arg(QDir::toNativeSeparators(folder)));
        return decoding;
    }
    const QString path = platform::Join(folder, WorkbookFileName(started));
    const QString shownPath = QDir::toNativeSeparators(path);
    const std::unique_ptr<platform::Workbook> book = makeWorkbook_();
    if (!openWorkbook(*book, path))
        return decoding;
    const int notWritten = WriteRecordSheet(*book, decoding, ctx_.shared.PointCount);
    if (!book->save()) {
        // Read before close(), so the message does not depend on what closing does to the error
        // text.
        const QString error = book->lastError();
        book->close();
        endWith(QStringLiteral("EXCEL数据表 %1 无法保存：%2").arg(shownPath, error));
        return decoding;
    }
    book->close();

    QString message = QStringLiteral("EXCEL数据表已成功生成，文件所在位置为") + shownPath;
    // Records that did not fit do not fail the export; the saved file stays and the message gains
    // a second line.
    if (notWritten > 0)
        message += QStringLiteral("\n另有 %1 条记录超出工作表的 65536 行，未写入。").arg(notWritten);
    endWith(message);
    return decoding;
}

bool SpreadsheetExport::refused(const Decoding& decoding)
{
    // Tested before the limit, so an empty source is what gets reported if both flags are set.
    if (decoding.emptySource) {
        // As after "处理数据": the progress panel stays shown.
        ctx_.tell(QStringLiteral("数据源为空，请先读取记录仪数据!"));
        return true;
    }
    if (decoding.limitNotANumber) {
        endWith(QStringLiteral("“条数”中的“%1”不是数字，EXCEL数据表未生成。").arg(records_.txtRecord.text()));
        return true;
    }
    return false;
}

bool SpreadsheetExport::openWorkbook(platform::Workbook& book, const QString& path)
{
    if (book.open(path) != platform::Workbook::Opened::NotAWorkbook)
        return true;
    // An older export left a one-line text file here; anything else is kept.
    const std::optional<QByteArray> bytes = ctx_.files.readAll(path);
    // An unreadable file gives no bytes and so falls through to the renaming, which keeps it.
    if (bytes && IsOneLineText(*bytes))
        return true;
    // The old file must be moved away first; if that fails, the export ends with the file
    // untouched.
    const QString kept = FreeNameBeside(ctx_.files, path);
    if (!ctx_.files.rename(path, kept)) {
        endWith(QStringLiteral("%1 不是可读的EXCEL数据表，也无法改名保留：%2。EXCEL数据表未生成。")
                    .arg(QDir::toNativeSeparators(path), ctx_.files.lastError()));
        return false;
    }
    ctx_.tell(QStringLiteral("%1 不是可读的EXCEL数据表，已改名保留为 %2。")
                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept)));
    return true;
}

void SpreadsheetExport::endWith(const QString& message)
{
    // Hidden before the message is told, so the progress panel is already gone when the operator
    // reads it.
    records_.PicCounter.setVisible(false);
    ctx_.tell(message);
}

}  // namespace exporter
