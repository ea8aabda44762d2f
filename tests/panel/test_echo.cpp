// The echo of the traffic: what txtCommand, txtState and the lamp show for
// each kind of exchange, and the cyclic poll that keeps the boxes steady.
#include "rig.h"

#include "bus/frame.h"
#include "bus/hex.h"
#include "bus/requests.h"
#include "live/grid.h"
#include "live/polling.h"

#include <QtTest>

using panel::Lamp;

Q_DECLARE_METATYPE(sim::Faults)

namespace {

// Every text a field takes, in order.
struct Texts {
    explicit Texts(panel::Field& field)
    {
        QObject::connect(&field, &panel::Field::textChanged, &field, [this](const QString& text) { seen << text; });
    }
    QStringList seen;
};

struct Polled {
    testing::Rig rig;
    live::Grid grid;
    live::Polling polling{rig.ctx, grid};
    Polled()
    {
        rig.openPort();
        rig.model.setReg(161, 0);  // values that stay as set
        rig.model.setReg(0, 253);
        rig.model.setReg(1, 254);
        rig.shared.txtDataLength.setText(QStringLiteral("2"));
        polling.txtTimerSet_0.setText(QStringLiteral("1000"));
    }
};

}  // namespace

class TestEcho : public QObject {
    Q_OBJECT
private slots:
    // A single poll empties both boxes at its start, as every single exchange does.
    void singlePollEmptiesTheBoxesFirst()
    {
        Polled p;
        p.polling.comDoOnce();
        const QString request = p.rig.echo.txtCommand.text();
        const QString reply = p.rig.echo.txtState.text();
        QVERIFY(!reply.isEmpty());
        Texts command(p.rig.echo.txtCommand);
        Texts state(p.rig.echo.txtState);
        p.polling.comDoOnce();
        QCOMPARE(command.seen, QStringList({QString(), request}));
        QCOMPARE(state.seen, QStringList({QString(), reply}));
    }

    // Ticks that send and receive what the boxes already show change nothing;
    // a reply that changes shows at once, without an empty box in between.
    void cyclicPollKeepsTheBoxesSteady()
    {
        Polled p;
        p.polling.cmdOneM();
        p.rig.clock.advance(1600);  // the first tick fills the boxes
        const QString request = p.rig.echo.txtCommand.text();
        const QString reply = p.rig.echo.txtState.text();
        QCOMPARE(request, p.rig.sent().value(0));
        QVERIFY(reply.startsWith(QStringLiteral(" 02 03 04 00 FD 00 FE")));
        Texts command(p.rig.echo.txtCommand);
        Texts state(p.rig.echo.txtState);
        QList<Lamp> lamps;
        connect(&p.rig.echo, &panel::Echo::lampChanged, &p.rig.echo, [&](Lamp lamp) { lamps << lamp; });

        p.rig.clock.advance(3000);
        QCOMPARE(p.rig.sent().size(), 3);
        QCOMPARE(command.seen, QStringList());
        QCOMPARE(state.seen, QStringList());
        // The lamp still shows every exchange.
        QCOMPARE(lamps, QList<Lamp>({Lamp::Yellow, Lamp::Connected, Lamp::Yellow, Lamp::Connected, Lamp::Yellow,
                                     Lamp::Connected}));

        p.rig.model.setReg(1, 300);
        p.rig.clock.advance(1000);
        QCOMPARE(command.seen, QStringList());
        QCOMPARE(state.seen.size(), 1);
        QVERIFY(state.seen[0].startsWith(QStringLiteral(" 02 03 04 00 FD 01 2C")));
    }

    // Each tick ends with what a single poll would leave: no reply, a closed
    // port, or another command in between.
    void cyclicPollEndsAsASinglePoll()
    {
        Polled p;
        p.polling.cmdOneM();
        p.rig.clock.advance(1600);
        const QString request = p.rig.echo.txtCommand.text();

        p.rig.model.nextFaults = {sim::Faults{.noReply = true}};
        p.rig.clock.advance(1000);
        QCOMPARE(p.rig.echo.txtCommand.text(), request);
        QCOMPARE(p.rig.echo.txtState.text(), QString());

        // Another command's echo is replaced from the start of the next tick.
        p.rig.link.run(bus::ReadHoldingRegisters(2, 0x00A1, 1));
        Texts state(p.rig.echo.txtState);
        p.rig.clock.advance(1000);
        QCOMPARE(state.seen.value(0), QString());
        QCOMPARE(p.rig.echo.txtCommand.text(), request);
        QVERIFY(p.rig.echo.txtState.text().startsWith(QStringLiteral(" 02 03 04")));

        p.rig.port.close();
        p.rig.clock.advance(1000);
        QCOMPARE(p.rig.echo.txtCommand.text(), QString());
        QCOMPARE(p.rig.echo.txtState.text(), QString());
        QCOMPARE(p.rig.echo.lamp(), Lamp::NotConnected);
    }

