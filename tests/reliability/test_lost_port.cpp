#include "station.h"

#include <QtTest>

using testing::Station;

// The adapter pulled out during a cyclic poll, and put back.
class TestLostPort : public QObject {
    Q_OBJECT
private slots:
    // At the moment it goes: while a poll waits for its reply, between two
    // polls, and while the operator picks a port that is still missing.
    void cyclicPollGoesOnRedAndRecoversOnPick_data()
    {
        QTest::addColumn<int>("unplugAtMs");
        QTest::addColumn<bool>("pickWhileMissing");
        QTest::addColumn<int>("answered");  // polls answered before the adapter went
        QTest::newRow("during a poll's wait") << 3150 << false << 2;
        QTest::newRow("between polls") << 3700 << false << 3;
        QTest::newRow("picked again before it is back") << 3150 << true << 2;
    }
    void cyclicPollGoesOnRedAndRecoversOnPick()
    {
        QFETCH(int, unplugAtMs);
        QFETCH(bool, pickWhileMissing);
        QFETCH(int, answered);
        Station s;
        s.rig.port.responseMs = 300;  // each poll waits from n000 to n300
        s.polling.cmdOneM();
        s.rig.clock.schedule(unplugAtMs, [&] { s.rig.port.unplug(); });
        s.rig.clock.advance(3900);
        QCOMPARE(s.polling.lblCicle.text(), QString::number(answered));
        QVERIFY(!s.rig.port.isOpen());
        QVERIFY(!s.rig.echo.notice.text().isEmpty());

        s.rig.sent();
        const QString counted = s.polling.lblCounter.text();
        s.rig.clock.advance(5000);  // five ticks on the missing port
        if (pickWhileMissing) {
            s.ports.pick(3);
            s.rig.clock.advance(2000);
        }
        QVERIFY(s.polling.Timer2().isEnabled());
        QCOMPARE(s.rig.echo.lamp(), panel::Lamp::NotConnected);
        QVERIFY(s.rig.sent().isEmpty());
        QCOMPARE(s.polling.lblCounter.text(), counted);
        QCOMPARE(s.polling.lblCicle.text(), QString::number(answered));
        QCOMPARE(s.rig.clock.waitsRunning(), 0);
        QVERIFY(s.rig.dialogs.asked.isEmpty());

        s.rig.port.available << 4;  // plugged in again
        s.ports.pick(3);            // "COM4"
        QVERIFY(s.rig.port.isOpen());
        QVERIFY(s.rig.echo.notice.text().isEmpty());
        s.rig.clock.advance(3000);
        QCOMPARE(s.rig.sent().size(), 3);
        QCOMPARE(s.polling.lblCicle.text(), QString::number(answered + 3));
        QCOMPARE(s.rig.echo.lamp(), panel::Lamp::Connected);
        QVERIFY(!s.rig.link.busy());
        QVERIFY(s.rig.dialogs.asked.isEmpty());
    }
};

QTEST_MAIN(TestLostPort)
#include "test_lost_port.moc"
