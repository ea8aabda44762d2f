// The reads of the record memory as cores: one read and its second and
// third tries, the block loop, "单页" and a record by its number. No field,
// no dialog; virtual time and the simulated logger's faults.
#include "faults_at.h"
#include "records_fixture.h"

#include "bus/hex.h"
#include "records/block_loop_core.h"
#include "records/record_reads_core.h"

#include <QtTest>

// QTest::addColumn and QFETCH carry values as QVariant, so the enums used as column types are
// registered as metatypes, at file scope and ahead of their first use in a table.
Q_DECLARE_METATYPE(records::ReadStatus)
Q_DECLARE_METATYPE(bus::ExchangeOutcome)

using bus::ExchangeOutcome;
using records::ReadStatus;

namespace {

// The logger's record memory from address 0: `bytes` of it.
QByteArray Memory(int points, int held, int bytes)
{
    // Example: Memory(2, 40, 800) is 40 records of 12 bytes, 480 bytes, followed by 320 bytes of
    // 0xFF; Memory(2, 40, 400) needs no filling and is cut inside record 33.
    QByteArray memory;
    for (int r = 0; r < held; ++r)
        memory += sim::RecordMemory::RecordBytes(r, points);
    // Memory past the last record reads as 0xFF. When the records alone exceed `bytes`, qMax makes
    // the filling empty instead of negative, and left() below does the cutting.
    memory += QByteArray(qMax(0, bytes - int(memory.size())), char(0xFF));
    return memory.left(bytes);
}

// The record page's rig, with the link held as an adapter holds it.
struct Line : testing::RecordsRig {
    // The defaults give 480 bytes of records, which end in the third block of 200 bytes. With
    // `open` false the port stays closed, for the tests of refusals.
    explicit Line(int points = 2, int held = 40, bool open = true) : RecordsRig(points, held, open)
    {
        lease = rig.link.begin();
    }
    // Held for the whole life of the Line. As a member of the derived struct it is destroyed
    // before the base's rig, so the lease ends while the link still exists.
    std::optional<bus::Link::Lease> lease;
    QList<QByteArray> logged;  // what the read log was told
    // The function returned captures `this`, so the Line must stay in place and outlive every hook
    // or read that was given it.
    records::ReadLog log()
    {
        return [this](const QByteArray& data) { logged << data; };
    }
};

}  // namespace

