// The network lines against real peers on 127.0.0.1: ser2net in front of
// the simulated logger's pseudo-terminal (raw TCP and RFC 2217), a Modbus
// TCP server of python3-pymodbus, and a test gateway that cuts replies into
// slow segments or closes in the middle of one.
#include "gateway_proxy.h"
#include "line_peers.h"
#include "records_fixture.h"

#include "lines/addressed_port.h"
#include "lines/connect_again.h"
#include "lines/network_line.h"
#include "bus/crc.h"
#include "bus/register_reads.h"
#include "bus/register_writes.h"
#include "bus/requests.h"
#include "platform/system_clock.h"
#include "records/download_core.h"
#include "sensors/table_core.h"
#include "logger_model.h"
#include "pty_server.h"
#include "record_memory.h"
#include "serial_tables.h"

#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using lines::LineKind;

namespace {

constexpr quint8 kStation = 2;

// The simulated logger on a pseudo-terminal, in this process.
struct SimulatedLogger {
    SimulatedLogger()
    {
        model.station = kStation;
        sim::InstallStandardFeatures(model);
        model.setReg(161, 8);
        started = server.start();
    }
    sim::LoggerModel model;
    sim::PtyServer server{model};
    bool started = false;
};

// A line to an address, as the command line opens it.
struct NetworkRig {
    platform::SystemClock clock;
    lines::NetworkLine line{clock};
    bus::Link link{line, clock};

    bool connect(LineKind kind, quint16 port, int baud = 9600, std::optional<quint8> unit = std::nullopt)
    {
        line.applySettings(platform::SettingsText(baud));
        return line.connectTo({kind, QStringLiteral("127.0.0.1"), port, unit}) == platform::OpenResult::Opened;
    }
};

speed_t SpeedOf(const QString& device)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio{};
    const bool read = fd >= 0 && ::tcgetattr(fd, &tio) == 0;
    if (fd >= 0)
        ::close(fd);
    return read ? cfgetospeed(&tio) : speed_t(0);
}

quint16 PortOf(const testing::Ser2net& ser2net, LineKind kind) { return kind == LineKind::Rfc2217 ? ser2net.rfc2217 : ser2net.raw; }

}  // namespace

Q_DECLARE_METATYPE(LineKind)

class TestNetworkLines : public QObject {
    Q_OBJECT
private slots:
    void init() { REQUIRE_LINE_PEERS(); }

