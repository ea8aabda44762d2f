// The record information and the record writes as cores: no field, no
// dialog, on virtual time, against the simulated logger and its faults.
#include "every_fault.h"
#include "faults_at.h"
#include "rig.h"
#include "record_memory.h"

#include "bus/crc.h"
#include "bus/requests.h"
#include "records/record_info_core.h"
#include "bus/register_writes.h"
#include "records/record_writes_core.h"

#include <QtTest>

// Checks the reading of the record count and the four record writes as plain functions on a link,
// without a window. Each test builds a Line, plans a fault or a foreign reply on the simulated
// logger, calls ReadRecordInfo or WriteRecords once or more, and compares the outcome with the
// bytes that went out and the logger's registers. A read gives a value only for a right reply,
// while a write gives one as soon as it was sent and leaves its confirmation to ok(). The
// declaration here lets the write kind travel in a QTest data column.
Q_DECLARE_METATYPE(records::RecordWriteKind)

using bus::ExchangeOutcome;
using records::RecordWriteKind;

namespace {

// The logger holds 25 records of 2 points at station 2; the link is held as
// an adapter holds it.
struct Line {
    // Declared before the lease, so it is destroyed after it: the lease must not outlive the link
    // it was taken from.
    testing::Rig rig;
    std::optional<bus::Link::Lease> lease;
    // With open false the lease is still taken, so a refusal in those tests comes from the closed
    // port and not from a missing lease.
    explicit Line(bool open = true)
    {
        if (open)
            rig.openPort();
        // 2 points and 25 records: the count of 25, pointer of 150 and 3 blocks expected below
        // follow from this.
        sim::RecordMemory::Fill(rig.model, 2, 25);
        lease = rig.link.begin();
    }
};

}  // namespace

class TestRecordInfoCore : public QObject {
    Q_OBJECT
private slots:
    void countFromARightReplyOnly_data() { testing::AddFaultRows(500, 2, true); }
    void countFromARightReplyOnly()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        QFETCH(int, code);
        Line line;
        // Must be set before the call, since the fault applies to the next exchange.
        line.rig.model.nextFaults = {faults};
        const qint64 start = line.rig.clock.nowMs();

        const auto info = records::ReadRecordInfo(line.rig.link, 2, 2);

