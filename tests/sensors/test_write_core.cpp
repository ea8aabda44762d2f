// The serial write core and the rules of "下一个" and the paced run, against
// the simulated logger on virtual time, without any page field.
#include "every_fault.h"
#include "sensor_rig.h"

#include "bus/crc.h"
#include "bus/requests.h"
#include "sensors/write_core.h"
#include "sensors/write_run.h"

#include <QtTest>

using bus::ExchangeOutcome;
using sensors::NextStep;
using sensors::RunTick;
using testing::BytesOf;
using testing::MadeSerial;

Q_DECLARE_METATYPE(sensors::RunTick::Step)
Q_DECLARE_METATYPE(sensors::NextStep::Step)

class TestWriteCore : public QObject {
    Q_OBJECT
private slots:
    // Station 1, channel 3, position 2. The logger takes the serial whatever
    // becomes of its answer; the write is confirmed only by an answer that
    // passes the reply rule, and says what it carried in every case.
    void faults_data() { testing::AddFaultRows(300, 4, false); }
    void faults()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        QFETCH(int, code);
        testing::SensorRig w;
        w.rig.model.nextFaults = {faults};
        const sensors::SerialPlace place{1, 3, 2};
        const sensors::SerialBytes serial = MadeSerial(0x4242);
        const QDateTime sentAt = w.rig.clock.localNow();
        const qint64 start = w.rig.clock.nowMs();
        const bus::Outcome<sensors::SerialWrite> write = sensors::WriteSerialAt(w.rig.link, place, serial);

