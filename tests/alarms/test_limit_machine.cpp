// The alarm of one limit: normal, pending, active, acknowledged, cleared,
// moved by samples only.
#include "alarms/limit_machine.h"

#include <QtTest>

using alarms::AlarmState;
using alarms::LimitMachine;
using alarms::LimitRule;
using Samples = QVector<std::pair<qint64, qint32>>;
// Needed for addColumn and QFETCH to carry these types. The alias Samples is there because the
// comma inside the pair would split the macro's argument.
Q_DECLARE_METATYPE(LimitRule)
Q_DECLARE_METATYPE(Samples)

namespace {

// The states a run of samples passes through, as "pending>active" per
// sample ("-" where a sample changed nothing).
QStringList Path(LimitMachine& machine, const QVector<std::pair<qint64, qint32>>& samples)
{
    QStringList path;
    for (const auto& [at, tenths] : samples) {
        QStringList steps;
        // One sample can cause several changes, returned in order: with no delay, 81 over a limit
        // of 80 gives "pending>active". Each sample adds one entry, so the path is as long as the
        // run.
        for (const alarms::Change& c : machine.feed(at, tenths))
            steps << alarms::StateWord(c.to);
        path << (steps.isEmpty() ? QStringLiteral("-") : steps.join(u'>'));
    }
    return path;
}

// LimitRule takes the hysteresis before the delay, the other way round from the parameters here.
LimitRule Upper(qint32 limit, qint64 delayMs, qint32 hysteresis = 0)
{
    return {LimitRule::Side::Above, limit, hysteresis, delayMs};
}

}  // namespace

class TestLimitMachine : public QObject {
    Q_OBJECT
private slots:
    void paths_data()
    {
        QTest::addColumn<LimitRule>("rule");
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<QStringList>("path");
        using S = Samples;
        // Only a value beyond the limit starts an excursion; 80 against 80 does not.
        QTest::newRow("at the limit is within") << Upper(80, 0) << S{{0, 80}, {10, 80}} << QStringList{"-", "-"};
        QTest::newRow("no delay: active at once, cleared when back")
            << Upper(80, 0) << S{{0, 81}, {10, 85}, {20, 80}} << QStringList{"pending>active", "-", "cleared"};
        QTest::newRow("back before the delay: normal, no alarm")
            << Upper(80, 30) << S{{0, 81}, {10, 82}, {20, 79}, {30, 79}} << QStringList{"pending", "-", "normal", "-"};
        QTest::newRow("active at the first sample past the delay")
            << Upper(80, 30) << S{{0, 81}, {20, 82}, {30, 83}, {40, 70}}
            << QStringList{"pending", "-", "active", "cleared"};
        // The excursion lasted its delay: the alarm is raised, and cleared by the same sample.
        QTest::newRow("back exactly at the end of the delay")
            << Upper(80, 30) << S{{0, 81}, {30, 75}} << QStringList{"pending", "active>cleared"};
        // In tenths: 80 - 20 = 60, so 61 still holds the alarm and 60 clears it.
        QTest::newRow("hysteresis holds the alarm until 2.0 below the limit")
            << Upper(80, 0, 20) << S{{0, 90}, {10, 79}, {20, 61}, {30, 60}}
            << QStringList{"pending>active", "-", "-", "cleared"};
        // If the hysteresis applied here, 79 would keep the alarm pending until 60; it ends at
        // once because nothing was raised yet.
        QTest::newRow("a pending alarm ends at the limit, not by the hysteresis")
            << Upper(80, 30, 20) << S{{0, 90}, {10, 79}} << QStringList{"pending", "normal"};
        QTest::newRow("a new excursion after a clear is a new alarm")
            << Upper(80, 0) << S{{0, 81}, {10, 70}, {20, 81}} << QStringList{"pending>active", "cleared", "pending>active"};
        // Mirrored for a lower limit: the hysteresis is added, -200 + 10 = -190, so -195 holds and
        // -190 clears.
        QTest::newRow("below: a lower limit")
            << LimitRule{LimitRule::Side::Below, -200, 10, 0} << S{{0, -201}, {10, -195}, {20, -190}}
            << QStringList{"pending>active", "-", "cleared"};
    }
    void paths()
    {
        QFETCH(LimitRule, rule);
        QFETCH(Samples, samples);
        QFETCH(QStringList, path);
        LimitMachine machine(rule);
        QCOMPARE(Path(machine, samples), path);
    }

    void acknowledgedThenCleared()
    {
        LimitMachine machine(Upper(80, 0));
        QVERIFY(!machine.acknowledge(5));  // nothing to acknowledge while normal
        machine.feed(0, 90);
        const std::optional<alarms::Change> ack = machine.acknowledge(5);
        QVERIFY(ack);
        QCOMPARE(ack->to, AlarmState::Acknowledged);
        QCOMPARE(machine.state(), AlarmState::Acknowledged);
        QVERIFY(!machine.acknowledge(6));  // once
        // An acknowledged alarm is not raised again by a higher value, and clears like an active
        // one.
        QCOMPARE(Path(machine, {{10, 95}, {20, 80}}), (QStringList{"-", "cleared"}));
        // "cleared" names the change; the machine itself rests in Normal, ready for the next
        // excursion.
        QCOMPARE(machine.state(), AlarmState::Normal);
    }

    void resumedAfterRestart()
    {
        // A pending alarm picked up from the archive keeps the start of its excursion.
        LimitMachine machine(Upper(80, 60));
        // The delay runs from 1000: at 1050 only 50 of 60 have passed, at 1060 all of them.
        // Counted from the first sample after the restart, the alarm would wait until 1110.
        machine.resume(AlarmState::Pending, 1000);
        QCOMPARE(Path(machine, {{1050, 90}, {1060, 90}}), (QStringList{"-", "active"}));
    }
};

QTEST_GUILESS_MAIN(TestLimitMachine)
#include "test_limit_machine.moc"
