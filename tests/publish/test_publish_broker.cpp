// The publisher against real brokers: the simulated logger's values reach a
// subscriber as the cyclic poll reads them, the status says online and, once
// the tool is gone, offline; a broker that is stopped, or one that never
// answers, never holds the poll: the polls keep their times on the virtual
// clock, publish() returns at once, and the messages over the queue's bound
// are dropped and counted.
#include "private_broker.h"
#include "device/value_word.h"
#include "rig.h"
#include "subscriber.h"
#include "test_servers.h"

#include "live/do_data.h"
#include "live/grid.h"
#include "live/polling.h"
#include "publish/live_publisher.h"
#include "publish/publisher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using testing::Received;
using testing::Subscriber;

namespace {

constexpr int kPoints = 4;
constexpr int kIntervalMs = 1000;

// The live page's poll against the simulated logger, cycling every second
// on the virtual clock, with what each poll read.
struct Cycling {
    testing::Rig rig;
    live::Grid grid;
    live::Polling polling{rig.ctx, grid};
    QVector<live::PollValues> polls;      // every poll that ran, in order
    QVector<QVector<quint16>> registers;  // what the logger sent in each
    Cycling()
    {
        rig.openPort();
        rig.model.setReg(161, kPoints);
        rig.shared.txtStationID.setText(QString::number(rig.model.station));
        rig.shared.txtDataLength.setText(QString::number(kPoints));
        QObject::connect(&polling, &live::Polling::polled, [this](const live::PollOutcome& outcome, bool) {
            if (outcome.value)
                polls.append(*outcome.value);
            QVector<quint16> sent;
            for (int k = 0; k < kPoints; ++k)
                sent << rig.model.reg(k);
            registers.append(sent);
        });
        polling.txtTimerSet_0.setText(QString::number(kIntervalMs));
        polling.cmdOneM();
    }
    void ticks(int n) { rig.clock.advance(qint64(n) * kIntervalMs); }
};

QString Prefix(const char* test) { return QStringLiteral("t%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(test)); }

publish::PublishSettings Settings(int port, const QString& prefix, int queue = 1000)
{
    publish::PublishSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.prefix = prefix;
    s.site = QStringLiteral("hall-3");
    s.queue = queue;
    return s;
}

QString Unit(int point) { return point == 3 ? QStringLiteral("%RH") : QStringLiteral("℃"); }

QVector<Received> ValuesOf(const QVector<Received>& all)
{
    QVector<Received> values;
    for (const Received& r : all)
        if (!r.topic.endsWith("/status"))
            values.append(r);
    return values;
}

// Whether the counters come to `done`, as the publisher's own threads change them.
bool CountersCome(const publish::Publisher& publisher, const std::function<bool(const publish::Counters&)>& done)
{
    return publisher.waitUntil(done, 15000);
}

// Every poll in `polls` came one interval after the one before.
bool EvenlySpaced(const QVector<live::PollValues>& polls)
{
    for (int i = 1; i < polls.size(); ++i)
        if (polls[i - 1].time.msecsTo(polls[i].time) != kIntervalMs)
            return false;
    return true;
}

}  // namespace

class TestPublishBroker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_SERVER("LOGGER_TEST_MQTT"); }
    void theCyclicPollsValuesReachASubscriber();
    void theStatusSaysOfflineOnceTheToolIsGone();
    void aStoppedBrokerNeverHoldsThePoll();
    void aSilentBrokerNeverHoldsThePoll();
    void aLoginFromThePasswordFile();
};

