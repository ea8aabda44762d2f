#include "rig.h"

#include "live/grid.h"
#include "live/polling.h"
#include "platform/clock.h"

#include <QtTest>

namespace {

// The polling controller against the simulated logger, with the times at
// which requests reach it.
struct Cycling {
    testing::Rig rig;
    live::Grid grid;
    live::Polling polling{rig.ctx, grid};
    QList<qint64> sentAt;
    Cycling()
    {
        rig.openPort();
        rig.model.faultFor = [this](const QByteArray&) {
            sentAt << rig.clock.nowMs();
            return std::optional<sim::Faults>();
        };
    }
    QString counter() const { return polling.lblCounter.text(); }
    QString cicle() const { return polling.lblCicle.text(); }
};

}  // namespace

class TestPolling : public QObject {
    Q_OBJECT
private slots:
    void countersAcrossOnceCycleStop()
    {
        Cycling c;
        c.polling.comDoOnce();
        c.polling.comDoOnce();
        QCOMPARE(c.counter(), QStringLiteral("2"));
        QCOMPARE(c.cicle(), QStringLiteral("2"));

        c.polling.cmdOneM();
        QCOMPARE(c.counter(), QStringLiteral("0"));
        QCOMPARE(c.cicle(), QStringLiteral("0"));
        c.rig.clock.advance(999);
        QCOMPARE(c.sentAt.size(), 2);  // the first poll comes one interval later
        c.rig.clock.advance(2600);     // ticks at +1000, +2000, +3000, each poll done
        QCOMPARE(c.sentAt.size(), 5);
        QCOMPARE(c.counter(), QStringLiteral("3"));
        QCOMPARE(c.cicle(), QStringLiteral("3"));

        c.polling.comDoOnce();  // a single poll while cycling leaves the cycle running
        QVERIFY(c.polling.Timer2().isEnabled());
        QCOMPARE(c.counter(), QStringLiteral("4"));

        c.polling.cmdStopOnce();
        QCOMPARE(c.counter(), QStringLiteral("0"));
        QCOMPARE(c.cicle(), QStringLiteral("4"));
        c.rig.clock.advance(5000);
        QCOMPARE(c.sentAt.size(), 6);
        QVERIFY(c.rig.dialogs.asked.isEmpty());
    }

    // The serial commands stop the cycle without touching the counters.
    void stopRequestedByAnotherCommand()
    {
        Cycling c;
        c.polling.cmdOneM();
        c.rig.clock.advance(1600);
        c.rig.shared.requestStopPoll();
        c.rig.clock.advance(5000);
        QCOMPARE(c.sentAt.size(), 1);
        QCOMPARE(c.counter(), QStringLiteral("1"));
    }