        const QByteArray request = bus::WriteSerial(1, 3, 2, serial).request;
        QCOMPARE(w.rig.port.written, QList<QByteArray>{request});
        QCOMPARE(request.size(), 15);
        QCOMPARE(request.left(6), QByteArray::fromHex("01220C030228"));
        QVERIFY(w.rig.clock.nowMs() - start <= 300);
        QCOMPARE(w.tables().serial(3, 2), BytesOf(serial));
        QVERIFY(write.value);
        QCOMPARE(write.value->place, place);
        QCOMPARE(write.value->serial, serial);
        QCOMPARE(write.value->time, sentAt);
        QCOMPARE(write.refused, bus::Refusal::None);
        QVERIFY(!write.portLost);
        if (outcome != testing::kReplyTaken) {
            testing::CompareFault(write, 2, outcome, code);
            QCOMPARE(write.value->echo, QByteArray());
            return;
        }
        QVERIFY(write.ok());
        QCOMPARE(write.value->echo, bus::WithCrc(request.left(5) + QByteArray(1, '\0')));
    }

    void portClosedIsRefusedButTold()
    {
        testing::SensorRig w;
        w.rig.port.close();
        const auto write = sensors::WriteSerialAt(w.rig.link, {1, 1, 1}, MadeSerial(7));
        QCOMPARE(write.refused, bus::Refusal::PortClosed);
        QVERIFY(write.faults.isEmpty());
        QVERIFY(write.value);  // what was tried, for the record of writes
        QCOMPARE(write.value->serial, MadeSerial(7));
        QVERIFY(w.rig.port.written.isEmpty());
        QVERIFY(w.tables().serial(1, 1) != BytesOf(MadeSerial(7)));
    }

    void portLostDuringTheWait()
    {
        testing::SensorRig w;
        w.rig.model.nextFaults = {sim::Faults{.delayMs = 250}};
        w.rig.clock.schedule(w.rig.clock.nowMs() + 100, [&] { w.rig.port.unplug(); });
        const auto write = sensors::WriteSerialAt(w.rig.link, {1, 1, 4}, MadeSerial(8));
        QVERIFY(write.portLost);
        QVERIFY(!write.ok());
        QCOMPARE(write.faults, (QVector<bus::StepFault>{{4, ExchangeOutcome::NoReply, -1}}));
    }

    // One tick of the write-all run from the write position as it stands.
    void runTick_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("imported");
        QTest::addColumn<RunTick::Step>("step");
        QTest::addColumn<int>("position");
        QTest::newRow("start of a run") << 0 << 4 << 6 << RunTick::Step::Write << 1;
        QTest::newRow("last point") << 3 << 4 << 6 << RunTick::Step::Write << 4;
        QTest::newRow("past the last point") << 4 << 4 << 6 << RunTick::Step::Advanced << 5;
        QTest::newRow("then the run ends") << 5 << 4 << 6 << RunTick::Step::Finished << 5;
        QTest::newRow("typed far past the points") << 40 << 4 << 6 << RunTick::Step::Finished << 40;
        QTest::newRow("past the imported") << 3 << 8 << 3 << RunTick::Step::Exhausted << 4;
        QTest::newRow("nothing imported") << 0 << 4 << 0 << RunTick::Step::Exhausted << 1;
        QTest::newRow("no points") << 0 << 0 << 6 << RunTick::Step::Advanced << 1;
    }
    void runTick()
    {
        QFETCH(int, current);
        QFETCH(int, points);
        QFETCH(int, imported);
        QFETCH(RunTick::Step, step);
        QFETCH(int, position);
        const RunTick tick = sensors::PlanRunTick(current, points, imported);
        QCOMPARE(tick.step, step);
        QCOMPARE(tick.position, position);
    }

    void next_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("imported");
        QTest::addColumn<NextStep::Step>("step");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("serial");
        QTest::newRow("advances, then writes") << 1 << 4 << 6 << NextStep::Step::Write << 2 << 2;
        QTest::newRow("at the last point wraps") << 4 << 4 << 6 << NextStep::Step::WrappedAround << 1 << 0;
        QTest::newRow("past the imported writes serial 1 at 1") << 3 << 8 << 3 << NextStep::Step::Write << 1 << 1;
        QTest::newRow("nothing imported") << 1 << 4 << 0 << NextStep::Step::NothingImported << 2 << 0;
        QTest::newRow("above 100") << 101 << 64 << 6 << NextStep::Step::LastReached << 101 << 0;
        QTest::newRow("100 still moves") << 100 << 64 << 6 << NextStep::Step::WrappedAround << 1 << 0;
    }
    void next()
    {
        QFETCH(int, current);
        QFETCH(int, points);
        QFETCH(int, imported);
        QFETCH(NextStep::Step, step);
        QFETCH(int, position);
        QFETCH(int, serial);
        const NextStep plan = sensors::PlanNext(current, points, imported);
        QCOMPARE(plan.step, step);
        QCOMPARE(plan.position, position);
        QCOMPARE(plan.serial, serial);
    }

    // The run as a caller without a window paces it: a tick, the write it
    // plans, a pause. "wN": position N written, ".": a tick without a write.
    void pacedRun_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("imported");
        QTest::addColumn<QString>("ticks");
        QTest::newRow("4 points, 6 serials") << 4 << 6 << "w1 w2 w3 w4 . end";
        QTest::newRow("8 points, 3 serials") << 8 << 3 << "w1 w2 w3 end";
        QTest::newRow("nothing imported") << 4 << 0 << "end";
    }
    void pacedRun()
    {
        QFETCH(int, points);
        QFETCH(int, imported);
        QFETCH(QString, ticks);
        testing::SensorRig w;
        QVector<sensors::SerialBytes> serials;
        for (int k = 1; k <= imported; ++k)
            serials << MadeSerial(quint32(0x7000 + k));
        QStringList seen;
        int position = 0;
        for (int tick = 0; tick < 10; ++tick) {
            const RunTick planned = sensors::PlanRunTick(position, points, imported);
            position = planned.position;
            if (planned.step == RunTick::Step::Finished || planned.step == RunTick::Step::Exhausted) {
                seen << QStringLiteral("end");
                break;
            }
            if (planned.step == RunTick::Step::Write) {
                const auto write = sensors::WriteSerialAt(w.rig.link, {1, 6, quint8(position)}, serials[position - 1]);
                QVERIFY(write.ok());
                seen << QStringLiteral("w%1").arg(position);
            } else {
                seen << QStringLiteral(".");
            }
            w.rig.link.pause(600);
        }
        QCOMPARE(seen.join(u' '), ticks);
        const int written = qMin(points, imported);
        QCOMPARE(w.rig.port.written.size(), written);
        for (int p = 1; p <= written; ++p)
            QCOMPARE(w.tables().serial(6, p), BytesOf(serials[p - 1]));
        QCOMPARE(w.tables().serial(6, written + 1), QByteArray(8, char(0xFF)));
    }
};

QTEST_GUILESS_MAIN(TestWriteCore)
#include "test_write_core.moc"
