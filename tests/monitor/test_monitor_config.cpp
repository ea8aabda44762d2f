// monitor.ini: the sample of the README read whole, and each fault named
// by file, key and reason.
#include "monitor/monitor_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char kSample[] = R"(
[monitor]
poll_interval_s = 10          ; live poll of every station
download_interval_min = 15    ; incremental download of new records
archive = archive.sqlite      ; a file (relative to the program folder) or postgresql://...
metrics = 127.0.0.1:9464      ; /metrics; empty: off
mqtt =                        ; live values as poll --mqtt sends them; empty: off

[line.north]                  ; one section per line
port = COM4                   ; any address the tool takes
baud = 9600
stations = 1-4,7
wait_ms = 500

[notify.mail]                 ; one section per channel
kind = email
url = smtp://127.0.0.1:2525   ; smtps:// or starttls=true
from = logger@example.org
to = quality@example.org, night@example.org
user = logger
password_file = PASSWORD

[notify.hook]
kind = webhook
url = http://127.0.0.1:8080/alarm

[alarms]
channels = mail               ; first step
repeat_min = 30               ; until acknowledged
escalate_after_min = 20
escalate_to = hook
comm_lost_polls = 3
clock_drift_s = 120
)";

struct Files {
    QTemporaryDir dir;
    QString password = dir.filePath(QStringLiteral("smtp.pass"));
    QString write(QByteArray text)
    {
        QFile pass(password);
        pass.open(QIODevice::WriteOnly);
        pass.write("secret\n");
        pass.close();
        pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        text.replace("PASSWORD", password.toUtf8());
        const QString path = dir.filePath(QStringLiteral("monitor.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
};

}  // namespace

class TestMonitorConfig : public QObject {
    Q_OBJECT
private slots:
    void sampleReadsWhole()
    {
        Files files;
        const QString path = files.write(kSample);
        const monitor::ConfigReading reading = monitor::ReadMonitorConfig(path, files.dir.path());
        QStringList faults;
        for (const auto& f : reading.faults)
            faults << f.text();
        QVERIFY2(reading.ok(), qPrintable(faults.join(u'\n')));
        const monitor::MonitorConfig& c = reading.config;
        QCOMPARE(c.pollIntervalSeconds, 10);
        QCOMPARE(c.downloadIntervalMinutes, 15);
        QCOMPARE(c.archive, files.dir.filePath(QStringLiteral("archive.sqlite")));
        QCOMPARE(c.metrics, QStringLiteral("127.0.0.1:9464"));
        QVERIFY(c.mqtt.isEmpty());
        QCOMPARE(c.lines.size(), 1);
        QCOMPARE(c.lines[0].name, QStringLiteral("north"));
        QCOMPARE(c.lines[0].port, QStringLiteral("COM4"));
        QCOMPARE(c.lines[0].stations, (QVector<int>{1, 2, 3, 4, 7}));
        const monitor::ChannelConfig* mail = c.channel(QStringLiteral("mail"));
        QVERIFY(mail);
        QCOMPARE(mail->kind, monitor::ChannelConfig::Kind::Email);
        QCOMPARE(mail->to, (QStringList{QStringLiteral("quality@example.org"), QStringLiteral("night@example.org")}));
        QCOMPARE(mail->url, QStringLiteral("smtp://127.0.0.1:2525"));
        QCOMPARE(c.alarms.channels, QStringList{QStringLiteral("mail")});
        QCOMPARE(c.alarms.escalateTo, QStringList{QStringLiteral("hook")});
        QCOMPARE(c.alarms.escalateAfterMinutes, 20);
        QCOMPARE(c.alarms.commLostPolls, 3);
        QCOMPARE(c.alarms.clockDriftSeconds, 120);
    }

    void faultsNamed_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reason");
        QTest::newRow("baud") << QByteArray("baud = 9600") << QByteArray("baud = 9601")
                              << "line.north/baud" << "9601 is not 9600, 19200 or 38400";
        QTest::newRow("interval") << QByteArray("poll_interval_s = 10") << QByteArray("poll_interval_s = ten")
                                  << "monitor/poll_interval_s" << "\"ten\" is not a whole number from 1 to 3600";
        QTest::newRow("stations") << QByteArray("stations = 1-4,7") << QByteArray("stations = 4-1")
                                  << "line.north/stations" << "\"4-1\": stations are 1 to 247, a range from low to high";
        QTest::newRow("station twice") << QByteArray("stations = 1-4,7") << QByteArray("stations = 1-4,3")
                                       << "line.north/stations" << "station 3 is listed twice";
        QTest::newRow("typing slip") << QByteArray("wait_ms = 500") << QByteArray("wait_msec = 500")
                                     << "line.north/wait_msec" << "no such key (known: port, baud, stations, wait_ms)";
        QTest::newRow("unknown channel") << QByteArray("escalate_to = hook") << QByteArray("escalate_to = pager")
                                         << "alarms/escalate_to" << "no section [notify.pager]";
        QTest::newRow("bad address") << QByteArray("to = quality@example.org, night@example.org")
                                     << QByteArray("to = quality@example.org, night")
                                     << "notify.mail/to" << "\"night\" is not an e-mail address";
        QTest::newRow("password in the url") << QByteArray("url = smtp://127.0.0.1:2525")
                                             << QByteArray("url = smtp://logger:secret@127.0.0.1:2525")
                                             << "notify.mail/url" << "holds a password: name a password_file instead";
        QTest::newRow("webhook scheme") << QByteArray("url = http://127.0.0.1:8080/alarm")
                                        << QByteArray("url = ftp://127.0.0.1/alarm")
                                        << "notify.hook/url" << "\"ftp://127.0.0.1/alarm\" is not an http:// or https:// address";
        QTest::newRow("metrics") << QByteArray("metrics = 127.0.0.1:9464") << QByteArray("metrics = 127.0.0.1")
                                 << "monitor/metrics" << "\"127.0.0.1\" is not host:port";
        QTest::newRow("mqtt without a broker") << QByteArray("kind = webhook\nurl = http://127.0.0.1:8080/alarm")
                                               << QByteArray("kind = mqtt")
                                               << "notify.hook/kind" << "an MQTT channel needs the broker: set mqtt in [monitor]";
        QTest::newRow("kind") << QByteArray("kind = webhook") << QByteArray("kind = pager")
                              << "notify.hook/kind" << "\"pager\" is not email, webhook or mqtt";
    }
    void faultsNamed()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, key);
        QFETCH(QString, reason);
        QByteArray text(kSample);
        QVERIFY(text.contains(from));
        text.replace(from, to);
        Files files;
        const QString path = files.write(text);
        const monitor::ConfigReading reading = monitor::ReadMonitorConfig(path, files.dir.path());
        QCOMPARE(reading.faults.size(), 1);
        QCOMPARE(reading.faults[0].file, path);
        QCOMPARE(reading.faults[0].key, key);
        QCOMPARE(reading.faults[0].reason, reason);
    }

    // The alarm topic on the broker of the live values: taken with that broker, its own faults named.
    void mqttChannel_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("taken") << QByteArray("kind = mqtt\ntopic = cold/alarms") << QStringList();
        QTest::newRow("wildcard") << QByteArray("kind = mqtt\ntopic = alarms/#")
                                  << QStringList{"notify.hook/topic: \"alarms/#\" holds a wildcard"};
        QTest::newRow("empty level") << QByteArray("kind = mqtt\ntopic = cold//alarms")
                                     << QStringList{"notify.hook/topic: \"cold//alarms\" holds an empty topic level"};
        QTest::newRow("own url") << QByteArray("kind = mqtt\nurl = mqtt://elsewhere")
                                 << QStringList{"notify.hook/url: an MQTT channel sends to the broker of monitor/mqtt: leave url out"};
    }
    void mqttChannel()
    {
        QFETCH(QByteArray, section);
        QFETCH(QStringList, faults);
        QByteArray text(kSample);
        text.replace("mqtt =  ", "mqtt = mqtt://127.0.0.1:1883/plant ")
            .replace("kind = webhook\nurl = http://127.0.0.1:8080/alarm", section);
        Files files;
        const monitor::ConfigReading reading = monitor::ReadMonitorConfig(files.write(text), files.dir.path());
        QStringList got;
        for (const auto& f : reading.faults)
            got << f.key + QStringLiteral(": ") + f.reason;
        QCOMPARE(got, faults);
        if (faults.isEmpty()) {
            const monitor::ChannelConfig* hook = reading.config.channel(QStringLiteral("hook"));
            QVERIFY(hook);
            QCOMPARE(hook->kind, monitor::ChannelConfig::Kind::Mqtt);
            QCOMPARE(hook->topic, QStringLiteral("cold/alarms"));
        }
    }

    void everyFaultNamedAtOnce()
    {
        QByteArray text(kSample);
        text.replace("baud = 9600", "baud = 1200").replace("comm_lost_polls = 3", "comm_lost_polls = 0");
        text += "\n[line.south]\nport = COM4\nstations = 7\n";
        Files files;
        const monitor::ConfigReading reading = monitor::ReadMonitorConfig(files.write(text), files.dir.path());
        QStringList keys;
        for (const auto& f : reading.faults)
            keys << f.key;
        keys.sort();
        QCOMPARE(keys, (QStringList{"alarms/comm_lost_polls", "line.north/baud", "line.south/port", "line.south/stations"}));
    }

    void passwordFileOthersMayRead()
    {
        Files files;
        const QString path = files.write(kSample);
        QFile::setPermissions(files.password, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        const monitor::ConfigReading reading = monitor::ReadMonitorConfig(path, files.dir.path());
        QCOMPARE(reading.faults.size(), 1);
        QCOMPARE(reading.faults[0].key, QStringLiteral("notify.mail/password_file"));
        QVERIFY(reading.faults[0].reason.contains(QStringLiteral("may be read by others")));
    }

    void missingFile()
    {
        const monitor::ConfigReading reading = monitor::ReadMonitorConfig(QStringLiteral("/nonexistent/monitor.ini"), {});
        QCOMPARE(reading.faults.size(), 1);
        QCOMPARE(reading.faults[0].text(), QStringLiteral("/nonexistent/monitor.ini: (file): cannot be read"));
    }
};

QTEST_GUILESS_MAIN(TestMonitorConfig)
#include "test_monitor_config.moc"
