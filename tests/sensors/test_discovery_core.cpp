// The capture and search cores against the simulated logger on virtual time,
// without any page field.
#include "every_fault.h"
#include "sensor_rig.h"

#include "bus/requests.h"
#include "sensors/discovery_core.h"

#include <QtTest>

using testing::SerialOf;

// Runs CaptureSensor and SearchChannels over a simulated link and checks the result, the bytes
// written to the port and the virtual time spent. Each test body builds its own SensorRig, so
// stored serials, queued faults and the clock never carry over from one data row to the next. A
// fault has to be queued before the call, because the whole exchange is over when the call
// returns. Results keep refusals, which stop a request before it is sent, apart from faults, which
// concern the reply.
class TestDiscoveryCore : public QObject {
    Q_OBJECT
private slots:
    // Capture at station 1, channel 2, position 3. The logger stores the
    // sensor whatever becomes of its answer; the serial comes only from an
    // answer that passes the reply rule.
    void captureFaults_data() { testing::AddFaultRows(600, 2, true); }
    void captureFaults()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        QFETCH(int, code);
        testing::SensorRig d;
        const QByteArray sensor = sim::SerialTables::MakeSerial(0x28, 0x3131);
        d.tables().attached[2] = sensor;
        d.rig.model.nextFaults = {faults};
        // Read before the call because waiting moves the virtual clock: the captured time must be
        // the moment of sending, not that of the reply.
        const QDateTime sentAt = d.rig.clock.localNow();
        const qint64 start = d.rig.clock.nowMs();
        const auto captured = sensors::CaptureSensor(d.rig.link, {1, 2, 3});

        // The whole log is compared, so a second request after a faulty reply would fail here too.
        QCOMPARE(d.rig.port.written, QList<QByteArray>{bus::CaptureSerial(1, 2, 3).request});
        QVERIFY(d.rig.clock.nowMs() - start <= 600);
        // Stands before the split by outcome, so it also holds for rows where the answer is
        // rejected and no value is returned.
        QCOMPARE(d.tables().serial(2, 3), sensor);
        QCOMPARE(captured.refused, bus::Refusal::None);
        QVERIFY(!captured.portLost);
        if (outcome != testing::kReplyTaken) {
            testing::CompareFault(captured, 3, outcome, code);
            QVERIFY(!captured.value);
            // The checks below read through captured.value, which is empty in these rows.
            return;
        }
        QVERIFY(captured.ok());
        QCOMPARE(captured.value->place, (sensors::SerialPlace{1, 2, 3}));
        QCOMPARE(captured.value->serial, SerialOf(sensor));
        QCOMPARE(captured.value->time, sentAt);
        QVERIFY(captured.value->recognised());
    }

    // What the logger found on the channel decides whether it is recognised.
    void captureFamilies_data()
    {
        QTest::addColumn<int>("family");  // 0: nothing attached
        QTest::addColumn<bool>("recognised");
        QTest::newRow("28 temperature sensor") << 0x28 << true;
        QTest::newRow("26 sensor") << 0x26 << true;
        QTest::newRow("10 sensor") << 0x10 << false;
        QTest::newRow("nothing attached: eight FF") << 0 << false;
    }
    void captureFamilies()
    {
        QFETCH(int, family);
        QFETCH(bool, recognised);
        testing::SensorRig d;
        // For family 0 this serial is built but neither attached nor expected.
        const QByteArray sensor = sim::SerialTables::MakeSerial(quint8(family), 0x77);
        if (family)
            d.tables().attached[4] = sensor;
        else
            d.tables().attached.erase(4);
        const auto captured = sensors::CaptureSensor(d.rig.link, {1, 4, 1});
        QVERIFY(captured.ok());
        QCOMPARE(captured.value->recognised(), recognised);
        // An empty channel is still a successful capture: ok() holds and the value carries eight
        // FF bytes.
        QCOMPARE(captured.value->serial, SerialOf(family ? sensor : QByteArray(8, char(0xFF))));
        // Not recognised does not mean empty: the family 10 row fails recognised() yet holds a
        // real serial.
        QCOMPARE(sensors::IsEmptySerial(captured.value->serial), family == 0);
    }

    // A search of channels 1 to 4, which carry 16, 8, 3 and 0 sensors.
    void searchFaults_data() { testing::AddFaultRows(800, 2, true); }
    void searchFaults()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        QFETCH(int, code);
        testing::SensorRig d;
        d.rig.model.nextFaults = {faults};
        const QDateTime sentAt = d.rig.clock.localNow();
        const qint64 start = d.rig.clock.nowMs();
        const auto found = sensors::SearchChannels(d.rig.link, 1, 1, 4);

        // After the register address 0C01, the data bytes 01 04 carry the first channel and the
        // number of channels; DB09 is the CRC, low byte first.
        QCOMPARE(d.rig.port.written, QList<QByteArray>{QByteArray::fromHex("01060C010104DB09")});
        QVERIFY(d.rig.clock.nowMs() - start <= 800);
        QCOMPARE(found.refused, bus::Refusal::None);
        if (outcome != testing::kReplyTaken) {
            testing::CompareFault(found, 1, outcome, code);
            QVERIFY(!found.value);
            return;
        }
        QVERIFY(found.ok());
        QCOMPARE(found.value->station, quint8(1));
        QCOMPARE(found.value->first, quint8(1));
        QCOMPARE(found.value->time, sentAt);
        // Counts follow channel order from the first channel searched, so index 0 is channel 1
        // here.
        QCOMPARE(found.value->counts, (QVector<int>{16, 8, 3, 0}));
    }

    void searchRanges_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QVector<int>>("counts");
        // Of the 16, 8, 3 and 0 sensors on channels 1 to 4, a start at 3 with two channels leaves
        // 3 and 0.
        QTest::newRow("channels 3 and 4") << 3 << 2 << QVector<int>{3, 0};
        QTest::newRow("one channel without sensors") << 9 << 1 << QVector<int>{0};
        // Zero channels is a valid search that succeeds with an empty list, not a refusal.
        QTest::newRow("no channel") << 1 << 0 << QVector<int>{};
    }
    void searchRanges()
    {
        QFETCH(int, first);
        QFETCH(int, channels);
        QFETCH(QVector<int>, counts);
        testing::SensorRig d;
        const auto found = sensors::SearchChannels(d.rig.link, 1, quint8(first), quint8(channels));
        QVERIFY(found.ok());
        QCOMPARE(found.value->counts, counts);
    }

    void portClosedSendsNothing()
    {
        testing::SensorRig d;
        // The rig's constructor opened the port, so it is closed again before either call.
        d.rig.port.close();
        const auto captured = sensors::CaptureSensor(d.rig.link, {1, 2, 3});
        const auto found = sensors::SearchChannels(d.rig.link, 1, 1, 4);
        QCOMPARE(captured.refused, bus::Refusal::PortClosed);
        QCOMPARE(found.refused, bus::Refusal::PortClosed);
        QVERIFY(captured.faults.isEmpty() && found.faults.isEmpty());
        QVERIFY(!captured.value && !found.value);
        QVERIFY(d.rig.port.written.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDiscoveryCore)
#include "test_discovery_core.moc"
