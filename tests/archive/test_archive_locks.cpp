// Writers of one server archive at the same moment, each on a thread and a
// connection of its own: merges of the same memory and of overlapping
// memories leave exactly their union; a merge, the sending of an outbox and
// an import at once wait for each other but never deadlock and lose
// nothing; the chain stays intact, each merge with one link over its own
// records, the links in the order the merges were committed. Real servers
// of scripts/services: the shared one and a cluster of the test's own that
// it stops to fill an outbox.
#include "archive_files.h"
#include "archive_fixture.h"
#include "private_server.h"
#include "server_database.h"

#include "archive/archive.h"
#include "archive/destination.h"
#include "archive/import.h"
#include "archive/logger_clock.h"

#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>

#include <QMap>
#include <QMutex>
#include <functional>
#include <numeric>
#include <memory>
#include <vector>

using testing::MinuteSet;
using testing::MinuteValue;
using testing::RawConnection;

namespace {

archive::Options NoSite()
{
    archive::Options options;
    options.site = QStringLiteral("");
    return options;
}

// Runs each job on a thread of its own, all let go at the same moment.
void AllAtOnce(const std::vector<std::function<void()>>& jobs)
{
    QSemaphore ready, go;
    std::vector<std::unique_ptr<QThread>> threads;
    for (const auto& job : jobs) {
        threads.emplace_back(QThread::create([&ready, &go, job] {
            ready.release();
            go.acquire();
            job();
        }));
        threads.back()->start();
    }
    ready.acquire(int(jobs.size()));
    go.release(int(jobs.size()));
    for (auto& thread : threads)
        thread->wait();
}

// The minutes (after kStart) of a station's records, and whether each holds its minute's values.
struct Held {
    QVector<int> minutes;
    bool valuesRight = true;
};

Held HeldOn(const QString& url, int station, int points)
{
    Held held;
    auto opening = archive::Archive::open(url, NoSite());
    if (!opening.archive)
        return held;
    const qint64 start = archive::ClockSeconds(testing::kStart);
    opening.archive->scan({opening.archive->logger(station).value.id, {}, {}, {}}, [&](const archive::StoredRecord& r) {
        const int minute = int((r.stamp - start) / 60);
        held.minutes.append(minute);
        for (int p = 0; p < points; ++p)
            held.valuesRight = held.valuesRight && int(r.values.size()) == points && r.values[p] == MinuteValue(minute, p);
        return true;
    });
    return held;
}

QVector<int> Sorted(const QSet<int>& minutes)
{
    QVector<int> sorted(minutes.begin(), minutes.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

records::RecordSet Station(quint8 station, int points, int count, int minute)
{
    records::RecordSet set = MinuteSet(1, points, count, minute);
    set.station = station;
    return set;
}

// The chain intact; each merge one link; each thread's merges linked in the
// order it committed them (`order`: the commands of each thread's merges, in turn).
void CheckChain(const QString& url, int merges, const QVector<QStringList>& order)
{
    auto opening = archive::Archive::open(url, NoSite());
    QVERIFY(opening.archive);
    const auto check = opening.archive->verifyChain();
    QVERIFY2(check.ok(), qPrintable(check.problem.message()));
    QVERIFY2(check.value.intact(),
             qPrintable(check.value.findings.isEmpty() ? QString() : check.value.findings.first().text));
    QCOMPARE(check.value.recordsBeforeChain, 0);
    RawConnection raw(url);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt(), merges);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(DISTINCT entry_id) FROM chain_links WHERE entry_kind = 'merge'")).toInt(),
             merges);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM chain_links WHERE entry_kind = 'merge'")).toInt(), merges);
    for (const QStringList& commands : order) {
        qint64 previous = 0;
        for (const QString& command : commands) {
            const qint64 seq = raw.value(QStringLiteral("SELECT l.seq FROM chain_links l JOIN merges m ON m.id = l.entry_id "
                                                        "WHERE l.entry_kind = 'merge' AND m.command = '%1'")
                                             .arg(command))
                                   .toLongLong();
            QVERIFY2(seq > previous, qPrintable(command + QStringLiteral(" linked before the merge committed ahead of it")));
            previous = seq;
        }
    }
}

qint64 Deadlocks(const QString& url)
{
    RawConnection raw(url);
    return raw.value(QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"))
        .toLongLong();
}

}  // namespace

class TestArchiveLocks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
        REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
    }

    // Eight writers, three merges each, of one logger: the same memory, or
    // memories that overlap each other's.
    void mergesOfOneLoggerAtOnce_data()
    {
        QTest::addColumn<int>("shift");  // minutes between the writers' memories
        QTest::newRow("the same memory") << 0;
        QTest::newRow("overlapping memories") << 170;
    }
    void mergesOfOneLoggerAtOnce()
    {
        QFETCH(int, shift);
        testing::ServerDatabase db;
        QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
        QVERIFY(archive::Archive::open(db.url(), NoSite()).archive);  // the schema first
        constexpr int kWriters = 8, kMerges = 3, kPoints = 8, kRecords = 600;
        QSet<int> expected;
        for (int w = 0; w < kWriters; ++w)
            for (int m = 0; m < kMerges; ++m)
                for (int minute = w * shift + m * 250; minute < w * shift + m * 250 + kRecords; ++minute)
                    expected.insert(minute);
        QVector<QStringList> order(kWriters);
        QVector<int> added(kWriters, 0);
        QStringList problems;
        QMutex guard;
        std::vector<std::function<void()>> jobs;
        for (int w = 0; w < kWriters; ++w)
            jobs.push_back([&, w] {
                auto opening = archive::Archive::open(db.url(), NoSite());
                if (!opening.archive) {
                    QMutexLocker lock(&guard);
                    problems << opening.problem.message();
                    return;
                }
                for (int m = 0; m < kMerges; ++m) {
                    const QString command = QStringLiteral("w%1-%2").arg(w).arg(m);
                    const archive::MergeResult merged =
                        opening.archive->merge(MinuteSet(1, kPoints, kRecords, w * shift + m * 250), command);
                    QMutexLocker lock(&guard);
                    if (!merged.ok())
                        problems << merged.problem.message();
                    added[w] += merged.added;
                    order[w] << command;
                }
            });
        AllAtOnce(jobs);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        const Held held = HeldOn(db.url(), 1, kPoints);
        QCOMPARE(held.minutes, Sorted(expected));
        QVERIFY(held.valuesRight);
        QCOMPARE(std::accumulate(added.begin(), added.end(), 0), expected.size());  // each record added once
        CheckChain(db.url(), kWriters * kMerges, order);
        QCOMPARE(Deadlocks(db.url()), 0);
    }

    // Direct merges of loggers 1 and 3, the sending of an outbox holding
    // downloads of loggers 3, 2 and 1, and an import of loggers 1, 2 and 3,
    // all at once, twice over: each path takes the loggers' locks in one
    // order and the chain's last, so none waits for one that waits for it.
    void mergeDeliveryAndImportAtOnce()
    {
        testing::PrivateServer server;
        QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
        const QString url = server.url();
        QVERIFY(archive::Archive::open(url, NoSite()).archive);
        constexpr int kPoints = 4;
        QMap<int, QSet<int>> expected;  // station: minutes
        const auto expect = [&](int station, int minute, int count) {
            for (int m = minute; m < minute + count; ++m)
                expected[station].insert(m);
        };
        QTemporaryDir program;
        const QString outbox = program.filePath(QStringLiteral("archive.sqlite"));
        {
            archive::Destination destination(url, outbox, NoSite());
            QVERIFY(destination.archive());
            QVERIFY(server.stop());
            for (int round = 0; round < 2; ++round)
                for (int station : {3, 2, 1}) {
                    QVERIFY(destination.merge(Station(quint8(station), kPoints, 400, round * 1000 + 100), QStringLiteral("queued")).queued);
                    expect(station, round * 1000 + 100, 400);
                }
            QVERIFY(server.start());
        }
        const QString sourcePath = program.filePath(QStringLiteral("source.sqlite"));
        {
            auto source = archive::Archive::open(sourcePath, NoSite());
            QVERIFY(source.archive);
            for (int station : {1, 2, 3}) {
                QVERIFY(source.archive->merge(Station(quint8(station), kPoints, 500, 300), QStringLiteral("source")).ok());
                expect(station, 300, 500);
            }
        }
        QStringList problems;
        QMutex guard;
        const auto note = [&](const QString& problem) {
            QMutexLocker lock(&guard);
            problems << problem;
        };
        const qint64 deadlocksBefore = Deadlocks(url);
        std::vector<std::function<void()>> jobs;
        jobs.push_back([&] {
            auto opening = archive::Archive::open(url, NoSite());
            if (!opening.archive)
                return note(opening.problem.message());
            for (int round = 0; round < 2; ++round)
                for (int station : {1, 3})
                    if (auto merged = opening.archive->merge(Station(quint8(station), kPoints, 600, round * 1000 + 200),
                                                             QStringLiteral("direct"));
                        !merged.ok())
                        note(merged.problem.message());
        });
        jobs.push_back([&] {
            archive::Destination destination(url, outbox, NoSite());
            const archive::SyncResult sent = destination.sync();
            if (!sent.problem.ok() || sent.sent != 6)
                note(QStringLiteral("sync: %1 sent, %2").arg(QString::number(sent.sent), sent.problem.message()));
        });
        jobs.push_back([&] {
            auto target = archive::Archive::open(url, NoSite());
            auto source = archive::Archive::openSource(sourcePath, NoSite());
            if (!target.archive || !source.archive)
                return note(QStringLiteral("import: cannot open"));
            const archive::ImportResult imported = archive::Import::run(*target.archive, *source.archive, QStringLiteral("import"), 100);
            if (!imported.problem.ok())
                note(imported.problem.message());
            for (const auto& logger : imported.loggers)
                if (!logger.problem.ok())
                    note(logger.problem.message());
        });
        for (int round = 0; round < 2; ++round)
            for (int station : {1, 3})
                expect(station, round * 1000 + 200, 600);
        AllAtOnce(jobs);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        for (int station : {1, 2, 3}) {
            const Held held = HeldOn(url, station, kPoints);
            QCOMPARE(held.minutes, Sorted(expected[station]));
            QVERIFY(held.valuesRight);
        }
        RawConnection raw(url);
        const int merges = raw.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt();
        QVERIFY(merges >= 4 + 6);  // the direct ones, the sent ones and the import's
        CheckChain(url, merges, {});
        QCOMPARE(Deadlocks(url), deadlocksBefore);
    }
};

QTEST_GUILESS_MAIN(TestArchiveLocks)
#include "test_archive_locks.moc"
