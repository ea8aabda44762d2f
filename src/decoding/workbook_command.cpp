// "处理并导出EXCEL": the decoding, and the records into
// data/<month>-<day>-<hour>-<minute>.xls in the program folder.
#include "exporting.h"
#include "workbook_file.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>

namespace decoding {

// The lease is a local, so the link stays taken until exportWorkbook() returns, its messages
// included.
void Exporting::cmdDoWithData()
{
    if (!ctx_.shared.admits(accounts::Action::Download))
        return;
    auto lease = ctx_.link.begin();  // not in the middle of a download, nor a second export
    if (!lease)
        return;
    exportWorkbook();
}

// Lets ExportWorkbook() decode and write, then turns its result into panel text and messages. The
// decoding is stored and shown first, whatever became of the workbook.
void Exporting::exportWorkbook()
{
    records::Records& r = records_;
    r.txtHaveDone.clear();
    r.PicCounter.setVisible(true);
    r.Label5_0.setText(QCoreApplication::translate("decoding", "正在处理"));
    r.lblCountIC.setText(QStringLiteral("1"));
    // A file of this name ends the command before anything is decoded, so decoded keeps its
    // earlier content although txtHaveDone is already cleared.
    if (ctx_.files.exists(ctx_.path(QStringLiteral("excel.bz")))) {
        endWith(QCoreApplication::translate("decoding", "EXCEL已打开"));
        return;
    }

    // The file is named by the time of the click.
    const QString path = platform::Join(ctx_.path(QStringLiteral("data")), WorkbookFileName(ctx_.clock.localNow()));
    const WorkbookExport done =
        ExportWorkbook(ctx_.files, makeWorkbook_, path, r.recordSource(), r.txtRecord.text(), [&](int n) {
            r.lblCountIC.setText(QString::number(n));
            ctx_.clock.waitFor(0);
        });
    // Taken over before the result is looked at, so a refused export also replaces the previous
    // decoding and its list.
    decoded = done.decoding;
    r.Label4_3.setText(QCoreApplication::translate("decoding", "共%1条").arg(decoded.RecordTop));
    QString lines;
    for (const records::Record& record : decoded.set.records)
        lines += DecodedLine(record);
    r.txtHaveDone.setText(lines);

    using Result = WorkbookExport::Result;
    if (done.result == Result::EmptySource) {
        // As after "处理数据": the progress panel stays shown.
        ctx_.tell(QCoreApplication::translate("decoding", "数据源为空，请先读取记录仪数据!"));
        return;
    }
    if (done.result == Result::LimitNotANumber) {
        endWith(QCoreApplication::translate("decoding", "“条数”中的“%1”不是数字，EXCEL数据表未生成。").arg(r.txtRecord.text()));
        return;
    }
    // Reached when the folder, the rename or the save failed too, since the records were decoded
    // all the same. An empty source or a bad count has already returned above.
    if (onDecoded)
        onDecoded(decoded.set, QStringLiteral("处理并导出EXCEL"));  // the audit entry's source, as written
    const QString shownPath = QDir::toNativeSeparators(path);
    // Told on its own, so the user learns of the rename even when the save then fails.
    if (!done.keptAs.isEmpty())
        ctx_.tell(QCoreApplication::translate("decoding", "%1 不是可读的EXCEL数据表，已改名保留为 %2。")
                      .arg(shownPath, QDir::toNativeSeparators(done.keptAs)));
    switch (done.result) {
    case Result::FolderRefused:
        endWith(QCoreApplication::translate("decoding", "无法创建文件夹 %1，EXCEL数据表未生成。").arg(QDir::toNativeSeparators(done.folder)));
        return;
    case Result::NotKept:
        endWith(QCoreApplication::translate("decoding", "%1 不是可读的EXCEL数据表，也无法改名保留：%2。EXCEL数据表未生成。").arg(shownPath, done.error));
        return;
    case Result::SaveFailed:
        endWith(QCoreApplication::translate("decoding", "EXCEL数据表 %1 无法保存：%2").arg(shownPath, done.error));
        return;
    default:
        break;
    }
    QString message = QCoreApplication::translate("decoding", "EXCEL数据表已成功生成，文件所在位置为") + shownPath;
    // Record n goes to row n + 2, so with 65536 rows number 65534 is the last to fit. Later ones
    // are only counted, and the export still ends as generated.
    if (done.notWritten > 0)
        message += QCoreApplication::translate("decoding", "\n另有 %1 条记录超出工作表的 65536 行，未写入。").arg(done.notWritten);
    endWith(message);
}

void Exporting::endWith(const QString& message)
{
    records_.PicCounter.setVisible(false);
    ctx_.tell(message);
}

}  // namespace decoding
