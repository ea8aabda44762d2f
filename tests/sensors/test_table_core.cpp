// The table read core against the simulated logger on virtual time, without
// any page field: what it returns for every reply the logger can give.
#include "every_fault.h"
#include "sensor_rig.h"

#include "bus/requests.h"
#include "sensors/table_core.h"

#include <QtTest>

using bus::ExchangeOutcome;
using testing::MadeSerial;

namespace {

constexpr quint8 kChannel = 5;

// Channel 5 holds three serials; its positions from 4 on are empty.
struct TableRig : testing::SensorRig {
    QVector<sensors::SerialBytes> onLogger;
    TableRig()
    {
        for (int p = 1; p <= 3; ++p) {
            onLogger << MadeSerial(quint32(0x5500 + p));
            tables().setSerial(kChannel, p, testing::BytesOf(onLogger.last()));
        }
    }
};

}  // namespace

class TestTableCore : public QObject {
    Q_OBJECT
private slots:
    // A read of 5 positions under each fault: the table only from a reply
    // that passes the reply rule, else one fault at the channel.
    void faults_data() { testing::AddFaultRows(1000, 3, true); }
    void faults()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        QFETCH(int, code);
        TableRig t;
        t.rig.model.nextFaults = {faults};
        const QDateTime sentAt = t.rig.clock.localNow();
        const qint64 start = t.rig.clock.nowMs();
        const bus::Outcome<sensors::SerialTable> read = sensors::ReadTable(t.rig.link, 1, kChannel, 5);

        QCOMPARE(t.rig.port.written, QList<QByteArray>{bus::ReadSerialTable(1, kChannel, 5).request});
        QVERIFY(t.rig.clock.nowMs() - start <= 1000);
        QCOMPARE(read.refused, bus::Refusal::None);
        QVERIFY(!read.portLost);
        if (outcome != testing::kReplyTaken) {
            testing::CompareFault(read, kChannel, outcome, code);
            QVERIFY(!read.value);
            return;
        }
        QVERIFY(read.ok());
        QCOMPARE(read.value->station, quint8(1));
        QCOMPARE(read.value->channel, kChannel);
        QCOMPARE(read.value->time, sentAt);
        QCOMPARE(read.value->entries.size(), 5);
        for (int p = 1; p <= 5; ++p) {
            const sensors::TableEntry* entry = read.value->at(p);
            QVERIFY(entry);
            QCOMPARE(entry->position, p);
            QCOMPARE(entry->empty(), p > 3);
            if (p <= 3)
                QCOMPARE(entry->serial, t.onLogger[p - 1]);
        }
        QVERIFY(!read.value->at(6));
    }

    // The count asked decides the table's size: none, and more positions
    // than the window's read list keeps.
    void counts_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("70, past the 65 the read list keeps") << 70;
    }
    void counts()
    {
        QFETCH(int, count);
        TableRig t;
        const auto read = sensors::ReadTable(t.rig.link, 1, kChannel, quint8(count));
        QVERIFY(read.ok());
        QCOMPARE(read.value->entries.size(), count);
        for (int k = 0; k < count; ++k)
            QCOMPARE(read.value->entries[k].position, k + 1);
    }

    void portClosedSendsNothing()
    {
        TableRig t;
        t.rig.port.close();
        const auto read = sensors::ReadTable(t.rig.link, 1, kChannel, 5);
        QCOMPARE(read.refused, bus::Refusal::PortClosed);
        QVERIFY(!read.value && read.faults.isEmpty());
        QVERIFY(t.rig.port.written.isEmpty());
    }

    // The port goes away while the logger is still answering.
    void portLostDuringTheWait()
    {
        TableRig t;
        t.rig.model.nextFaults = {sim::Faults{.delayMs = 500}};
        t.rig.clock.schedule(t.rig.clock.nowMs() + 200, [&] { t.rig.port.unplug(); });
        const qint64 start = t.rig.clock.nowMs();
        const auto read = sensors::ReadTable(t.rig.link, 1, kChannel, 5);
        QVERIFY(t.rig.clock.nowMs() - start < 1000);
        QVERIFY(read.portLost);
        QVERIFY(!read.value);
        QCOMPARE(read.faults, (QVector<bus::StepFault>{{kChannel, ExchangeOutcome::NoReply, -1}}));
    }

    // Another logger's table is not taken for the one asked.
    void otherStationIsSilent()
    {
        TableRig t;
        const auto read = sensors::ReadTable(t.rig.link, 9, kChannel, 5);
        QVERIFY(!read.value);
        QCOMPARE(read.faults, (QVector<bus::StepFault>{{kChannel, ExchangeOutcome::NoReply, -1}}));
    }
};

QTEST_GUILESS_MAIN(TestTableCore)
#include "test_table_core.moc"
