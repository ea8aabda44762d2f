#include "rig.h"

#include "bus/frame.h"
#include "bus/register_writes.h"

#include <QtTest>

using namespace bus;

class TestExchange : public QObject {
    Q_OBJECT
private slots:
    void cycleEchoesRequestAndReply()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.setReg(0, 253);
        Cycle cycle;
        cycle.request = BuildRequest(2, 3, 0, 0, 0, 0x10);
        const CycleResult result = rig.link.run(cycle);
        QVERIFY(result.sent);
        QCOMPARE(rig.link.ReplyThreshold, 37);
        // 1 from arming the port; ReplyThreshold goes to the port, the wait then
        // asks to be woken at the 5 bytes of an exception reply, and the 37
        // bytes come in one piece.
        QCOMPARE(rig.port.thresholds, (QList<int>{1, 37, 5}));
        QCOMPARE(rig.link.txtCommand.text(), rig.link.SentFrameText);
        QCOMPARE(rig.link.SentFrameText.size(), 24);
        QCOMPARE(result.reply.size(), 37);
        QCOMPARE(rig.link.txtState.text().left(9), QStringLiteral(" 02 03 20"));
        QCOMPARE(rig.link.lamp(), Lamp::Yellow);
    }

    void lateReplyIsDiscardedByTheNextCycle()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.nextFaults = {sim::Faults{.delayMs = 600}};
        Cycle cycle;
        cycle.request = BuildRequest(2, 3, 0, 0xA1, 0, 1);
        QVERIFY(rig.link.run(cycle).reply.isEmpty());
        QCOMPARE(rig.link.txtState.text(), QString());
        rig.clock.advance(200);  // the late reply arrives between the cycles
        QVERIFY(rig.port.bytesAvailable() > 0);
        rig.model.setReg(161, 7);
        const CycleResult second = rig.link.run(cycle);
        QCOMPARE(RegisterAt(second.reply, 3), 7);
        QCOMPARE(second.reply.size(), 7);
    }

    void closedPortSendsNothing()
    {
        testing::Rig rig;
        rig.link.txtCommand.setText(QStringLiteral("old"));
        rig.link.txtState.setText(QStringLiteral("old"));
        Cycle cycle;
        cycle.request = BuildRequest(2, 3, 0, 0, 0, 1);
        cycle.redLampWhenClosed = true;
        rig.link.setLamp(Lamp::Yellow);
        QVERIFY(!rig.link.run(cycle).sent);
        QVERIFY(rig.port.written.isEmpty());
        QCOMPARE(rig.link.txtCommand.text(), QString());
        QCOMPARE(rig.link.txtState.text(), QString());
        QCOMPARE(rig.link.lamp(), Lamp::NotConnected);
    }

    void oneOperationAtATime()
    {
        testing::Rig rig;
        auto first = rig.link.begin();
        QVERIFY(first);
        QVERIFY(rig.link.busy());
        QVERIFY(!rig.link.begin());
        QVERIFY(rig.link.notice.text().startsWith(QStringLiteral("通讯忙")));
        first.reset();
        QVERIFY(!rig.link.busy());
        QVERIFY(rig.link.begin());
    }

    void portLostDuringWaitEndsIt()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.nextFaults = {sim::Faults{.noReply = true}};
        rig.clock.schedule(50, [&] { rig.port.unplug(); });
        Cycle cycle;
        cycle.request = BuildRequest(2, 3, 0, 0, 0, 1);
        rig.link.run(cycle);
        QCOMPARE(rig.clock.nowMs(), 50);
        QVERIFY(!rig.link.notice.text().isEmpty());
    }

    void registerAndCoilWrites_data()
    {
        QTest::addColumn<int>("kind");  // 0 register, 1 coil
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("threshold");
        QTest::newRow("register 150 = 180") << 0 << 150 << 0 << 180 << "02 06 00 96 00 B4 " << 365;
        QTest::newRow("300 as 1, 44") << 0 << 150 << 1 << 44 << "02 06 00 96 01 2C " << 93;
        QTest::newRow("coil 3 on") << 1 << 3 << 1 << 0 << "02 05 00 03 FF 00 " << 5;
        QTest::newRow("coil 3 value 0") << 1 << 3 << 0 << 0 << "02 05 00 03 00 00 " << 5;
        QTest::newRow("coil 3 value 2") << 1 << 3 << 2 << 0 << "02 05 00 03 00 00 " << 5;
    }
    void registerAndCoilWrites()
    {
        QFETCH(int, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, frame);
        QFETCH(int, threshold);
        testing::Rig rig;
        rig.openPort();
        if (kind == 0)
            ModbusSetReg(rig.link, 2, 0, quint8(a), quint8(b), quint8(c));
        else
            ModbusSetCoil(rig.link, 2, 0, quint8(a), b);
        const QStringList sent = rig.sent();
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].startsWith(frame));
        QCOMPARE(rig.link.ReplyThreshold, threshold);
        QCOMPARE(rig.link.txtState.text(), QStringLiteral(" ") + sent[0].trimmed());  // the echo reply

        // Unanswered, the write waits its longest.
        rig.model.nextFaults = {sim::Faults{.noReply = true}};
        const qint64 start = rig.clock.nowMs();
        if (kind == 0)
            ModbusSetReg(rig.link, 2, 0, quint8(a), quint8(b), quint8(c));
        else
            ModbusSetCoil(rig.link, 2, 0, quint8(a), b);
        QCOMPARE(rig.clock.nowMs() - start, kind == 0 ? 500 : 300);
    }
};

QTEST_MAIN(TestExchange)
#include "test_exchange.moc"
