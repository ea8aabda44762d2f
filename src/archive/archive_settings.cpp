/*
 * Turns the settings text into an address and a site, writes them back in the same form, and
 * settles which archive a run uses. ChooseArchive reads the file and hands its bytes to
 * ParseArchiveSet; the settings count when the whole text was well formed, otherwise the defaults
 * stand and the reason goes into the refusal or the warnings. ArchiveChoice::options then carries
 * the site and the one file that may be set aside to the opening of the archive.
 */
#include "archive_settings.h"

#include <utility>

#include "address.h"

#include <QDir>
#include <QFile>

namespace archive {
namespace {

// An empty text passes, so a missing line is accepted and stands for its default.
bool Printable(const QString& text)
{
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    return true;
}

}  // namespace

ArchiveSetParse ParseArchiveSet(const QByteArray& bytes)
{
    ArchiveSetParse parse;
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);  // a byte-order mark left by an editor
    const QString decoded = QString::fromUtf8(text);
    // Decoding does not fail on bad bytes, it puts U+FFFD in their place, so finding that
    // character is the test.
    if (decoded.contains(QChar::ReplacementCharacter)) {
        parse.problem = QStringLiteral("it is not UTF-8 text");
        return parse;
    }
    QStringList lines = decoded.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();  // the CR of CR LF, and blanks around
    // The line end after the last field leaves an empty piece when split: "a\r\nb\r\n" gives
    // three. Leading empty lines stay, since an empty address may stand before a site.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.size() > 2) {
        parse.problem = QStringLiteral("it has %1 lines, two at most (the address, the site)").arg(lines.size());
        return parse;
    }
    const QString address = lines.value(0);
    const QString site = lines.value(1);
    if (!Printable(address)) {
        parse.problem = QStringLiteral("its address holds a control character");
        return parse;
    }
    // A file path is not resolved here, because the folder it is relative to is known to
    // ChooseArchive alone.
    if (IsServerAddress(address)) {
        const Address parsed = ParseAddress(address, {});
        if (!parsed.usable()) {
            parse.problem = QStringLiteral("its address %1 is refused: %2").arg(parsed.location, parsed.refused);
            return parse;
        }
    }
    // Stored before the site is checked, so a refused parse can still hold an address: go by
    // wellFormed.
    parse.settings.address = address;
    if (!Printable(site) || site.size() > kMaxNameLength) {
        parse.problem = QStringLiteral("its site is not printable text of at most %1 characters").arg(kMaxNameLength);
        return parse;
    }
    parse.settings.site = site;
    parse.wellFormed = true;
    return parse;
}

QByteArray ArchiveSetText(const ArchiveSettings& settings)
{
    // The address line is written even when empty, because fields are read by position: site Lab
    // alone becomes "\r\nLab\r\n".
    QByteArray text = settings.address.toUtf8() + "\r\n";
    if (!settings.site.isEmpty())
        text += settings.site.toUtf8() + "\r\n";
    return text;
}

Options ArchiveChoice::options() const
{
    Options o;
    o.site = site;
    o.setAsideOnly = outboxPath;  // the program folder's archive.sqlite
    return o;
}

ArchiveChoice ChooseArchive(const QString& programFolder, const QString& given)
{
    ArchiveChoice choice;
    choice.outboxPath = DefaultArchivePath(programFolder);
    choice.site = Options().site;
    ArchiveSettings settings;
    const QString path = QDir(programFolder).filePath(QString::fromLatin1(kArchiveSetName));
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            choice.refused = QStringLiteral("%1 cannot be read (%2)").arg(path, file.errorString());
        } else {
            const ArchiveSetParse parse = ParseArchiveSet(file.readAll());
            if (parse.wellFormed)
                settings = parse.settings;
            else
                choice.refused = QStringLiteral("%1 cannot be used: %2").arg(path, parse.problem);
        }
    }
    // A refusal does not return early and choice.address is still assigned below, so refused has
    // to be looked at before the address is used. With an address given, the text moves to the
    // warnings and refused becomes empty.
    if (!choice.refused.isEmpty()) {
        if (given.isEmpty())
            choice.refused += QStringLiteral("; nothing goes into %1 in its place: mend it, or remove it to use that file")
                                  .arg(choice.outboxPath);
        else
            choice.warnings << std::exchange(choice.refused, QString());
    }
    if (!settings.site.isEmpty())
        choice.site = settings.site;
    // The command line's file is taken from the working folder, as a shell
    // user means it; archive.set's from the program folder it lies in.
    const QString address = given.isEmpty() ? settings.address : given;
    choice.address = ParseAddress(address, given.isEmpty() ? programFolder : QDir::currentPath()).location;
    if (IsServerAddress(address))
        choice.address = address.trimmed();  // as given: the server parts are checked when it opens
    return choice;
}

}  // namespace archive
