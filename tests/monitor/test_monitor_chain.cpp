// The monitor's check of the hash chain runs on a thread of its own: alarms
// are judged and kept while it runs, and its finding comes back as an alarm.
#include "archive_files.h"
#include "service_rig.h"

#include <QtTest>
#include <thread>

using testing::ServiceRig;

namespace {

constexpr qint64 kSecond = 1000;

// A runner whose checks the test lets run when it likes, each on a thread.
struct HeldRunner {
    QVector<monitor::ChainChecker::Job> jobs;
    QVector<monitor::ChainChecker::Done> dones;
    monitor::ChainChecker::Runner runner()
    {
        return [this](monitor::ChainChecker::Job job, monitor::ChainChecker::Done done) {
            jobs.append(std::move(job));
            dones.append(std::move(done));
        };
    }
    // Runs the oldest check on a thread of its own and hands its result back here.
    void finishOne()
    {
        monitor::ChainChecker::Result result;
        std::thread worker([&] { result = jobs.takeFirst()(); });
        worker.join();
        dones.takeFirst()(result);
    }
};

}  // namespace

class TestMonitorChain : public QObject {
    Q_OBJECT
private slots:
    void alarmsHandledWhileTheChainIsChecked()
    {
        HeldRunner held;
        ServiceRig rig;
        rig.parts.chainRunner = held.runner();
        rig.setLimits(1, std::nullopt, 80, 0);
        rig.start();
        QCOMPARE(held.jobs.size(), 1);  // the check at start, still running
        QVERIFY(rig.service->checkingChain());

        rig.model.setReg(0, 85);
        rig.clock.advance(20 * kSecond);
        QCOMPARE(rig.alarms(QStringLiteral("high")).size(), 1);
        QCOMPARE(rig.alarms(QStringLiteral("high")).first().state, QStringLiteral("active"));

        held.finishOne();
        QVERIFY(!rig.service->checkingChain());
        QVERIFY(rig.alarms(QStringLiteral("chain-broken")).isEmpty());
    }

    // A day of rounds asks again; one still running is not asked a second time.
    void checkedAgainEveryDay()
    {
        HeldRunner held;
        ServiceRig rig;
        rig.parts.chainRunner = held.runner();
        rig.start();
        held.finishOne();
        rig.clock.advance(qint64(24) * 3600 * kSecond + 20 * kSecond);
        QCOMPARE(held.jobs.size(), 1);
        rig.clock.advance(qint64(24) * 3600 * kSecond);
        QCOMPARE(held.jobs.size(), 1);  // the first day's check has not ended yet
        held.finishOne();
        rig.clock.advance(qint64(24) * 3600 * kSecond);
        QCOMPARE(held.jobs.size(), 1);
    }

    // The checker's own thread: an entry changed behind the archive's back is found and raised.
    void brokenChainRaised()
    {
        ServiceRig rig;
        rig.setLimits(1, std::nullopt, 80, 0);
        {
            testing::RawConnection raw(rig.config.archive);
            QVERIFY(raw.dropGuards());
            QVERIFY(raw.exec(QStringLiteral("UPDATE audit_entries SET new_value = 'x' WHERE id = 1")));
        }
        rig.start();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.service->checkingChain(), 10000);
        const QVector<archive::AlarmRow> broken = rig.alarms(QStringLiteral("chain-broken"));
        QCOMPARE(broken.size(), 1);
        QCOMPARE(broken.first().state, QStringLiteral("active"));
    }
};

QTEST_GUILESS_MAIN(TestMonitorChain)
#include "test_monitor_chain.moc"
