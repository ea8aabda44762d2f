// The incremental download: the records after the cursor by their numbers,
// a memory cleared or rewritten told apart from one that grew, and the gaps
// its memory cannot fill.
#include "faults_at.h"
#include "record_memory.h"
#include "rig.h"

#include "archive/logger_clock.h"
#include "monitor/record_catch_up.h"

#include <QtTest>

namespace {

constexpr quint8 kStation = 2;  // the simulated logger's address

qint64 StampOf(sim::RecordMemory& memory, int number)
{
    return archive::ClockSeconds(sim::RecordMemory::TimeOf(memory.indexOf(number)));
}

struct Line {
    explicit Line(int pointCount, int held) : points(pointCount)
    {
        rig.openPort();
        memory = &sim::RecordMemory::Fill(rig.model, pointCount, held);
        lease = rig.link.begin();
    }
    bus::Outcome<monitor::CatchUp> catchUp(const archive::RecordCursor& cursor, int share = 1000)
    {
        return monitor::CatchUpRecords(rig.link, kStation, points, cursor, share);
    }
    // The cursor after records 1..n of the memory as it is.
    archive::RecordCursor after(int n)
    {
        return {n, StampOf(*memory, n), sim::RecordMemory::kIntervalSeconds};
    }
    QVector<qint64> numbers(const monitor::CatchUp& up) const
    {
        QVector<qint64> n;
        for (const records::Record& r : up.set.records)
            n << r.number;
        return n;
    }

    int points;
    testing::Rig rig;
    sim::RecordMemory* memory = nullptr;
    std::optional<bus::Link::Lease> lease;
};

QVector<qint64> Range(qint64 from, qint64 to)
{
    QVector<qint64> n;
    for (qint64 k = from; k <= to; ++k)
        n << k;
    return n;
}

}  // namespace

class TestRecordCatchUp : public QObject {
    Q_OBJECT
private slots:
    void firstReadTakesEverythingInShares()
    {
        // 16 bytes a record: a share of 10 is read as block 0, which holds 1..12
        // wholly; 13 runs into block 1.
        Line line(4, 40);
        line.rig.sent();
        auto up = line.catchUp({}, 10);
        QVERIFY(up.ok());
        QCOMPARE(line.numbers(*up.value), Range(1, 12));
        QVERIFY(up.value->more);
        QCOMPARE(up.value->cursor, line.after(12));
        QCOMPARE(up.value->set.records[3].time, sim::RecordMemory::TimeOf(3));
        QCOMPARE(up.value->set.records[3].words[1], qint16(sim::RecordMemory::Tenths(3, 1)));
        QCOMPARE(line.rig.sent().size(), 2);  // the count and block 0
        up = line.catchUp(up.value->cursor, 10);
        QCOMPARE(line.numbers(*up.value), Range(13, 25));  // blocks 0 and 1 (192..400): 13..25
        up = line.catchUp(up.value->cursor, 10);
        QCOMPARE(line.numbers(*up.value), Range(26, 37));
        up = line.catchUp(up.value->cursor, 10);
        QCOMPARE(line.numbers(*up.value), Range(38, 40));
        QVERIFY(!up.value->more);
        QVERIFY(!up.value->lost);
    }

    void grownMemoryGivesOnlyTheNewRecords()
    {
        Line line(4, 30);
        sim::RecordMemory::Fill(line.rig.model, 4, 35);
        const auto up = line.catchUp(line.after(30));
        QVERIFY(up.ok());
        QCOMPARE(line.numbers(*up.value), Range(31, 35));
        QVERIFY(!up.value->memoryRestarted);
        QCOMPARE(up.value->cursor, line.after(35));
        // Nothing new: nothing read but the count and the cursor's record.
        line.rig.sent();
        const auto again = line.catchUp(up.value->cursor);
        QVERIFY(again.value->set.records.isEmpty());
        QCOMPARE(line.rig.sent().size(), 2);
    }

    void clearedMemory_data()
    {
        QTest::addColumn<int>("lost");      // records taken and cleared before anyone read them
        QTest::addColumn<int>("refilled");  // records in the memory since
        QTest::addColumn<bool>("gap");
        QTest::newRow("cleared, nothing lost, fewer than before") << 0 << 5 << false;
        QTest::newRow("cleared with 4 unread, fewer than before") << 4 << 5 << true;
        QTest::newRow("cleared with 4 unread, more than before") << 4 << 40 << true;
        QTest::newRow("cleared, nothing lost, as many as before") << 0 << 30 << false;
    }
    void clearedMemory()
    {
        QFETCH(int, lost);
        QFETCH(int, refilled);
        QFETCH(bool, gap);
        Line line(4, 30);
        const archive::RecordCursor cursor = line.after(30);
        line.memory->clearAndSkip(line.rig.model, lost);
        sim::RecordMemory::Fill(line.rig.model, 4, refilled);
        const auto up = line.catchUp(cursor);
        QVERIFY(up.ok());
        QVERIFY(up.value->memoryRestarted);
        QCOMPARE(line.numbers(*up.value), Range(1, refilled));
        QCOMPARE(up.value->set.records.first().time, sim::RecordMemory::TimeOf(30 + lost));
        QCOMPARE(up.value->lost.has_value(), gap);
        if (gap) {
            QCOMPARE(up.value->lost->after, cursor.lastStamp);
            QCOMPARE(up.value->lost->before, StampOf(*line.memory, 1));
        }
    }

