// The real serial stack (QSerialPort, the event-loop clock) against the
// simulated logger on a pseudo-terminal, in real time.
#include "pty_server.h"
#include "scripted_dialogs.h"

#include "platform/disk_files.h"
#include "platform/qt_serial_port.h"
#include "platform/system_clock.h"
#include "ui/form_logic.h"
#include "ui/main_window.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// Runs the whole form logic against a simulated logger over a pseudo-terminal, so bytes really
// cross a serial port and time really passes. Each test writes the settings files into a temporary
// folder, starts the server, links it there as port 4 and only then calls load(), which opens the
// port named in comm.set. One test checks what start-up reads and shows; the other stops the
// server under a running poll and brings up a new one on the same model. Waiting is done with the
// QTRY macros, which keep the event loop turning.
class TestRealPort : public QObject {
    Q_OBJECT
private slots:
    void startupReadsPointCountOverThePty()
    {
        QTemporaryDir folder;
        QFile comm(folder.filePath("comm.set"));
        QVERIFY(comm.open(QIODevice::WriteOnly));
        comm.write("4,9600\r\n");
        comm.close();
        QFile mod(folder.filePath("ModSet.set"));
        QVERIFY(mod.open(QIODevice::WriteOnly));
        mod.write("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
        mod.close();

        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        // Register 161 is 0xA1, the address in the request checked below: station 02, function 03,
        // start 00 A1, count 00 01, then the CRC. The 6 stored here must come back as the point
        // count.
        model.setReg(161, 6);
        sim::PtyServer server(model);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QVERIFY(server.linkAs(folder.path(), 4));

        platform::QtSerialPort port(folder.path());
        platform::SystemClock clock;
        testing::ScriptedDialogs dialogs;
        platform::DiskFiles files;
        ui::FormLogic form({port, clock, dialogs, files, folder.path()});
        ui::MainWindow window(form);
        window.show();

        QElapsedTimer elapsed;
        elapsed.start();
        // The checks follow without any waiting, so load() must have finished the exchange by the
        // time it returns.
        form.load();
        QVERIFY(port.isOpen());
        QCOMPARE(form.echo.txtCommand.text(), QStringLiteral("02 03 00 A1 00 01 D5 DB "));
        QCOMPARE(form.shared.txtSetValues_11.text(), QStringLiteral("6"));
        QCOMPARE(form.shared.PointCount, 6);
        // Names count from zero: with 6 points, _5 is the last field in use and _6 the first to be
        // hidden.
        auto* sixth = window.findChild<QLineEdit*>(QStringLiteral("txtValue1_5"));
        auto* seventh = window.findChild<QLineEdit*>(QStringLiteral("txtValue1_6"));
        QVERIFY(sixth && seventh);
        QVERIFY(!sixth->isHidden());  // its page is not the one shown
        QVERIFY(seventh->isHidden());
        QVERIFY(dialogs.asked.isEmpty());
        QVERIFY(elapsed.elapsed() < 3000);
    }

    // The pseudo-terminal closed under a cyclic poll: the poll goes on with the
    // red lamp; once a logger is there again and the operator picks the port,
    // it is answered again.
    void cyclicPollSurvivesClosedPty()
    {
        QTemporaryDir folder;
        QFile comm(folder.filePath("comm.set"));
        QVERIFY(comm.open(QIODevice::WriteOnly));
        comm.write("4,9600\r\n");
        comm.close();

        sim::LoggerModel model;
        sim::InstallStandardFeatures(model);
        auto server = std::make_unique<sim::PtyServer>(model);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        QVERIFY(server->linkAs(folder.path(), 4));

        platform::QtSerialPort port(folder.path());
        platform::SystemClock clock;
        testing::ScriptedDialogs dialogs;
        platform::DiskFiles files;
        ui::FormLogic form({port, clock, dialogs, files, folder.path()});
        form.load();
        dialogs.asked.clear();  // ModSet.set is missing: start-up says so once
        const auto answered = [&] { return form.polling.lblCicle.text().toInt(); };

        form.polling.txtTimerSet_0.setText(QStringLiteral("200"));
        form.polling.cmdOneM();
        // Two answers, not one, show that the timer repeats the request.
        QTRY_VERIFY_WITH_TIMEOUT(answered() >= 2, 5000);

        server->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!port.isOpen(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(form.echo.lamp(), panel::Lamp::NotConnected, 2000);
        // Taken only once the lamp has turned, so that an answer from before the closing is not
        // counted as a later one.
        const int before = answered();
        QTest::qWait(1000);  // five ticks on the closed port
        QVERIFY(form.polling.Timer2().isEnabled());
        QCOMPARE(answered(), before);
        QCOMPARE(form.echo.lamp(), panel::Lamp::NotConnected);
        // A tick on the closed port must not leave an exchange pending, or the link would stay
        // busy and block the next ones.
        QVERIFY(!form.link.busy());
        QVERIFY(dialogs.asked.isEmpty());

        // The assignment destroys the old server before the new one starts and takes over the same
        // link name.
        server = std::make_unique<sim::PtyServer>(model);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        QVERIFY(server->linkAs(folder.path(), 4));
        QTRY_VERIFY_WITH_TIMEOUT(!form.link.busy(), 2000);
        form.ports.pick(3);  // "COM4"
        QVERIFY(port.isOpen());
        // The poll is not started again: the count has to go on from where it stood.
        QTRY_VERIFY_WITH_TIMEOUT(answered() >= before + 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(form.echo.lamp(), panel::Lamp::Connected, 2000);
        form.polling.cmdStopOnce();
        QVERIFY(dialogs.asked.isEmpty());
    }
};

QTEST_MAIN(TestRealPort)
#include "test_real_port.moc"
