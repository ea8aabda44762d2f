#include "port_choice.h"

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
    if (number == 0) {
        const QString real = QFileInfo(device).canonicalFilePath();
        return real.isEmpty() || real == device ? device : QStringLiteral("%1 (%2)").arg(device, real);
    }
    return device.isEmpty() ? QStringLiteral("COM%1").arg(number) : QStringLiteral("COM%1 (%2)").arg(number).arg(device);
}

PortChoice PortNumbered(int number, const QString& programFolder)
{
    return {number, platform::ResolvePortDevice(programFolder, number)};
}

Checked<PortChoice> ParsePort(const QString& text, const QString& programFolder)
{
    static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,5})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (text.isEmpty())
        return UsageError(QStringLiteral("--port needs COMn or a device such as /dev/ttyUSB0"));
    if (const auto m = com.match(text); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        if (n < 1 || n > 32767)
            return UsageError(QStringLiteral("--port %1: COM ports are numbered from COM1").arg(text));
        return PortNumbered(n, programFolder);
    }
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
    for (const QFileInfo& info : ports.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const auto m = linkName.match(info.fileName());
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (info.isSymLink() && n > kListedPorts)
            further.append(n);
    }
    std::sort(further.begin(), further.end());
    numbers += further;

    QVector<PortEntry> entries;
    for (int n : numbers) {
        PortEntry entry;
        entry.name = QStringLiteral("COM%1").arg(n);
        entry.device = platform::ResolvePortDevice(programFolder, n);
        entry.linked = QFileInfo(ports.filePath(entry.name)).isSymLink();
        entry.present = !entry.device.isEmpty() && QFileInfo::exists(entry.device);
        entries.append(entry);
    }
    return entries;
}

}  // namespace cli