    // The rate asked over RFC 2217 is the rate the pseudo-terminal is set to,
    // while the line is open.
    void baudArrivesAtThePty_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("speed");
        QTest::newRow("9600") << 9600 << int(B9600);
        QTest::newRow("19200") << 19200 << int(B19200);
        QTest::newRow("38400") << 38400 << int(B38400);
    }
    void baudArrivesAtThePty()
    {
        QFETCH(int, baud);
        QFETCH(int, speed);
        SimulatedLogger logger;
        QVERIFY(logger.started);
        testing::Ser2net ser2net(logger.server.slavePath());
        QVERIFY2(ser2net.rfc2217, qPrintable(ser2net.error));
        NetworkRig rig;
        QVERIFY2(rig.connect(LineKind::Rfc2217, ser2net.rfc2217, baud), qPrintable(rig.line.openProblem()));
        QCOMPARE(int(SpeedOf(logger.server.slavePath())), speed);
        // A change while open goes the same way.
        const int other = baud == 19200 ? 9600 : 19200;
        QVERIFY(rig.line.applySettings(platform::SettingsText(other)));
        QTRY_COMPARE(int(SpeedOf(logger.server.slavePath())), other == 19200 ? int(B19200) : int(B9600));
        // And the line still carries frames.
        const auto lease = rig.link.begin(true);
        QCOMPARE(bus::ReadRegister(rig.link, kStation, 161, 500).value, std::optional<quint16>(8));
    }

    // Serial tables full of 0xFF bytes (empty positions, and serials made of
    // them) come through both forms as the logger holds them.
    void serialTableRead_data()
    {
        QTest::addColumn<LineKind>("kind");
        QTest::newRow("raw") << LineKind::RawTcp;
        QTest::newRow("rfc2217") << LineKind::Rfc2217;
    }
    void serialTableRead()
    {
        QFETCH(LineKind, kind);
        SimulatedLogger logger;
        auto* tables = logger.model.feature<sim::SerialTables>();
        QVERIFY(tables);
        tables->setSerial(3, 1, sim::SerialTables::MakeSerial(0x28, 0xFFFFFF));
        tables->setSerial(3, 2, QByteArray(8, char(0xFF)));
        tables->setSerial(3, 3, sim::SerialTables::MakeSerial(0xFF, 0xFF00FF));
        testing::Ser2net ser2net(logger.server.slavePath());
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        NetworkRig rig;
        QVERIFY2(rig.connect(kind, PortOf(ser2net, kind)), qPrintable(rig.line.openProblem()));
        const auto lease = rig.link.begin(true);
        const bus::Outcome<sensors::SerialTable> read = sensors::ReadTable(rig.link, kStation, 3, 20);
        QVERIFY(read.ok());
        QCOMPARE(read.value->entries.size(), 20);
        for (const sensors::TableEntry& entry : read.value->entries) {
            const QByteArray held = tables->serial(3, entry.position);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(entry.serial.data()), 8), held);
        }
    }

    // The one-key download's core through each form, directly and through a
    // gateway that hands every reply on in segments of 3 bytes 4 ms apart:
    // every record arrives as the logger holds it.
    void downloadThroughEachForm_data()
    {
        QTest::addColumn<LineKind>("kind");
        QTest::addColumn<bool>("slowGateway");
        QTest::newRow("raw") << LineKind::RawTcp << false;
        QTest::newRow("rfc2217") << LineKind::Rfc2217 << false;
        QTest::newRow("raw, slow segments") << LineKind::RawTcp << true;
        QTest::newRow("rfc2217, slow segments") << LineKind::Rfc2217 << true;
    }
    void downloadThroughEachForm()
    {
        QFETCH(LineKind, kind);
        QFETCH(bool, slowGateway);
        constexpr int kPoints = 8, kHeld = 20;
        SimulatedLogger logger;
        sim::RecordMemory::Fill(logger.model, kPoints, kHeld);
        testing::Ser2net ser2net(logger.server.slavePath());
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        testing::GatewayProxy gateway(PortOf(ser2net, kind));
        gateway.segmentBytes = 3;
        gateway.segmentDelayMs = 4;
        NetworkRig rig;
        QVERIFY2(rig.connect(kind, slowGateway ? gateway.port() : PortOf(ser2net, kind)), qPrintable(rig.line.openProblem()));
        if (slowGateway)
            rig.link.setLeastReplyWaitMs(2000);  // 200 bytes in 3-byte segments 4 ms apart
        const auto lease = rig.link.begin(true);
        const bus::Outcome<records::Download> download = records::DownloadRecords(rig.link, kStation, kPoints);
        QVERIFY2(download.ok(), qPrintable(QString::number(download.faults.size())));
        QCOMPARE(download.value->records.records.size(), kHeld);
        testing::CompareWithLogger(download.value->records, kHeld, kPoints);
    }

    // A gateway that closes in the middle of a reply: the port is lost,
    // what came is kept as it came, nothing is taken for a value; the next
    // operation connects again and reads right.
    void gatewayClosesMidReply_data()
    {
        QTest::addColumn<LineKind>("kind");
        QTest::newRow("raw") << LineKind::RawTcp;
        QTest::newRow("rfc2217") << LineKind::Rfc2217;
    }
    void gatewayClosesMidReply()
    {
        QFETCH(LineKind, kind);
        SimulatedLogger logger;
        testing::Ser2net ser2net(logger.server.slavePath());
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        testing::GatewayProxy gateway(PortOf(ser2net, kind));
        platform::SystemClock clock;
        QTemporaryDir folder;
        lines::AddressedPort port(folder.path(), clock);
        bus::Link link(port, clock);
        lines::ConnectAgainAtNextCycle(link, port);
        QVERIFY(port.openAddress({kind, QStringLiteral("127.0.0.1"), gateway.port(), {}}) == platform::OpenResult::Opened);
        QSignalSpy lost(&link, &bus::Link::portLost);
        QSignalSpy exchanged(&link, &bus::Link::exchanged);

        gateway.closeAfterReplyBytes = 20;  // of the 35 bytes of fifteen registers
        {
            const auto lease = link.begin(true);
            const bus::Outcome<QVector<quint16>> cut = bus::ReadRegisters(link, kStation, 150, 15, 1000);
            QVERIFY(!cut.value);
            QVERIFY(cut.portLost);
        }
        QCOMPARE(lost.size(), 1);
        QVERIFY(!port.isOpen());
        const auto cutExchange = exchanged.last().first().value<bus::Exchange>();
        QCOMPARE(cutExchange.reply.size(), 20);  // every byte that came, no more
        QCOMPARE(cutExchange.outcome, bus::ExchangeOutcome::Short);

        const auto lease = link.begin(true);
        const bus::Outcome<QVector<quint16>> again = bus::ReadRegisters(link, kStation, 150, 15, 1000);
        QVERIFY(again.ok());
        QCOMPARE(gateway.connections, 2);
        for (int i = 0; i < 15; ++i)
            QCOMPARE(again.value->at(i), logger.model.reg(150 + i));
    }

    // Modbus TCP through a server no one here wrote: functions 3, 4, 5, 6
    // and 16 as RTU frames to the exchange; the logger's own 0x22 and 0x25
    // are refused before a byte goes out.
    void modbusTcpStandardFunctions()
    {
        testing::ModbusPeer peer(kStation);
        QVERIFY2(peer.port, qPrintable(peer.error));
        testing::GatewayProxy counting(peer.port);
        NetworkRig rig;
        QVERIFY2(rig.connect(LineKind::ModbusTcp, counting.port()), qPrintable(rig.line.openProblem()));
        const auto lease = rig.link.begin(true);

        const auto params = bus::ReadRegisters(rig.link, kStation, 150, 15, 500);
        QVERIFY(params.ok());
        QCOMPARE(*params.value, (QVector<quint16>{0, 10, 22, 180, 0, 8542, 23389, 5, 2, 2, 2, 8, 2, 2, 2}));

        const bus::Outcome<bus::SingleWrite> written = bus::SetRegister(rig.link, kStation, 153, 240);
        QVERIFY(written.ok());
        QCOMPARE(bus::ReadRegister(rig.link, kStation, 153, 500).value, std::optional<quint16>(240));

        const bus::CycleResult many = rig.link.run(bus::WriteRegisters(kStation, 156, 2, QByteArray::fromHex("12345678")));
        QVERIFY(many.exchange.ok());
        QCOMPARE(*bus::ReadRegisters(rig.link, kStation, 156, 2, 500).value, (QVector<quint16>{0x1234, 0x5678}));

        const bus::CycleResult coil = rig.link.run(bus::WriteCoil(kStation, 3, true));
        QVERIFY(coil.exchange.ok());
        QCOMPARE(coil.reply, bus::WithCrc(QByteArray::fromHex("02050003ff00")));

        const bus::CycleResult inputs = rig.link.run(bus::ReadInputRegisters(kStation, 200, 100));
        QVERIFY(inputs.exchange.ok());
        QCOMPARE(inputs.reply.size(), 205);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(quint16(quint8(inputs.reply[3 + 2 * i]) << 8 | quint8(inputs.reply[4 + 2 * i])), quint16((200 + i) * 7));

        // An exception of the server comes back as the RTU exception reply.
        const bus::CycleResult beyond = rig.link.run(bus::ReadHoldingRegisters(kStation, 1000, 4));
        QCOMPARE(beyond.exchange.outcome, bus::ExchangeOutcome::Exception);

        QSignalSpy refused(&rig.link, &bus::Link::lineRefused);
        const qint64 before = counting.bytesFromTool;
        const auto table = sensors::ReadTable(rig.link, kStation, 1, 4);
        QCOMPARE(table.refused, bus::Refusal::PortClosed);
        const bus::CycleResult address = rig.link.run(bus::ReadAddress());
        QVERIFY(!address.sent);
        QCOMPARE(refused.size(), 2);
        QVERIFY(refused.first().first().toString().contains(QStringLiteral("0x22")));
        QVERIFY(refused.first().first().toString().contains(QStringLiteral("tcp://127.0.0.1")));
        QVERIFY(refused.last().first().toString().contains(QStringLiteral("0x25")));
        QTest::qWait(50);
        QCOMPARE(counting.bytesFromTool, before);  // not a byte of either went out
    }

    // A reply for another unit, as a gateway with ?unit=N addresses one.
    void modbusTcpUnitOption()
    {
        testing::ModbusPeer peer(7);
        QVERIFY2(peer.port, qPrintable(peer.error));
        NetworkRig rig;
        QVERIFY(rig.connect(LineKind::ModbusTcp, peer.port, 9600, quint8(7)));
        const auto lease = rig.link.begin(true);
        // Station 2 asked, unit 7 answers: the reply is station 2's.
        QCOMPARE(bus::ReadRegister(rig.link, kStation, 161, 500).value, std::optional<quint16>(8));
    }

    void refusedConnectionSaysWhy()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        NetworkRig rig;
        QVERIFY(!rig.connect(LineKind::RawTcp, port));
        QVERIFY2(rig.line.openProblem().contains(QStringLiteral("refused the connection")), qPrintable(rig.line.openProblem()));
        QVERIFY(!rig.line.isOpen());
        const auto lease = rig.link.begin(true);
        QVERIFY(!rig.link.run(bus::ReadHoldingRegisters(kStation, 161, 1)).sent);
    }
};

QTEST_GUILESS_MAIN(TestNetworkLines)
#include "test_network_lines.moc"
