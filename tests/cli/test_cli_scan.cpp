// The scan on virtual time: a read of register 161 per station through the
// link, each silent station costing only the shortest wait the line allows.
#include "rig.h"

#include "cli/scan.h"

#include <QtTest>

using namespace cli;

Q_DECLARE_METATYPE(sim::Faults)

namespace {

QVector<int> Range(int from, int to)
{
    QVector<int> out;
    for (int s = from; s <= to; ++s)
        out << s;
    return out;
}

}  // namespace

class TestCliScan : public QObject {
    Q_OBJECT
private slots:
    void findsTheLoggerWithItsPointCount()
    {
        testing::Rig rig;
        rig.model.station = 3;
        rig.model.setReg(161, 12);
        rig.openPort();
        const qint64 start = rig.clock.nowMs();
        int lastProgress = 0;
        const ScanResult result =
            ScanStations(rig.link, Range(1, 5), ScanWaitMs(9600), {}, [&](int done) { lastProgress = done; });
        QCOMPARE(result.found.size(), 1);
        QCOMPARE(result.found[0].station, 3);
        QCOMPARE(result.found[0].points, 12);
        QVERIFY(result.faults.isEmpty());
        QCOMPARE(result.asked, 5);
        QCOMPARE(lastProgress, 5);
        QVERIFY(!result.stopped && !result.portLost);
        QCOMPARE(rig.sent(), (QStringList{"01 03 00 A1 00 01 D5 E8 ", "02 03 00 A1 00 01 D5 DB ", "03 03 00 A1 00 01 D4 0A ",
                                          "04 03 00 A1 00 01 D5 BD ", "05 03 00 A1 00 01 D4 6C "}));
        // Four silent stations at the shortest wait each, and the answer as soon as it is whole.
        QCOMPARE(rig.clock.nowMs() - start, 4 * ScanWaitMs(9600) + rig.port.responseMs);
        QCOMPARE(result.found[0].replyMs, qint64(rig.port.responseMs));
        QVERIFY(!rig.link.busy());
    }

    // On the wire the reply takes its line time too, and still ends the wait early.
    void wireTimeFitsTheWait_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("9600") << 9600;
        QTest::newRow("19200") << 19200;
        QTest::newRow("38400") << 38400;
    }
    void wireTimeFitsTheWait()
    {
        QFETCH(int, baud);
        testing::Rig rig;
        rig.model.setReg(161, 8);
        rig.port.wireTime = true;
        rig.port.applySettings(QStringLiteral("%1,N,8,1").arg(baud));
        rig.openPort();
        const ScanResult result = ScanStations(rig.link, {2}, ScanWaitMs(baud));
        QCOMPARE(result.found.size(), 1);
        QCOMPARE(result.found[0].points, 8);
        QVERIFY(result.found[0].replyMs < ScanWaitMs(baud));
        QVERIFY(result.found[0].replyMs >= ScanLineTimeMs(baud) - 1 + rig.port.responseMs);
    }

    // A logger slower than the allowance is missed at the shortest wait and
    // found with a longer one (--wait-ms).
    void slowLoggerNeedsALongerWait()
    {
        testing::Rig rig;
        rig.port.responseMs = kAnswerAllowanceMs + 50;
        rig.openPort();
        QVERIFY(ScanStations(rig.link, {2}, ScanWaitMs(9600)).found.isEmpty());
        QCOMPARE(ScanStations(rig.link, {2}, 400).found.size(), 1);
    }

    // A reply that fails the reply rule is no find, but it is listed: the
    // station is there and something is wrong with it or the line.
    void faultyRepliesAreListed_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("exceptionCode");
        QTest::newRow("CRC error") << sim::Faults{.badCrc = true} << int(bus::ExchangeOutcome::CrcError) << -1;
        QTest::newRow("exception") << sim::Faults{.exceptionCode = 2} << int(bus::ExchangeOutcome::Exception) << 2;
        QTest::newRow("short") << sim::Faults{.truncateBy = 2} << int(bus::ExchangeOutcome::Short) << -1;
    }
    void faultyRepliesAreListed()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        QFETCH(int, exceptionCode);
        testing::Rig rig;
        rig.model.faultFor = [faults](const QByteArray& request) -> std::optional<sim::Faults> {
            return quint8(request[0]) == 2 ? std::optional<sim::Faults>(faults) : std::nullopt;
        };
        rig.openPort();
        const ScanResult result = ScanStations(rig.link, Range(1, 3), ScanWaitMs(9600));
        QVERIFY(result.found.isEmpty());
        QCOMPARE(result.faults.size(), 1);
        QCOMPARE(result.faults[0].station, 2);
        QCOMPARE(int(result.faults[0].outcome), outcome);
        QCOMPARE(result.faults[0].exceptionCode, exceptionCode);
        QCOMPARE(result.asked, 3);
    }

    void strayByteIsStillAFind()
    {
        testing::Rig rig;
        rig.model.setReg(161, 8);
        rig.model.nextFaults = {sim::Faults{.strayBytes = 1}};
        rig.openPort();
        const ScanResult result = ScanStations(rig.link, {2}, ScanWaitMs(9600));
        QCOMPARE(result.found.size(), 1);
        QCOMPARE(result.found[0].points, 8);
    }

    // A stop asked for during an exchange lets that exchange end, then no
    // further request goes out.
    void stopsAfterTheCurrentExchange()
    {
        testing::Rig rig;
        rig.openPort();
        bool stop = false;
        rig.clock.schedule(ScanWaitMs(9600) + 10, [&] { stop = true; });  // during station 2's read
        const ScanResult result = ScanStations(rig.link, Range(1, 10), ScanWaitMs(9600), [&] { return stop; });
        QVERIFY(result.stopped);
        QCOMPARE(result.asked, 2);
        QCOMPARE(result.found.size(), 1);
        QCOMPARE(rig.sent().size(), 2);
    }

    void lostPortEndsTheScan()
    {
        testing::Rig rig;
        rig.openPort();
        rig.clock.schedule(ScanWaitMs(9600) + rig.port.responseMs + 30, [&] { rig.port.unplug(); });  // during station 3's wait
        const ScanResult result = ScanStations(rig.link, Range(1, 10), ScanWaitMs(9600));
        QVERIFY(result.portLost);
        QCOMPARE(result.asked, 2);
        QCOMPARE(result.found.size(), 1);
        QCOMPARE(rig.sent().size(), 3);
    }

    void closedPortSendsNothing()
    {
        testing::Rig rig;
        const ScanResult result = ScanStations(rig.link, Range(1, 3), ScanWaitMs(9600));
        QVERIFY(result.portLost);
        QCOMPARE(result.asked, 0);
        QVERIFY(rig.port.written.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliScan)
#include "test_cli_scan.moc"