    // A block of the record memory keeps txtState as it was and shows its
    // reply only when the CRC is right; the request shows in any case.
    void recordBlockShowsOnlyARightCrc_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<bool>("shown");
        QTest::newRow("whole reply") << sim::Faults{} << true;
        QTest::newRow("stray byte first") << sim::Faults{.strayBytes = 1} << false;
        QTest::newRow("bad CRC") << sim::Faults{.badCrc = true} << false;
        QTest::newRow("one byte short") << sim::Faults{.truncateBy = 1} << false;
        QTest::newRow("exception") << sim::Faults{.exceptionCode = 2} << true;
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << false;
    }
    void recordBlockShowsOnlyARightCrc()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(bool, shown);
        testing::Rig rig;
        rig.openPort();
        rig.echo.txtState.setText(QStringLiteral("before"));
        rig.model.nextFaults = {faults};
        const bus::Cycle cycle = bus::ReadInputRegisters(2, 0, 10);
        Texts state(rig.echo.txtState);
        const bus::CycleResult result = rig.link.run(cycle);
        QCOMPARE(rig.echo.txtCommand.text(), bus::FrameEcho(cycle.request));
        QCOMPARE(state.seen, shown ? QStringList{bus::ShowHex(result.reply)} : QStringList());
    }

    // The lamp and the request echo of a closed port, by purpose.
    void closedPort_data()
    {
        QTest::addColumn<bus::Cycle>("cycle");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<bool>("echoed");
        QTest::newRow("register read") << bus::ReadHoldingRegisters(2, 150, 1) << Lamp::Yellow << false;
        QTest::newRow("poll") << bus::LivePoll(2, 3, 0, 16) << Lamp::NotConnected << false;
        QTest::newRow("serial table read") << bus::ReadSerialTable(1, 1, 4) << Lamp::Yellow << false;
        QTest::newRow("serial write") << bus::WriteSerial(1, 1, 2, {}) << Lamp::NotConnected << true;
        QTest::newRow("capture") << bus::CaptureSerial(1, 1, 2) << Lamp::NotConnected << true;
    }
    void closedPort()
    {
        QFETCH(bus::Cycle, cycle);
        QFETCH(Lamp, lamp);
        QFETCH(bool, echoed);
        testing::Rig rig;
        rig.echo.setLamp(Lamp::Yellow);
        rig.echo.txtState.setText(QStringLiteral("old"));
        rig.echo.txtCommand.setText(QStringLiteral("old"));
        QVERIFY(!rig.link.run(cycle).sent);
        QCOMPARE(rig.echo.lamp(), lamp);
        QCOMPARE(rig.echo.txtCommand.text(), echoed ? bus::FrameEcho(cycle.request) : QString());
        QCOMPARE(rig.echo.txtState.text(), QString());
    }

    // The serial read shows its reply realigned against the station; the
    // serial write shows it as it came; both are green once sent.
    void serialRepliesAsShown()
    {
        testing::Rig rig;
        rig.openPort();
        rig.model.nextFaults = {sim::Faults{.strayBytes = 1}};
        const bus::CycleResult read = rig.link.run(bus::ReadSerialTable(2, 1, 2));
        // The stray byte out, the last byte twice: as long as it came.
        const QByteArray realigned = read.reply.mid(1) + read.reply.right(1);
        QCOMPARE(quint8(read.reply[1]), quint8(2));
        QCOMPARE(rig.echo.txtState.text(), bus::ShowHex(realigned));
        QCOMPARE(rig.echo.lamp(), Lamp::Yellow);

        rig.model.nextFaults = {sim::Faults{.strayBytes = 1}};
        const bus::CycleResult write = rig.link.run(bus::WriteSerial(2, 1, 2, {0x28}));
        QVERIFY(!write.reply.isEmpty());
        QCOMPARE(rig.echo.txtState.text(), bus::ShowHex(write.reply));
        QCOMPARE(rig.echo.lamp(), Lamp::Connected);
    }

    // The link's words on the status line.
    void statusLine()
    {
        testing::Rig rig;
        rig.openPort();
        auto held = rig.link.begin();
        QVERIFY(!rig.link.begin(true));
        QCOMPARE(rig.echo.notice.text(), QString());  // a skipped tick says nothing
        QVERIFY(!rig.link.begin());
        QCOMPARE(rig.echo.notice.text(), QStringLiteral("通讯忙：上一个操作尚未结束，本次命令未发送。"));
        held.reset();
        QVERIFY(rig.link.begin());
        QCOMPARE(rig.echo.notice.text(), QString());
        rig.port.unplug();
        QCOMPARE(rig.echo.notice.text(), QStringLiteral("串口已断开，请检查连接后重新选择串口。"));
    }
};

QTEST_MAIN(TestEcho)
#include "test_echo.moc"
