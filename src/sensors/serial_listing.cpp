#include "serial_listing.h"

#include "serial_file.h"

#include "bus/hex.h"

namespace sensors {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

}  // namespace

void Show(panel::RichField& window, const Listing& listing)
{
    window.setText(listing.text);
    for (const auto& f : listing.formats)
        window.format(f.start, f.length, f.bold, f.color);
}

QString SerialText(const QByteArray& bytes)
{
    QStringList parts;
    for (char c : bytes)
        parts << bus::FormatHex(quint8(c));
    return parts.join(u' ');
}

QString SerialText(const SerialBytes& serial)
{
    return SerialText(QByteArray(reinterpret_cast<const char*>(serial.data()), int(serial.size())));
}

Listing ListSerialTable(quint8 station, int channel, const QString& countText, const QVector<TableEntry>& entries)
{
    Listing out;
    const QString header = TwoDigits(station) + QStringLiteral("#设备,通道") + TwoDigits(channel) + QStringLiteral("下：");
    out.text = header + kLineBreak + countText + kLineBreak;
    out.formats.append({0, int(header.size()), false, QColor(Qt::black)});
    for (const TableEntry& entry : entries)
        out.text += QStringLiteral("\"") + SerialText(entry.serial) + QStringLiteral("\"") + kLineBreak;
    return out;
}

Listing ListCapture(quint8 station, int channel, int position, const std::optional<SerialBytes>& serial)
{
    Listing out;
    const bool success = serial && IsRecognisedFamily((*serial)[0]);
    const QString header = TwoDigits(station) + QStringLiteral("#设备下：");
    const QString result = success ? QStringLiteral("识别  [成功]") : QStringLiteral("识别  [失败]");
    const QString body = QStringLiteral("通道 ") + TwoDigits(channel) + QStringLiteral(" 编号") + TwoDigits(position)
                         + QStringLiteral(" ->序列号：") + result + kLineBreak + QStringLiteral("\"")
                         + (serial ? SerialText(*serial) : QString()) + QStringLiteral("\"") + kLineBreak;
    out.text = header + kLineBreak + body;
    const int bodyStart = int(header.size() + kLineBreak.size());
    out.formats = {
        {0, int(out.text.size()), true, std::nullopt},
        {0, int(header.size()), false, QColor(Qt::black)},
        {bodyStart, int(body.size()), std::nullopt, QColor(success ? Qt::blue : Qt::red)},
    };
    return out;
}

Listing ListSearch(quint8 station, int first, const QVector<int>& counts)
{
    Listing out;
    const QString header = TwoDigits(station) + QStringLiteral("#设备下：") + kLineBreak;
    out.text = header;
    for (int i = 0; i < counts.size(); ++i)
        out.text += QStringLiteral("通道%1 发现传感器个数为：").arg(first + i) + TwoDigits(counts[i]) + kLineBreak;
    out.formats = {
        {0, int(out.text.size()), true, QColor(Qt::black)},
        {int(header.size()), int(out.text.size() - header.size()), false, QColor(Qt::blue)},
    };
    return out;
}

Listing ListImport(int announced, const QStringList& serials)
{
    Listing out;
    out.text = QStringLiteral("本次共导入%1个序列号").arg(announced) + kLineBreak;
    for (const QString& serial : serials) {
        out.text += QStringLiteral("\"") + serial + QStringLiteral("\"");
        if (!IsValidSerial(serial))
            out.text += QStringLiteral(" [无效]");
        out.text += kLineBreak;
    }
    if (!serials.isEmpty())
        out.formats.append({1, int(out.text.size()) - 1, false, QColor(Qt::black)});
    return out;
}

}  // namespace sensors
