// When an exchange ends: at the arrival of a complete reply, or after its
// longest wait when the reply is incomplete or damaged. Virtual time.
#include "rig.h"

#include "bus/crc.h"
#include "bus/frame.h"
#include "bus/hex.h"
#include "bus/requests.h"
#include "platform/serial_port.h"

#include <QtTest>

using namespace bus;
using panel::Lamp;

Q_DECLARE_METATYPE(sim::Faults)

namespace {

// Virtual time of the last byte the port received.
struct ArrivalLog {
    explicit ArrivalLog(testing::Rig& rig)
    {
        QObject::connect(&rig.port, &platform::SerialPort::bytesArrived, &rig.port, [this, &rig] {
            last = rig.clock.nowMs();
            ++wakes;
        });
    }
    qint64 last = -1;
    int wakes = 0;  // arrivals the port signalled
};

Cycle Poll16()
{
    Cycle cycle;
    cycle.request = BuildRequest(2, 3, 0, 0, 0, 16);
    cycle.waitMs = 500;
    return cycle;
}

// A reply whose length the address read does not tell.
const QByteArray kAddressReply = WithCrc(QByteArray::fromHex("02250200020002"));

}  // namespace

class TestReplyTiming : public QObject {
    Q_OBJECT
private slots:
    void endsWhenReplyIsComplete_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<bool>("early");
        QTest::addColumn<int>("replySize");
        // The reply comes a byte at a time; the port wakes the exchange at the
        // 5 bytes of an exception reply, then once the rest could be there.
        QTest::addColumn<int>("wakes");
        QTest::newRow("complete reply") << sim::Faults{} << true << 37 << 2;
        QTest::newRow("one stray byte first") << sim::Faults{.strayBytes = 1} << true << 38 << 2;
        QTest::newRow("exception reply") << sim::Faults{.exceptionCode = 2} << true << 5 << 1;
        QTest::newRow("late but complete") << sim::Faults{.delayMs = 300} << true << 37 << 2;
        QTest::newRow("one byte short") << sim::Faults{.truncateBy = 1} << false << 36 << 1;
        QTest::newRow("bad CRC") << sim::Faults{.badCrc = true} << false << 37 << 2;
        // No reply can start at byte 1 or 2: every byte is looked at.
        QTest::newRow("two stray bytes") << sim::Faults{.strayBytes = 2} << false << 39 << 1 + 34;
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << false << 0 << 0;
    }
    void endsWhenReplyIsComplete()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(bool, early);
        QFETCH(int, replySize);
        testing::Rig rig;
        rig.openPort();
        rig.port.wireTime = true;  // the reply comes in byte by byte
        rig.model.nextFaults = {faults};
        const ArrivalLog arrivals(rig);

        const CycleResult result = rig.link.run(Poll16());

        QCOMPARE(result.reply.size(), replySize);
        QTEST(arrivals.wakes, "wakes");
        QCOMPARE(rig.echo.txtState.text(), ShowHex(result.reply));
        if (early) {
            QVERIFY(arrivals.last > 0 && arrivals.last < 500);
            QCOMPARE(rig.clock.nowMs(), arrivals.last);
        } else {
            QCOMPARE(rig.clock.nowMs(), 500);
        }
    }

    // Green once the request has been out 100 ms, or at completion if sooner.
    void pollLamp_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<bool>("greenAtCompletion");
        QTest::addColumn<bool>("endsAtArrival");
        QTest::newRow("reply within 100 ms") << sim::Faults{} << true << true;
        QTest::newRow("reply after 100 ms") << sim::Faults{.delayMs = 150} << false << true;
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << false << false;
    }
    void pollLamp()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(bool, greenAtCompletion);
        QFETCH(bool, endsAtArrival);
        testing::Rig rig;
        rig.openPort();
        rig.port.wireTime = true;
        rig.model.nextFaults = {faults};
        const ArrivalLog arrivals(rig);
        qint64 greenAt = -1;
        connect(&rig.echo, &panel::Echo::lampChanged, &rig.echo, [&](Lamp lamp) {
            if (lamp == Lamp::Connected)
                greenAt = rig.clock.nowMs();
        });
        rig.link.run(LivePoll(2, 3, 0, 16));

        const qint64 end = rig.clock.nowMs();
        QCOMPARE(end, endsAtArrival ? arrivals.last : 500);
        QCOMPARE(greenAt, greenAtCompletion ? end : 100);
        QCOMPARE(rig.echo.lamp(), Lamp::Connected);
    }

    void bytesAfterCompletionAreDiscardedByTheNextExchange()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.setReg(161, 0);  // no live values over the registers this test sets
        rig.model.setReg(0, 11);
        rig.clock.schedule(60, [&] { rig.port.receive(QByteArray::fromHex("A1A2A3")); });

        const CycleResult first = rig.link.run(Poll16());
        QCOMPARE(first.reply.size(), 37);
        QCOMPARE(RegisterAt(first.reply, 3), 11);
        rig.clock.advance(100);
        QCOMPARE(rig.port.bytesAvailable(), 3);

        rig.model.setReg(0, 12);
        const CycleResult second = rig.link.run(Poll16());
        QCOMPARE(second.reply.size(), 37);
        QCOMPARE(RegisterAt(second.reply, 3), 12);
        QVERIFY(HasValidCrc(second.reply));
    }

    // A reply of unknown length ends 3.5 characters after bytes that end in a
    // valid CRC; bytes are scripted (time, bytes) and the logger stays silent.
    void unknownLengthEndsAfterSilence_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<int>("endMs");
        const QByteArray f = kAddressReply;
        QTest::newRow("9600: 3.65 ms, so 4") << 9600 << QList<int>{30} << QList<QByteArray>{f} << 34;
        QTest::newRow("38400: 0.9 ms, so 1") << 38400 << QList<int>{30} << QList<QByteArray>{f} << 31;
        QTest::newRow("one stray byte first") << 9600 << QList<int>{30} << QList<QByteArray>{"\xFF" + f} << 34;
        QTest::newRow("a pause inside the frame")
            << 9600 << QList<int>{30, 50} << QList<QByteArray>{f.left(4), f.mid(4)} << 54;
        QTest::newRow("a second frame within the silence")
            << 9600 << QList<int>{30, 33} << QList<QByteArray>{f, f} << 500;
        QTest::newRow("a byte after the CRC within the silence")
            << 9600 << QList<int>{30, 33} << QList<QByteArray>{f, QByteArray(1, '\x55')} << 500;
        QTest::newRow("bad CRC") << 9600 << QList<int>{30} << QList<QByteArray>{f.chopped(1) + '\0'} << 500;
    }
    void unknownLengthEndsAfterSilence()
    {
        QFETCH(int, baud);
        QFETCH(QList<int>, times);
        QFETCH(QList<QByteArray>, parts);
        QFETCH(int, endMs);
        testing::Rig rig;
        rig.openPort();
        QVERIFY(rig.port.applySettings(platform::SettingsText(baud)));
        rig.model.nextFaults = {sim::Faults{.noReply = true}};
        QByteArray all;
        for (int i = 0; i < times.size(); ++i) {
            rig.clock.schedule(times[i], [&, part = parts[i]] { rig.port.receive(part); });
            all += parts[i];
        }
        Cycle cycle;
        cycle.request = BuildRequest(0xFA, 0x25, 2, 0, 0, 1);

        const CycleResult result = rig.link.run(cycle);

        QCOMPARE(rig.clock.nowMs(), endMs);
        QCOMPARE(result.reply, all);
    }
};

QTEST_MAIN(TestReplyTiming)
#include "test_reply_timing.moc"
