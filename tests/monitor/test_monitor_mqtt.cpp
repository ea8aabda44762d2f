// The monitor's live values on the broker of scripts/test, as poll --mqtt
// sends them (skipped without a broker).
#include "service_rig.h"
#include "subscriber.h"
#include "test_servers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Connects a subscriber to a real broker, runs a whole monitor against a simulated logger, and
// checks what arrives. In both tests the subscription stands before rig.start(), so no message can
// be published before someone listens. Registers, limits and settings are also set before the
// start. One step of 5 s on the rig's clock then lets the monitor poll and publish, and waitFor()
// gives the broker time to deliver.
class TestMonitorMqtt : public QObject {
    Q_OBJECT
private slots:
    void liveValuesPublished()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_MQTT");
        const auto [host, port] = testing::TestBroker();
        testing::Subscriber subscriber(host, port, "monitor-test/hall-3/2/#");
        QVERIFY(subscriber.subscribed());
        testing::ServiceRig rig;
        publish::PublishSettings live;
        live.host = host;
        live.port = port;
        live.prefix = QStringLiteral("monitor-test");
        live.site = QStringLiteral("hall-3");
        rig.config.live = live;
        archive::PointSetting celsius;
        celsius.point = 1;
        celsius.unit = QStringLiteral("℃");
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::PointAlarm;
        QVERIFY(rig.look().setPointAlarm(testing::ServiceRig::kStation, celsius, {1, std::nullopt, std::nullopt}, entry).ok());
        // Registers hold tenths and count from 0: register 0 is point 1, and 253 is expected on
        // the broker as 25.3.
        rig.model.setReg(0, 253);
        rig.model.setReg(2, 0xFFFF);  // no sensor on point 3
        rig.start();
        rig.clock.advance(5000);
        // Looks for a fragment of the payload, so further fields do not matter, but value and unit
        // must stand side by side in this order.
        const auto has = [](const QVector<testing::Received>& got, const QByteArray& topic, const QByteArray& part) {
            for (const testing::Received& r : got)
                if (r.topic == topic && r.payload.contains(part))
                    return true;
            return false;
        };
        // Both messages may come in either order. Point 3 has to be published with null; leaving
        // it out would fail the test.
        QVERIFY(subscriber.waitFor([&](const QVector<testing::Received>& got) {
            return has(got, "monitor-test/hall-3/2/1", "\"value\":25.3,\"unit\":\"℃\"") &&
                   has(got, "monitor-test/hall-3/2/3", "\"value\":null");
        }));
    }

    // An alarm told on the alarm topic beside the live values, its key in the
    // payload, and marked sent in the outbox once the broker confirmed it.
    void alarmOnTheAlarmTopic()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_MQTT");
        const auto [host, port] = testing::TestBroker();
        // The process id keeps runs that share a broker apart: process 4711 uses
        // monitor-alarm-4711/hall-3/cold/alarms.
        const QString prefix = QStringLiteral("monitor-alarm-%1").arg(QCoreApplication::applicationPid());
        testing::Subscriber subscriber(host, port, (prefix + QStringLiteral("/hall-3/cold/alarms")).toUtf8());
        QVERIFY(subscriber.subscribed());
        testing::ServiceRig rig;
        publish::PublishSettings live;
        live.host = host;
        live.port = port;
        live.prefix = prefix;
        live.site = QStringLiteral("hall-3");
        rig.config.live = live;
        monitor::ChannelConfig channel;
        channel.name = QStringLiteral("broker");
        channel.kind = monitor::ChannelConfig::Kind::Mqtt;
        channel.topic = QStringLiteral("cold/alarms");
        rig.config.channels.append(channel);
        // Refers to the channel by its name, so the two strings must match.
        rig.config.alarms.channels = QStringList{QStringLiteral("broker")};
        rig.config.alarms.repeatMinutes = 0;
        // The high limit is 20.0 with no delay, so the 25.3 set below raises the alarm at the
        // first poll.
        rig.setLimits(1, std::nullopt, 200, 0);
        rig.model.setReg(0, 253);
        rig.start();
        rig.clock.advance(5000);
        QVERIFY(subscriber.waitFor([](const QVector<testing::Received>& got) { return !got.isEmpty(); }));
        const QJsonObject body = QJsonDocument::fromJson(subscriber.received().first().payload).object();
        // The key joins the alarm's id, the event and the channel's name. The id is 1 because this
        // is the first alarm of a new archive; noticesOf(1) below relies on the same.
        QCOMPARE(body[QStringLiteral("key")].toString(), QStringLiteral("alarm-1-raised-broker"));
        QCOMPARE(body[QStringLiteral("kind")].toString(), QStringLiteral("high"));
        // The subscriber can have the message before the monitor has the broker's confirmation, so
        // sentAt is polled for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(rig.look().noticesOf(1).value.size() == 1 && rig.look().noticesOf(1).value[0].sentAt.isValid(),
                                 10000);
    }
};

QTEST_GUILESS_MAIN(TestMonitorMqtt)
#include "test_monitor_mqtt.moc"
