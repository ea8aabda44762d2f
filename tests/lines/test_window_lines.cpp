// The window's side of network lines, with the window's logic on the real
// port and clock: ports/COM4 holding an address opens that line at start-up
// and the pages work through it; a wrong address names its file; the
// logger's own functions through a Modbus TCP gateway are refused unsent;
// a dropped line is said so and connected again by the next command;
// line.set gives its waits.
#include "gateway_proxy.h"
#include "line_peers.h"
#include "scripted_dialogs.h"

#include "lines/addressed_port.h"
#include "platform/disk_files.h"
#include "platform/system_clock.h"
#include "sensors/serial_listing.h"
#include "ui/form_logic.h"
#include "ui/line_dialog.h"
#include "logger_model.h"
#include "pty_server.h"
#include "serial_tables.h"

#include <QSpinBox>
#include <QtTest>

namespace {

// Members are initialised before the constructor body, so the port is given the folder's path
// while the folder is still empty; the files must then be written before load(). The form is
// declared last and is therefore destroyed first, ahead of the port, clock, dialogs and files it
// was built from.
struct Window {
    explicit Window(const QByteArray& com4, const QByteArray& lineSet = {})
    {
        write("comm.set", "4,9600\r\n");
        write("ModSet.set", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
        QDir(folder.path()).mkpath("ports");
        write("ports/COM4", com4);
        // Without line settings no line.set is written at all, so the form starts with the file
        // absent, not empty.
        if (!lineSet.isEmpty())
            write("line.set", lineSet);
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        // QVERIFY leaves just this helper: a failed open marks the test as failed, but the caller
        // goes on with its set-up.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir folder;
    platform::SystemClock clock;
    lines::AddressedPort port{folder.path(), clock};
    testing::ScriptedDialogs dialogs;
    platform::DiskFiles files;
    std::unique_ptr<ui::FormLogic> form;
    void load()
    {
        // Built here and not in the constructor, so that a test can still add or change files
        // through write() before the form sees the folder.
        form = std::make_unique<ui::FormLogic>(ui::Services{port, clock, dialogs, files, folder.path()});
        form->load();
    }
};

// The model is filled before server.start(), so the first request already meets the full register
// set. The server is declared after the model it serves and is destroyed before it.
struct Logger {
    Logger()
    {
        model.station = 2;
        sim::InstallStandardFeatures(model);
        // Register 161 holds the number of points in use; the tests see it come back in
        // txtSetValues_11 and PointCount.
        model.setReg(161, 6);
        server.start();
    }
    sim::LoggerModel model;
    sim::PtyServer server{model};
};

QByteArray Address(const char* scheme, quint16 port) { return QStringLiteral("%1://127.0.0.1:%2\r\n").arg(QLatin1String(scheme)).arg(port).toUtf8(); }

}  // namespace

class TestWindowLines : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before each test function. The dialog test talks to no peer and so is let past the
        // requirement. The QByteArray makes this a comparison of text; two char pointers would be
        // compared by address.
        if (QByteArray(QTest::currentTestFunction()) != "lineDialogKeepsLineSet")
            REQUIRE_LINE_PEERS();
    }

