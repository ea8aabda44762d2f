/*
 * Turns what the user gave as a port into a PortChoice, and lists the numbered ports with what
 * they map to. A COM number is looked up in the program folder first: a file there may hold a
 * network address, and otherwise the number is resolved to a device path. ParsePort reaches that
 * lookup through PortNumbered, while ListPorts does it itself, so a change to the mapping has to
 * be made in both.
 */
#include "port_choice.h"

#include "lines/port_file.h"
#include "platform/qt_serial_port.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace cli {
namespace {

constexpr int kListedPorts = 25;  // the window's COM1..COM25

}  // namespace

QString PortChoice::label() const
{
    // The address is tested first because a numbered port may have one too, and its device is then
    // empty.
    if (address)
        return number == 0 ? address->text() : QStringLiteral("COM%1 (%2)").arg(number).arg(address->text());
    if (number == 0) {
        // canonicalFilePath is empty when the path doesn't exist, so a missing device is shown by
        // the name it was given.
        const QString real = QFileInfo(device).canonicalFilePath();
        return real.isEmpty() || real == device ? device : QStringLiteral("%1 (%2)").arg(device, real);
    }
    return device.isEmpty() ? QStringLiteral("COM%1").arg(number) : QStringLiteral("COM%1 (%2)").arg(number).arg(device);
}

PortChoice PortNumbered(int number, const QString& programFolder)
{
    const lines::PortFile file = lines::ReadPortFile(programFolder, number);
    PortChoice choice(number, {});
    switch (file.kind) {
    case lines::PortFile::Kind::Address:
        choice.address = file.address;
        return choice;
    case lines::PortFile::Kind::Wrong:
        // This choice has neither address nor device; a caller must look at problem before it uses
        // the port.
        choice.problem = QStringLiteral("%1: %2").arg(file.path, file.problem);
        return choice;
    case lines::PortFile::Kind::None:
    case lines::PortFile::Kind::Link:
        break;
    }
    choice.device = platform::ResolvePortDevice(programFolder, number);
    return choice;
}

Checked<PortChoice> ParsePort(const QString& text, const QString& programFolder)
{
    static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,5})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (text.isEmpty())
        return UsageError(QStringLiteral("--port needs COMn, a device such as /dev/ttyUSB0 or an address such as "
                                         "tcp://10.0.0.7:4001"));
    if (lines::LooksLikeNetworkAddress(text)) {
        const lines::AddressParse parsed = lines::ParseLineAddress(text);
        if (!parsed.address)
            return UsageError(QStringLiteral("--port: %1; nothing was sent").arg(parsed.problem));
        PortChoice choice;
        choice.address = parsed.address;
        return choice;
    }
    if (const auto m = com.match(text); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        if (n < 1 || n > 32767)
            return UsageError(QStringLiteral("--port %1: COM ports are numbered from COM1").arg(text));
        return PortNumbered(n, programFolder);
    }
    // Catches what the pattern left over, such as "COMx" or "COM123456", which would otherwise
    // become a device under /dev.
    if (text.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive))
        return UsageError(QStringLiteral("--port %1: not a COMn name").arg(text));
    if (!text.contains(u'/'))
        return PortChoice{0, QStringLiteral("/dev/") + text};
    return PortChoice{0, QFileInfo(text).absoluteFilePath()};
}

QVector<PortEntry> ListPorts(const QString& programFolder)
{
    QVector<int> numbers;
    for (int n = 1; n <= kListedPorts; ++n)
        numbers.append(n);
    static const QRegularExpression linkName(QStringLiteral("^COM([0-9]{1,5})$"));
    QVector<int> further;
    const QDir ports(QDir(programFolder).filePath(QStringLiteral("ports")));
    // QDir::System makes Qt list broken links as well, so a link whose device is unplugged keeps
    // its row.
    for (const QFileInfo& info : ports.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const auto m = linkName.match(info.fileName());
        // A name that doesn't match counts as 0 and is dropped by the comparison below, as are
        // COM1..COM25, which are in the list already.
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        if ((info.isSymLink() || info.isFile()) && n > kListedPorts)
            further.append(n);
    }
    // The directory comes sorted by name, with COM100 ahead of COM30; this puts the numbers in
    // order.
    std::sort(further.begin(), further.end());
    numbers += further;

    QVector<PortEntry> entries;
    for (int n : numbers) {
        PortEntry entry;
        entry.name = QStringLiteral("COM%1").arg(n);
        const lines::PortFile file = lines::ReadPortFile(programFolder, n);
        entry.linked = file.kind != lines::PortFile::Kind::None;
        if (file.kind == lines::PortFile::Kind::Address) {
            entry.device = file.address.text();
            entry.present = true;  // an address is there to be tried; only a connection tells more
        } else if (file.kind == lines::PortFile::Kind::Wrong) {
            // The device column carries the explanation here, and present stays false.
            entry.device = file.problem;
        } else {
            entry.device = platform::ResolvePortDevice(programFolder, n);
            entry.present = !entry.device.isEmpty() && QFileInfo::exists(entry.device);
        }
        entries.append(entry);
    }
    return entries;
}

}  // namespace cli
