/*
 * Hands request frames straight to the simulated logger's handle(), with no port or clock between,
 * and judges it by the bytes that come back. Each data row runs on a fresh model with the standard
 * features installed, so no row sees registers another one changed. The frames get their CRC from
 * bus::WithCrc, so silence cannot be blamed on a bad checksum.
 */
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
        // Register 150 is the one the write rows with an address name (0, 150), so a short write
        // carried out in spite of its length could show up here.
        const quint16 before = model.reg(150);
        QCOMPARE(model.handle(bus::WithCrc(body), 0), QByteArray());
        QCOMPARE(model.reg(150), before);
    }

    // Two polls of all 64 points, 200 ms apart: how many values moved.
    void liveValuesMoveAsTheirKindSays_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("laterMs");
        QTest::addColumn<int>("moved");
        QTest::newRow("still, 200 ms") << int(sim::LiveValueKind::Still) << qint64(200) << 0;
        QTest::newRow("still, an hour") << int(sim::LiveValueKind::Still) << qint64(3600000) << 0;
        QTest::newRow("every read") << int(sim::LiveValueKind::EveryRead) << qint64(200) << 64;
        QTest::newRow("curve, a quarter period") << int(sim::LiveValueKind::Curve) << qint64(150000) << 63;
    }
    void liveValuesMoveAsTheirKindSays()
    {
        QFETCH(int, kind);
        QFETCH(qint64, laterMs);
        QFETCH(int, moved);
        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        model.liveValues = sim::LiveValueKind(kind);
        model.setReg(161, 64);
        const QByteArray poll = bus::WithCrc(Bytes({2, 3, 0, 0, 0, 64}));
        const QByteArray first = model.handle(poll, 1000);
        const QByteArray second = model.handle(poll, 1000 + laterMs);
        // 133 bytes are station, function and byte count (3), 64 registers of two bytes (128) and
        // the CRC (2).
        QCOMPARE(first.size(), 133);
        QCOMPARE(second.size(), 133);
        int changed = 0;
        // Value k lies in the two bytes at 3 + 2k; k = 63 gives bytes 129 and 130, the last before
        // the CRC.
        for (int k = 0; k < 64; ++k)
            changed += first.mid(3 + 2 * k, 2) != second.mid(3 + 2 * k, 2);
        QCOMPARE(changed, moved);
    }
};

QTEST_MAIN(TestLoggerModel)
#include "test_logger_model.moc"
