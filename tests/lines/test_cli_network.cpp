// The built logger-tool against logger-sim behind ser2net, in real time:
// the one-key download, info and param set through the raw form and
// through RFC 2217 (the same files as over the pseudo-terminal itself), an
// address in ports/COM4, a wrong one refused with its file named, and an
// unattended download that finds its gateway gone in the middle of a block.
#include "e2e_support.h"
#include "gateway_proxy.h"
#include "line_peers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <memory>
#include <QtTest>

using namespace e2e;

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject Json(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

// A run of the tool that lets this process's event loop go on meanwhile
// (for the test's own gateway).
ToolRun ToolWithEvents(const QStringList& args)
{
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    StartTool(process, args);
    finished.wait(120000);
    return Finish(process);
}

}  // namespace

class TestCliNetwork : public QObject {
    Q_OBJECT
private slots:
    void init() { REQUIRE_LINE_PEERS(); }

    void commandsThroughEachForm_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("raw") << "tcp";
        QTest::newRow("rfc2217") << "rfc2217";
    }
    void commandsThroughEachForm()
    {
        QFETCH(QString, scheme);
        ProgramFolder serial;  // the same commands over the pseudo-terminal, for what they write
        ProgramFolder network;
        SimLine sim(serial.path(), {"--records", "45"});
        QVERIFY(!sim.slave.isEmpty());
        testing::Ser2net ser2net(sim.slave);
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        const QString address = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(scheme == u"tcp" ? ser2net.raw : ser2net.rfc2217);

        const ToolRun direct = Tool({"download", "--json", "--program-folder", serial.path()});
        QCOMPARE(direct.exitCode, 0);
        const ToolRun download = Tool({"download", "--json", "--port", address, "--program-folder", network.path()});
        QVERIFY2(download.exitCode == 0, qPrintable(download.err));
        const QJsonObject summary = Json(download.out);
        QCOMPARE(summary.value("records").toInt(), 45);
        QCOMPARE(summary.value("added").toInt(), 45);
        QCOMPARE(summary.value("failed_blocks").toArray().size(), 0);
        // Every block as it came over the pseudo-terminal itself.
        const QByteArray pages = Read(network.dir.filePath("page.txt"));
        QCOMPARE(pages.count('\n'), 6);
        QCOMPARE(pages, Read(serial.dir.filePath("page.txt")));

        const ToolRun info = Tool({"info", "--json", "--port", address, "--program-folder", network.path()});
        QVERIFY2(info.exitCode == 0, qPrintable(info.err));
        QCOMPARE(Json(info.out).value("points").toInt(), 8);
        QCOMPARE(Json(info.out).value("records_held").toInt(), 45);

        const ToolRun set = Tool({"param", "set", "3", "240", "--port", address, "--program-folder", network.path()});
        QVERIFY2(set.exitCode == 0, qPrintable(set.err));
        QVERIFY(sim.hears(QStringLiteral("02 06 00 99 00 F0")));
        const ToolRun get = Tool({"param", "get", "3", "--json", "--port", address, "--program-folder", serial.path()});
        QCOMPARE(Json(get.out).value("value").toInt(), 240);  // read back over the pseudo-terminal
    }

    // ports/COM4 holds the address: COM4 of comm.set opens the network line,
    // and --wait-ms and --connect-pause-ms go with it.
    void addressInPortsFile()
    {
        ProgramFolder simFolder;
        ProgramFolder folder;
        SimLine sim(simFolder.path(), {});
        testing::Ser2net ser2net(sim.slave);
        QVERIFY2(ser2net.rfc2217, qPrintable(ser2net.error));
        QVERIFY(QDir(folder.path()).mkpath("ports"));
        folder.write("ports/COM4", QStringLiteral("rfc2217://127.0.0.1:%1\r\n").arg(ser2net.rfc2217).toUtf8());
        const ToolRun info = Tool({"info", "--json", "--wait-ms", "800", "--connect-pause-ms", "300", "--program-folder", folder.path()});
        QVERIFY2(info.exitCode == 0, qPrintable(info.err));
        QCOMPARE(Json(info.out).value("points").toInt(), 8);
        const ToolRun ports = Tool({"ports", "--program-folder", folder.path()});
        QVERIFY2(ports.out.contains(QStringLiteral("rfc2217://127.0.0.1:%1").arg(ser2net.rfc2217)), qPrintable(ports.out));
    }

    // A wrong address is refused with its file and its fault, before a byte goes out.
    void wrongAddressSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("file");  // ports/COM4; empty: none
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("file without port") << QByteArray("tcp://127.0.0.1\n") << QStringList{"info"} << "ports/COM4: \"tcp://127.0.0.1\" has no port";
        QTest::newRow("file with two lines") << QByteArray("tcp://127.0.0.1:1\ntcp://127.0.0.1:2\n") << QStringList{"download"}
                                             << "ports/COM4: it holds more than one line";
        QTest::newRow("unknown option") << QByteArray() << QStringList{"info", "--port", "modbus-tcp://127.0.0.1:502?timeout=1"}
                                        << "\"timeout=1\" is not an option";
    }
    void wrongAddressSendsNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        ProgramFolder folder;
        SimLine sim(folder.path(), {});  // COM4 would be the simulated logger, were the file not there
        if (!file.isEmpty()) {
            QFile::remove(folder.dir.filePath("ports/COM4"));
            folder.write("ports/COM4", file);
        }
        const ToolRun run = Tool(args + QStringList{"--program-folder", folder.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("nothing was sent")), qPrintable(run.err));
        QTest::qWait(100);
        QVERIFY(sim.requests().isEmpty());
    }

    // The gateway closes in the middle of a block: the unattended download
    // waits, connects again and reads the station again, whole.
    void downloadTriesAgainAfterADrop()
    {
        ProgramFolder simFolder;
        ProgramFolder folder;
        SimLine sim(simFolder.path(), {"--records", "45"});
        testing::Ser2net ser2net(sim.slave);
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        testing::GatewayProxy gateway(ser2net.raw);
        // The record information takes 7 + 9 + 7 reply bytes; cut the second block.
        gateway.closeAfterReplyBytes = 7 + 9 + 7 + 205 + 50;
        const ToolRun run = ToolWithEvents({"download", "--json", "--port", QStringLiteral("tcp://127.0.0.1:%1").arg(gateway.port()),
                                            "--program-folder", folder.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("trying again in 1 s")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("connected again")), qPrintable(run.err));
        QCOMPARE(gateway.connections, 2);
        // One summary of the station, of the whole memory read again; what the
        // cut attempt had read was kept in the archive before.
        const QJsonObject summary = Json(run.out);
        QCOMPARE(summary.value("records").toInt(), 45);
        QCOMPARE(summary.value("failed_blocks").toArray().size(), 0);
        QCOMPARE(summary.value("added").toInt() + summary.value("present").toInt(), 45);
        const ToolRun stats = Tool({"archive", "stats", "--from", "2015-01-01", "--to", "2030-01-01", "--json", "--station", "2",
                                    "--program-folder", folder.path()});
        QCOMPARE(QJsonDocument::fromJson(stats.out.toUtf8()).object().value("records").toInt(), 45);
    }

    // A gateway that is not up yet when the unattended poll starts, and one
    // that drops under it: the polls asked for all come, each good one once.
    void pollWaitsForItsGateway()
    {
        ProgramFolder simFolder;
        ProgramFolder folder;
        SimLine sim(simFolder.path(), {"--values", "still"});
        testing::Ser2net ser2net(sim.slave);
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        QTcpServer probe;  // a port that is free now, for the gateway that comes later
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        std::unique_ptr<testing::GatewayProxy> gateway;
        QTimer::singleShot(500, this, [&] {
            gateway = std::make_unique<testing::GatewayProxy>(ser2net.raw, nullptr, port);
            gateway->closeAfterReplyBytes = 7 + 21 + 10;  // the point count, one poll, and into the next
        });
        const ToolRun run = ToolWithEvents({"poll", "--count", "3", "--interval-ms", "100", "--json", "--port",
                                            QStringLiteral("tcp://127.0.0.1:%1").arg(port), "--program-folder", folder.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(gateway);
        QCOMPARE(gateway->connections, 2);
        QVERIFY2(run.err.contains(QStringLiteral("refused the connection: nothing listens on port %1 there; trying again in 1 s").arg(port)),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(QStringLiteral("connected again")), 2);
        const QStringList polls = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(polls.size(), 3);
        for (const QString& poll : polls)
            QCOMPARE(QJsonDocument::fromJson(poll.toUtf8()).object().value("values").toArray().size(), 8);
    }

    // A command run by hand does not wait for a gateway that is away.
    void attendedCommandDoesNotRetry()
    {
        ProgramFolder folder;
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        const ToolRun run = Tool({"info", "--port", QStringLiteral("tcp://127.0.0.1:%1").arg(port), "--program-folder", folder.path()});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("refused the connection")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("Nothing was sent.")), qPrintable(run.err));
        QVERIFY(!run.err.contains(QStringLiteral("trying again")));
    }
};

QTEST_GUILESS_MAIN(TestCliNetwork)
#include "test_cli_network.moc"
