// The pace of the block loop: at the line's pace, at the specified pause, at
// a pause of the caller's, and the fall-back of a paced run at a logger that
// needs a pause between blocks. The records and the read log come out the
// same in every mode. Virtual time, the simulated logger on the fake port.
#include "records_fixture.h"

#include "bus/reply_frame.h"
#include "bus/requests.h"
#include "records/block_loop_core.h"
#include "records/download_core.h"

#include <QtTest>

Q_DECLARE_METATYPE(records::BlockPace)

namespace {

constexpr int kPoints = 2;
constexpr int kHeld = 60;  // 720 bytes: four blocks
constexpr int kBlocks = 4;
constexpr int kResponseMs = 20;

// One block loop over the whole memory and what came of it.
struct PacedRun {
    explicit PacedRun(const records::BlockPace& pace, int gapMs = 0, bool wireTime = false,
                      const testing::FaultChooser& faults = {})
        : line(kPoints, kHeld)
    {
        line.rig.model.memoryReadGapMs = gapMs;
        line.rig.model.faultFor = faults;
        line.rig.port.wireTime = wireTime;
        line.rig.port.responseMs = kResponseMs;
        records::DownloadHooks hooks;
        hooks.pace = pace;
        hooks.log = [this](const QByteArray& data) { logged << data; };
        hooks.fellBack = [this](int block) { fellBack << block; };
        const auto lease = line.rig.link.begin();
        const qint64 start = line.rig.clock.nowMs();
        outcome = records::ReadBlocks(line.rig.link, 2, kPoints, kBlocks, hooks);
        elapsedMs = line.rig.clock.nowMs() - start;
        reads = line.reads();
    }

    testing::RecordsRig line;
    bus::Outcome<records::BlockDownload> outcome;
    QList<QByteArray> logged;
    QList<int> fellBack;
    QStringList reads;
    qint64 elapsedMs = 0;
};

}  // namespace

class TestBlockPace : public QObject {
    Q_OBJECT
private slots:
    // A clean logger: every mode reads every block once, right, and takes
    // the reply time plus its pause after each block; the paced pause is the
    // line's silent gap of 3.5 characters (4 ms at 9600 baud).
    void cleanLogger_data()
    {
        QTest::addColumn<records::BlockPace>("pace");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("specified") << records::BlockPace{} << records::kSpecifiedPauseMs;
        QTest::newRow("paced") << records::BlockPace::Paced() << bus::SilenceMs(9600);
        QTest::newRow("50 ms") << records::BlockPace{50} << 50;
        QTest::newRow("0 ms") << records::BlockPace{0} << 0;
    }
    void cleanLogger()
    {
        QFETCH(records::BlockPace, pace);
        QFETCH(int, pauseMs);
        const PacedRun specified(records::BlockPace{});
        const PacedRun run(pace);
        QVERIFY(run.outcome.ok());
        QVERIFY(run.fellBack.isEmpty());
        QCOMPARE(run.elapsedMs, kBlocks * (kResponseMs + pauseMs));
        QCOMPARE(run.reads, (QStringList{"02 04 00 00 00 64 ", "02 04 00 C8 00 64 ", "02 04 01 90 00 64 ",
                                         "02 04 02 58 00 64 "}));
        QCOMPARE(run.logged, specified.logged);
        QCOMPARE(run.outcome.value->data(), specified.outcome.value->data());
        QCOMPARE(run.outcome.value->found.set.records.size(), kHeld);
        QCOMPARE(run.outcome.value->found.set.records, specified.outcome.value->found.set.records);
    }

    // The paced pause is no shorter than the line's gap: a logger that takes
    // a read once the gap has passed is never missed, one that needs a
    // millisecond more is. On the wire-time line too, where the reply's
    // bytes take their time.
    void pausesTheLinesGap_data()
    {
        QTest::addColumn<bool>("wireTime");
        QTest::newRow("replies at once") << false;
        QTest::newRow("wire time") << true;
    }
    void pausesTheLinesGap()
    {
        QFETCH(bool, wireTime);
        const int gap = bus::SilenceMs(9600);
        // The request is through once its 8 bytes have crossed the line (8.3 ms at 9600 baud).
        const int requestMs = wireTime ? 8 : 0;
        const PacedRun taken(records::BlockPace::Paced(), gap + requestMs, wireTime);
        QVERIFY(taken.outcome.ok());
        QVERIFY(taken.fellBack.isEmpty());
        QCOMPARE(taken.reads.size(), kBlocks);
        const PacedRun missed(records::BlockPace::Paced(), gap + requestMs + 1, wireTime);
        QCOMPARE(missed.fellBack, QList<int>{1});
    }

