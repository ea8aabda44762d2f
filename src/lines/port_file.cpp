/*
 * Finds out what a port number stands for in the program folder: nothing, a link to a device, or a
 * network address. ReadPortFile looks at the entry itself and passes a file's bytes to
 * JudgePortFileText, which accepts exactly one address line. Each refusal goes through Wrong()
 * with its reason.
 */
#include "port_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace lines {
namespace {

constexpr qint64 kLongestFile = 4096;  // an address line, with room for stray blanks

PortFile Wrong(const QString& path, const QString& problem)
{
    PortFile f;
    f.kind = PortFile::Kind::Wrong;
    f.path = path;
    f.problem = problem;
    return f;
}

}  // namespace

PortFile JudgePortFileText(const QString& path, const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(body);
    if (utf8.hasError())
        return Wrong(path, QStringLiteral("it is not text (UTF-8)"));
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();  // CR, blanks and tabs around the address
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return Wrong(path, QStringLiteral("it is empty; write one address such as tcp://10.0.0.7:4001 in it"));
    if (lines.first().isEmpty())
        return Wrong(path, QStringLiteral("its first line is empty; the address must be on the first line"));
    if (lines.size() > 1)
        return Wrong(path, QStringLiteral("it holds more than one line; it takes one address"));
    const AddressParse parsed = ParseLineAddress(lines.first());
    if (!parsed.address)
        return Wrong(path, parsed.problem);
    PortFile f;
    f.kind = PortFile::Kind::Address;
    f.path = path;
    f.address = *parsed.address;
    return f;
}

PortFile ReadPortFile(const QString& programFolder, int portNumber)
{
    const QString path = QDir(programFolder).filePath(QStringLiteral("ports/COM%1").arg(portNumber));
    const QFileInfo info(path);
    PortFile f;
    f.path = path;
    // Asked before exists(), which follows the link: a link whose device is unplugged would
    // otherwise pass for no entry at all.
    if (info.isSymLink()) {
        f.kind = PortFile::Kind::Link;
        f.device = info.symLinkTarget();
        return f;
    }
    if (!info.exists())
        return f;
    if (!info.isFile())
        return Wrong(path, QStringLiteral("it is neither a link to a serial device nor a file with an address"));
    if (info.size() > kLongestFile)
        return Wrong(path, QStringLiteral("it is %1 bytes long; it takes one address line").arg(info.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Wrong(path, QStringLiteral("it cannot be read: %1").arg(file.errorString()));
    // The read has its own bound, so a file that grows after the size check still cannot fill the
    // memory.
    return JudgePortFileText(path, file.read(kLongestFile + 1));
}

}  // namespace lines
