// What is told to whom and when: raised at once, repeated until
// acknowledged, escalated once, cleared to everyone told; each under a key
// made from the alarm, the event and the channel.
#include "notify/notice_plan.h"

#include <QtTest>

namespace {

const QDateTime kRaised(QDate(2024, 5, 5), QTime(9, 0), QTimeZone::utc());

archive::AlarmRow Active()
{
    archive::AlarmRow row;
    row.id = 12;
    row.station = 4;
    row.point = 1;
    row.kind = QStringLiteral("low");
    row.state = QStringLiteral("active");
    row.since = kRaised;
    row.valueTenths = -215;
    return row;
}

notify::NotifyPolicy Policy()
{
    notify::NotifyPolicy p;
    p.channels = {QStringLiteral("mail")};
    p.repeatMinutes = 30;
    p.escalateAfterMinutes = 20;
    p.escalateTo = {QStringLiteral("hook")};
    return p;
}

QStringList Keys(const QVector<archive::NoticeRow>& notices)
{
    QStringList keys;
    for (const archive::NoticeRow& n : notices)
        keys << n.key;
    return keys;
}

}  // namespace

class TestNoticePlan : public QObject {
    Q_OBJECT
private slots:
    void raisedAndCleared()
    {
        const auto raised = notify::NoticesForChange(Active(), alarms::AlarmState::Pending, Policy(), kRaised);
        QCOMPARE(Keys(raised), QStringList{QStringLiteral("alarm-12-raised-mail")});
        QCOMPARE(raised[0].channel, QStringLiteral("mail"));
        QVERIFY(raised[0].body.contains(QStringLiteral("\"value\":-21.5")));
        // Acknowledged, then active again is no new raising; pending tells no one.
        QVERIFY(notify::NoticesForChange(Active(), alarms::AlarmState::Acknowledged, Policy(), kRaised).isEmpty());
        archive::AlarmRow pending = Active();
        pending.state = QStringLiteral("pending");
        QVERIFY(notify::NoticesForChange(pending, alarms::AlarmState::Normal, Policy(), kRaised).isEmpty());

        // Cleared: to the first channel and to the one it was escalated to.
        archive::AlarmRow cleared = Active();
        cleared.state = QStringLiteral("cleared");
        auto escalation = raised;
        escalation[0].key = QStringLiteral("alarm-12-escalation-hook");
        escalation[0].channel = QStringLiteral("hook");
        QCOMPARE(Keys(notify::NoticesForChange(cleared, alarms::AlarmState::Active, Policy(), kRaised, raised + escalation)),
                 (QStringList{QStringLiteral("alarm-12-cleared-hook"), QStringLiteral("alarm-12-cleared-mail")}));
    }

    void remindersByTheClock_data()
    {
        QTest::addColumn<int>("minutes");  // after the raising
        QTest::addColumn<bool>("acknowledged");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("10 min: nothing yet") << 10 << false << QStringList{};
        QTest::newRow("20 min: escalated") << 20 << false << QStringList{"alarm-12-escalation-hook"};
        QTest::newRow("30 min: first repeat") << 30 << false << QStringList{"alarm-12-repeat-1-mail", "alarm-12-escalation-hook"};
        QTest::newRow("95 min: third repeat") << 95 << false << QStringList{"alarm-12-repeat-3-mail", "alarm-12-escalation-hook"};
        QTest::newRow("acknowledged: silence") << 95 << true << QStringList{};
    }
    void remindersByTheClock()
    {
        QFETCH(int, minutes);
        QFETCH(bool, acknowledged);
        QFETCH(QStringList, keys);
        archive::AlarmRow row = Active();
        if (acknowledged)
            row.ackUser = QStringLiteral("anna");
        const auto raised = notify::NoticesForChange(Active(), alarms::AlarmState::Pending, Policy(), kRaised);
        QCOMPARE(Keys(notify::DueReminders(row, Policy(), kRaised.addSecs(minutes * 60), raised)), keys);
        // Without the raising's notice there is nothing to count from.
        QVERIFY(notify::DueReminders(row, Policy(), kRaised.addSecs(minutes * 60), {}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNoticePlan)
#include "test_notice_plan.moc"
