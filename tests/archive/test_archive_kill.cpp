// A tool killed in the middle of a merge: the archive stays readable and
// every merge before it is complete; of the one cut off there is nothing.
// The child is archive_probe, merging large record sets in a loop.
#include "archive_files.h"
#include "archive_fixture.h"
#include "probe_process.h"

#include "archive/logger_clock.h"

#include <QSet>
#include <QTest>

using testing::ArchiveFolder;
using testing::Probe;

namespace {

// Large enough that the merge spills pages into the log before its commit.
constexpr int kRecords = 20000;
constexpr int kPoints = 64;

QDateTime FirstOf(int merge) { return testing::kStart.addSecs(60LL * kRecords * merge); }

}  // namespace

class TestArchiveKill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void killedMidMerge_data();
    void killedMidMerge();
};

void TestArchiveKill::killedMidMerge_data()
{
    QTest::addColumn<QVector<int>>("dieAfterMs");  // per round: 0 = killed by the test as merge 2 begins
    QTest::newRow("rounds") << QVector<int>{0, 0, 150, 400, 900, 1700};
}

void TestArchiveKill::killedMidMerge()
{
    QFETCH(QVector<int>, dieAfterMs);
    ArchiveFolder folder;
    QSet<int> confirmed;  // merges the probe reported done
    int next = 0;
    for (int round = 0; round < dieAfterMs.size(); ++round) {
        const int first = next;
        Probe probe({QStringLiteral("merge-loop"), folder.path(), QString::number(first), QString::number(kRecords),
                     QString::number(kPoints), QString::number(dieAfterMs[round])});
        for (QString line = probe.line(); !line.isEmpty(); line = probe.line()) {
            const int merge = line.section(u' ', 1, 1).toInt();
            QVERIFY2(!line.startsWith(QLatin1String("fail")) && !line.startsWith(QLatin1String("open")), qPrintable(line));
            if (line.startsWith(QLatin1String("done")))
                confirmed.insert(merge);
            next = std::max(next, merge + 1);
            if (dieAfterMs[round] == 0 && line == QStringLiteral("begin %1").arg(first + 2)) {
                probe.kill();
                break;
            }
        }
        QCOMPARE(probe.process().exitStatus(), QProcess::CrashExit);

        // Readable, sound (the opening runs the integrity check), not set aside.
        auto opening = folder.open();
        QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
        QVERIFY2(opening.problem.ok(), qPrintable(opening.problem.message()));
        archive::Archive& a = *opening.archive;
        const qint64 logger = a.logger(1).value.id;
        const auto log = a.mergeLog();
        QVERIFY(log.ok());

        // Every logged merge is whole; every merge reported done is logged;
        // no record lies outside a logged merge.
        QSet<int> logged;
        qint64 total = 0;
        for (const archive::MergeEntry& entry : log.value) {
            const int merge = entry.command.section(u' ', 1, 1).toInt();
            logged.insert(merge);
            QCOMPARE(entry.added, kRecords);
            QCOMPARE(entry.first, archive::ClockTime(archive::ClockSeconds(FirstOf(merge))));
            QCOMPARE(a.count({logger, FirstOf(merge), FirstOf(merge + 1).addSecs(-1), {}}).value, qint64(kRecords));
            total += entry.added;
        }
        for (int merge : confirmed)
            QVERIFY2(logged.contains(merge), qPrintable(QStringLiteral("merge %1 reported done, not logged").arg(merge)));
        QCOMPARE(a.count({logger, {}, {}, {}}).value, total);
        for (int merge = 0; merge < next; ++merge)
            if (!logged.contains(merge))
                QCOMPARE(a.count({logger, FirstOf(merge), FirstOf(merge + 1).addSecs(-1), {}}).value, 0);
        // The next round merges after everything tried so far.
        next = std::max(next, int(logged.size()) ? *std::max_element(logged.begin(), logged.end()) + 1 : 0);
    }
    QVERIFY(!confirmed.isEmpty());
}

QTEST_GUILESS_MAIN(TestArchiveKill)
#include "test_archive_kill.moc"