// Each test builds its own Line, so virtual time, faults and sent frames start afresh for every
// row. The expected bytes come from Memory() and the expected records from the simulated logger's
// own tables, which lets the tests check raw data and decoded records independently.
class TestBlockReadsCore : public QObject {
    Q_OBJECT
private slots:
    // One read of block 1 (address 200). A reply that is not right is read
    // again, twice at most; a silent logger is not asked again. Every read
    // goes to the log; the last one's data is kept.
    void oneRead_data()
    {
        QTest::addColumn<sim::Faults>("fault");
        // True spoils every reply, false only the first, so that the second try finds a healthy
        // logger.
        QTest::addColumn<bool>("everyReply");
        QTest::addColumn<ReadStatus>("status");
        // The outcome of the last exchange, not of the first: a bad CRC followed by a right reply
        // ends as Complete.
        QTest::addColumn<ExchangeOutcome>("outcome");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("memory");  // the data kept is the logger's memory
        QTest::newRow("healthy") << sim::Faults{} << true << ReadStatus::Good << ExchangeOutcome::Complete << 1 << true;
        QTest::newRow("bad CRC once") << sim::Faults{.badCrc = true} << false << ReadStatus::Good
                                      << ExchangeOutcome::Complete << 2 << true;
        // Only the check fails here; the payload itself arrives whole. After the third try the
        // data is therefore kept and equals the memory, while the status still says Bad.
        QTest::newRow("bad CRC always: the data kept")
            << sim::Faults{.badCrc = true} << true << ReadStatus::Bad << ExchangeOutcome::CrcError << 3 << true;
        // The record count accepts a reply mended by dropping one stray byte; a memory read does
        // not. It counts as wrong, is tried three times and ends as Bad.
        QTest::newRow("stray byte always: read again") << sim::Faults{.strayBytes = 1} << true << ReadStatus::Bad
                                                       << ExchangeOutcome::StrayDropped << 3 << false;
        QTest::newRow("exception always") << sim::Faults{.exceptionCode = 4} << true << ReadStatus::Bad
                                          << ExchangeOutcome::Exception << 3 << false;
        QTest::newRow("truncated always") << sim::Faults{.truncateBy = 3} << true << ReadStatus::Bad
                                          << ExchangeOutcome::Short << 3 << false;
        QTest::newRow("no reply: not asked again") << sim::Faults{.noReply = true} << true << ReadStatus::NoReply
                                                   << ExchangeOutcome::NoReply << 1 << false;
        // A reply 600 ms late falls outside the wait for this read, so it is treated like silence
        // and not asked for again.
        QTest::newRow("late: no reply") << sim::Faults{.delayMs = 600} << true << ReadStatus::NoReply
                                        << ExchangeOutcome::NoReply << 1 << false;
    }
    void oneRead()
    {
        QFETCH(sim::Faults, fault);
        QFETCH(bool, everyReply);
        QFETCH(ReadStatus, status);
        QFETCH(ExchangeOutcome, outcome);
        QFETCH(int, reads);
        QFETCH(bool, memory);
        Line line;
        // `faults` applies to every reply until it is changed, `nextFaults` is a list used up
        // reply by reply.
        if (everyReply)
            line.rig.model.faults = fault;
        else
            line.rig.model.nextFaults = {fault};

        // The start is a byte address and the length a count of 16-bit registers: {200, 100}
        // covers bytes 200 to 399, which is block 1.
        const records::MemoryRead read = records::ReadMemory(line.rig.link, 2, {200, 100}, line.log());

        QCOMPARE(read.status, status);
        QCOMPARE(read.exchange.outcome, outcome);
        QCOMPARE(read.reads, reads);
        QCOMPARE(line.reads(), QStringList(reads, QStringLiteral("02 04 00 C8 00 64 ")));
        // A silent read is logged as well, as an empty array: in the rows without a reply there is
        // one entry and it equals the empty data.
        QCOMPARE(line.logged.size(), reads);
        QCOMPARE(line.logged.last(), read.data);
        // Compares two truth values, so a row with `memory` false demands that the data differs
        // from bytes 200 to 399 of the memory.
        QCOMPARE(read.data == Memory(2, 40, 400).mid(200), memory);
        if (outcome == ExchangeOutcome::NoReply)
            QVERIFY(read.data.isEmpty());
    }

    void readOnAClosedPort()
    {
        Line line(2, 40, false);
        const records::MemoryRead read = records::ReadMemory(line.rig.link, 2, {0, 100}, line.log());
        // NotSent is kept apart from NoReply: nothing went out, so there is also nothing for the
        // read log.
        QCOMPARE(read.status, ReadStatus::NotSent);
        QVERIFY(line.logged.isEmpty());
        QVERIFY(line.rig.port.written.isEmpty());
    }

    // The whole memory of 40 records of 2 points: four blocks, each told as
    // it comes, with 600 ms after each; the text and the records of them.
    void blockLoop()
    {
        Line line;
        QStringList progress;
        QVector<int> kept;
        records::DownloadHooks hooks;
        hooks.progress = [&](int block, int blocks) { progress << QStringLiteral("%1/%2").arg(block).arg(blocks); };
        hooks.log = line.log();
        hooks.blockRead = [&](const records::Block& block) { kept << block.index; };
        const qint64 start = line.rig.clock.nowMs();

        const auto loop = records::ReadBlocks(line.rig.link, 2, 2, 4, hooks);

        QVERIFY(loop.ok());
        // Progress counts from 0 and is told before the block is read, so the last call is 3/4 and
        // not 4/4.
        QCOMPARE(progress, (QStringList{"0/4", "1/4", "2/4", "3/4"}));
        QCOMPARE(kept, (QVector<int>{0, 1, 2, 3}));
        QCOMPARE(line.logged.size(), 4);
        // 2480 ms in all: the pause follows the last block too, not only the gaps between blocks.
        QCOMPARE(line.rig.clock.nowMs() - start, 4 * (20 + 600));  // reply after 20 ms, then the pause
        const records::BlockDownload& download = *loop.value;
        QCOMPARE(download.planned, 4);
        QVERIFY(!download.stopped);
        QCOMPARE(download.data(), Memory(2, 40, 800));
        QCOMPARE(download.found.top, 40 + 0);  // unwritten memory holds no marker
        QCOMPARE(download.found.set.station, quint8(2));
        QCOMPARE(download.found.set.records.size(), 40);
        for (int r = 0; r < 40; ++r) {
            const records::Record& record = download.found.set.records[r];
            QCOMPARE(record.number, r + 1);
            // A record belongs to the block holding its first byte. Record 16 lies in bytes 192 to
            // 203 and counts to block 0; record 17 starts at 204 and is the first of block 1.
            QCOMPARE(record.block, r * 12 / 200);
            QCOMPARE(record.time, sim::RecordMemory::TimeOf(r));
            QCOMPARE(testing::Values(record), testing::HeldValues(r, 2));
        }
    }

