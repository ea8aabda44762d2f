// Many tools, one server archive: a server that is away or goes away in the
// middle of a merge costs no record (the outbox keeps them and sends them
// later, and the operator is told once), and tools merging overlapping
// downloads of one logger at once leave exactly their union. Real servers of
// scripts/services: the shared one, and clusters of the test's own that it
// stops and starts.
#include "archive_files.h"
#include "archive_fixture.h"
#include "private_server.h"
#include "probe_process.h"

#include "archive/destination.h"
#include "archive/logger_clock.h"

#include <QMap>
#include <QSet>
#include <QTest>

using archive::Destination;
using archive::Problem;
using testing::MinuteSet;
using testing::MinuteValue;
using testing::Probe;
using testing::RawConnection;

namespace {

archive::Options NoSite()
{
    archive::Options options;
    options.site = QStringLiteral("");
    return options;
}

// The minutes (after kStart) of station 1's records on the server, and
// whether each holds the values of its minute.
struct Held {
    QVector<int> minutes;
    bool valuesRight = true;
};

Held HeldOn(const QString& url, int points)
{
    Held held;
    auto opening = archive::Archive::open(url, NoSite());
    if (!opening.archive)
        return held;
    const qint64 start = archive::ClockSeconds(testing::kStart);
    opening.archive->scan({opening.archive->logger(1).value.id, {}, {}, {}}, [&](const archive::StoredRecord& r) {
        const int minute = int((r.stamp - start) / 60);
        held.minutes.append(minute);
        for (int p = 0; p < points; ++p)
            held.valuesRight = held.valuesRight && int(r.values.size()) == points && r.values[p] == MinuteValue(minute, p);
        return true;
    });
    return held;
}

QVector<int> Range(int from, int count)
{
    QVector<int> minutes;
    for (int m = from; m < from + count; ++m)
        minutes.append(m);
    return minutes;
}

}  // namespace

class TestArchiveFleet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
        REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
    }
    void aServerThatIsAwayCostsNoRecord();
    void theServerStoppedInTheMiddleOfAMerge();
    void fourToolsMergingAtOnceLeaveTheUnion();
    void aToolKilledAtAnyPointLosesNoQueuedDownload_data();
    void aToolKilledAtAnyPointLosesNoQueuedDownload();
    void aToolKilledAtAnyPointLosesNoAuditEntry();
};

void TestArchiveFleet::aServerThatIsAwayCostsNoRecord()
{
    testing::PrivateServer server;
    QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("archive.sqlite"));
    Destination destination(server.url(), local, NoSite());
    QVERIFY(destination.isServer());

    const Destination::Merged first = destination.merge(MinuteSet(1, 4, 100, 0), QStringLiteral("first"));
    QVERIFY2(first.result.ok(), qPrintable(first.message()));
    QVERIFY(!first.queued && !first.tell);
    QCOMPARE(first.result.added, 100);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{0, 0}));

    QVERIFY2(server.stop(), qPrintable(server.error()));
    const Destination::Merged away = destination.merge(MinuteSet(1, 4, 100, 50), QStringLiteral("away"));
    QVERIFY(away.queued);
    QVERIFY(away.tell);
    QCOMPARE(away.result.problem.kind, Problem::Kind::Unreachable);
    QVERIFY2(away.message().contains(server.url()), qPrintable(away.message()));
    QVERIFY2(away.message().contains(local), qPrintable(away.message()));
    QVERIFY(away.message().contains(QStringLiteral("archive sync")));
    // The next download while it is still away: kept, and not told again.
    const Destination::Merged still = destination.merge(MinuteSet(1, 4, 100, 300), QStringLiteral("still away"));
    QVERIFY(still.queued);
    QVERIFY(!still.tell);
    QCOMPARE(still.sync.waiting, 2);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{2, 200}));
    QVERIFY(!destination.archive());

    // Back again: the next merge sends the outbox with it, oldest first.
    QVERIFY2(server.start(), qPrintable(server.error()));
    const Destination::Merged back = destination.merge(MinuteSet(1, 4, 10, 400), QStringLiteral("back"));
    QVERIFY2(back.result.ok(), qPrintable(back.message()));
    QVERIFY(!back.queued && !back.tell);
    QCOMPARE(back.result.added, 10);
    QCOMPARE(back.sync.sent, 3);
    QCOMPARE(back.sync.added, 50 + 100 + 10);
    QCOMPARE(back.sync.present, 50);
    QCOMPARE(back.sync.waiting, 0);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{0, 0}));
    const Held held = HeldOn(server.url(), 4);
    QCOMPARE(held.minutes, Range(0, 150) + Range(300, 100) + Range(400, 10));
    QVERIFY(held.valuesRight);
    const auto log = destination.archive()->mergeLog();
    QCOMPARE(log.value.size(), 4);
    QCOMPARE(log.value[1].command, QStringLiteral("still away"));
    QCOMPARE(log.value[2].command, QStringLiteral("away"));

    // A new outage is told again.
    QVERIFY(server.stop());
    QVERIFY(destination.merge(MinuteSet(1, 4, 5, 600), QStringLiteral("again")).tell);
}

