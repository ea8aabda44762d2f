/*
 * Appends a quoted line to a named file of the program folder and puts a failure on the status
 * line as well as returning it.
 */
#include "program_folder_files.h"

#include "record_files.h"

#include "panel/context.h"
#include "platform/files.h"

#include <QCoreApplication>

namespace records {

QString AppendQuoted(panel::Context& ctx, const QString& fileName, const QString& text)
{
    const QString why = AppendQuotedLine(ctx.files, ctx.path(fileName), text);
    // The notice is set on failure alone; a line that was written leaves the earlier notice
    // standing.
    if (!why.isEmpty())
        ctx.echo.notice.setText(QCoreApplication::translate("records", "无法写入 %1：%2").arg(fileName, ctx.files.lastError()));
    return why;
}

}  // namespace records
