// A line's watch on its own thread, as the monitor runs it: the service
// keeps reading the watch (its line's name, whether it is paused) and
// calling into it after the line has stopped, until it joins the thread.
#include "monitor/line_thread.h"
#include "platform/qt_serial_port.h"

#include <QtTest>

class TestLineThread : public QObject {
    Q_OBJECT
private slots:
    void watchLastsUntilJoined()
    {
        const monitor::LineConfig line{QStringLiteral("north"), QStringLiteral("COM4"), 9600, {2}, 500};
        // A port that is never there: the watch's rounds end at once.
        monitor::ThreadedLine host(
            line, monitor::WatchTiming{60000, 3600000},
            [] { return std::make_unique<platform::QtSerialPort>(QString()); },
            [](platform::SerialPort&) { return platform::OpenResult::NotFound; });
        bool stopped = false;
        QObject::connect(host.watch(), &monitor::LineWatch::stopped, this, [&stopped] { stopped = true; });
        host.invoke([](monitor::LineWatch& w) { w.start(); });
        host.invoke([](monitor::LineWatch& w) { w.stop(); });
        QTRY_VERIFY_WITH_TIMEOUT(stopped, 5000);

        // Heard stopped, not yet joined: the thread, and the watch with it, wait.
        QVERIFY(!host.wait(300));
        QCOMPARE(host.watch()->line().name, QStringLiteral("north"));
        QVERIFY(!host.watch()->isPaused());
        host.invoke([](monitor::LineWatch& w) { w.stop(); });  // what a late stop of the service does

        host.join();
        QVERIFY(host.isFinished());
    }
};

QTEST_GUILESS_MAIN(TestLineThread)
#include "test_line_thread.moc"
