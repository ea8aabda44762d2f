/*
 * Makes one quoted GBK line of a text and appends it to a file, handing back an error text or an
 * empty string for success.
 */
#include "record_files.h"

#include "platform/files.h"
#include "platform/text_codec.h"

#include <QCoreApplication>

namespace records {

QByteArray QuotedLine(const QString& text) { return platform::GbkLine(u'"' + text + u'"'); }

QString AppendQuotedLine(platform::Files& files, const QString& path, const QString& text)
{
    if (files.append(path, QuotedLine(text)))
        return {};
    // Empty means written to the caller, so a failure without a reason of its own gets a general
    // text.
    const QString why = files.lastError();
    return why.isEmpty() ? QCoreApplication::translate("records", "写入失败") : why;
}

}  // namespace records
