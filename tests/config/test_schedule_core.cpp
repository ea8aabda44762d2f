#include "core_lines.h"
#include "rig.h"
#include "scripted_line.h"

#include "bus/crc.h"
#include "config/schedule_core.h"

#include <QtTest>

using testing::Bench;
using testing::LineCase;

// The recording schedule's cores beyond the single registers (those are in
// test_registers_core, the start time's layout in test_clock_core): the
// storage monitor, driven without a window against the simulated logger.
class TestScheduleCore : public QObject {
    Q_OBJECT
private slots:
    void monitor_data()
    {
        QTest::addColumn<quint16>("secondsToStart");
        QTest::addColumn<quint16>("interval");
        QTest::addColumn<LineCase>("line");
        for (const LineCase& c : testing::LineCases())
            QTest::addRow("300 and 60, %s", c.name) << quint16(300) << quint16(60) << c;
        QTest::newRow("65535 each") << quint16(0xFFFF) << quint16(0xFFFF) << testing::LineCases().first();
    }
    void monitor()
    {
        QFETCH(quint16, secondsToStart);
        QFETCH(quint16, interval);
        QFETCH(LineCase, line);
        Bench b;
        b.rig.model.setReg(41, secondsToStart);
        b.rig.model.setReg(42, interval);
        line.line(b.rig);
        const bus::Outcome<config::StorageMonitor> monitor = config::ReadStorageMonitor(b.rig.link, 2);
        testing::CompareSent(b.rig, line, QStringLiteral("02 03 00 29 00 02 15 F0 "));
        testing::CompareAccount(monitor, line);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(monitor.value, line.passes() ? std::optional(config::StorageMonitor{secondsToStart, interval})
                                              : std::nullopt);
    }

    // A reply of the right length whose byte count is not the read's is no
    // reading of the two registers.
    void wrongByteCountIsNoReading()
    {
        Bench b;
        QByteArray reply = sim::LoggerModel::ReadReply(2, 3, {300, 60});
        reply[2] = 2;
        testing::AnswerNextWith(b.rig, bus::WithCrc(reply.chopped(2)));
        const bus::Outcome<config::StorageMonitor> monitor = config::ReadStorageMonitor(b.rig.link, 2);
        QVERIFY(!monitor.value);
        QCOMPARE(monitor.faults, (QVector<bus::StepFault>{{0, bus::ExchangeOutcome::Mismatch}}));
    }

    // A start time ten minutes after the clock, and the monitor counts down to it.
    void startTimeDrivesTheMonitor()
    {
        Bench b;
        const QDateTime now = b.rig.clock.localNow();
        QVERIFY(config::WriteClock(b.rig.link, 2, *config::ClockBytesOf(now)).ok());
        QVERIFY(config::WriteClock(b.rig.link, 2, *config::ClockBytesOf(now.addSecs(600)), config::kStartTime).ok());
        QVERIFY(config::WriteRecordInterval(b.rig.link, 2, 60).ok());
        const bus::Outcome<config::StorageMonitor> monitor = config::ReadStorageMonitor(b.rig.link, 2);
        QVERIFY(monitor.ok());
        QVERIFY2(monitor.value->secondsToStart > 590 && monitor.value->secondsToStart < 600,
                 qPrintable(QString::number(monitor.value->secondsToStart)));
        QCOMPARE(monitor.value->intervalSeconds, quint16(60));
    }
};

QTEST_MAIN(TestScheduleCore)
#include "test_schedule_core.moc"