void TestPublishBroker::theCyclicPollsValuesReachASubscriber()
{
    const auto [host, port] = testing::TestBroker();
    const QString prefix = Prefix("values");
    Subscriber subscriber(host, port, (prefix + QStringLiteral("/#")).toUtf8());
    QVERIFY(subscriber.subscribed());

    Cycling c;
    publish::Publisher publisher(Settings(port, prefix));
    QCOMPARE(publisher.start(), QString());
    publish::LivePublisher live(publisher, Unit);
    live.attach(c.polling);
    QVERIFY(subscriber.waitFor([](const QVector<Received>& r) {
        return std::any_of(r.begin(), r.end(), [](const Received& m) { return m.payload == "online"; });
    }));
    c.ticks(5);
    c.polling.comDoOnce();  // a single poll is not the cyclic poll's: not published
    QCOMPARE(c.polls.size(), 6);
    QVERIFY(subscriber.waitFor([](const QVector<Received>& r) { return ValuesOf(r).size() >= 5 * kPoints; }));
    QVERIFY(CountersCome(publisher, [](const publish::Counters& k) { return k.sent == 5 * kPoints; }));

    // In poll order, each point's topic, with the value the logger sent.
    const QVector<Received> values = ValuesOf(subscriber.received());
    QCOMPARE(values.size(), 5 * kPoints);
    for (int poll = 0; poll < 5; ++poll) {
        for (int k = 0; k < kPoints; ++k) {
            const Received& m = values[poll * kPoints + k];
            QCOMPARE(m.topic, (prefix + QStringLiteral("/hall-3/%1/%2").arg(c.rig.model.station).arg(k + 1)).toUtf8());
            QVERIFY(!m.retained);
            const QJsonObject payload = QJsonDocument::fromJson(m.payload).object();
            const quint16 sent = c.registers[poll][k];
            if (sent == 0xFFFF)
                QVERIFY(payload.value(QStringLiteral("value")).isNull());
            else
                QCOMPARE(payload.value(QStringLiteral("value")).toDouble(), device::LiveSignedTenths(sent) / 10.0);
            QCOMPARE(payload.value(QStringLiteral("unit")).toString(), Unit(k + 1));
            QCOMPARE(QDateTime::fromString(payload.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs),
                     c.polls[poll].time);
        }
    }
    const publish::Counters counters = publisher.counters();
    QVERIFY(counters.connected);
    QCOMPARE(counters.dropped, 0);
    QCOMPARE(counters.waiting, 0);
}

void TestPublishBroker::theStatusSaysOfflineOnceTheToolIsGone()
{
    const auto [host, port] = testing::TestBroker();
    const QString prefix = Prefix("status");
    const QByteArray status = (prefix + QStringLiteral("/hall-3/status")).toUtf8();
    const auto last = [status](const QVector<Received>& r) {
        QByteArray payload;
        for (const Received& m : r)
            if (m.topic == status)
                payload = m.payload;
        return payload;
    };
    Subscriber subscriber(host, port, (prefix + QStringLiteral("/#")).toUtf8());
    QVERIFY(subscriber.subscribed());

    // A tool killed without a word: the broker speaks its last will.
    QProcess probe;
    probe.start(QStringLiteral(PUBLISH_PROBE), {host, QString::number(port), prefix, QStringLiteral("hall-3")});
    QVERIFY(probe.waitForReadyRead(10000));
    QCOMPARE(probe.readLine().trimmed(), QByteArray("started"));
    QVERIFY(subscriber.waitFor([&](const QVector<Received>& r) { return last(r) == "online"; }));
    probe.kill();
    probe.waitForFinished();
    QVERIFY(subscriber.waitFor([&](const QVector<Received>& r) { return last(r) == "offline"; }));

    // Retained: a dashboard that comes later reads it.
    Subscriber later(host, port, status);
    QVERIFY(later.waitFor([](const QVector<Received>& r) { return !r.isEmpty() && r.last().retained; }));
    QCOMPARE(later.received().last().payload, QByteArray("offline"));

    // A tool that ends says so itself.
    subscriber.clear();
    {
        publish::Publisher publisher(Settings(port, prefix));
        QCOMPARE(publisher.start(), QString());
        QVERIFY(subscriber.waitFor([&](const QVector<Received>& r) { return last(r) == "online"; }));
    }
    QVERIFY(subscriber.waitFor([&](const QVector<Received>& r) { return last(r) == "offline"; }));
}

void TestPublishBroker::aStoppedBrokerNeverHoldsThePoll()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
    testing::PrivateBroker broker;
    QVERIFY2(broker.port() > 0, qPrintable(broker.error()));
    const QString prefix = Prefix("stopped");
    constexpr int kQueue = 20;
    Cycling c;
    publish::Publisher publisher(Settings(broker.port(), prefix, kQueue));
    QCOMPARE(publisher.start(), QString());
    publish::LivePublisher live(publisher, Unit);
    live.attach(c.polling);
    QVERIFY(CountersCome(publisher, [](const publish::Counters& k) { return k.connected; }));
    c.ticks(3);
    QVERIFY(CountersCome(publisher, [](const publish::Counters& k) { return k.sent == 3 * kPoints; }));

    QVERIFY2(broker.stop(), qPrintable(broker.error()));
    QVERIFY(CountersCome(publisher, [](const publish::Counters& k) { return !k.connected; }));
    // Fifty polls while the broker is away: every one on its tick, each
    // publish back at once; the queue keeps the newest twenty.
    c.ticks(50);
    QCOMPARE(c.polls.size(), 53);
    QCOMPARE(c.polling.lblCounter.text(), QStringLiteral("53"));
    QVERIFY(EvenlySpaced(c.polls));
    const publish::Counters away = publisher.counters();
    QVERIFY(!away.connected);
    QCOMPARE(away.waiting, kQueue);
    QCOMPARE(away.sent + away.dropped + away.waiting, 53 * kPoints);
    QVERIFY(away.dropped >= 50 * kPoints - kQueue);
    // Why it is away is said in words of the failure, never "Success".
    QVERIFY2(!away.problem.isEmpty() && !away.problem.contains(QStringLiteral("Success")), qPrintable(away.problem));

    // Back again: what the queue kept goes out, the newest poll among it.
    Subscriber subscriber(QStringLiteral("127.0.0.1"), broker.port(), (prefix + QStringLiteral("/#")).toUtf8());
    QVERIFY2(broker.start(), qPrintable(broker.error()));
    QVERIFY(subscriber.subscribed());
    QVERIFY(CountersCome(publisher, [](const publish::Counters& k) { return k.connected && k.waiting == 0; }));
    c.ticks(1);
    QVERIFY(subscriber.waitFor([&](const QVector<Received>& r) {
        const QByteArray time = c.polls.last().time.toOffsetFromUtc(c.polls.last().time.offsetFromUtc())
                                    .toString(Qt::ISODateWithMs).toUtf8();
        return std::any_of(r.begin(), r.end(), [&](const Received& m) { return m.payload.contains(time); });
    }));
    QVERIFY(EvenlySpaced(c.polls));
}