        // Exactly one request, whatever the fault: the core does not ask again by itself.
        QCOMPARE(line.rig.sent(), QStringList{"02 03 00 8A 00 01 A5 D3 "});
        // Measured on the virtual clock. The limit is the same 500 the fault rows are made with,
        // so a silent logger may not hold the caller longer.
        QVERIFY(line.rig.clock.nowMs() - start <= 500);
        QCOMPARE(info.refused, bus::Refusal::None);
        QVERIFY(!info.portLost);
        // Some planned faults still leave a reply that can be taken. The row's outcome decides,
        // not the mere presence of a fault.
        if (outcome == testing::kReplyTaken) {
            QVERIFY(info.ok());
            QCOMPARE(info.value, std::optional(records::RecordInfo{25, 150, 3}));
        } else {
            testing::CompareFault(info, 0, outcome, code);
            QVERIFY(!info.value);  // never a count from a spoilt reply
        }
    }

    // Random bytes of the reply's length: no count, whatever they are.
    void noiseGivesNoCount()
    {
        Line line;
        // Set once for the whole test: unlike nextFaults it stays in force for all 50 reads.
        line.rig.model.faults = {.randomBytes = true};
        for (int i = 0; i < 50; ++i) {
            const auto info = records::ReadRecordInfo(line.rig.link, 2, 2);
            QVERIFY(!info.value);
            // One exchange per call, so one fault. Faults of earlier calls do not pile up.
            QCOMPARE(info.faults.size(), 1);
        }
    }

    // A reply that passes every rule but comes from another logger, or for
    // another function, is no count either.
    void foreignFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // Both frames carry 0x0019 = 25, the true count, under a valid CRC. Only the check of
        // station and function can turn them down, and a test of the value alone would not notice
        // if that check were gone.
        QTest::newRow("station 3") << bus::WithCrc(QByteArray::fromHex("03030200 19"));
        QTest::newRow("function 4") << bus::WithCrc(QByteArray::fromHex("02040200 19"));
    }
    void foreignFrames()
    {
        QFETCH(QByteArray, frame);
        Line line;
        line.rig.model.faultFor = [&](const QByteArray&) -> std::optional<sim::Faults> {
            line.rig.clock.schedule(line.rig.clock.nowMs() + 5, [&] { line.rig.port.receive(frame); });
            return sim::Faults{.noReply = true};
        };
        const auto info = records::ReadRecordInfo(line.rig.link, 2, 2);
        QVERIFY(!info.value);
        // The reply is reported as a mismatch and not as silence or a bad CRC, and -1 stands where
        // there is no exception code.
        QCOMPARE(info.faults, (QVector<bus::StepFault>{{0, ExchangeOutcome::Mismatch, -1}}));
    }

    void pointerAndBlocks_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("count");
        QTest::addColumn<records::RecordInfo>("info");
        QTest::newRow("2 points, 25 records") << 2 << 25 << records::RecordInfo{25, 150, 3};
        QTest::newRow("no records: one block") << 2 << 0 << records::RecordInfo{0, 0, 1};
        QTest::newRow("32 points, 100 records") << 32 << 100 << records::RecordInfo{100, 3600, 36};
        QTest::newRow("high bit set: at most 328 blocks") << 2 << 32768 << records::RecordInfo{32768, 196608, 328};
        // The largest count a register can hold: 65535 * 68 = 4456380, far over 16 bits, while the
        // blocks stay at 328.
        QTest::newRow("65535 records") << 64 << 65535 << records::RecordInfo{65535, 65535LL * 68, 328};
    }
    void pointerAndBlocks()
    {
        QFETCH(int, points);
        QFETCH(int, count);
        QFETCH(records::RecordInfo, info);
        Line line;
        // Replaces the 25 records of 2 points that Line put in.
        sim::RecordMemory::Fill(line.rig.model, points, count);
        // The number of points comes from the caller and is not read from the logger, so it has to
        // match what the memory was filled with.
        QCOMPARE(records::ReadRecordInfo(line.rig.link, 2, points).value, std::optional(info));
        // The calculation alone must give the same result as the read, so a caller that already
        // has a count can use it without the port.
        QCOMPARE(records::InfoForCount(count, points), info);
    }

    void closedAndLostPort()
    {
        // A closed port is a refusal before anything is sent. A port lost midway is no refusal,
        // but sets portLost.
        Line closed(false);
        const auto refused = records::ReadRecordInfo(closed.rig.link, 2, 2);
        QCOMPARE(refused.refused, bus::Refusal::PortClosed);
        QVERIFY(!refused.value);
        QVERIFY(closed.rig.port.written.isEmpty());

        Line lost;
        lost.rig.model.faultFor = testing::DuringRequest(lost.rig.clock, 3, 0x008A, [&] { lost.rig.port.unplug(); });
        // Holds the reply back, so that the port goes while the read is still waiting for it.
        lost.rig.port.responseMs = 50;
        const auto cut = records::ReadRecordInfo(lost.rig.link, 2, 2);
        QVERIFY(cut.portLost);
        QVERIFY(!cut.value);
    }

    // Each write under each fault: the value is always what was sent, and the
    // write is confirmed only by the logger's echo; the fault names how the
    // reply went wrong.
    void writes_data()
    {
        QTest::addColumn<RecordWriteKind>("kind");
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("code");
        const std::pair<const char*, RecordWriteKind> kinds[] = {{"清条数", RecordWriteKind::ClearCount},
                                                                 {"清指针", RecordWriteKind::ClearPointer},
                                                                 {"确认清除", RecordWriteKind::ClearMemory},
                                                                 {"手动记录", RecordWriteKind::TakeRecord}};
        // Every kind is paired with every fault row, and the row name joins both so that a failure
        // tells which pair it was.
        for (const auto& [name, kind] : kinds)
            for (const testing::FaultRow& row : testing::FaultRows(300, 2, true))
                QTest::addRow("%s, %s", name, qPrintable(row.name)) << kind << row.faults << row.outcome << row.code;
    }
    void writes()
    {
        QFETCH(RecordWriteKind, kind);
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        QFETCH(int, code);
        Line line;
        // A known value other than zero, so that the check for zero after ClearPointer proves a
        // write took place.
        line.rig.model.setReg(0x008B, 7);
        line.rig.model.nextFaults = {faults};

        const auto written = records::WriteRecords(line.rig.link, 2, kind);

        // The struct has no name, so decltype(expected) is the way to spell its type in each
        // branch. Address, values and whole frame are written out by hand, so the frame is not
        // checked against the code that builds it.
        const struct {
            quint8 function;
            quint16 address;
            QVector<quint16> values;
            const char* frame;
        } expected = kind == RecordWriteKind::ClearCount     ? decltype(expected){16, 0x8A, {0}, "02 10 00 8A 00 01 02 00 00 AD CA "}
                     : kind == RecordWriteKind::ClearPointer ? decltype(expected){16, 0x8B, {0, 0}, "02 10 00 8B 00 02 04 00 00 00 00 B5 38 "}
                     : kind == RecordWriteKind::ClearMemory  ? decltype(expected){5, 3, {0xFF00}, "02 05 00 03 FF 00 7C 09 "}
                                                             : decltype(expected){5, 0, {0xFF00}, "02 05 00 00 FF 00 8C 09 "};
        QCOMPARE(line.rig.sent(), QStringList{QString::fromLatin1(expected.frame)});
        // Present even when the reply was spoilt: the caller can show what went out although it is
        // not confirmed.
        QVERIFY(written.value);
        QCOMPARE(written.value->kind, kind);
        QCOMPARE(written.value->station, quint8(2));
        QCOMPARE(written.value->function, expected.function);
        QCOMPARE(written.value->address, expected.address);
        QCOMPARE(written.value->values, expected.values);
        QCOMPARE(written.value->request, line.rig.port.written.last());
        if (outcome == testing::kReplyTaken)
            QVERIFY(written.ok());
        else
            testing::CompareFault(written, 0, outcome, code);
        // The simulated logger spoils the reply after doing what it was asked.
        switch (kind) {
        case RecordWriteKind::ClearCount:
            QCOMPARE(int(line.rig.model.reg(0x008A)), 0);
            break;
        case RecordWriteKind::ClearPointer:
            QCOMPARE(int(line.rig.model.reg(0x008B)), 0);
            QCOMPARE(int(line.rig.model.reg(0x008C)), 0);
            // Clearing the pointer leaves the count alone.
            QCOMPARE(int(line.rig.model.reg(0x008A)), 25);
            break;
        case RecordWriteKind::ClearMemory:
            QCOMPARE(int(line.rig.model.reg(0x008A)), 0);
            break;
        case RecordWriteKind::TakeRecord:
            // One record more than the 25 the logger started with.
            QCOMPARE(int(line.rig.model.reg(0x008A)), 26);
            break;
        }
    }

    // A reply that passes the reply rule but does not repeat the write is no
    // confirmation.
    void replyThatIsNoEcho()
    {
        Line line;
        // A valid coil reply from the right station, but for coil 1, while TakeRecord switches
        // coil 0.
        const QByteArray otherCoil = bus::WithCrc(QByteArray::fromHex("02050001FF00"));
        line.rig.model.faultFor = [&](const QByteArray&) -> std::optional<sim::Faults> {
            line.rig.clock.schedule(line.rig.clock.nowMs() + 5, [&] { line.rig.port.receive(otherCoil); });
            return sim::Faults{.noReply = true};
        };
        const auto written = records::WriteRecords(line.rig.link, 2, RecordWriteKind::TakeRecord);
        QVERIFY(written.value);
        QVERIFY(!written.ok());
        QCOMPARE(written.faults, (QVector<bus::StepFault>{{0, ExchangeOutcome::Mismatch, -1}}));
    }

    void writeOnAClosedPort()
    {
        Line line(false);
        const auto written = records::WriteRecords(line.rig.link, 2, RecordWriteKind::ClearMemory);
        QCOMPARE(written.refused, bus::Refusal::PortClosed);
        QVERIFY(!written.value);  // nothing was sent
        // NotSent sets this apart from a write that went out without an echo: here the logger is
        // known to be unchanged.
        QCOMPARE(bus::VerdictOf(written), bus::WriteVerdict::NotSent);
        QVERIFY(line.rig.port.written.isEmpty());
        QCOMPARE(int(line.rig.model.reg(0x008A)), 25);
    }
};

// Starts a QCoreApplication without a GUI, so the code under test must not come to need widgets.
QTEST_GUILESS_MAIN(TestRecordInfoCore)
#include "test_record_info_core.moc"
