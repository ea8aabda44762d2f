#include "station.h"

#include <QtTest>

using testing::Station;

// A day of cyclic polling at one poll a second, on virtual time.
class TestLongRun : public QObject {
    Q_OBJECT
private slots:
    void dayOfPolling()
    {
        constexpr int kPolls = 86400;
        Station s;
        s.polling.txtTimerSet_0.setText(QStringLiteral("1000"));
        s.polling.cmdOneM();
        for (int hour = 0; hour < 24; ++hour) {
            s.rig.clock.advance(3600 * 1000);
            s.rig.port.written.clear();  // the fake port's own log, not the tool's
        }
        s.rig.clock.advance(500);  // the last poll's wait
        // The counter starts again after 65536 polls: poll 65537 shows 1.
        QCOMPARE(s.polling.lblCounter.text(), QString::number(kPolls - 65536));
        QCOMPARE(s.polling.lblCicle.text(), QString::number(kPolls));
        QCOMPARE(s.rig.echo.lamp(), panel::Lamp::Connected);
        QVERIFY(s.rig.echo.notice.text().isEmpty());
        QVERIFY(!s.grid.txtValue1(0).text().isEmpty());
        QVERIFY(s.rig.dialogs.asked.isEmpty());
    }
};

QTEST_MAIN(TestLongRun)
#include "test_long_run.moc"
