// The one-key download as a core: record information, the block loop and the
// decoding in one call, as the window and the command line run it.
#include "faults_at.h"
#include "records_fixture.h"

#include "records/download_core.h"

#include <QtTest>

Q_DECLARE_METATYPE(bus::ExchangeOutcome)

using bus::ExchangeOutcome;

namespace {

struct Line : testing::RecordsRig {
    Line(int points, int held, bool open = true) : RecordsRig(points, held, open) { lease = rig.link.begin(); }
    std::optional<bus::Link::Lease> lease;
};

// The records decoded are the logger's first `count`, and `more` records past
// them (a record cut off by the end of the blocks).
void CompareWithLogger(const records::RecordSet& set, int count, int points, int more = 0)
{
    QCOMPARE(set.records.size(), count + more);
    testing::CompareWithLogger(set, count, points);
}

}  // namespace

class TestDownloadCore : public QObject {
    Q_OBJECT
private slots:
    void wholeMemory_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<int>("unreachable");
        QTest::addColumn<int>("cut");  // records cut off by the end of the last block
        QTest::newRow("2 points, 40 records") << 2 << 40 << 4 << 40 << 0 << 0;
        QTest::newRow("32 points, 100 records") << 32 << 100 << 36 << 100 << 0 << 0;
        QTest::newRow("no records: one block, nothing decoded") << 2 << 0 << 1 << 0 << 0 << 0;
        // 328 blocks hold 482 whole records and the first 48 bytes of record 483.
        QTest::newRow("64 points, 500 records: 18 out of reach") << 64 << 500 << 328 << 482 << 18 << 1;
    }
    void wholeMemory()
    {
        QFETCH(int, points);
        QFETCH(int, held);
        QFETCH(int, blocks);
        QFETCH(int, decoded);
        QFETCH(int, unreachable);
        QFETCH(int, cut);
        Line line(points, held);
        QStringList steps;
        records::DownloadHooks hooks;
        hooks.progress = [&](int block, int total) {
            if (block == 0)
                steps << QStringLiteral("block 0 of %1").arg(total);
        };
        const auto download = records::DownloadRecords(line.rig.link, 2, points, hooks,
                                                       [&](const bus::Outcome<records::RecordInfo>& info) {
                                                           steps << QStringLiteral("info %1").arg(info.value->count);
                                                       });

        QCOMPARE(steps, (QStringList{QStringLiteral("info %1").arg(held), QStringLiteral("block 0 of %1").arg(blocks)}));
        QVERIFY(download.ok());
        QCOMPARE(download.value->info, records::InfoForCount(held, points));
        QCOMPARE(download.value->blocks.blocks.size(), blocks);
        QCOMPARE(download.value->unreachable, qint64(unreachable));
        CompareWithLogger(download.value->records, decoded, points, cut);
        if (cut)
            QCOMPARE(download.value->records.records.last().time, sim::RecordMemory::TimeOf(decoded));
        const QStringList sent = line.rig.sent();
        QCOMPARE(sent.size(), 1 + blocks);
        QCOMPARE(sent[0], QStringLiteral("02 03 00 8A 00 01 A5 D3 "));
    }

    // The decoding takes the records up to the count, as "处理数据" does with
    // the count in 条数: the bytes 5B 5D in the values of record 10 cut it
    // short (so it is skipped) and make an eleventh marker, found but past
    // the count.
    void recordsUpToTheCount()
    {
        Line line(2, 10);
        line.memory->setByte(line.rig.model, 9 * 12 + 8, 0x5B);
        line.memory->setByte(line.rig.model, 9 * 12 + 9, 0x5D);
        const auto download = records::DownloadRecords(line.rig.link, 2, 2);
        const records::FoundRecords& found = download.value->blocks.found;
        QCOMPARE(found.top, 11);
        QCOMPARE(found.set.records.size(), 10);
        QCOMPARE(found.set.records.last().number, 11);
        QVERIFY(!found.set.records.last().time.isValid());  // its stamp: two value bytes and unwritten memory
        CompareWithLogger(download.value->records, 9, 2);
    }

    // The count is taken only from a reply that passes the reply rule: on
    // any other nothing is read, and the fault is the record information's.
    void countFaults_data()
    {
        QTest::addColumn<sim::Faults>("fault");
        QTest::addColumn<ExchangeOutcome>("outcome");
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << ExchangeOutcome::NoReply;
        QTest::newRow("late") << sim::Faults{.delayMs = 600} << ExchangeOutcome::NoReply;
        QTest::newRow("bad CRC") << sim::Faults{.badCrc = true} << ExchangeOutcome::CrcError;
        QTest::newRow("two stray bytes") << sim::Faults{.strayBytes = 2} << ExchangeOutcome::CrcError;
        QTest::newRow("exception 4") << sim::Faults{.exceptionCode = 4} << ExchangeOutcome::Exception;
        QTest::newRow("truncated") << sim::Faults{.truncateBy = 3} << ExchangeOutcome::Short;
        QTest::newRow("one stray byte: dropped, the download goes on") << sim::Faults{.strayBytes = 1}
                                                                        << ExchangeOutcome::Complete;
    }
    void countFaults()
    {
        QFETCH(sim::Faults, fault);
        QFETCH(ExchangeOutcome, outcome);
        Line line(2, 40);
        line.rig.model.faultFor = testing::FaultAt(3, 0x008A, fault);
        bool blockRead = false;
        records::DownloadHooks hooks;
        hooks.blockRead = [&](const records::Block&) { blockRead = true; };
        const auto download = records::DownloadRecords(line.rig.link, 2, 2, hooks);

        if (outcome == ExchangeOutcome::Complete) {
            QVERIFY(download.ok());
            CompareWithLogger(download.value->records, 40, 2);
            return;
        }
        QVERIFY(!download.value);
        QCOMPARE(download.faults, (QVector<bus::StepFault>{{records::kRecordInfoStep, outcome,
                                                             outcome == ExchangeOutcome::Exception ? 4 : -1}}));
        QVERIFY(!blockRead);
        QCOMPARE(line.reads().size(), 0);
    }

    // A block that stays wrong is a fault by its index; the records of the
    // other blocks are decoded all the same.
    void blockFault()
    {
        Line line(2, 40);
        line.rig.model.faultFor = testing::FaultAt(4, 400, sim::Faults{.noReply = true});
        const auto download = records::DownloadRecords(line.rig.link, 2, 2);
        QCOMPARE(download.faults, (QVector<bus::StepFault>{{2, ExchangeOutcome::NoReply, -1}}));
        QVERIFY(download.value);
        const records::RecordSet& set = download.value->records;
        for (int r = 0; r < 40; ++r) {
            const bool inLostBlock = 12 * r + 12 > 400 && 12 * r < 600;
            const bool found = std::any_of(set.records.begin(), set.records.end(), [&](const records::Record& d) {
                return d.time == sim::RecordMemory::TimeOf(r);
            });
            QCOMPARE(found, !inLostBlock);
        }
    }

    // Stopped or lost on the way, what was read is decoded and kept.
    void cutShort_data()
    {
        QTest::addColumn<QString>("event");  // during the read of the block at 600
        QTest::addColumn<int>("blocks");
        QTest::newRow("stop") << "stop" << 4;
        QTest::newRow("port lost") << "unplug" << 3;
    }
    void cutShort()
    {
        QFETCH(QString, event);
        QFETCH(int, blocks);
        Line line(2, 100);
        bool stop = false;
        testing::CutShortAt(line.rig, 600, event, [&] { stop = true; });
        records::DownloadHooks hooks;
        hooks.stopRequested = [&] { return stop; };
        const auto download = records::DownloadRecords(line.rig.link, 2, 2, hooks);

        QVERIFY(download.value);
        QCOMPARE(download.portLost, event == QLatin1String("unplug"));
        QCOMPARE(download.value->blocks.stopped, event == QLatin1String("stop"));
        QCOMPARE(download.value->blocks.blocks.size(), blocks);
        CompareWithLogger(download.value->records, blocks * 200 / 12, 2);
    }

    void closedPort()
    {
        Line line(2, 40, false);
        bool told = false;
        const auto download = records::DownloadRecords(line.rig.link, 2, 2, {},
                                                       [&](const bus::Outcome<records::RecordInfo>& info) {
                                                           told = info.refused == bus::Refusal::PortClosed;
                                                       });
        QVERIFY(told);
        QCOMPARE(download.refused, bus::Refusal::PortClosed);
        QVERIFY(!download.value);
        QVERIFY(line.rig.port.written.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDownloadCore)
#include "test_download_core.moc"