void TestPublishBroker::aSilentBrokerNeverHoldsThePoll()
{
    // A port that takes the connection and never answers it: the kernel
    // completes the handshake for a socket that listens and never accepts.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(silent >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(silent, 16), 0);
    socklen_t length = sizeof address;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    Cycling c;
    publish::Publisher publisher(Settings(ntohs(address.sin_port), Prefix("silent"), 10));
    QCOMPARE(publisher.start(), QString());
    publish::LivePublisher live(publisher, Unit);
    live.attach(c.polling);
    c.ticks(30);
    QCOMPARE(c.polls.size(), 30);
    QVERIFY(EvenlySpaced(c.polls));
    const publish::Counters counters = publisher.counters();
    QVERIFY(!counters.connected);
    QCOMPARE(counters.sent, 0);
    QCOMPARE(counters.waiting, 10);
    QCOMPARE(counters.dropped, 30 * kPoints - 10);
    ::close(silent);
}

void TestPublishBroker::aLoginFromThePasswordFile()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
    // The broker's own password file, made with its tool.
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7755));
    const QString brokerPasswords = dir.filePath(QStringLiteral("passwords"));
    QVERIFY(QProcess::execute(QStringLiteral("mosquitto_passwd"),
                              {QStringLiteral("-c"), QStringLiteral("-b"), brokerPasswords, QStringLiteral("hall3"),
                               QStringLiteral("s3cret")}) == 0);
    QFile::setPermissions(brokerPasswords, QFile::Permissions(0x6444));
    testing::PrivateBroker broker("allow_anonymous false\npassword_file " + brokerPasswords.toUtf8() + "\n");
    QVERIFY2(broker.port() > 0, qPrintable(broker.error()));

    const QString passwordFile = dir.filePath(QStringLiteral("mqtt.password"));
    QFile file(passwordFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("s3cret\n");
    file.close();
    publish::PublishSettings s = Settings(broker.port(), Prefix("login"));
    s.user = QStringLiteral("hall3");
    s.passwordFile = passwordFile;
    // A password over plain TCP only when asked for; a file others may read never.
    QVERIFY(publish::Publisher(s).start().contains(QStringLiteral("allow_plain_password")));
    s.allowPlainPassword = true;
    QVERIFY(QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(publish::Publisher(s).start().contains(QStringLiteral("may be read or written by others")));
    QVERIFY(QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner));
    {
        publish::Publisher publisher(s);
        QCOMPARE(publisher.start(), QString());
        QVERIFY(CountersCome(publisher, [](const publish::Counters& k) { return k.connected; }));
    }
    // A wrong password: refused by the broker, said so, never connected.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("wrong\n");
    file.close();
    publish::Publisher refused(s);
    QCOMPARE(refused.start(), QString());
    QVERIFY(CountersCome(refused, [](const publish::Counters& k) { return !k.problem.isEmpty(); }));
    QVERIFY(!refused.counters().connected);
    QVERIFY2(refused.counters().problem.contains(QStringLiteral("authori"), Qt::CaseInsensitive)
                 || refused.counters().problem.contains(QStringLiteral("password"), Qt::CaseInsensitive),
             qPrintable(refused.counters().problem));
    // No password file: the start says so and sends nothing.
    s.passwordFile = dir.filePath(QStringLiteral("missing"));
    publish::Publisher missing(s);
    QVERIFY(missing.start().contains(s.passwordFile));
}

QTEST_GUILESS_MAIN(TestPublishBroker)
#include "test_publish_broker.moc"
