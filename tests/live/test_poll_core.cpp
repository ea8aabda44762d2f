// The live poll's cores without the page: no Field, no grid, no counter.
#include "rig.h"
#include "device/value_word.h"

#include "bus/crc.h"
#include "live/do_data.h"
#include "live/poll_core.h"
#include "live/wait_mode_core.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using O = bus::ExchangeOutcome;
// How the frame the core decoded follows from the logger's whole reply.
using FrameOf = QByteArray (*)(const QByteArray& whole);

constexpr int kPoints = 4;  // points in use on the simulated logger; the poll asks for all of them

// The simulated logger on an open port, the link held as a caller holds it.
struct Line {
    testing::Rig rig;
    std::optional<bus::Link::Lease> lease;
    Line()
    {
        rig.openPort();
        rig.model.setReg(161, kPoints);
        lease = rig.link.begin();
    }
    // The logger's whole reply to the last poll of the first `count` registers
    // (the live values are refreshed by the read and kept in its registers).
    QByteArray wholeReply(int count = kPoints) const
    {
        QVector<quint16> values;
        for (int k = 0; k < count; ++k)
            values << rig.model.reg(k);
        return sim::LoggerModel::ReadReply(rig.model.station, 3, values);
    }
};

// The value of register k as the logger means it: two's complement, 65535 for
// no sensor. (The poll's rule differs only above 40000, which the simulated
// points never reach.)
// A sensor's value, two's complement; none for the no-sensor word.
std::optional<int> MeantTenths(quint16 reg) { return reg == 0xFFFF ? std::nullopt : std::optional<int>(qint16(reg)); }

}  // namespace

Q_DECLARE_METATYPE(sim::Faults)
Q_DECLARE_METATYPE(FrameOf)

class TestPollCore : public QObject {
    Q_OBJECT
private slots:
    // The poll's outcome under each fault of the simulated logger: whether
    // values came and how many, the fault noted, and the frame decoded.
    void underFaults_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<O>("outcome");    // the exchange's; Complete and StrayDropped note no fault
        QTest::addColumn<int>("exception");
        QTest::addColumn<int>("came");     // points that came; -1: no value at all
        QTest::addColumn<bool>("loggers"); // the points that came hold the logger's values
        QTest::addColumn<FrameOf>("frame");

