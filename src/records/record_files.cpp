#include "record_files.h"

#include "panel/context.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace records {

QByteArray QuotedLine(const QString& text) { return platform::GbkLine(u'"' + text + u'"'); }

QString AppendQuoted(panel::Context& ctx, const QString& fileName, const QString& text)
{
    if (ctx.files.append(ctx.path(fileName), QuotedLine(text)))
        return {};
    const QString why = ctx.files.lastError();
    ctx.echo.notice.setText(QStringLiteral("无法写入 %1：%2").arg(fileName, why));
    return why.isEmpty() ? QStringLiteral("写入失败") : why;
}

}  // namespace records
