// The monitor merging into a PostgreSQL archive of scripts/services: while
// the server is away the records stay in the logger's memory; once it is
// back they come in, each once, and the chain holds (skipped without the
// services script).
#include "private_server.h"
#include "service_rig.h"
#include "test_servers.h"

#include <QtTest>

using testing::ServiceRig;

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;

}  // namespace

class TestMonitorServer : public QObject {
    Q_OBJECT
private slots:
    void serverAwayThenBack()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
        testing::PrivateServer server;
        QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
        ServiceRig rig;
        rig.config.archive = server.url();
        rig.start();
        rig.clock.advance(15 * kSecond);
        QCOMPARE(rig.records(), 10);
        rig.mine.reset();  // the test's own connection goes with the server

        QVERIFY2(server.stop(), qPrintable(server.error()));
        sim::RecordMemory::Fill(rig.model, ServiceRig::kPoints, 25);
        rig.clock.advance(31 * kMinute);  // two downloads find the server away
        QVERIFY(!rig.log.filter(QStringLiteral("archive (")).isEmpty());

        QVERIFY2(server.start(), qPrintable(server.error()));
        rig.clock.advance(16 * kMinute);
        QCOMPARE(rig.records(), 25);
        int added = 0;
        for (const archive::MergeEntry& m : rig.look().mergeLog(rig.loggerId()).value)
            added += m.added;
        QCOMPARE(added, 25);
        QCOMPARE(rig.look().recordCursor(rig.loggerId()).value.lastNumber, 25);
        QVERIFY(rig.look().verifyChain().value.intact());
        QVERIFY(rig.alarms(QStringLiteral("data-gap")).isEmpty());
        // The outage was an alarm of its own, cleared once the server took writes again.
        const QVector<archive::AlarmRow> unwritable = rig.alarms(QStringLiteral("archive-unwritable"));
        QCOMPARE(unwritable.size(), 1);
        QCOMPARE(unwritable.first().state, QStringLiteral("cleared"));
    }
};

QTEST_GUILESS_MAIN(TestMonitorServer)
#include "test_monitor_server.moc"