void TestArchiveFleet::theServerStoppedInTheMiddleOfAMerge()
{
    testing::PrivateServer server;
    QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
    constexpr int kRecords = 300;
    constexpr int kSecond = 1000;  // the second download's first minute
    {
        auto made = archive::Archive::open(server.url(), NoSite());
        QVERIFY2(made.archive, qPrintable(made.problem.message()));
    }
    // The second download's 30th record waits for a lock this test holds, so
    // the server goes away while that merge is surely under way.
    const qint64 held = archive::ClockSeconds(testing::kStart.addSecs(60LL * (kSecond + 29)));
    auto raw = std::make_unique<RawConnection>(server.url());
    QVERIFY(raw->exec(QStringLiteral("CREATE FUNCTION hold() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                     "IF NEW.stamp = %1 THEN PERFORM pg_advisory_xact_lock(4242); END IF; "
                                     "RETURN NEW; END $$")
                          .arg(held)));
    QVERIFY(raw->exec(QStringLiteral("CREATE TRIGGER hold BEFORE INSERT ON records FOR EACH ROW EXECUTE FUNCTION hold()")));
    QVERIFY(raw->exec(QStringLiteral("SELECT pg_advisory_lock(4242)")));

    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("archive.sqlite"));
    Probe probe({QStringLiteral("destination"), server.url(), local, QStringLiteral("4"), QString::number(kRecords),
                 QStringLiteral("0,%1").arg(kSecond)});
    const QString first = probe.lineStarting(QStringLiteral("merged 0"));
    QVERIFY2(first.startsWith(QStringLiteral("merged 0 300 0 0 0 0")), qPrintable(first));
    QCOMPARE(probe.line(), QStringLiteral("begin %1").arg(kSecond));
    QTRY_VERIFY_WITH_TIMEOUT(
        raw->value(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted")).toInt() == 1,
        30000);
    QVERIFY2(server.kill(), qPrintable(server.error()));  // with the lock still held
    raw.reset();

    // The probe is told once that the download waits in the outbox.
    const QString cut = probe.lineStarting(QStringLiteral("merged"));
    QVERIFY2(cut.startsWith(QStringLiteral("merged %1 0 0 1 1 %2").arg(kSecond).arg(int(Problem::Kind::Unreachable))),
             qPrintable(cut));
    probe.finish();

    QVERIFY2(server.start(), qPrintable(server.error()));
    // Nothing of the cut merge reached the server.
    QCOMPARE(HeldOn(server.url(), 4).minutes, Range(0, kRecords));
    {
        RawConnection admin(server.url());
        QVERIFY(admin.exec(QStringLiteral("DROP TRIGGER hold ON records")));
    }

    // The outbox, sent after the restart as `archive sync` sends it.
    Destination destination(server.url(), local, NoSite());
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{1, kRecords}));
    const archive::SyncResult sync = destination.sync();
    QVERIFY2(sync.ok(), qPrintable(sync.problem.message()));
    QCOMPARE(sync.sent, 1);
    QCOMPARE(sync.added, kRecords);
    QCOMPARE(sync.waiting, 0);
    const Held after = HeldOn(server.url(), 4);
    QCOMPARE(after.minutes, Range(0, kRecords) + Range(kSecond, kRecords));
    QVERIFY(after.valuesRight);
    QCOMPARE(destination.archive()->mergeLog().value.size(), 2);
    // Sent again: nothing more to send.
    QCOMPARE(destination.sync().sent, 0);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{0, 0}));
}

