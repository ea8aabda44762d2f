// Frames, listings and the serial list file, without a device.
#include "sensors/serial_file.h"
#include "sensors/serial_listing.h"

#include <QtTest>

Q_DECLARE_METATYPE(sensors::Listing)

using namespace sensors;

namespace {

QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// "0+12 regular black; 14+20 - blue": each run's range, weight and colour.
QString Runs(const Listing& listing)
{
    QStringList out;
    for (const auto& f : listing.formats) {
        const QString weight = !f.bold ? QStringLiteral("-") : *f.bold ? QStringLiteral("bold") : QStringLiteral("regular");
        QString color = QStringLiteral("-");
        if (f.color)
            color = *f.color == QColor(Qt::black) ? QStringLiteral("black")
                    : *f.color == QColor(Qt::blue) ? QStringLiteral("blue")
                    : *f.color == QColor(Qt::red)  ? QStringLiteral("red")
                                                   : f.color->name();
        out << QStringLiteral("%1+%2 %3 %4").arg(f.start).arg(f.length).arg(weight, color);
    }
    return out.join(QStringLiteral("; "));
}

const char* kS1 = "28 FF 4C 60 91 16 04 5A";
const char* kS2 = "28 0A 05 00 00 00 00 C1";

SerialBytes Serial(const QString& text)
{
    const QByteArray bytes = Hex(text.toLatin1().constData());
    SerialBytes serial{};
    for (int i = 0; i < 8; ++i)
        serial[std::size_t(i)] = quint8(bytes.at(i));
    return serial;
}

}  // namespace

class TestSerialText : public QObject {
    Q_OBJECT
private slots:
    // The listing of a table as the read core gives it. A reply that failed
    // gives no table: the header and the count line only (test_table_core
    // shows which replies those are).
    void tableListing_data()
    {
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QStringList>("serials");  // positions 1 upward
        QTest::addColumn<QString>("text");
        const QString header = QStringLiteral("01#设备,通道01下：\r\n");
        const QString lines = QStringLiteral("\"%1\"\r\n\"%2\"\r\n").arg(QLatin1String(kS1), QLatin1String(kS2));
        const QStringList two = {kS1, kS2};
        QTest::newRow("full") << "2" << two << header + "2\r\n" + lines;
        QTest::newRow("count typed with blanks") << " 2.0" << two << header + " 2.0\r\n" + lines;
        QTest::newRow("empty position listed as the logger gave it")
            << "2" << QStringList{kS1, "FF FF FF FF FF FF FF FF"}
            << header + "2\r\n\"" + kS1 + "\"\r\n\"FF FF FF FF FF FF FF FF\"\r\n";
        QTest::newRow("no table: the read failed") << "16" << QStringList() << header + "16\r\n";
        QTest::newRow("count 0") << "0" << QStringList() << header + "0\r\n";
    }
    void tableListing()
    {
        QFETCH(QString, countText);
        QFETCH(QStringList, serials);
        QFETCH(QString, text);
        QVector<TableEntry> entries;
        for (const QString& serial : serials)
            entries.append({int(entries.size()) + 1, Serial(serial)});
        const Listing listing = ListSerialTable(1, 1, countText, entries);
        QCOMPARE(listing.text, text);
        QCOMPARE(Runs(listing), QStringLiteral("0+12 regular black"));
        for (const TableEntry& entry : entries)
            QCOMPARE(SerialText(entry.serial), serials[entry.position - 1]);
    }

