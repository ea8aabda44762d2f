// The request builders: the frame on the wire, the wait, the
// reply's length for the reply rule and the purpose of each request kind.
#include "bus/hex.h"
#include "bus/requests.h"

#include <QtTest>

using namespace bus;

// Both types are table columns below, and Qt Test passes columns through QVariant, which needs
// them as metatypes.
Q_DECLARE_METATYPE(bus::Cycle)
Q_DECLARE_METATYPE(bus::Purpose)

class TestRequests : public QObject {
    Q_OBJECT
private slots:
    void builders_data()
    {
        QTest::addColumn<Cycle>("cycle");
        // The wire text is the whole frame in hex, CRC included, with a blank after every byte,
        // the last one too. The expected CRCs are written out, so a fault in the CRC routine
        // cannot hide behind itself.
        QTest::addColumn<QString>("wire");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("expected");
        QTest::addColumn<Purpose>("purpose");
        QTest::newRow("holding: point count")
            << ReadHoldingRegisters(2, 0x00A1, 1) << "02 03 00 A1 00 01 D5 DB " << 500 << 7
            << Purpose::Command;
        // 300 is 0x012C, sent high byte first. Four registers make a reply of 5 + 2 × 4 = 13
        // bytes.
        QTest::newRow("holding: four from 300")
            << ReadHoldingRegisters(2, 300, 4) << "02 03 01 2C 00 04 84 0F " << 500 << 13
            << Purpose::Command;
        QTest::newRow("input: a block of 100 from 200")
            << ReadInputRegisters(2, 200, 100) << "02 04 00 C8 00 64 70 2C " << 500 << 205
            << Purpose::RecordBlock;
        // The wait depends on the count: these 18 registers get 400 ms, while the block of 100
        // above gets 500. The reply has 5 + 2 × 18 = 41 bytes.
        QTest::newRow("input: a record of 18 registers waits 400 ms")
            << ReadInputRegisters(2, 0x0110, 18) << "02 04 01 10 00 12 70 0D " << 400 << 41
            << Purpose::RecordBlock;
        QTest::newRow("poll: 16 from 0") << LivePoll(2, 3, 0, 16) << "02 03 00 00 00 10 44 35 " << 500
                                         << 37 << Purpose::LivePoll;
        // The same function 4 as in the record blocks, but with another purpose: it follows from
        // the builder called and not from the function code.
        QTest::newRow("poll: the operator's function 4 from 0x0105")
            << LivePoll(7, 4, 0x0105, 2) << "07 04 01 05 00 02 60 50 " << 500 << 9 << Purpose::LivePoll;
        QTest::newRow("coil on") << WriteCoil(2, 8, true) << "02 05 00 08 FF 00 0D CB " << 300 << 8
                                 << Purpose::Command;
        QTest::newRow("coil off") << WriteCoil(2, 3, false) << "02 05 00 03 00 00 3D F9 " << 300 << 8
                                  << Purpose::Command;
        QTest::newRow("register") << WriteRegister(2, 0x0089, 0x2024) << "02 06 00 89 20 24 41 C8 "
                                  << 500 << 8 << Purpose::Command;
        // The data always match the register count: missing bytes are filled with zeros and
        // surplus ones dropped, so the count byte (04 here, 02 in the next row) agrees with what
        // follows it.
        QTest::newRow("registers: two, data filled with zeros")
            << WriteRegisters(2, 0x008B, 2, {}) << "02 10 00 8B 00 02 04 00 00 00 00 B5 38 " << 200 << 8
            << Purpose::Command;
        QTest::newRow("registers: one, data cut to two bytes")
            << WriteRegisters(2, 0x008A, 1, QByteArray::fromHex("123456")) << "02 10 00 8A 00 01 02 12 34 A0 BD "
            << 200 << 8 << Purpose::Command;
        QTest::newRow("serial capture: station 1 channel 2 position 3")
            << CaptureSerial(1, 2, 3) << "01 22 01 02 03 04 58 C2 " << 600 << 13 << Purpose::Capture;
        QTest::newRow("serial table: station 1 channel 1, 16 serials")
            << ReadSerialTable(1, 1, 16) << "01 22 02 01 00 10 A8 79 " << 1000 << 133 << Purpose::SerialRead;
        // Expected length 0 means the request does not tell how long the reply is; the address
        // read below is the other such row.
        QTest::newRow("serial write: station 1 channel 1 position 2")
            << WriteSerial(1, 1, 2, {0x28, 0xFF, 0x4C, 0x60, 0x91, 0x16, 0x04, 0x5A})
            << "01 22 0C 01 02 28 FF 4C 60 91 16 04 5A C3 91 " << 300 << 0 << Purpose::SerialWrite;
        // The register's low byte is the station, and the value 01 04 holds the first channel and
        // the number of channels. Two bytes per channel give 5 + 2 × 4 = 13.
        QTest::newRow("search: station 1 from channel 1, 4 channels")
            << SearchSensors(1, 1, 4) << "01 06 0C 01 01 04 DB 09 " << 800 << 13 << Purpose::SerialRead;
        QTest::newRow("address read to station 250")
            << ReadAddress() << "FA 25 02 00 00 01 99 FE " << 500 << 0 << Purpose::Command;
    }
    void builders()
    {
        QFETCH(Cycle, cycle);
        QFETCH(QString, wire);
        QFETCH(int, waitMs);
        QFETCH(int, expected);
        QFETCH(Purpose, purpose);
        QCOMPARE(FrameEcho(cycle.request), wire);
        QCOMPARE(cycle.waitMs, waitMs);
        QCOMPARE(cycle.expectedLength, expected);
        QCOMPARE(cycle.purpose, purpose);
        // Holds for the live poll as well: a builder leaves `cyclic` unset, so a caller that wants
        // a cyclic request has to set it.
        QVERIFY(!cycle.cyclic);
    }
};

QTEST_MAIN(TestRequests)
#include "test_requests.moc"
