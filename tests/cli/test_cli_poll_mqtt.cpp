// poll --mqtt, run whole in this process on the simulated logger: each poll
// that passed the reply rule goes to a real subscriber of the broker of
// scripts/test with the values the logger sent and the units of ModSet.set;
// a bad URL or mqtt.set refuses the run before anything is sent; a broker
// that is away holds no poll, and what could not go is told at the end.
#include "command_rig.h"
#include "device/value_word.h"
#include "subscriber.h"
#include "test_servers.h"

#include "live/do_data.h"

#include <QtTest>

using testing::CommandRig;
using testing::CommandRun;
using testing::Received;

class TestCliPollMqtt : public QObject {
    Q_OBJECT
private slots:
    void valuesOfEachGoodPollReachTheBroker();
    void aBadUrlOrMqttSetSendsNothing_data();
    void aBadUrlOrMqttSetSendsNothing();
    void aBrokerThatIsAwayHoldsNoPoll();
};

void TestCliPollMqtt::valuesOfEachGoodPollReachTheBroker()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_MQTT");
    const auto [host, port] = testing::TestBroker();
    const QString prefix = QStringLiteral("cli%1").arg(QCoreApplication::applicationPid());
    testing::Subscriber subscriber(host, port, (prefix + QStringLiteral("/#")).toUtf8());
    QVERIFY(subscriber.subscribed());

    CommandRig c;
    // Point 2 is a humidity sensor; the site comes from mqtt.set.
    c.rig.writeFile(QStringLiteral("ModSet.set"), "0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
    c.rig.writeFile(QStringLiteral("mqtt.set"), "site = hall-3\r\nqos = 1\r\n");
    c.rig.model.nextFaults = {{}, sim::Faults{.badCrc = true}, {}};  // the second poll's reply fails the rule
    QVector<QVector<quint16>> sent;
    c.rig.model.faultFor = [&](const QByteArray&) {
        QVector<quint16> now;
        for (int k = 0; k < 4; ++k)
            now << c.rig.model.reg(k);
        sent << now;  // what the poll before this request read
        return std::optional<sim::Faults>();
    };
    const QString url = QStringLiteral("mqtt://%1:%2/%3").arg(host).arg(port).arg(prefix);
    const CommandRun run = c.run({"poll", "--count", "3", "--points", "4", "--mqtt", url});
    QCOMPARE(run.exitCode, 4);  // one poll of three failed
    QVERIFY2(run.err.contains(QStringLiteral("MQTT %1:%2: 8 values sent, 0 dropped").arg(host).arg(port)), qPrintable(run.err));

    QVERIFY(subscriber.waitFor([](const QVector<Received>& r) {
        return std::count_if(r.begin(), r.end(), [](const Received& m) { return !m.topic.endsWith("status"); }) >= 8;
    }));
    QVector<Received> values;
    for (const Received& m : subscriber.received())
        if (!m.topic.endsWith("status"))
            values << m;
    QCOMPARE(values.size(), 8);
    // Polls 1 and 3; what each read is in the registers before the next request.
    sent << QVector<quint16>{c.rig.model.reg(0), c.rig.model.reg(1), c.rig.model.reg(2), c.rig.model.reg(3)};
    const QVector<int> good = {1, 3};
    for (int i = 0; i < 8; ++i) {
        const int k = i % 4;
        const Received& m = values[i];
        QCOMPARE(m.topic, (prefix + QStringLiteral("/hall-3/2/%1").arg(k + 1)).toUtf8());
        const QJsonObject payload = QJsonDocument::fromJson(m.payload).object();
        const quint16 word = sent[good[i / 4]][k];
        if (word == 0xFFFF)
            QVERIFY(payload.value(QStringLiteral("value")).isNull());
        else
            QCOMPARE(payload.value(QStringLiteral("value")).toDouble(), device::LiveSignedTenths(word) / 10.0);
        QCOMPARE(payload.value(QStringLiteral("unit")).toString(), k == 1 ? QStringLiteral("%RH") : QStringLiteral("℃"));
    }
}

void TestCliPollMqtt::aBadUrlOrMqttSetSendsNothing_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("mqttSet");
    QTest::addColumn<QString>("told");
    QTest::newRow("not mqtt") << "http://broker" << QByteArray() << "mqtt://";
    QTest::newRow("a password in the URL") << "mqtt://u:pw@broker" << QByteArray() << "password_file";
    QTest::newRow("a wildcard prefix") << "mqtt://broker/a/#" << QByteArray() << "prefix";
    QTest::newRow("mqtt.set broken") << "mqtt://broker" << QByteArray("qos = 5\r\n") << "mqtt.set";
    QTest::newRow("a user without password file") << "mqtt://hall3@broker" << QByteArray() << "password_file";
}

void TestCliPollMqtt::aBadUrlOrMqttSetSendsNothing()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, mqttSet);
    QFETCH(QString, told);
    CommandRig c;
    if (!mqttSet.isEmpty())
        c.rig.writeFile(QStringLiteral("mqtt.set"), mqttSet);
    const CommandRun run = c.run({"poll", "--count", "1", "--mqtt", url});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(told) && run.err.contains(QStringLiteral("--mqtt")), qPrintable(run.err));
    QVERIFY(!run.err.contains(QStringLiteral("pw@")));
    QCOMPARE(c.rig.sent(), QStringList());
}

void TestCliPollMqtt::aBrokerThatIsAwayHoldsNoPoll()
{
    CommandRig c;
    const CommandRun run = c.run({"poll", "--count", "5", "--points", "2", "--interval-ms", "1000", "--mqtt",
                                  "mqtt://127.0.0.1:1/away"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines().size(), 5);
    QCOMPARE(c.rig.sent().size(), 5);
    QVERIFY2(run.err.contains(QStringLiteral("MQTT 127.0.0.1:1: 0 values sent, 10 dropped")), qPrintable(run.err));
    // The reason is the refusal's own, never the "Success" of an errno left at 0.
    QVERIFY2(!run.err.contains(QStringLiteral("Success")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCliPollMqtt)
#include "test_cli_poll_mqtt.moc"
