// The monitor as a whole on virtual time: a value that leaves its limit, a
// logger that falls silent, a clock off by minutes, an outage its memory
// covers and one it does not, a restart, an acknowledgement.
#include "service_rig.h"

#include "alarms/alarm_words.h"

#include <QtTest>

using testing::ServiceRig;

namespace {

// Drives a complete monitor with a simulated logger: a test sets registers or faults, moves the
// virtual clock, and reads what the monitor wrote to the archive. Nothing is polled, downloaded or
// cleared until the clock advances, so each change needs an advance before its check. The steps
// fit a poll every 10 s and a record download about every quarter of an hour, hence the many
// advances of 15 s and 16 minutes. Limits and alarm settings are made before rig.start(). Register
// values are tenths, and register 0 belongs to point 1.
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;

// Keeps the order and number of the rows, so comparing with a list of one state also fails when an
// alarm was raised twice or not at all.
QStringList States(const QVector<archive::AlarmRow>& rows)
{
    QStringList states;
    for (const archive::AlarmRow& row : rows)
        states << row.state;
    return states;
}

}  // namespace

class TestMonitorService : public QObject {
    Q_OBJECT
private slots:
    void valueLeavesItsLimit()
    {
        ServiceRig rig;
        rig.setLimits(1, std::nullopt, 80, 60, 10);  // above 8.0 for a minute; back below 7.0 to clear
        rig.start();
        rig.clock.advance(30 * kSecond);
        QVERIFY(rig.alarms(QStringLiteral("high")).isEmpty());

        // 8.5 is above the limit of 8.0. After 30 s the minute's delay is still running, so the
        // alarm is pending; after 70 s it is over, with one poll interval to spare.
        rig.model.setReg(0, 85);
        rig.clock.advance(30 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("high"))), QStringList{QStringLiteral("pending")});
        rig.clock.advance(40 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("high"))), QStringList{QStringLiteral("active")});
        const archive::AlarmRow active = rig.alarms(QStringLiteral("high")).first();
        QCOMPARE(active.station, std::optional<int>(ServiceRig::kStation));
        QCOMPARE(active.point, 1);
        QCOMPARE(active.valueTenths, std::optional<int>(85));

        // Clearing needs 80 - 10 = 70 or less. At 75 the alarm must stay active, or a value
        // swinging around the limit would raise and clear it again and again.
        rig.model.setReg(0, 75);  // within the limit, not by the hysteresis
        rig.clock.advance(30 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("high"))), QStringList{QStringLiteral("active")});
        // Exactly 70 already clears: the edge of the hysteresis belongs to the normal side.
        rig.model.setReg(0, 70);
        rig.clock.advance(30 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("high"))), QStringList{QStringLiteral("cleared")});
        // The whole trail is compared, so an extra change of state on the way, for example at 75,
        // would show here.
        QCOMPARE(rig.alarmTrail(), (QStringList{"high alarm of point 1: normal>pending",
                                                "high alarm of point 1: pending>active",
                                                "high alarm of point 1: active>cleared"}));
        QVERIFY(rig.look().verifyChain().value.intact());
        QVERIFY(rig.alarms(QStringLiteral("comm-lost")).isEmpty());
    }

    void warningBandBeforeTheAlarm()
    {
        ServiceRig rig;
        // The band of 10 lies inside the limits: 80 - 10 = 70 and 20 + 10 = 30. 75 is therefore a
        // warning but no alarm.
        rig.setLimits(2, 20, 80, 0, 0, 10);  // warnings above 7.0 and below 3.0
        rig.start();
        rig.model.setReg(1, 75);
        rig.clock.advance(20 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("warning-high"))), QStringList{QStringLiteral("active")});
        QVERIFY(rig.alarms(QStringLiteral("high")).isEmpty());
        // 25 jumps from the upper band to the lower one, below 30 but above 20. One warning has to
        // clear and the other start without a normal value in between.
        rig.model.setReg(1, 25);
        rig.clock.advance(20 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("warning-high"))), QStringList{QStringLiteral("cleared")});
        QCOMPARE(States(rig.alarms(QStringLiteral("warning-low"))), QStringList{QStringLiteral("active")});
    }

    void silentLoggerLosesCommunication()
    {
        ServiceRig rig;
        rig.config.alarms.commLostPolls = 3;
        rig.start();
        // Lets the logger answer first, so that the misses are counted from a working connection.
        rig.clock.advance(15 * kSecond);
        rig.model.faults.noReply = true;
        rig.clock.advance(20 * kSecond);  // two polls missed
        QVERIFY(rig.alarms(QStringLiteral("comm-lost")).isEmpty());
        rig.clock.advance(10 * kSecond);  // the third
        const auto lost = rig.alarms(QStringLiteral("comm-lost"));
        QCOMPARE(States(lost), QStringList{QStringLiteral("active")});
        // Point 0 marks an alarm of the logger as a whole, not of one of its points.
        QCOMPARE(lost[0].point, 0);
        QVERIFY2(lost[0].detail.startsWith(QStringLiteral("3 polls in a row without a good reply")),
                 qPrintable(lost[0].detail));
        QVERIFY(!rig.service->health().at(ServiceRig::kStation).up);
        rig.model.faults.noReply = false;
        rig.clock.advance(20 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("comm-lost"))), QStringList{QStringLiteral("cleared")});
    }

    void clockOffByMinutes()
    {
        ServiceRig rig;
        // Sets the logger 300 s ahead, well over the 120 s allowed. The detail text must give both
        // the direction and the allowance.
        rig.setLoggerClock(5 * 60);
        rig.start();
        rig.clock.advance(15 * kSecond);
        const auto drift = rig.alarms(QStringLiteral("clock-drift"));
        QCOMPARE(States(drift), QStringList{QStringLiteral("active")});
        QVERIFY2(drift[0].detail.contains(QStringLiteral("ahead of the computer's (allowed: 120 s)")), qPrintable(drift[0].detail));
    }

    void outageCoveredByTheMemory()
    {
        ServiceRig rig;
        rig.start();
        rig.clock.advance(15 * kSecond);
        QCOMPARE(rig.records(), 10);
        // The cursor holds the number of the last record kept; the next download goes on from
        // record 11.
        QCOMPARE(rig.look().recordCursor(rig.loggerId()).value.lastNumber, 10);

        // The line goes dead for half an hour while the logger takes records.
        rig.model.faults.noReply = true;
        // Fills the memory up to 25 records, 15 of them new. The line is already dead at this
        // point, so none can be fetched before the outage.
        sim::RecordMemory::Fill(rig.model, ServiceRig::kPoints, 25);
        rig.clock.advance(30 * kMinute);
        QCOMPARE(rig.records(), 10);
        rig.model.faults.noReply = false;
        // Long enough for the next download to come round after the line is back.
        rig.clock.advance(16 * kMinute);
        QCOMPARE(rig.records(), 25);
        QVERIFY(rig.alarms(QStringLiteral("data-gap")).isEmpty());
        // The same download merged again adds nothing; every merge is a link of the chain.
        QVERIFY(rig.look().verifyChain().value.intact());
        // Adds up what each merge counted as new: 10 before the outage and 15 after it. A record
        // counted as new twice would push the sum above 25.
        int added = 0;
        for (const archive::MergeEntry& m : rig.look().mergeLog(rig.loggerId()).value)
            added += m.added;
        QCOMPARE(added, 25);
    }

    // A logger that leaves a record block unanswered when it comes sooner
    // than 300 ms after its last reply: the first paced block falls back to
    // the specified pause, said once, and the catch-up keeps everything,
    // once, also in the turns after.
    void loggerThatNeedsAPauseBetweenBlocks()
    {
        ServiceRig rig;
        rig.model.memoryReadGapMs = 300;
        sim::RecordMemory::Fill(rig.model, ServiceRig::kPoints, 40);  // 16 bytes each: four blocks
        rig.start();
        rig.clock.advance(30 * kSecond);
        QCOMPARE(rig.records(), 40);
        QCOMPARE(rig.log.filter(QStringLiteral("keep the specified pause")).size(), 1);
        // Records 41 to 55 lie in bytes 640 to 880, which again span two blocks of 200 bytes. The
        // need for a pause therefore comes up again, and the message count staying at 1 shows that
        // the monitor remembered it.
        sim::RecordMemory::Fill(rig.model, ServiceRig::kPoints, 55);
        rig.clock.advance(16 * kMinute);
        QCOMPARE(rig.records(), 55);
        QCOMPARE(rig.log.filter(QStringLiteral("keep the specified pause")).size(), 1);
        QVERIFY(rig.alarms(QStringLiteral("data-gap")).isEmpty());
        int added = 0;
        for (const archive::MergeEntry& m : rig.look().mergeLog(rig.loggerId()).value)
            added += m.added;
        QCOMPARE(added, 55);
        QVERIFY(rig.look().verifyChain().value.intact());
    }

    void memoryClearedBeforeItsRecordsWereKept()
    {
        ServiceRig rig;
        rig.start();
        rig.clock.advance(15 * kSecond);
        QCOMPARE(rig.records(), 10);
        // The numbers start again at 1 after a clearing, so numbers alone cannot show the loss. It
        // shows in time: the first record now held is later than the one due after the cursor's.
        rig.memory->clearAndSkip(rig.model, 3);  // three records taken and cleared unread
        sim::RecordMemory::Fill(rig.model, ServiceRig::kPoints, 4);
        rig.clock.advance(16 * kMinute);
        // 10 kept before the clearing plus the 4 taken since; the three lost ones are not made up.
        QCOMPARE(rig.records(), 14);
        const auto gap = rig.alarms(QStringLiteral("data-gap"));
        QCOMPARE(States(gap), QStringList{QStringLiteral("active")});
        QVERIFY2(gap[0].detail.contains(QStringLiteral("are no longer in the logger's memory")), qPrintable(gap[0].detail));
        // Acknowledged, a gap is over: it clears, and a later gap is a new alarm.
        archive::AuditEntry ack;
        ack.kind = archive::AuditKind::AlarmAck;
        QVERIFY(rig.look().acknowledgeAlarm(gap[0].id, QStringLiteral("anna"), QStringLiteral("known outage"), ack).ok());
        // The acknowledgement went into the archive only. The monitor finds it there on its next
        // turns and then clears the gap.
        rig.clock.advance(15 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("data-gap"))), QStringList{QStringLiteral("cleared")});
        // The service's own book has to agree with the archive, or the alarm would live on in
        // memory.
        QVERIFY(rig.service->alarmBook().activeAlarms().isEmpty());
    }

    void restartPicksUpTheOpenAlarm()
    {
        ServiceRig rig;
        rig.setLimits(1, std::nullopt, 80, 0);
        rig.model.setReg(0, 90);
        rig.start();
        rig.clock.advance(15 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("high"))), QStringList{QStringLiteral("active")});
        // Destroys the service without stop(), so nothing is wound down; the archive is all the
        // successor has to go by.
        rig.service.reset();  // killed: its successor finds the alarm where it stood
        rig.start();
        rig.clock.advance(30 * kSecond);
        // Still one row: a successor that did not know the open alarm would have added a second.
        QCOMPARE(States(rig.alarms(QStringLiteral("high"))), QStringList{QStringLiteral("active")});
        // The clearing has to come from the new service and land on the row its predecessor
        // opened.
        rig.model.setReg(0, 60);
        rig.clock.advance(15 * kSecond);
        QCOMPARE(States(rig.alarms(QStringLiteral("high"))), QStringList{QStringLiteral("cleared")});
    }

    void acknowledgementTakenFromTheArchive()
    {
        ServiceRig rig;
        rig.setLimits(1, std::nullopt, 80, 0);
        rig.model.setReg(0, 90);
        rig.start();
        rig.clock.advance(15 * kSecond);
        const qint64 id = rig.alarms(QStringLiteral("high")).first().id;
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::AlarmAck;
        entry.detail = QStringLiteral("door closed, goods checked");
        // Written through the test's own access to the archive, past the running service, as
        // another program would do it.
        const auto acked = rig.look().acknowledgeAlarm(id, QStringLiteral("anna"), entry.detail, entry);
        QVERIFY2(acked.ok(), qPrintable(acked.problem.message()));
        QCOMPARE(acked.value.state, QStringLiteral("acknowledged"));
        rig.clock.advance(15 * kSecond);
        // After the advance the service's book must carry the name too, which shows that it reads
        // acknowledgements back.
        const auto active = rig.service->alarmBook().activeAlarms();
        QCOMPARE(active.size(), 1);
        QCOMPARE(active[0].ackUser, QStringLiteral("anna"));
        // A second acknowledgement is refused and names the first.
        const auto again = rig.look().acknowledgeAlarm(id, QStringLiteral("ben"), {}, entry);
        QVERIFY(!again.ok());
        QVERIFY(again.problem.detail.contains(QStringLiteral("acknowledged by anna")));
        // The value returns to normal after the refused second attempt, so the row also shows that
        // ben's attempt changed nothing.
        rig.model.setReg(0, 60);
        rig.clock.advance(15 * kSecond);
        const archive::AlarmRow cleared = rig.alarms(QStringLiteral("high")).first();
        QCOMPARE(cleared.state, QStringLiteral("cleared"));
        QCOMPARE(cleared.ackUser, QStringLiteral("anna"));  // the clearing kept the acknowledgement
        QCOMPARE(cleared.ackComment, QStringLiteral("door closed, goods checked"));
    }

    void stopEndsAfterTheExchange()
    {
        ServiceRig rig;
        rig.start();
        rig.clock.advance(15 * kSecond);
        testing::LocalHost* host = rig.hosts[QStringLiteral("north")];
        bool closedWhenStopped = false;
        // Looks at the port at the moment the line reports that it stopped; a check after the end
        // could not tell which came first.
        connect(host->watch(), &monitor::LineWatch::stopped, this,
                [&] { closedWhenStopped = !host->port().isOpen(); });
        // The spy has to exist before stop(), or a signal could pass uncounted.
        QSignalSpy finished(rig.service.get(), &monitor::MonitorService::finished);
        rig.service->stop();
        // wait() counts only signals that come after it is called, so finished must arrive from
        // the event loop and not from within stop().
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(closedWhenStopped);
        QVERIFY(rig.service->pausedLines().isEmpty());  // no line left
        rig.clock.advance(60 * kSecond);  // nothing runs any more
        QCOMPARE(finished.size(), 1);
    }

    void pausedLineLetsGoOfThePort()
    {
        ServiceRig rig;
        rig.start();
        rig.clock.advance(15 * kSecond);
        QVERIFY(rig.service->pauseLine(QStringLiteral("north"), true));
        // The rig has no line of this name; pauseLine() reports that with false.
        QVERIFY(!rig.service->pauseLine(QStringLiteral("south"), true));
        testing::LocalHost* host = rig.hosts[QStringLiteral("north")];
        // Checked without moving the clock: the port is free as soon as pauseLine() returns.
        QVERIFY(!host->port().isOpen());
        // The number of writes so far. It must not change over the next 20 minutes, which would
        // otherwise hold about 120 polls and a download.
        const qsizetype sent = host->port().written.size();
        sim::RecordMemory::Fill(rig.model, ServiceRig::kPoints, 18);
        rig.clock.advance(20 * kMinute);
        QCOMPARE(host->port().written.size(), sent);
        QCOMPARE(rig.service->pausedLines(), QStringList{QStringLiteral("north")});
        rig.service->pauseLine(QStringLiteral("north"), false);
        // Only 15 s, so the catch-up cannot have waited for the next regular download.
        rig.clock.advance(15 * kSecond);
        QVERIFY(host->port().isOpen());
        QCOMPARE(rig.records(), 18);  // caught up at the resume
        // The polls left out during the pause must not count as missed; three in a row would be
        // enough for an alarm elsewhere in these tests.
        QVERIFY(rig.alarms(QStringLiteral("comm-lost")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMonitorService)
#include "test_monitor_service.moc"