    void discoveryListing_data()
    {
        QTest::addColumn<Listing>("listing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("runs");
        const QString captured = QStringLiteral("01#设备下：\r\n通道 01 编号01 ->序列号：识别  [%1]\r\n\"%2\"\r\n");
        const int all = int(captured.arg(QStringLiteral("成功"), QLatin1String(kS2)).size());
        const QString body = QStringLiteral("9+%1 - ").arg(all - 9);
        QTest::newRow("capture of a 28 sensor")
            << ListCapture(1, 1, 1, Serial(kS2))
            << captured.arg(QStringLiteral("成功"), QLatin1String(kS2))
            << QStringLiteral("0+%1 bold -; 0+7 regular black; ").arg(all) + body + "blue";
        QTest::newRow("capture of a 26 sensor")
            << ListCapture(1, 1, 1, Serial("26 0A 05 00 00 00 00 C1"))
            << captured.arg(QStringLiteral("成功"), QStringLiteral("26 0A 05 00 00 00 00 C1"))
            << QStringLiteral("0+%1 bold -; 0+7 regular black; ").arg(all) + body + "blue";
        QTest::newRow("capture without a sensor")
            << ListCapture(1, 1, 1, Serial("FF FF FF FF FF FF FF FF"))
            << captured.arg(QStringLiteral("失败"), QStringLiteral("FF FF FF FF FF FF FF FF"))
            << QStringLiteral("0+%1 bold -; 0+7 regular black; ").arg(all) + body + "red";
        // A reply that failed the reply rule brings no serial: nothing between the quotes.
        QTest::newRow("capture without a serial")
            << ListCapture(12, 3, 15, std::nullopt)
            << QStringLiteral("12#设备下：\r\n通道 03 编号15 ->序列号：识别  [失败]\r\n\"\"\r\n")
            << QStringLiteral("0+40 bold -; 0+7 regular black; 9+31 - red");
        QTest::newRow("search of two channels")
            << ListSearch(1, 1, {3, 0})
            << QStringLiteral("01#设备下：\r\n通道1 发现传感器个数为：03\r\n通道2 发现传感器个数为：00\r\n")
            << QStringLiteral("0+43 bold black; 9+34 regular blue");
        QTest::newRow("search of one channel from 9")
            << ListSearch(1, 9, {17})
            << QStringLiteral("01#设备下：\r\n通道9 发现传感器个数为：17\r\n")
            << QStringLiteral("0+26 bold black; 9+17 regular blue");
        QTest::newRow("search that failed: the header only")
            << ListSearch(7, 1, {})
            << QStringLiteral("07#设备下：\r\n")
            << QStringLiteral("0+9 bold black; 9+0 regular blue");
    }
    void discoveryListing()
    {
        QFETCH(Listing, listing);
        QFETCH(QString, text);
        QFETCH(QString, runs);
        QCOMPARE(listing.text, text);
        QCOMPARE(Runs(listing), runs);
    }

    // A saved list is the file the import reads, byte for byte.
    void savedFileReadsBack()
    {
        const QStringList serials = {QString::fromLatin1(kS1), QStringLiteral("26 00 00 00 00 00 00 01"),
                                     QString::fromLatin1(kS2)};
        const QByteArray file = SerialListFile(serials);
        QCOMPARE(file, QByteArray("3\r\n\"28 FF 4C 60 91 16 04 5A\"\r\n\"26 00 00 00 00 00 00 01\"\r\n"
                                  "\"28 0A 05 00 00 00 00 C1\"\r\n"));
        const SerialList read = ParseSerialList(file);
        QVERIFY(read.complete());
        QCOMPARE(read.serials, serials);
        QCOMPARE(SerialListFile(read.serials), file);
        const Listing listing = ListImport(*read.announced, read.serials);
        QCOMPARE(listing.text, QStringLiteral("本次共导入3个序列号\r\n\"%1\"\r\n\"26 00 00 00 00 00 00 01\" [无效]\r\n\"%2\"\r\n")
                                   .arg(QLatin1String(kS1), QLatin1String(kS2)));
        QCOMPARE(Runs(listing), QStringLiteral("1+%1 regular black").arg(listing.text.size() - 1));
    }

    void fileReadingRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("announced");  // -1: no count
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<bool>("complete");
        QTest::newRow("unquoted, LF only, blanks before fields")
            << QByteArray("  2\n   28 01 02 03 04 05 06 07\n28 11\n") << 2
            << QStringList{"28 01 02 03 04 05 06 07", "28 11"} << true;
        QTest::newRow("text after a closing quote passed over")
            << QByteArray("2\r\n\"28 01\" junk,\"28 02\"\r\n") << 2 << QStringList{"28 01", "28 02"} << true;
        QTest::newRow("comma ends an unquoted serial")
            << QByteArray("2\r\n28 01,28 02\r\n") << 2 << QStringList{"28 01", "28 02"} << true;
        QTest::newRow("lines after the count ignored")
            << QByteArray("1\r\n\"28 01\"\r\n\"28 02\"\r\n") << 1 << QStringList{"28 01"} << true;
        QTest::newRow("5 announced, 4 there")
            << QByteArray("5\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n") << 5 << QStringList{"a", "b", "c", "d"} << false;
        QTest::newRow("empty file") << QByteArray() << -1 << QStringList() << false;
        QTest::newRow("count not a number") << QByteArray("abc\r\n\"28 01\"\r\n") << -1 << QStringList() << false;
        QTest::newRow("signed count") << QByteArray("-1\r\n") << -1 << QStringList() << false;
        QTest::newRow("count beyond 16 bits") << QByteArray("40000\r\n") << -1 << QStringList() << false;
        QByteArray many("130\r\n");
        QStringList first128;
        for (int k = 1; k <= 130; ++k) {
            many += "\"" + QByteArray::number(k) + "\"\r\n";
            if (k <= 128)
                first128 << QString::number(k);
        }
        QTest::newRow("more than 128") << many << 130 << first128 << false;
    }
    void fileReadingRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, announced);
        QFETCH(QStringList, serials);
        QFETCH(bool, complete);
        const SerialList read = ParseSerialList(file);
        QCOMPARE(read.announced.value_or(-1), announced);
        QCOMPARE(read.serials, serials);
        QCOMPARE(read.complete(), complete);
    }
};


QTEST_MAIN(TestSerialText)
#include "test_serial_text.moc"
