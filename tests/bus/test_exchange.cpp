/*
 * Runs request and reply cycles through the bus link against a simulated device, port and clock,
 * and checks what goes out, what comes back and what the echo panel shows. A test builds a fresh
 * rig, opens the port if the case needs it, sets registers or faults on the model, runs a cycle
 * and reads the results back. Faults apply to a coming exchange, so they are set before the run.
 * Waits pass on the rig's clock, which is why durations can be compared as exact numbers.
 */
#include "rig.h"

#include "bus/frame.h"
#include "bus/register_writes.h"
#include "bus/requests.h"

#include <QtTest>

using namespace bus;
using panel::Lamp;

// Needed so that a data table can hold these types, since addColumn and QFETCH go through Qt's
// meta-type system. The macro has to stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(sim::Faults)
Q_DECLARE_METATYPE(bus::ExchangeOutcome)

class TestExchange : public QObject {
    Q_OBJECT
private slots:
    void cycleEchoesRequestAndReply()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.setReg(0, 253);
        const CycleResult result = rig.link.run(ReadHoldingRegisters(2, 0, 0x10));
        QVERIFY(result.sent);
        // 1 from arming the port; the wait then asks to be woken at the 5
        // bytes of an exception reply, and the 37 bytes come in one piece.
        QCOMPARE(rig.port.thresholds, (QList<int>{1, 5}));
        QCOMPARE(rig.echo.txtCommand.text(), rig.echo.SentFrameText);
        // Eight request bytes at three characters each, two hex digits and a space, give 24.
        QCOMPARE(rig.echo.SentFrameText.size(), 24);
        // 16 registers of 2 bytes, plus 3 header bytes and 2 CRC bytes: 32 + 3 + 2 = 37. The 32 is
        // the count byte 20 hex in the text checked next.
        QCOMPARE(result.reply.size(), 37);
        QCOMPARE(rig.echo.txtState.text().left(9), QStringLiteral(" 02 03 20"));
        QCOMPARE(rig.echo.lamp(), Lamp::Yellow);
    }

    // exchanged: once per cycle, with what went out, what came and how it ended.
    void exchangedOncePerCycle_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<ExchangeOutcome>("outcome");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("early");  // the wait ended with the reply
        using O = ExchangeOutcome;
        QTest::newRow("complete") << sim::Faults{} << O::Complete << -1 << true;
        QTest::newRow("one stray byte") << sim::Faults{.strayBytes = 1} << O::StrayDropped << -1 << true;
        QTest::newRow("exception 2") << sim::Faults{.exceptionCode = 2} << O::Exception << 2 << true;
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << O::NoReply << -1 << false;
        // 600 ms lies past the 500 ms wait, so a late reply ends like no reply at all.
        QTest::newRow("too late") << sim::Faults{.delayMs = 600} << O::NoReply << -1 << false;
        // An invalid reply does not end the wait, because the right bytes may still follow. This
        // row and the two below therefore last the full 500 ms.
        QTest::newRow("one byte short") << sim::Faults{.truncateBy = 1} << O::Short << -1 << false;
        QTest::newRow("bad CRC") << sim::Faults{.badCrc = true} << O::CrcError << -1 << false;
        QTest::newRow("two stray bytes") << sim::Faults{.strayBytes = 2} << O::CrcError << -1 << false;
    }
    void exchangedOncePerCycle()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(ExchangeOutcome, outcome);
        QFETCH(int, code);
        QFETCH(bool, early);
        testing::Rig rig;
        rig.openPort();
        rig.port.wireTime = true;
        // Moves the clock off its starting point, so a duration counted from zero instead of from
        // the start of the cycle would not pass.
        rig.clock.advance(1234);
        rig.model.nextFaults = {faults};
        QList<Exchange> seen;
        connect(&rig.link, &Link::exchanged, &rig.link, [&](const Exchange& e) { seen << e; });
        const Cycle cycle = ReadHoldingRegisters(2, 0x00A1, 1);
        const QDateTime start = rig.clock.localNow();
        const qint64 startMs = rig.clock.nowMs();

        const CycleResult result = rig.link.run(cycle);

        QCOMPARE(seen.size(), 1);
        const Exchange& e = seen[0];
        QCOMPARE(e.time, start);
        QCOMPARE(e.station, quint8(2));
        QCOMPARE(e.function, quint8(3));
        QCOMPARE(e.request, cycle.request);
        QCOMPARE(e.reply, result.reply);
        QCOMPARE(e.outcome, outcome);
        QCOMPARE(e.exceptionCode, code);
        QCOMPARE(e.durationMs, rig.clock.nowMs() - startMs);
        // A valid reply or an exception ends the wait before 500 ms; every other outcome uses up
        // exactly 500.
        QVERIFY(early ? e.durationMs < 500 : e.durationMs == 500);
        QCOMPARE(e.purpose, Purpose::Command);
        QVERIFY(!e.cyclic);
        QCOMPARE(result.exchange.outcome, outcome);

        // A cycle on a closed port is still reported once, with its request and purpose but no
        // reply and no elapsed time.
        rig.port.close();
        const CycleResult none = rig.link.run(LivePoll(2, 3, 0, 4));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].outcome, ExchangeOutcome::NotSent);
        QCOMPARE(seen[1].purpose, Purpose::LivePoll);
        QCOMPARE(seen[1].durationMs, 0);
        QVERIFY(seen[1].reply.isEmpty());
        QCOMPARE(none.exchange.request, seen[1].request);
    }

    void lateReplyIsDiscardedByTheNextCycle()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.nextFaults = {sim::Faults{.delayMs = 600}};
        Cycle cycle;
        // 0xA1 is register 161, the one set to 7 further down.
        cycle.request = BuildRequest(2, 3, 0, 0xA1, 0, 1);
        QVERIFY(rig.link.run(cycle).reply.isEmpty());
        QCOMPARE(rig.echo.txtState.text(), QString());
        rig.clock.advance(200);  // the late reply arrives between the cycles
        QVERIFY(rig.port.bytesAvailable() > 0);
        // Changed between the cycles, so the value read at offset 3, after station, function and
        // count byte, has to come from the second request.
        rig.model.setReg(161, 7);
        const CycleResult second = rig.link.run(cycle);
        QCOMPARE(RegisterAt(second.reply, 3), 7);
        // One reply for one register is 3 + 2 + 2 = 7 bytes; late bytes left in front would make
        // it longer.
        QCOMPARE(second.reply.size(), 7);
    }

    void closedPortSendsNothing()
    {
        testing::Rig rig;
        // Old texts and a lit lamp are put in first, so the checks below prove that a refused
        // cycle clears them.
        rig.echo.txtCommand.setText(QStringLiteral("old"));
        rig.echo.txtState.setText(QStringLiteral("old"));
        rig.echo.setLamp(Lamp::Yellow);
        QVERIFY(!rig.link.run(LivePoll(2, 3, 0, 1)).sent);
        QVERIFY(rig.port.written.isEmpty());
        QCOMPARE(rig.echo.txtCommand.text(), QString());
        QCOMPARE(rig.echo.txtState.text(), QString());
        QCOMPARE(rig.echo.lamp(), Lamp::NotConnected);
    }

    void oneOperationAtATime()
    {
        testing::Rig rig;
        // The link stays busy for as long as this result is held; resetting it frees the link for
        // the next begin.
        auto first = rig.link.begin();
        QVERIFY(first);
        QVERIFY(rig.link.busy());
        QVERIFY(!rig.link.begin());
        QVERIFY(rig.echo.notice.text().startsWith(QStringLiteral("通讯忙")));
        first.reset();
        QVERIFY(!rig.link.busy());
        QVERIFY(rig.link.begin());
    }

    void portLostDuringWaitEndsIt()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.nextFaults = {sim::Faults{.noReply = true}};
        // With no reply coming, only the unplugging at 50 ms can end the wait early, so the clock
        // must stop at 50.
        rig.clock.schedule(50, [&] { rig.port.unplug(); });
        Cycle cycle;
        cycle.request = BuildRequest(2, 3, 0, 0, 0, 1);
        rig.link.run(cycle);
        QCOMPARE(rig.clock.nowMs(), 50);
        QVERIFY(!rig.echo.notice.text().isEmpty());
    }

    void registerAndCoilWrites_data()
    {
        QTest::addColumn<int>("kind");  // 0 register, 1 coil
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("frame");
        QTest::newRow("register 150 = 180") << 0 << 150 << 0 << 180 << "02 06 00 96 00 B4 ";
        // 1 << 8 | 44 is 300, which goes out high byte first as 01 2C.
        QTest::newRow("300 as 1, 44") << 0 << 150 << 1 << 44 << "02 06 00 96 01 2C ";
        QTest::newRow("coil 3 on") << 1 << 3 << 1 << 0 << "02 05 00 03 FF 00 ";
        QTest::newRow("coil 3 value 0") << 1 << 3 << 0 << 0 << "02 05 00 03 00 00 ";
        // Only the value 1 switches a coil on: the test passes b == 1, so 2 is sent as off.
        QTest::newRow("coil 3 value 2") << 1 << 3 << 2 << 0 << "02 05 00 03 00 00 ";
    }
    void registerAndCoilWrites()
    {
        QFETCH(int, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, frame);
        testing::Rig rig;
        rig.openPort();
        if (kind == 0)
            SetRegister(rig.link, 2, quint16(a), quint16(b << 8 | c));
        else
            SetCoil(rig.link, 2, quint16(a), b == 1);
        const QStringList sent = rig.sent();
        QCOMPARE(sent.size(), 1);
        // The table gives the first six bytes; the CRC that follows them is not compared here.
        QVERIFY(sent[0].startsWith(frame));
        QCOMPARE(rig.echo.txtState.text(), QStringLiteral(" ") + sent[0].trimmed());  // the echo reply

        // Unanswered, the write waits its longest.
        rig.model.nextFaults = {sim::Faults{.noReply = true}};
        const qint64 start = rig.clock.nowMs();
        if (kind == 0)
            SetRegister(rig.link, 2, quint16(a), quint16(b << 8 | c));
        else
            SetCoil(rig.link, 2, quint16(a), b == 1);
        // A register write waits up to 500 ms for its answer, a coil write only 300.
        QCOMPARE(rig.clock.nowMs() - start, kind == 0 ? 500 : 300);
    }
};

QTEST_MAIN(TestExchange)
#include "test_exchange.moc"
