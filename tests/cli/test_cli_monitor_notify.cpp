// The monitor killed while it hands a notice to a webhook or an SMTP server,
// then started again: the receiver gets the notice again under the same key,
// so one that honours the key takes it once, and none is lost.
#include "e2e_support.h"
#include "receivers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>
#include <csignal>

class TestCliMonitorNotify : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_RECEIVERS(); }

    void killedWhileSending_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("cutOffArrives");
        QTest::newRow("webhook") << "http_receiver.py" << "[notify.hook]\nkind = webhook\nurl = http://127.0.0.1:%1/alarm\n"
                                 << "alarm-1-raised-hook" << true;
        // An SMTP server drops a message whose sender went before the end of DATA.
        QTest::newRow("e-mail") << "smtp_receiver.py"
                                << "[notify.hook]\nkind = email\nurl = smtp://127.0.0.1:%1\n"
                                   "from = logger@example.org\nto = quality@example.org\n"
                                << "alarm-1-raised-hook" << false;
    }
    void killedWhileSending()
    {
        QFETCH(QString, script);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, cutOffArrives);
        testing::Receiver receiver(script, {"--delay-s", "2"});
        QVERIFY(receiver.port > 0);
        e2e::ProgramFolder folder;
        folder.write(QStringLiteral("monitor.ini"),
                     (QStringLiteral("[monitor]\npoll_interval_s = 1\ndownload_interval_min = 60\n"
                                     "[line.north]\nport = COM4\nstations = 2\n")
                      + section.arg(receiver.port) + QStringLiteral("[alarms]\nchannels = hook\nrepeat_min = 0\n"))
                         .toUtf8());
        e2e::SimLine sim(folder.path(), {"--station", "2", "--points", "4", "--records", "3", "--clock-drift", "0"});
        QVERIFY(!sim.slave.isEmpty());
        QProcessEnvironment env = e2e::Headless();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        const QStringList common{"--program-folder", folder.path()};
        // Point 1 reads 17.0 to 23.0: above 15.0 from the first poll.
        QProcess set;
        e2e::StartTool(set, QStringList{"points", "set", "--station", "2", "--point", "1", "--high", "15", "--delay-min", "0"} + common, env);
        QCOMPARE(e2e::Finish(set).exitCode, 0);

        const QStringList run = QStringList{"monitor", "--config", folder.dir.filePath("monitor.ini")} + common;
        {
            QProcess first;
            e2e::StartTool(first, run, env);
            // The receiver holds its answer for 2 s: once the sending has begun, kill.
            QElapsedTimer t;
            t.start();
            bool active = false;
            while (!active && t.elapsed() < 20000) {
                QProcess list;
                e2e::StartTool(list, QStringList{"alarm", "list", "--active", "--json"} + common, env);
                active = e2e::Finish(list).out.contains(QStringLiteral("\"high\""));
                QTest::qWait(100);
            }
            QVERIFY(active);
            QTest::qWait(300);
            ::kill(pid_t(first.processId()), SIGKILL);
            QVERIFY(first.waitForFinished(5000));
        }
        if (cutOffArrives)
            QVERIFY(receiver.waitFor(1));  // the request that was cut off reached it all the same
        else
            QTest::qWait(2500);  // whatever the receiver makes of the cut-off one
        const int beforeRestart = int(receiver.taken().size());

        QProcess second;
        e2e::StartTool(second, run, env);
        QVERIFY(receiver.waitFor(beforeRestart + 1, 20000));
        QTest::qWait(3000);  // taken now: not sent once more
        ::kill(pid_t(second.processId()), SIGTERM);
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitCode(), 0);

        QCOMPARE(int(receiver.taken().size()), beforeRestart + 1);
        static const QRegularExpression header(QStringLiteral("X-Logger-Notice-Key: (\\S+)"));
        for (const QByteArray& taken : receiver.taken()) {
            const QString text = QString::fromUtf8(taken);
            const QString got = text.startsWith(u'{')
                                    ? QJsonDocument::fromJson(taken).object()[QStringLiteral("key")].toString()
                                    : header.match(text).captured(1);
            QCOMPARE(got, key);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliMonitorNotify)
#include "test_cli_monitor_notify.moc"