    // A block that stays wrong is a fault by its index and is kept as it
    // came; a silent one adds nothing; the others are read right.
    void blockFaults_data()
    {
        QTest::addColumn<sim::Faults>("fault");
        QTest::addColumn<ExchangeOutcome>("outcome");
        // Four blocks take four exchanges; a block that stays wrong adds its two further tries, a
        // silent one adds none.
        QTest::addColumn<int>("exchanges");
        // The hex text takes three characters a byte: 600 for a full block, 591 for one that lost
        // 3 bytes, and 0 where no data came.
        QTest::addColumn<int>("textOfBlock1");  // characters
        QTest::newRow("bad CRC") << sim::Faults{.badCrc = true} << ExchangeOutcome::CrcError << 6 << 600;
        QTest::newRow("exception 4") << sim::Faults{.exceptionCode = 4} << ExchangeOutcome::Exception << 6 << 0;
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << ExchangeOutcome::NoReply << 4 << 0;
        QTest::newRow("truncated") << sim::Faults{.truncateBy = 3} << ExchangeOutcome::Short << 6 << 3 * 197;
    }
    void blockFaults()
    {
        QFETCH(sim::Faults, fault);
        QFETCH(ExchangeOutcome, outcome);
        QFETCH(int, exchanges);
        QFETCH(int, textOfBlock1);
        Line line;
        line.rig.model.faultFor = testing::FaultAt(4, 200, fault);
        const auto loop = records::ReadBlocks(line.rig.link, 2, 2, 4);

        QCOMPARE(line.reads().size(), exchanges);
        // A fault holds the block's index, the outcome of its last try and the exception code,
        // with -1 where there was no exception.
        QCOMPARE(loop.faults, (QVector<bus::StepFault>{{1, outcome, fault.exceptionCode ? 4 : -1}}));
        QVERIFY(!loop.ok());
        // A loop with faults still carries its value; ok() being false does not mean that there is
        // nothing to use.
        const records::BlockDownload& download = *loop.value;
        QCOMPARE(download.blocks.size(), 4);
        QCOMPARE(download.blocks[1].status, outcome == ExchangeOutcome::NoReply ? ReadStatus::NoReply : ReadStatus::Bad);
        QCOMPARE(bus::ShowHex(download.blocks[1].data).size(), textOfBlock1);
        const QByteArray memory = Memory(2, 40, 800);
        for (int k : {0, 2, 3})
            QCOMPARE(download.blocks[k].data, memory.mid(200 * k, 200));
        // Records wholly in the other blocks are all there, from their blocks.
        for (int r = 0; r < 40; ++r) {
            // Leaves out every record that touches bytes 200 to 399, even by a part: record 16
            // (192 to 203) up to record 33 (396 to 407). Records 0 to 15 and 34 to 39 remain to be
            // checked.
            if (12 * r + 12 > 200 && 12 * r < 400)
                continue;
            // Looked up by time stamp, because a missing or shortened block 1 can move the later
            // records to other places in the set.
            const auto found = std::find_if(download.found.set.records.begin(), download.found.set.records.end(),
                                            [&](const records::Record& d) { return d.time == sim::RecordMemory::TimeOf(r); });
            QVERIFY(found != download.found.set.records.end());
            // The block stays the one in the logger's memory even when block 1 added no bytes:
            // record 34 starts at byte 408 and is still from block 2.
            QCOMPARE(found->block, r * 12 / 200);
        }
    }

