// The MQTT alarm channel against brokers of scripts/services: a notice is
// taken only once the broker confirmed it; one the broker could not take is
// answered as failed, and not sent behind the dispatcher's back later.
#include "notify/mqtt_sender.h"
#include "private_broker.h"
#include "publish/publisher.h"
#include "subscriber.h"
#include "test_servers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Prefix and site become the front of the topic: with the channel's "alarms" the subscribers
// listen on prefix/hall-3/alarms.
publish::PublishSettings Settings(int port, const QString& prefix)
{
    publish::PublishSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.prefix = prefix;
    s.site = QStringLiteral("hall-3");
    return s;
}

// Built by hand and not by the planner. The body is compact JSON, which the first test compares
// with the received payload byte for byte.
archive::NoticeRow Notice(const QString& key)
{
    archive::NoticeRow n;
    n.id = 7;
    n.key = key;
    n.channel = QStringLiteral("broker");
    n.body = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("station"), 2}})
                                   .toJson(QJsonDocument::Compact));
    return n;
}

// Sends and waits for the answer, letting the event loop carry it over.
std::optional<QString> SendAndWait(notify::MqttSender& sender, const archive::NoticeRow& notice, int ms = 15000)
{
    // Three cases must stay apart: no value is no answer yet, an empty string is a notice taken,
    // and other text is the error.
    std::optional<QString> answer;
    sender.send(notice, [&](const QString& error) { answer = error; });
    QElapsedTimer t;
    t.start();
    while (!answer && t.elapsed() < ms)
        QTest::qWait(20);
    return answer;
}

// The process id keeps runs that share a broker out of each other's topics: process 4321 with
// "taken" gives n4321-taken.
QString Prefix(const char* test) { return QStringLiteral("n%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(test)); }

}  // namespace

class TestNotifyMqtt : public QObject {
    Q_OBJECT
private slots:
    void takenOnceTheBrokerConfirmed()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_MQTT");
        const auto [host, port] = testing::TestBroker();
        const QString prefix = Prefix("taken");
        testing::Subscriber subscriber(host, port, (prefix + QStringLiteral("/hall-3/alarms")).toUtf8());
        // The subscription must stand before the sending: the message is not retained, so a later
        // subscriber would miss it.
        QVERIFY(subscriber.subscribed());
        publish::PublishSettings settings = Settings(port, prefix);
        settings.qos = 0;  // the live values' QoS: the alarm goes with 1 all the same
        publish::Publisher publisher(settings);
        QCOMPARE(publisher.start(), QString());
        // The sender gets a function and not the publisher itself, so it can also be told that
        // there is none, as the next test does.
        notify::MqttSender sender([&] { return &publisher; }, QStringLiteral("alarms"));
        const archive::NoticeRow notice = Notice(QStringLiteral("alarm-1-raised-broker"));
        QCOMPARE(SendAndWait(sender, notice), std::optional<QString>(QString()));
        QVERIFY(subscriber.waitFor([&](const QVector<testing::Received>& got) { return !got.isEmpty(); }));
        const testing::Received got = subscriber.received().first();
        QCOMPARE(got.payload, notice.body.toUtf8());
        // A retained alarm would be handed to later subscribers as if it had just been raised.
        QVERIFY(!got.retained);
        QCOMPARE(publisher.counters().sent, 1);
    }

    void noPublisherNoSending()
    {
        notify::MqttSender sender([] { return nullptr; }, QStringLiteral("alarms"));
        // No network is involved, so one second is enough. The check that follows guards the use
        // of the optional after it.
        const std::optional<QString> answer = SendAndWait(sender, Notice(QStringLiteral("alarm-1-raised-broker")), 1000);
        QVERIFY(answer);
        QVERIFY(answer->contains(QStringLiteral("no connection")));
    }

    // A broker away past the timeout: failed, taken out of the queue, so the
    // dispatcher's retry is the only one that goes once the broker is back.
    void brokerAwayAnsweredAsFailed()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
        testing::PrivateBroker broker;
        QVERIFY2(broker.port() > 0, qPrintable(broker.error()));
        const QString prefix = Prefix("away");
        publish::Publisher publisher(Settings(broker.port(), prefix));
        QCOMPARE(publisher.start(), QString());
        QVERIFY(publisher.waitUntil([](const publish::Counters& c) { return c.connected; }, 15000));
        QVERIFY2(broker.stop(), qPrintable(broker.error()));
        // The publisher has to notice the loss first; before that it would still count itself as
        // connected when the notice is handed over.
        QVERIFY(publisher.waitUntil([](const publish::Counters& c) { return !c.connected; }, 15000));

        // The sender gives up after 500 ms, far within the 15 s of SendAndWait, so the answer seen
        // is the sender's own and not the helper running out of time.
        notify::MqttSender sender([&] { return &publisher; }, QStringLiteral("alarms"), 500);
        const std::optional<QString> away = SendAndWait(sender, Notice(QStringLiteral("alarm-1-raised-broker")));
        QVERIFY(away);
        QVERIFY2(away->contains(QStringLiteral("did not confirm")), qPrintable(*away));
        // A notice left in the queue would go out on reconnecting, and the retry below would then
        // be a second copy.
        QCOMPARE(publisher.counters().waiting, 0);

        // The publisher keeps the port it was given at the start, so the broker must come back on
        // the same one.
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        testing::Subscriber subscriber(QStringLiteral("127.0.0.1"), broker.port(),
                                       (prefix + QStringLiteral("/hall-3/alarms")).toUtf8());
        QVERIFY(subscriber.subscribed());
        // The publisher reconnects by itself; the long limit leaves room for its pause between
        // attempts.
        QVERIFY(publisher.waitUntil([](const publish::Counters& c) { return c.connected; }, 40000));
        // The same key as the failed sending, as when the dispatcher tries a stored notice again.
        const archive::NoticeRow retry = Notice(QStringLiteral("alarm-1-raised-broker"));
        QCOMPARE(SendAndWait(sender, retry), std::optional<QString>(QString()));
        QVERIFY(subscriber.waitFor([](const QVector<testing::Received>& got) { return !got.isEmpty(); }));
        QTest::qWait(300);  // nothing else behind it
        QCOMPARE(subscriber.received().size(), 1);
    }

    // The publisher going while a notice waits for its confirmation: answered, not left hanging.
    void publisherGoneWhileWaiting()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
        testing::PrivateBroker broker;
        QVERIFY2(broker.port() > 0, qPrintable(broker.error()));
        // The broker was started only to obtain a port; stopped again, it can confirm nothing, and
        // the notice is sure to be waiting when the publisher goes.
        QVERIFY2(broker.stop(), qPrintable(broker.error()));
        auto publisher = std::make_unique<publish::Publisher>(Settings(broker.port(), Prefix("gone")));
        QCOMPARE(publisher->start(), QString());
        // With a timeout of 60 s, an answer within the 5 s allowed below can only come from the
        // publisher's end, not from the sender's timer.
        notify::MqttSender sender([&] { return publisher.get(); }, QStringLiteral("alarms"), 60000);
        std::optional<QString> answer;
        // Sent directly and not through SendAndWait, which would block here while the publisher
        // has to be destroyed during the wait.
        sender.send(Notice(QStringLiteral("alarm-1-raised-broker")), [&](const QString& error) { answer = error; });
        publisher.reset();
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
        // The text must not be empty, because an empty answer would report the notice as taken.
        QVERIFY(!answer->isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNotifyMqtt)
#include "test_notify_mqtt.moc"