    void tickResetsCounterAboveLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("65535 counts on") << "65535" << "65536";
        QTest::newRow("65536 starts again") << "65536" << "1";
    }
    void tickResetsCounterAboveLimit()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        Cycling c;
        c.polling.cmdOneM();
        c.polling.lblCounter.setText(before);
        c.rig.clock.advance(1600);
        QCOMPARE(c.sentAt.size(), 1);
        QCOMPARE(c.counter(), after);
    }

    // Ticks that fall while a poll waits are skipped, quietly: exchanges never overlap.
    void intervalBelowPollTime()
    {
        Cycling c;
        c.rig.port.responseMs = 450;  // a slow logger: each poll lasts longer than the interval
        c.polling.txtTimerSet_0.setText(QStringLiteral("200"));
        c.polling.cmdOneM();
        c.rig.clock.advance(3000);
        QVERIFY(c.sentAt.size() >= 4);
        for (int i = 1; i < c.sentAt.size(); ++i)
            QVERIFY2(c.sentAt[i] - c.sentAt[i - 1] >= 450, qPrintable(QString::number(c.sentAt[i])));
        c.polling.cmdStopOnce();
        c.rig.clock.advance(1000);
        QCOMPARE(c.cicle(), QString::number(c.sentAt.size()));
        QCOMPARE(c.rig.echo.notice.text(), QString());
        QVERIFY(c.rig.dialogs.asked.isEmpty());
    }

    void badIntervalDoesNotStart_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::newRow("0") << "0";
        QTest::newRow("65536") << "65536";
        QTest::newRow("fraction") << "500.5";
        QTest::newRow("text") << "1s";
        QTest::newRow("empty") << "";
    }
    void badIntervalDoesNotStart()
    {
        QFETCH(QString, interval);
        Cycling c;
        c.polling.comDoOnce();
        c.polling.txtTimerSet_0.setText(interval);
        c.polling.cmdOneM();
        c.rig.clock.advance(70000);
        QCOMPARE(c.sentAt.size(), 1);
        QCOMPARE(c.counter(), QStringLiteral("1"));  // the click changed nothing
        QCOMPARE(c.rig.dialogs.messages().size(), 1);
        QVERIFY(c.rig.dialogs.messages()[0].contains(QStringLiteral("定时(ms)")));
    }

    // A cycle with a bad poll field tries at every tick and says so on the
    // status line only; once the field is mended it polls again.
    void badFieldDuringCycle()
    {
        Cycling c;
        c.rig.shared.txtStartID.setText(QStringLiteral("0"));
        c.polling.cmdOneM();
        c.rig.clock.advance(3500);
        QVERIFY(c.sentAt.isEmpty());
        QVERIFY(c.rig.dialogs.asked.isEmpty());
        QVERIFY(c.rig.echo.notice.text().contains(QStringLiteral("起始地址")));

        c.rig.shared.txtStartID.setText(QStringLiteral("1"));
        c.rig.clock.advance(1000);
        QCOMPARE(c.sentAt.size(), 1);
        QCOMPARE(c.rig.echo.notice.text(), QString());
    }

    // What a publisher hears: each poll that ran, once the grid shows it; not
    // a poll that did not start.
    void polledAfterEachPoll()
    {
        Cycling c;
        QList<std::pair<live::PollOutcome, bool>> heard;
        QStringList boxesWhenHeard;
        connect(&c.polling, &live::Polling::polled, this, [&](const live::PollOutcome& outcome, bool cyclic) {
            heard.append({outcome, cyclic});
            boxesWhenHeard << c.grid.txtValue1(0).text();
        });

        c.polling.comDoOnce();
        QCOMPARE(heard.size(), 1);
        QVERIFY(!heard[0].second);
        QVERIFY(heard[0].first.ok());
        const live::PollValues& values = *heard[0].first.value;
        QCOMPARE(values.request, (live::PollRequest{2, 3, 0, 16}));
        QCOMPARE(values.points.size(), 16);
        for (int k = 0; k < values.points.size(); ++k)
            QCOMPARE(c.grid.txtValue1(k).text(), values.points[k].shown);
        QCOMPARE(boxesWhenHeard[0], values.points[0].shown);

        c.polling.cmdOneM();
        c.rig.clock.advance(1600);
        QCOMPARE(heard.size(), 2);
        QVERIFY(heard[1].second);

        c.polling.cmdStopOnce();
        c.rig.shared.txtStartID.setText(QStringLiteral("0"));
        c.polling.comDoOnce();  // a bad field: nothing starts
        c.rig.shared.txtStartID.setText(QStringLiteral("1"));
        {
            auto held = c.rig.link.begin();  // another operation holds the link
            c.polling.comDoOnce();
        }
        QCOMPARE(heard.size(), 2);

        c.rig.port.close();
        c.polling.comDoOnce();
        QCOMPARE(heard.size(), 3);
        QCOMPARE(heard[2].first.refused, bus::Refusal::PortClosed);
    }

    void waitModePreparesThePort()
    {
        Cycling c;
        c.polling.comDoOnce();
        c.rig.port.unplug();  // nothing changes on a closed port
        c.polling.cmdWaitMode();
        QCOMPARE(c.rig.echo.lamp(), panel::Lamp::Connected);
        QCOMPARE(c.rig.echo.txtCommand.text(), QString());

        Cycling open;
        open.rig.model.nextFaults = {sim::Faults{.delayMs = 600}};
        open.polling.comDoOnce();
        open.rig.clock.advance(200);  // the late reply arrives after the poll
        QVERIFY(open.rig.port.bytesAvailable() > 0);
        open.polling.cmdWaitMode();
        QCOMPARE(open.rig.echo.txtCommand.text(), QString());
        QCOMPARE(open.rig.echo.txtState.text(), QString());
        QCOMPARE(open.rig.echo.lamp(), panel::Lamp::Yellow);
        QCOMPARE(open.rig.port.threshold, 5);
        QCOMPARE(open.rig.port.bytesAvailable(), 0);
        QCOMPARE(open.sentAt.size(), 1);  // nothing sent
    }
};

QTEST_MAIN(TestPolling)
#include "test_polling.moc"