    // Stopped, the loop leaves before its next block; lost, it keeps what
    // came before the block that was cut off.
    void cutShort_data()
    {
        QTest::addColumn<QString>("event");  // during the read of block 2
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("lost");
        QTest::newRow("stop: that block is still read") << "stop" << 3 << true << false;
        QTest::newRow("port lost") << "unplug" << 2 << false << true;
    }
    void cutShort()
    {
        QFETCH(QString, event);
        QFETCH(int, blocks);
        QFETCH(bool, stopped);
        QFETCH(bool, lost);
        // 100 records fill 1200 bytes, six blocks, so the cut at block 2 falls among written
        // records and every block kept is full of them.
        Line line(2, 100);
        bool stop = false;
        testing::CutShortAt(line.rig, 400, event, [&] { stop = true; });
        records::DownloadHooks hooks;
        hooks.stopRequested = [&] { return stop; };
        const auto loop = records::ReadBlocks(line.rig.link, 2, 2, 9, hooks);

        QCOMPARE(loop.value->blocks.size(), blocks);
        QCOMPARE(loop.value->stopped, stopped);
        QCOMPARE(loop.portLost, lost);
        QCOMPARE(loop.value->data(), Memory(2, 100, 200 * blocks));
        // Three blocks hold 600 / 12 = 50 records exactly. Two blocks hold 33 whole ones, and the
        // 4 bytes left over are too few to count as another.
        QCOMPARE(loop.value->found.set.records.size(), 200 * blocks / 12 + (200 * blocks % 12 >= 10 ? 1 : 0));
    }

    void refusedLoops()
    {
        Line closed(2, 40, false);
        QStringList progress;
        records::DownloadHooks hooks;
        hooks.progress = [&](int block, int) { progress << QString::number(block); };
        const auto none = records::ReadBlocks(closed.rig.link, 2, 2, 3, hooks);
        // A port closed from the start is a refusal, not a lost port. The value is still there,
        // with no blocks and a top of -1, so callers can read it without a check.
        QCOMPARE(none.refused, bus::Refusal::PortClosed);
        QVERIFY(!none.portLost);
        QVERIFY(none.value->blocks.isEmpty());
        QCOMPARE(none.value->found.top, -1);
        QCOMPARE(progress, QStringList{"0"});
        QVERIFY(closed.rig.port.written.isEmpty());

        Line line;
        // Counts above kMaxBlocks or below zero are refused before anything is sent. Zero is
        // allowed: it succeeds with an empty result.
        QCOMPARE(records::ReadBlocks(line.rig.link, 2, 2, records::kMaxBlocks + 1).refused, bus::Refusal::BadParameter);
        QCOMPARE(records::ReadBlocks(line.rig.link, 2, 2, -1).refused, bus::Refusal::BadParameter);
        QVERIFY(line.rig.port.written.isEmpty());
        const auto empty = records::ReadBlocks(line.rig.link, 2, 2, 0);
        QVERIFY(empty.ok());
        QCOMPARE(empty.value->found.top, -1);
    }