    // "线路…": the two waits applied at once and kept in line.set for the next start.
    void lineDialogKeepsLineSet()
    {
        Window w("tcp://127.0.0.1:1\n", "reply-wait-ms = 300\n");
        w.load();
        ui::LineDialog dialog(w.form->lineSetup);
        auto* wait = dialog.findChild<QSpinBox*>(QStringLiteral("spinReplyWait"));
        auto* pause = dialog.findChild<QSpinBox*>(QStringLiteral("spinConnectPause"));
        QVERIFY(wait && pause);
        QCOMPARE(wait->value(), 300);
        wait->setValue(1800);
        pause->setValue(250);
        // accept() is called directly, with no exec(), so the dialog's saving runs without a modal
        // loop that would wait for a click.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The form is not loaded again in between, so the link must have taken the new wait from
        // the dialog itself.
        QCOMPARE(w.form->link.leastReplyWaitMs(), 1800);
        QFile file(w.folder.filePath("line.set"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const lines::LineSettingsParse kept = lines::ParseLineSettings(file.readAll());
        // The file set the reply wait alone; the pause of 250 must have been added to it by the
        // dialog.
        QCOMPARE(kept.settings, (lines::LineSettings{1800, 250}));
    }

    void startupAndSerialsThroughTheAddress_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("raw") << "tcp";
        QTest::newRow("rfc2217") << "rfc2217";
    }
    void startupAndSerialsThroughTheAddress()
    {
        QFETCH(QString, scheme);
        Logger logger;
        testing::Ser2net ser2net(logger.server.slavePath());
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        // Both rows reach the same simulated logger; the scheme picks which of the two ser2net
        // ports is dialled.
        Window w(Address(qPrintable(scheme), scheme == u"tcp" ? ser2net.raw : ser2net.rfc2217),
                 "reply-wait-ms = 700\r\nconnect-pause-ms = 50\r\n");
        w.load();
        QVERIFY(w.port.isOpen() && w.port.onNetwork());
        QCOMPARE(w.form->shared.txtSetValues_11.text(), QStringLiteral("6"));
        QCOMPARE(w.form->shared.PointCount, 6);
        QVERIFY(w.dialogs.asked.isEmpty());
        QCOMPARE(w.form->link.leastReplyWaitMs(), 700);

        w.form->sensors.txtSta.setText(QStringLiteral("2"));
        w.form->sensors.txtChnId.setText(QStringLiteral("1"));
        w.form->sensors.TXTsensorID.setText(QStringLiteral("4"));
        w.form->sensors.cmdReadSensorID();
        const auto* tables = logger.model.feature<sim::SerialTables>();
        QCOMPARE(w.form->sensors.ReadSerialCount, 4);
        // Sensors count from 1 in the logger and from 0 in ReadSerialList, so entry 0 must equal
        // serial(1, 1), the first sensor of the channel typed above.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(w.form->sensors.ReadSerialList[k], sensors::SerialText(tables->serial(1, k + 1)));
    }

    void wrongAddressNamesItsFile()
    {
        // Host and port are well formed; the "/serial0" after them is what makes the address
        // wrong.
        Window w("rfc2217://127.0.0.1:4001/serial0\n");
        w.load();
        QVERIFY(!w.port.isOpen());
        const QStringList messages = w.dialogs.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(w.folder.filePath("ports/COM4")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(QStringLiteral("has a path")), qPrintable(messages[0]));
        QCOMPARE(w.form->echo.txtCommand.text(), QString());  // the start-up read found the port closed
    }

    void modbusGatewayRefusesSerialRead()
    {
        testing::ModbusPeer peer(2);
        QVERIFY2(peer.port, qPrintable(peer.error));
        // The proxy sits between the window and the peer, so whatever the tool sends is counted,
        // answered or not.
        testing::GatewayProxy counting(peer.port);
        Window w(Address("modbus-tcp", counting.port()));
        w.load();
        QCOMPARE(w.form->shared.txtSetValues_11.text(), QStringLiteral("8"));  // function 3 goes through
        // Taken after load(), since the start-up reads have already sent bytes through the proxy.
        const qint64 before = counting.bytesFromTool;
        w.form->sensors.txtSta.setText(QStringLiteral("2"));
        w.form->sensors.cmdReadSensorID();
        const QString notice = w.form->echo.notice.text();
        QVERIFY2(notice.contains(QStringLiteral("0x22")) && notice.contains(QStringLiteral("rfc2217://127.0.0.1")), qPrintable(notice));
        // Lets the event loop run so that bytes already on their way would reach the proxy and be
        // counted; compared at once, the totals could match too early.
        QTest::qWait(50);
        QCOMPARE(counting.bytesFromTool, before);
    }

    void droppedLineIsSaidAndConnectedAgain()
    {
        Logger logger;
        testing::Ser2net ser2net(logger.server.slavePath());
        QVERIFY2(ser2net.raw, qPrintable(ser2net.error));
        testing::GatewayProxy gateway(ser2net.raw);
        Window w(Address("tcp", gateway.port()));
        w.load();
        QCOMPARE(w.form->shared.txtSetValues_11.text(), QStringLiteral("6"));
        // Set after load() so that the start-up reads come through whole. Three bytes cover a
        // Modbus reply's station, function and byte count, so the cut falls before any register
        // value.
        gateway.closeAfterReplyBytes = 3;
        // The new value tells a fresh read (7) from the text left by start-up (6).
        logger.model.setReg(161, 7);
        w.form->device.cmdReadSet(11);
        QVERIFY(!w.port.isOpen());
        QVERIFY2(w.form->echo.notice.text().startsWith(QStringLiteral("网络线路已断开")), qPrintable(w.form->echo.notice.text()));
        QCOMPARE(w.form->shared.txtSetValues_11.text(), QStringLiteral("6"));  // nothing from the cut reply
        w.form->device.cmdReadSet(11);
        QVERIFY(w.port.isOpen());
        // One connection from load() and one from the second command; the command that lost the
        // line must not have dialled again by itself.
        QCOMPARE(gateway.connections, 2);
        QCOMPARE(w.form->shared.txtSetValues_11.text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestWindowLines)
#include "test_window_lines.moc"