        const FrameOf same = [](const QByteArray& whole) { return whole; };
        const FrameOf none = [](const QByteArray&) { return QByteArray(); };
        QTest::newRow("whole reply") << sim::Faults{} << O::Complete << -1 << kPoints << true << same;
        QTest::newRow("late, within the wait")
            << sim::Faults{.delayMs = 300} << O::Complete << -1 << kPoints << true << same;
        QTest::newRow("one stray byte: realigned, its last byte twice")
            << sim::Faults{.strayBytes = 1} << O::StrayDropped << -1 << kPoints << true
            << FrameOf([](const QByteArray& whole) { return whole + whole.right(1); });
        QTest::newRow("bad CRC: decoded all the same")
            << sim::Faults{.badCrc = true} << O::CrcError << -1 << kPoints << true
            << FrameOf([](const QByteArray& whole) { return whole.chopped(1) + char(whole.back() ^ 0x5A); });
        QTest::newRow("cut by three: two registers before the CRC bytes")
            << sim::Faults{.truncateBy = 3} << O::Short << -1 << 2 << true
            << FrameOf([](const QByteArray& whole) { return whole.chopped(3); });
        QTest::newRow("two stray bytes: decoded shifted by one")
            << sim::Faults{.strayBytes = 2} << O::CrcError << -1 << kPoints << false
            << FrameOf([](const QByteArray& whole) { return QByteArray(1, '\0') + whole + whole.right(1); });
        QTest::newRow("exception 2: five bytes, nothing decoded")
            << sim::Faults{.exceptionCode = 2} << O::Exception << 2 << -1 << false << none;
        QTest::newRow("silent") << sim::Faults{.noReply = true} << O::NoReply << -1 << -1 << false << none;
        QTest::newRow("late, past the wait") << sim::Faults{.delayMs = 600} << O::NoReply << -1 << -1 << false << none;
    }
    void underFaults()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(O, outcome);
        QFETCH(int, exception);
        QFETCH(int, came);
        QFETCH(bool, loggers);
        QFETCH(FrameOf, frame);
        Line line;
        line.rig.model.nextFaults = {faults};
        const QDateTime sentAt = line.rig.clock.localNow();
        const qint64 startMs = line.rig.clock.nowMs();

        const live::PollOutcome out = live::Poll(line.rig.link, {2, 3, 0, kPoints});

        QVERIFY(line.rig.clock.nowMs() - startMs <= 500);
        QCOMPARE(line.rig.sent().size(), 1);
        QCOMPARE(out.refused, bus::Refusal::None);
        QVERIFY(!out.portLost);
        const bool passed = outcome == O::Complete || outcome == O::StrayDropped;
        const QVector<bus::StepFault> noted =
            passed ? QVector<bus::StepFault>() : QVector<bus::StepFault>{{0, outcome, exception}};
        QCOMPARE(out.faults, noted);
        QCOMPARE(out.ok(), passed);
        QCOMPARE(out.value.has_value(), came >= 0);
        if (!out.value)
            return;
        const live::PollValues& values = *out.value;
        QCOMPARE(values.time, sentAt);
        QCOMPARE(values.request, (live::PollRequest{2, 3, 0, kPoints}));
        QCOMPARE(values.frame, frame(line.wholeReply()));
        QCOMPARE(values.points.size(), kPoints);
        QCOMPARE(values.cameCount(), came);
        for (int k = 0; k < kPoints; ++k) {
            const live::PointReading& point = values.points[k];
            QCOMPARE(point.came, k < came);
            if (!point.came) {
                QCOMPARE(point.shown, QString());
                continue;
            }
            QCOMPARE(point.shown, device::FormatTenths(point.tenths.value_or(0)));
            if (loggers)
                QCOMPARE(point.tenths, MeantTenths(line.rig.model.reg(k)));
            else
                QVERIFY(point.tenths != MeantTenths(line.rig.model.reg(k)));
        }
        if (loggers) {  // the simulated points: a warm one, one in a freezer, one without a sensor
            QVERIFY(values.points[0].tenths.value_or(0) > 0);
            QVERIFY2(values.points[1].shown.startsWith(u'-'), qPrintable(values.points[1].shown));
            if (came > 2) {
                QCOMPARE(values.points[2].shown, QStringLiteral("00.0"));
                QVERIFY(!values.points[2].tenths);  // shown as 00.0, but no value
            }
        }
    }

    // The typed request is the frame: high byte of the start address too, and
    // a threshold of count x 2 + 5 bytes.
    void requestFrames_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("frame");
        QTest::newRow("station 2, count 2") << 2 << 3 << 0 << 2 << "02 03 00 00 00 02 C4 38 ";
        QTest::newRow("from register 10") << 2 << 3 << 10 << 16 << "02 03 00 0A 00 10 ";
        QTest::newRow("function 4, start past 255") << 7 << 4 << 0x0102 << 255 << "07 04 01 02 00 FF ";
        QTest::newRow("count 0") << 1 << 3 << 0 << 0 << "01 03 00 00 00 00 ";
    }
    void requestFrames()
    {
        QFETCH(int, station);
        QFETCH(int, function);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QString, frame);
        Line line;
        line.rig.model.faults.noReply = true;
        live::Poll(line.rig.link, {quint8(station), quint8(function), quint16(start), quint8(count)});
        const QStringList sent = line.rig.sent();
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent[0].startsWith(frame), qPrintable(sent[0]));
    }

    // Every register asked for comes back in the core, the 64 of the grid and past them.
    void registersPastTheGrid()
    {
        Line line;
        line.rig.model.setReg(161, 64);
        line.rig.model.setReg(64, 1234);
        line.rig.model.setReg(65, 0xFFFF);
        const live::PollOutcome out = live::Poll(line.rig.link, {2, 3, 0, 66});
        QVERIFY(out.ok());
        QCOMPARE(out.value->cameCount(), 66);
        QCOMPARE(out.value->points[64].shown, QStringLiteral("123.4"));
        QCOMPARE(out.value->points[65].shown, QStringLiteral("00.0"));
    }

    // A closed port: refused, nothing on the wire, and the link still reports the
    // cycle (the lamp turns red from it).
    void closedPort()
    {
        Line line;
        line.rig.port.close();
        QSignalSpy exchanged(&line.rig.link, &bus::Link::exchanged);
        const live::PollOutcome out = live::Poll(line.rig.link, {2, 3, 0, kPoints});
        QCOMPARE(out.refused, bus::Refusal::PortClosed);
        QVERIFY(!out.value);
        QVERIFY(out.faults.isEmpty());
        QVERIFY(line.rig.port.written.isEmpty());
        QCOMPARE(exchanged.size(), 1);
    }

    // The device goes away while the poll waits for its reply.
    void portLostDuringTheWait()
    {
        Line line;
        line.rig.clock.schedule(line.rig.clock.nowMs() + 10, [&] { line.rig.port.unplug(); });
        const live::PollOutcome out = live::Poll(line.rig.link, {2, 3, 0, kPoints});
        QVERIFY(out.portLost);
        QCOMPARE(out.refused, bus::Refusal::None);
        QVERIFY(!out.value);
        QCOMPARE(out.faults, (QVector<bus::StepFault>{{0, O::NoReply, -1}}));
    }

    // The cyclic flag goes with the exchange, for the echo and the history.
    void cyclicExchange_data()
    {
        QTest::addColumn<bool>("cyclic");
        QTest::newRow("single") << false;
        QTest::newRow("a tick of the cycle") << true;
    }
    void cyclicExchange()
    {
        QFETCH(bool, cyclic);
        Line line;
        bus::Exchange seen;
        connect(&line.rig.link, &bus::Link::exchanged, this, [&](const bus::Exchange& e) { seen = e; });
        live::Poll(line.rig.link, {2, 3, 0, kPoints}, cyclic);
        QCOMPARE(seen.cyclic, cyclic);
        QCOMPARE(seen.purpose, bus::Purpose::LivePoll);
    }

    // DoData alone: the sign rule, the CRC bytes that are never a value, and
    // a place for every register asked for.
    void doData_data()
    {
        QTest::addColumn<QByteArray>("inx");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<QStringList>("shown");  // one per register asked for; empty: did not come

        const auto reply = [](const char* hex) { return bus::WithCrc(QByteArray::fromHex(hex)); };
        QTest::newRow("40000, 40001, 65534, 65535")
            << reply("02 03 08 9C 40 9C 41 FF FE FF FF") << 4 << true
            << QStringList{"4000.0", "-2553.5", "-00.2", "00.0"};
        QTest::newRow("fewer registers than asked") << reply("02 03 02 00 05") << 3 << true
                                                    << QStringList{"00.5", "", ""};
        QTest::newRow("six bytes, no whole register") << reply("02 03 02 00").left(6) << 2 << true
                                                      << QStringList{"", ""};
        QTest::newRow("five bytes: nothing") << reply("02 83 02") << 2 << false << QStringList{"", ""};
        QTest::newRow("count 0") << reply("02 03 02 00 FD") << 0 << true << QStringList{};
    }
    void doData()
    {
        QFETCH(QByteArray, inx);
        QFETCH(int, maxLength);
        QFETCH(bool, counted);
        QFETCH(QStringList, shown);
        const live::DecodedReply decoded = live::DoData(inx, maxLength);
        QCOMPARE(decoded.counted, counted);
        QStringList texts;
        for (const live::PointReading& point : decoded.points) {
            QCOMPARE(point.came, !point.shown.isEmpty());
            texts << point.shown;
        }
        QCOMPARE(texts, shown);
    }

    // The wait mode: the port prepared on an open port, refused on a closed one.
    void waitMode_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("open") << true;
        QTest::newRow("closed") << false;
    }
    void waitMode()
    {
        QFETCH(bool, open);
        Line line;
        line.rig.port.receive(QByteArray::fromHex("0203"));  // bytes the logger sent on its own
        if (!open)
            line.rig.port.close();
        const int thresholdBefore = line.rig.port.threshold;
        const bus::Outcome<bus::Done> out = live::EnterWaitMode(line.rig.link);
        QCOMPARE(out.ok(), open);
        QCOMPARE(out.refused, open ? bus::Refusal::None : bus::Refusal::PortClosed);
        QCOMPARE(line.rig.port.threshold, open ? live::kUploadThreshold : thresholdBefore);
        QVERIFY(line.rig.port.written.isEmpty());
        if (open)
            QCOMPARE(line.rig.port.bytesAvailable(), 0);  // flushed
    }
};

QTEST_MAIN(TestPollCore)
#include "test_poll_core.moc"