    // "单页" b: its reads, the data joined, faults by start address.
    void singleBlock_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<int>("address");  // of the first byte
        // Pages count from 1 and hold three records. With 2 points that is 36 bytes, so 18
        // registers (0x12), and page 2 starts at byte 36 (0x24).
        QTest::newRow("2 points, block 1") << 2 << 1 << QStringList{"02 04 00 00 00 12 "} << 0;
        QTest::newRow("2 points, block 2") << 2 << 2 << QStringList{"02 04 00 24 00 12 "} << 36;
        // Three records of 136 bytes are 408 bytes, more than one read of 100 registers brings;
        // they are split into 200, 200 and 8 bytes.
        QTest::newRow("64 points: three reads")
            << 64 << 1 << QStringList{"02 04 00 00 00 64 ", "02 04 00 C8 00 64 ", "02 04 01 90 00 04 "} << 0;
    }
    void singleBlock()
    {
        QFETCH(int, points);
        QFETCH(int, b);
        QFETCH(QStringList, reads);
        QFETCH(int, address);
        Line line(points, 25);
        const auto block = records::ReadSingleBlock(line.rig.link, 2, points, b, line.log());
        QVERIFY(block.ok());
        QCOMPARE(line.reads(), reads);
        QCOMPARE(line.logged.size(), reads.size());
        const int size = 2 * points + 8;
        QCOMPARE(*block.value, Memory(points, 25, address + 3 * size).mid(address));
    }

    void singleBlockFaultsAndRefusals()
    {
        Line line(64, 25);
        line.rig.model.faultFor = testing::FaultAt(4, 200, sim::Faults{.noReply = true});
        const auto silent = records::ReadSingleBlock(line.rig.link, 2, 64, 1);
        // The step here is the byte address of the failed read, where the block loop gives a block
        // index.
        QCOMPARE(silent.faults, (QVector<bus::StepFault>{{200, ExchangeOutcome::NoReply, -1}}));
        QCOMPARE(silent.value->size(), 200 + 8);  // the other two reads

        QCOMPARE(records::ReadSingleBlock(line.rig.link, 2, 64, 0).refused, bus::Refusal::BadParameter);
        // With 64 points page 160 ends at byte 65280, while page 161 would run to 65688, past what
        // a 16-bit address reaches.
        QCOMPARE(records::ReadSingleBlock(line.rig.link, 2, 64, 161).refused, bus::Refusal::BadParameter);
        // Empties the list of sent frames, so that the count below covers page 160 alone.
        line.rig.sent();
        QCOMPARE(records::ReadSingleBlock(line.rig.link, 2, 64, 160).refused, bus::Refusal::None);
        QCOMPARE(line.reads().size(), 3);

        line.rig.port.unplug();
        const auto lost = records::ReadSingleBlock(line.rig.link, 2, 64, 1);
        QCOMPARE(lost.refused, bus::Refusal::PortClosed);
        QVERIFY(lost.value->isEmpty());
    }

    // A record by its number: the request, and the record typed.
    void recordByNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("record");
        QTest::newRow("record 1") << 1 << "02 04 00 00 00 06 70 3B " << true;
        QTest::newRow("record 2") << 2 << "02 04 00 0C 00 06 B0 38 " << true;
        QTest::newRow("record 26: never written") << 26 << "02 04 01 2C 00 06 B0 0E " << false;
    }
    void recordByNumber()
    {
        QFETCH(int, n);
        QFETCH(QString, request);
        QFETCH(bool, record);
        Line line(2, 25);
        const auto read = records::ReadRecordNumber(line.rig.link, 2, 2, n, line.log());
        QVERIFY(read.ok());
        // Compares whole frames, CRC included, which reads() would cut off. Record n starts at
        // byte (n - 1) * 12: record 26 at 300, or 0x012C, with 6 registers for its 12 bytes.
        QCOMPARE(line.rig.sent(), QStringList{request});
        QCOMPARE(line.logged, QList<QByteArray>{read.value->data});
        // Unwritten memory is no fault: the read is ok and brings its twelve 0xFF bytes, but no
        // record is made of them.
        QCOMPARE(read.value->record.has_value(), record);
        if (record) {
            QCOMPARE(read.value->data, sim::RecordMemory::RecordBytes(n - 1, 2));
            QCOMPARE(read.value->record->number, n);
            QCOMPARE(read.value->record->time, sim::RecordMemory::TimeOf(n - 1));
            QCOMPARE(testing::Values(*read.value->record), testing::HeldValues(n - 1, 2));
        } else {
            QCOMPARE(read.value->data, QByteArray(12, char(0xFF)));
        }
    }

    void recordFaultsAndRefusals()
    {
        Line line(2, 25);
        line.rig.model.faults = {.badCrc = true};
        const auto bad = records::ReadRecordNumber(line.rig.link, 2, 2, 3);
        // For a single record the step is the record's number, 3, and not its address, 24.
        QCOMPARE(bad.faults, (QVector<bus::StepFault>{{3, ExchangeOutcome::CrcError, -1}}));
        QCOMPARE(line.reads().size(), 3);

        QCOMPARE(records::ReadRecordNumber(line.rig.link, 2, 2, 0).refused, bus::Refusal::BadParameter);
        QCOMPARE(records::ReadRecordNumber(line.rig.link, 2, 64, 965).refused, bus::Refusal::BadParameter);
        // The reads() call above already took the three tries, so an empty list here shows that
        // neither refused number was sent.
        QVERIFY(line.reads().isEmpty());
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBlockReadsCore)
#include "test_block_reads_core.moc"