    void failedBlockKeepsWhatCameBefore()
    {
        Line line(4, 30);
        // Block 1 (from byte 200) stays silent, also when read again at the
        // specified pause: records 1..12 lie wholly in block 0, 13 runs into block 1.
        line.rig.model.faultFor = testing::FaultAt(4, 200, sim::Faults{.noReply = true});
        const auto up = line.catchUp({});
        QVERIFY(!up.ok());
        QVERIFY(up.value);
        QCOMPARE(line.numbers(*up.value), Range(1, 12));
        QCOMPARE(up.value->cursor, line.after(12));
        QCOMPARE(up.faults.size(), 1);
        QCOMPARE(up.faults[0].step, 1);
        QVERIFY(up.value->fellBack);
        // The next turn goes on from record 13.
        line.rig.model.faultFor = {};
        const auto next = line.catchUp(up.value->cursor);
        QCOMPARE(line.numbers(*next.value), Range(13, 30));
    }

    // The block loop's pace: paced at full speed where the logger keeps up;
    // a logger that needs a pause between blocks costs one unanswered block,
    // then the specified pause, and no record.
    void pacedAsTheDownload_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("fellBack");
        QTest::newRow("paced, a logger that keeps up") << true << 0 << false;
        QTest::newRow("paced, a logger that needs 300 ms") << true << 300 << true;
        QTest::newRow("specified pause, 300 ms") << false << 300 << false;
    }
    void pacedAsTheDownload()
    {
        QFETCH(bool, paced);
        QFETCH(int, gapMs);
        QFETCH(bool, fellBack);
        Line line(4, 60);  // 960 bytes: five blocks
        line.rig.model.memoryReadGapMs = gapMs;
        const qint64 start = line.rig.clock.nowMs();
        const auto up = monitor::CatchUpRecords(line.rig.link, kStation, 4, {}, 1000,
                                                paced ? records::BlockPace::Paced() : records::BlockPace{});
        const qint64 elapsed = line.rig.clock.nowMs() - start;
        QVERIFY(up.ok());
        QCOMPARE(line.numbers(*up.value), Range(1, 60));
        QCOMPARE(up.value->fellBack, fellBack);
        QCOMPARE(up.value->cursor, line.after(60));
        if (paced && !fellBack)
            QVERIFY2(elapsed < 5 * records::kSpecifiedPauseMs, qPrintable(QString::number(elapsed)));
        else
            QVERIFY2(elapsed >= 4 * records::kSpecifiedPauseMs, qPrintable(QString::number(elapsed)));
        // The next turn at the pace the watch keeps: the cursor's record and the new ones, without a miss.
        sim::RecordMemory::Fill(line.rig.model, 4, 70);
        const records::BlockPace kept = paced && !fellBack ? records::BlockPace::Paced() : records::BlockPace{};
        const auto next = monitor::CatchUpRecords(line.rig.link, kStation, 4, up.value->cursor, 1000, kept);
        QVERIFY(next.ok());
        QVERIFY(!next.value->memoryRestarted);
        QCOMPARE(line.numbers(*next.value), Range(61, 70));
        QVERIFY(!next.value->fellBack);
    }

    void silentLoggerGivesNothing()
    {
        Line line(4, 12);
        line.rig.model.faults.noReply = true;
        const auto up = line.catchUp(line.after(3));
        QVERIFY(!up.value);
        QCOMPARE(up.faults.size(), 1);
    }

    void recordsBeyondReachAreLost()
    {
        // 64 points: a read reaches records 1..482 only.
        Line line(64, 500);
        QCOMPARE(monitor::LastReachableRecord(64), 482);
        const auto up = line.catchUp(line.after(480));
        QVERIFY(up.ok());
        QCOMPARE(line.numbers(*up.value), Range(481, 482));
        QVERIFY(!up.value->more);
        QVERIFY(up.value->lost);
        QCOMPARE(up.value->lost->unreachable, 18);
    }
};

QTEST_GUILESS_MAIN(TestRecordCatchUp)
#include "test_record_catch_up.moc"
