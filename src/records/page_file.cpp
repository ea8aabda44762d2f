/*
 * Appends lines to page.txt and moves the full file aside when the next line would pass a size
 * limit. ReadPageLimit gets the limit from the settings file by way of ParseFilesSet;
 * AppendPageLine takes it as an argument, measures the line, calls KeepAside if needed and then
 * appends. A bad setting or a failed rename does not stop the append: it comes back as a text
 * beside a usable result.
 */
#include "page_file.h"

#include "record_files.h"
#include "platform/files.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace records {
namespace {

QString Kept(const QString& path, int n) { return path + u'.' + QString::number(n); }

// page.txt.1, .2, ... move up one number, from the end of the run that
// starts at .1; then page.txt becomes .1. Every step renames onto a free
// name, so a step that fails, or a second writer doing the same, costs no
// file: at worst the numbers keep a gap.
QString KeepAside(platform::Files& files, const QString& path)
{
    int free = 1;
    while (files.exists(Kept(path, free)))
        ++free;
    // With .1 and .2 present, free is 3: .2 becomes .3, then .1 becomes .2. Working from the top
    // down vacates each target before it is needed, and a failure returns before page.txt is
    // touched.
    for (int n = free; n > 1; --n)
        if (!files.renameToFree(Kept(path, n - 1), Kept(path, n)))
            return files.lastError();
    if (!files.renameToFree(path, Kept(path, 1)))
        return files.lastError();
    return {};
}

}  // namespace

PageLimit ParseFilesSet(const QByteArray& bytes)
{
    // Thirteen digits are enough for the highest limit written in bytes, 1099511627776, and always
    // fit a qint64. Without a unit the number means bytes.
    static const QRegularExpression size(QStringLiteral("^([0-9]{1,13})\\s*(B|KiB|MiB|GiB)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    PageLimit limit;
    // A leading UTF-8 byte order mark is cut off, so that the first line starts with its own text.
    const QStringList lines = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes).split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // A refusal returns a fresh PageLimit, so one bad line also discards a limit that an
        // earlier line had set. The line number in the message counts from 1.
        const auto refuse = [&](const QString& why) {
            return PageLimit{kDefaultPageLimit, QStringLiteral("%1 line %2 (%3): %4; page.txt is kept aside above "
                                                               "the default 256 MiB")
                                                    .arg(QLatin1String(kFilesSetName))
                                                    .arg(n + 1)
                                                    .arg(line, why)};
        };
        const int equals = line.indexOf(u'=');
        if (equals < 0)
            return refuse(QStringLiteral("not \"name = value\""));
        const QString name = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (name != u"page_txt_limit")
            return refuse(QStringLiteral("no setting of that name"));
        const QRegularExpressionMatch m = size.match(value);
        if (!m.hasMatch())
            return refuse(QStringLiteral("a size is a whole number of bytes, KiB, MiB or GiB"));
        const QString unit = m.captured(2).toLower();
        const qint64 scale = unit == u"kib" ? 1024 : unit == u"mib" ? kMiB : unit == u"gib" ? 1024 * kMiB : 1;
        const qint64 number = m.captured(1).toLongLong();
        // The maximum is divided instead of the number being multiplied, so a huge number with GiB
        // cannot overflow: the product is formed only once it is known to fit. 1024 GiB passes,
        // 1025 GiB is refused, and 1024 KiB is just the least allowed.
        if (number > kMostPageLimit / scale || number * scale < kLeastPageLimit)
            return refuse(QStringLiteral("the limit is 1 MiB .. 1024 GiB"));
        // When the setting appears more than once, the last line wins.
        limit.bytes = number * scale;
    }
    return limit;
}

PageLimit ReadPageLimit(platform::Files& files, const QString& programFolder)
{
    const QString path = QDir(programFolder).filePath(QLatin1String(kFilesSetName));
    if (!files.exists(path))
        return {};
    const auto bytes = files.readAll(path);
    if (!bytes)
        return {kDefaultPageLimit, QStringLiteral("%1 cannot be read (%2); page.txt is kept aside above the default "
                                                  "256 MiB")
                                       .arg(path, files.lastError())};
    return ParseFilesSet(*bytes);
}

PageAppend AppendPageLine(platform::Files& files, const QString& path, const QString& text, qint64 limit)
{
    PageAppend result;
    const QByteArray line = QuotedLine(text);
    const std::optional<qint64> held = files.size(path);
    // An exact fit stays: with a limit of 1048576 and 1048500 bytes held, a line of 76 bytes is
    // appended and one of 77 moves the file aside first. An empty file is not moved, so a line
    // longer than the limit goes into it as it is.
    if (held && *held > 0 && *held + line.size() > limit) {
        const QString why = KeepAside(files, path);
        // Another writer of the same folder may have kept it aside first.
        const std::optional<qint64> now = files.size(path);
        // A failed move is reported just when page.txt is still too full; if it has gone or shrunk
        // meanwhile, the line fits and there is nothing to tell.
        if (!why.isEmpty() && now && *now + line.size() > limit)
            result.rotation = QStringLiteral("%1 is over its limit of %2 bytes and could not be kept as %1.1: %3")
                                  .arg(path)
                                  .arg(limit)
                                  .arg(why);
    }
    // Runs whether or not the move succeeded, so a failed rename does not cost the line.
    result.error = AppendQuotedLine(files, path, text);
    return result;
}

}  // namespace records
