#include "bytes.h"
#include "logger_model.h"

#include "bus/crc.h"

#include <QtTest>

using testing::Bytes;

// The simulated logger also serves a pseudo-terminal, where anything may arrive.
class TestLoggerModel : public QObject {
    Q_OBJECT
private slots:
    // Frames with a valid CRC that are too short for their function: the
    // logger stays silent and its registers are untouched.
    void shortFramesGetNoReply_data()
    {
        QTest::addColumn<QByteArray>("body");  // the frame before its CRC
        QTest::newRow("write many, nothing after the function") << Bytes({2, 16});
        QTest::newRow("write many, no count") << Bytes({2, 16, 0, 150});
        QTest::newRow("write many, no byte count") << Bytes({2, 16, 0, 150, 0, 1});
        QTest::newRow("read, no count") << Bytes({2, 3, 0, 150});
        QTest::newRow("write one, no value") << Bytes({2, 6, 0, 150});
        QTest::newRow("coil, no value") << Bytes({2, 5, 0, 8});
        QTest::newRow("address read, short") << Bytes({0xFA, 0x25, 2});
    }
    void shortFramesGetNoReply()
    {
        QFETCH(QByteArray, body);
        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        const quint16 before = model.reg(150);
        QCOMPARE(model.handle(bus::WithCrc(body), 0), QByteArray());
        QCOMPARE(model.reg(150), before);
    }
};

QTEST_MAIN(TestLoggerModel)
#include "test_logger_model.moc"