void TestArchiveFleet::fourToolsMergingAtOnceLeaveTheUnion()
{
    // Four tools, each with its program folder, merge downloads of the same
    // logger that overlap each other's, all at once.
    testing::ServerDatabase db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    constexpr int kPoints = 8;
    constexpr int kRecords = 1500;
    QTemporaryDir programs;
    std::vector<std::unique_ptr<Probe>> probes;
    QSet<int> expected;
    QVector<QStringList> offsets(4);
    for (int tool = 0; tool < 4; ++tool) {
        for (int merge = 0; merge < 5; ++merge) {
            const int offset = tool * 170 + merge * 400;
            offsets[tool] << QString::number(offset);
            for (int m = offset; m < offset + kRecords; ++m)
                expected.insert(m);
        }
    }
    for (int tool = 0; tool < 4; ++tool)
        probes.push_back(std::make_unique<Probe>(
            QStringList{QStringLiteral("destination"), db.url(), programs.filePath(QStringLiteral("tool-%1.sqlite").arg(tool)),
                        QString::number(kPoints), QString::number(kRecords), offsets[tool].join(u',')}));
    int added = 0;
    for (auto& probe : probes) {
        for (int merge = 0; merge < 5; ++merge) {
            const QString line = probe->lineStarting(QStringLiteral("merged"));
            const QStringList words = line.split(u' ');
            QVERIFY2(words.size() >= 7 && words[4] == u"0" && words[6] == u"0", qPrintable(line));
            QCOMPARE(words[2].toInt() + words[3].toInt(), kRecords);
            added += words[2].toInt();
        }
        probe->finish();
    }
    QList<int> sorted = expected.values();
    std::sort(sorted.begin(), sorted.end());
    const Held held = HeldOn(db.url(), kPoints);
    QCOMPARE(held.minutes, QVector<int>(sorted.begin(), sorted.end()));
    QVERIFY(held.valuesRight);
    QCOMPARE(added, expected.size());  // each record added by exactly one tool
    RawConnection raw(db.url());
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM loggers")).toInt(), 1);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt(), 20);
    QCOMPARE(raw.value(QStringLiteral("SELECT SUM(added) FROM merges")).toInt(), expected.size());
}

void TestArchiveFleet::aToolKilledAtAnyPointLosesNoQueuedDownload_data()
{
    QTest::addColumn<QVector<int>>("dieAfterMs");  // per round
    QTest::newRow("rounds") << QVector<int>{150, 220, 300, 450, 600, 800, 1000, 1300};
}