    // A logger that leaves a read unanswered when it comes sooner than
    // 300 ms after its last reply: the paced run misses block 1, says so
    // once, waits the specified pause, reads block 1 again and goes on at the
    // specified pace. Every record is read, no block counts as failed, and
    // the read log holds what a run at the specified pace logs.
    void fallsBackAndReadsEveryRecord()
    {
        const PacedRun specified(records::BlockPace{}, 300);
        QVERIFY(specified.outcome.ok());
        QVERIFY(specified.fellBack.isEmpty());

        const PacedRun run(records::BlockPace::Paced(), 300);
        QCOMPARE(run.fellBack, QList<int>{1});
        QVERIFY2(run.outcome.ok(), "the block read again is no fault");
        QCOMPARE(run.reads, (QStringList{"02 04 00 00 00 64 ", "02 04 00 C8 00 64 ", "02 04 00 C8 00 64 ",
                                         "02 04 01 90 00 64 ", "02 04 02 58 00 64 "}));
        const int silentWaitMs = bus::ReadInputRegisters(2, 200, 100).waitMs;
        // block 0, its gap; block 1 unanswered, the fall-back pause; then the window's pace.
        QCOMPARE(run.elapsedMs, (kResponseMs + bus::SilenceMs(9600)) + (silentWaitMs + records::kSpecifiedPauseMs)
                                    + 3 * (kResponseMs + records::kSpecifiedPauseMs));
        QCOMPARE(run.logged, specified.logged);
        for (const records::Block& block : run.outcome.value->blocks)
            QCOMPARE(block.status, records::ReadStatus::Good);
        QCOMPARE(run.outcome.value->found.set.records.size(), kHeld);
        QCOMPARE(run.outcome.value->found.set.records, specified.outcome.value->found.set.records);
    }

    // A block that stays wrong at the fall-back too is the download's fault
    // as at the specified pace, read and logged as there; the run falls back
    // once, at its first failure.
    void aBlockThatStaysWrong()
    {
        const testing::FaultChooser spoilt = testing::FaultAt(4, 400, sim::Faults{.badCrc = true});
        const PacedRun specified(records::BlockPace{}, 0, false, spoilt);
        const PacedRun paced(records::BlockPace::Paced(), 0, false, spoilt);
        QCOMPARE(paced.fellBack, QList<int>{2});
        QCOMPARE(paced.outcome.faults.size(), 1);
        QCOMPARE(paced.outcome.faults.first().step, 2);
        QCOMPARE(paced.outcome.faults, specified.outcome.faults);
        QCOMPARE(paced.logged, specified.logged);
        QCOMPARE(paced.outcome.value->found.set.records, specified.outcome.value->found.set.records);
    }

    // The one-key download core: the record information's reply is the last
    // one before block 0, so a logger that needs a pause misses block 0.
    void downloadFallsBackAtItsFirstBlock()
    {
        testing::RecordsRig line(kPoints, kHeld);
        line.rig.model.memoryReadGapMs = 300;
        records::DownloadHooks hooks;
        hooks.pace = records::BlockPace::Paced();
        QList<int> fellBack;
        hooks.fellBack = [&](int block) { fellBack << block; };
        const auto lease = line.rig.link.begin();
        const auto download = records::DownloadRecords(line.rig.link, 2, kPoints, hooks);
        QVERIFY(download.ok());
        QCOMPARE(fellBack, QList<int>{0});
        QCOMPARE(download.value->records.records.size(), kHeld);
    }
};

QTEST_GUILESS_MAIN(TestBlockPace)
#include "test_block_pace.moc"
