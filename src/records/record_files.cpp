#include "record_files.h"

#include "panel/context.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace records {

QByteArray QuotedLine(const QString& text) { return platform::GbkLine(u'"' + text + u'"'); }

QString AppendQuotedLine(platform::Files& files, const QString& path, const QString& text)
{
    if (files.append(path, QuotedLine(text)))
        return {};
    const QString why = files.lastError();
    return why.isEmpty() ? QStringLiteral("写入失败") : why;
}

QString AppendQuoted(panel::Context& ctx, const QString& fileName, const QString& text)
{
    const QString why = AppendQuotedLine(ctx.files, ctx.path(fileName), text);
    if (!why.isEmpty())
        ctx.echo.notice.setText(QStringLiteral("无法写入 %1：%2").arg(fileName, ctx.files.lastError()));
    return why;
}

}  // namespace records
