/*
 * Checks how frames are built and shown, without a port or a link. The CRC is compared with known
 * values first, then whole requests are compared as hex text, so a wrong byte order or checksum
 * shows up as a readable difference. The remaining tests cover the hex formatting helpers and the
 * text made from the data part of a reply.
 */
#include "bus/crc.h"
#include "bus/frame.h"
#include "bus/hex.h"

#include <QtTest>

using namespace bus;

class TestFrames : public QObject {
    Q_OBJECT
private slots:
    void crc_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Index of the last byte the CRC covers, itself included, not a length: 5 covers six
        // bytes.
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("crcLo");
        QTest::addColumn<int>("crcHi");
        QTest::newRow("check value 123456789") << QByteArray("123456789") << 8 << 0x37 << 0x4B;
        QTest::newRow("01 03 00 00 00 02") << QByteArray::fromHex("010300000002") << 5 << 0xC4 << 0x0B;
        QTest::newRow("single 00") << QByteArray::fromHex("00") << 0 << 0xBF << 0x40;
        // With no byte covered, the CRC keeps its starting value FFFF.
        QTest::newRow("negative index covers nothing") << QByteArray::fromHex("0102") << -1 << 0xFF << 0xFF;
        QTest::newRow("bytes 6 and 7 ignored") << QByteArray::fromHex("010300000002FFFF") << 5 << 0xC4 << 0x0B;
    }
    void crc()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, last);
        QFETCH(int, crcLo);
        QFETCH(int, crcHi);
        const CrcBytes crc = Crc16(bytes, last);
        QCOMPARE(int(crc.CrcLo), crcLo);
        QCOMPARE(int(crc.CrcHi), crcHi);
    }

    // Requests the logger's manual gives, byte for byte.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("wire");
        const auto row = [](const char* name, QByteArray request, const char* wire) {
            QTest::newRow(name) << request << QString::fromLatin1(wire);
        };
        row("poll station 2 count 2", BuildRequest(2, 3, 0, 0, 0, 2), "02 03 00 00 00 02 C4 38 ");
        // The CRC goes out low byte first: C4 0B here, the same pair as crcLo and crcHi for these
        // six bytes in crc_data.
        row("poll station 1 count 2", BuildRequest(1, 3, 0, 0, 0, 2), "01 03 00 00 00 02 C4 0B ");
        row("point count", BuildRequest(2, 3, 0, 0xA1, 0, 1), "02 03 00 A1 00 01 D5 DB ");
        row("parameter 0 read", BuildRequest(2, 3, 0, 0x96, 0, 1), "02 03 00 96 00 01 64 15 ");
        // 65000 is FDE8 hex, passed as the two bytes FD and E8.
        row("write 65000 to parameter 0", BuildRequest(2, 6, 0, 0x96, 0xFD, 0xE8), "02 06 00 96 FD E8 29 0B ");
        row("clear records coil 3", BuildRequest(2, 5, 0, 3, 0xFF, 0), "02 05 00 03 FF 00 7C 09 ");
        row("take a record coil 0", BuildRequest(2, 5, 0, 0, 0xFF, 0), "02 05 00 00 FF 00 8C 09 ");
        row("address read", BuildRequest(0xFA, 0x25, 2, 0, 0, 1), "FA 25 02 00 00 01 99 FE ");
        // Function 16 carries a byte count and data, more than the six bytes BuildRequest takes,
        // so the frame is put together by hand. fromHex skips the space.
        row("clear count fn 16", WithCrc(QByteArray::fromHex("0210008A00010200 00")), "02 10 00 8A 00 01 02 00 00 AD CA ");
    }
    void requests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, wire);
        QCOMPARE(FrameEcho(request), wire);
        QVERIFY(HasValidCrc(request));
    }

    void hexTexts()
    {
        QCOMPARE(FormatHex(10), QStringLiteral("0A"));
        QCOMPARE(FormatHex(255), QStringLiteral("FF"));
        QCOMPARE(FormatHex(0), QStringLiteral("00"));
        QCOMPARE(ShowHex(QByteArray::fromHex("7F")), QStringLiteral(" 7F"));
        // ShowHex puts the space before each byte and FrameEcho after it; either way 8 bytes make
        // 24 characters.
        QCOMPARE(ShowHex(QByteArray(8, '\x01')).size(), 24);
        QCOMPARE(ShowHex(QByteArray::fromHex("010304")), QStringLiteral(" 01 03 04"));
        QCOMPARE(FrameEcho(BuildRequest(2, 3, 0, 0, 0, 0x10)).size(), 24);
    }

    void modbusDataHex_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        // The 3 header bytes and the last 2 bytes are left out, so 9 bytes leave 4 to show.
        QTest::newRow("9-byte reply") << QByteArray::fromHex("020304010203049999") << QStringLiteral(" 01 02 03 04");
        QTest::newRow("5 bytes") << QByteArray::fromHex("0283029999") << QString();
        // The count byte says 2, but only one byte lies between header and CRC: the length of the
        // reply decides, not its count.
        QTest::newRow("6 bytes") << QByteArray::fromHex("020302AB9999") << QStringLiteral(" AB");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void modbusDataHex()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        QCOMPARE(ShowModbusDateHex(reply), text);
    }
};

QTEST_MAIN(TestFrames)
#include "test_frames.moc"