void TestArchiveFleet::aToolKilledAtAnyPointLosesNoQueuedDownload()
{
    // A tool merging download after download through the outbox is killed
    // at some moment of each round: queueing, sending or clearing the outbox.
    // Whatever it was told was merged or queued is on the server after the
    // next sending, whole and once; of a download cut off before it was
    // queued there is nothing at all; the merge log names each once.
    QFETCH(QVector<int>, dieAfterMs);
    testing::ServerDatabase db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("archive.sqlite"));
    constexpr int kRecords = 3000;
    constexpr int kSpacing = 5000;  // minutes between the downloads: none overlaps another
    QSet<int> told;
    int next = 0;
    for (int round = 0; round < dieAfterMs.size(); ++round) {
        QStringList offsets;
        for (int i = 0; i < 40; ++i)
            offsets << QString::number((next + i) * kSpacing);
        Probe probe({QStringLiteral("destination"), db.url(), local, QStringLiteral("8"), QString::number(kRecords),
                     offsets.join(u','), QString::number(dieAfterMs[round])});
        for (QString line = probe.line(); !line.isEmpty(); line = probe.line()) {
            const int offset = line.section(u' ', 1, 1).toInt();
            if (line.startsWith(QLatin1String("merged"))) {
                QVERIFY2(line.section(u' ', 6, 6) == u"0" || line.section(u' ', 4, 4) == u"1", qPrintable(line));
                told.insert(offset);
            }
            next = std::max(next, offset / kSpacing + 1);
        }
        probe.process().waitForFinished();
        QCOMPARE(probe.process().exitStatus(), QProcess::CrashExit);

        Destination destination(db.url(), local, NoSite());
        const archive::SyncResult sync = destination.sync();
        QVERIFY2(sync.ok(), qPrintable(sync.problem.message()));
        QCOMPARE(destination.waiting().value, (archive::OutboxSize{0, 0}));
        const Held held = HeldOn(db.url(), 8);
        QVERIFY(held.valuesRight);
        QSet<int> whole;
        QMap<int, int> perDownload;
        for (int minute : held.minutes)
            ++perDownload[minute / kSpacing * kSpacing];
        for (auto it = perDownload.cbegin(); it != perDownload.cend(); ++it) {
            QCOMPARE(it.value(), kRecords);  // never a part of a download
            whole.insert(it.key());
        }
        for (int offset : told)
            QVERIFY2(whole.contains(offset), qPrintable(QStringLiteral("download %1 was told merged, is not there").arg(offset)));
        RawConnection raw(db.url());
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt(), whole.size());
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(DISTINCT batch) FROM merges")).toInt(), whole.size());
    }
    QVERIFY(!told.isEmpty());
}

void TestArchiveFleet::aToolKilledAtAnyPointLosesNoAuditEntry()
{
    // A tool auditing entry after entry is killed at some moment of each
    // round: while the server is away (queueing), or in the round after,
    // once it is back (sending the waiting ones, clearing the outbox, or
    // writing straight).
    // Every entry it was told was kept is on the server after the next
    // sending, once, in the order it was made, and the chain holds.
    testing::ServerDatabase db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    const QString away = QStringLiteral("postgresql://postgres@%2Fno-such-folder/records");
    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("archive.sqlite"));
    const QVector<int> dieAfterMs = {120, 200, 100, 900, 150, 1500, 80, 400};
    QSet<int> told;
    int next = 0;
    for (int round = 0; round < dieAfterMs.size(); ++round) {
        Probe probe({QStringLiteral("audit-through"), round % 2 == 0 ? away : db.url(), local, QString::number(next),
                     QString::number(dieAfterMs[round])});
        for (QString line = probe.line(); !line.isEmpty(); line = probe.line()) {
            QVERIFY2(line.startsWith(QLatin1String("kept")), qPrintable(line));
            const int i = line.section(u' ', 1, 1).toInt();
            told.insert(i);
            next = std::max(next, i + 1);
        }
        probe.process().waitForFinished();
        QCOMPARE(probe.process().exitStatus(), QProcess::CrashExit);
        ++next;  // the one it may have been making when it died
        if (round % 2 == 0)
            continue;  // what it queued waits for the next round, which sends it (or is killed doing so)

        Destination destination(db.url(), local, NoSite());
        const archive::SyncResult sync = destination.sync();
        QVERIFY2(sync.ok(), qPrintable(sync.problem.message()));
        QCOMPARE(destination.waiting().value.entries, 0);
        auto opening = archive::Archive::open(db.url(), NoSite());
        QVERIFY(opening.archive);
        QVector<int> held;
        for (const archive::AuditEntry& e : opening.archive->auditEntries({0, {}, {}, {archive::AuditKind::Register}}).value)
            held.append(e.newValue.toInt());
        for (qsizetype k = 1; k < held.size(); ++k)
            QVERIFY2(held[k - 1] < held[k], qPrintable(QStringLiteral("entry %1 after %2").arg(held[k]).arg(held[k - 1])));
        const QSet<int> there(held.cbegin(), held.cend());
        for (int i : told)
            QVERIFY2(there.contains(i), qPrintable(QStringLiteral("entry %1 was told kept, is not there").arg(i)));
        QVERIFY(opening.archive->verifyChain().value.intact());
    }
    QVERIFY(!told.isEmpty());
}

QTEST_GUILESS_MAIN(TestArchiveFleet)
#include "test_archive_fleet.moc"
