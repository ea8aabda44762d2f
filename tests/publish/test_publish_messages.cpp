// What goes to the broker, without a broker: the topics and payloads of a
// poll of the simulated logger, and the settings of mqtt.set and --mqtt.
#include "rig.h"
#include "device/value_word.h"

#include "live/do_data.h"
#include "live/poll_core.h"
#include "publish/messages.h"
#include "publish/settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

// Lets PublishSettings be a column of test data, as in mqttSet_data(). The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(publish::PublishSettings)

namespace {

// Sets only the topic's two parts; the rest keeps its default, such as the QoS of 0 that
// aPollOfTheSimulatedLogger() expects.
publish::PublishSettings Settings(const QString& prefix, const QString& site)
{
    publish::PublishSettings s;
    s.prefix = prefix;
    s.site = site;
    return s;
}

}  // namespace

// Qt Test runs the private slots in the order declared; one ending in _data fills the rows for the
// slot of the same name and is not a test itself.
class TestPublishMessages : public QObject {
    Q_OBJECT
private slots:
    void payloads_data();
    void payloads();
    void aPollOfTheSimulatedLogger();
    void onlyPointsThatCame();
    void mqttSet_data();
    void mqttSet();
    void mqttSetTextReadsBack();
    void urls_data();
    void urls();
    void passwordFile();
};

// Readings go in as whole tenths and must come out with exactly one decimal: 253 becomes 25.3.
void TestPublishMessages::payloads_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<std::optional<int>>("tenths");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QByteArray>("payload");
    // A fixed offset of 3600 seconds gives "+01:00" on every machine, whatever its own time zone.
    const QDateTime at(QDate(2025, 3, 1), QTime(8, 0, 0, 500), QTimeZone(3600));
    QTest::newRow("degrees") << at << std::optional(253) << QStringLiteral("℃")
                             << QByteArray("{\"time\":\"2025-03-01T08:00:00.500+01:00\",\"value\":25.3,\"unit\":\"℃\"}");
    // Dividing -5 by 10 in whole numbers gives 0, which has no sign; this row fails if the minus
    // gets lost on the way to -0.5.
    QTest::newRow("negative, below one") << at << std::optional(-5) << QStringLiteral("℃")
                                         << QByteArray("{\"time\":\"2025-03-01T08:00:00.500+01:00\",\"value\":-0.5,\"unit\":\"℃\"}");
    // An empty optional must become JSON null, not 0, which would read as a real measurement.
    QTest::newRow("no sensor") << at << std::optional<int>() << QStringLiteral("%RH")
                               << QByteArray("{\"time\":\"2025-03-01T08:00:00.500+01:00\",\"value\":null,\"unit\":\"%RH\"}");
    // Three edges in one row: an offset west of UTC (-18000 seconds is "-05:00"), a large value
    // that must stay 40000.0 without an exponent, and a unit whose quotes and backslash each need
    // a backslash before them.
    QTest::newRow("a unit to escape") << QDateTime(QDate(2025, 3, 1), QTime(8, 0), QTimeZone(-5 * 3600)) << std::optional(400000)
                                      << QStringLiteral("\"x\"\\")
                                      << QByteArray("{\"time\":\"2025-03-01T08:00:00.000-05:00\",\"value\":40000.0,"
                                                    "\"unit\":\"\\\"x\\\"\\\\\"}");
}

void TestPublishMessages::payloads()
{
    QFETCH(QDateTime, time);
    QFETCH(std::optional<int>, tenths);
    QFETCH(QString, unit);
    QFETCH(QByteArray, payload);
    const QByteArray made = publish::ValuePayload(time, tenths, unit);
    // The exact bytes are compared, so the order of the keys and the number of decimals count too;
    // parsing afterwards shows that the text is also valid JSON.
    QCOMPARE(made, payload);
    QJsonParseError error;
    QJsonDocument::fromJson(made, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void TestPublishMessages::aPollOfTheSimulatedLogger()
{
    testing::Rig rig;
    rig.openPort();
    rig.model.setReg(161, 4);
    // Kept in a named variable so that it lives to the end of the test; as a bare temporary it
    // would be destroyed before the poll below.
    auto lease = rig.link.begin();
    const live::PollOutcome outcome = live::Poll(rig.link, {rig.model.station, 3, 0, 4});
    QVERIFY(outcome.ok());
    const live::PollValues& values = *outcome.value;

    const QVector<QString> units = {QStringLiteral("℃"), QStringLiteral("℃"), QStringLiteral("%RH"), QStringLiteral("V")};
    // The unit function is asked with point numbers counted from 1, hence the - 1: point 3 reads
    // units[2], "%RH".
    const auto messages = publish::PollMessages(values, Settings(QStringLiteral("plant/cold"), QStringLiteral("hall-3")),
                                                [&](int point) { return units[point - 1]; });
    QCOMPARE(messages.size(), 4);
    for (int k = 0; k < 4; ++k) {
        const publish::Message& m = messages[k];
        QCOMPARE(m.topic, QByteArray("plant/cold/hall-3/") + QByteArray::number(rig.model.station) + '/' + QByteArray::number(k + 1));
        QCOMPARE(m.qos, 0);
        QVERIFY(!m.retain);
        const QJsonObject payload = QJsonDocument::fromJson(m.payload).object();
        const quint16 sent = rig.model.reg(k);
        if (sent == 0xFFFF) {
            QVERIFY(payload.value(QStringLiteral("value")).isNull());  // point 3: no sensor on its place
        } else {
            QCOMPARE(payload.value(QStringLiteral("value")).toDouble(), device::LiveSignedTenths(sent) / 10.0);
            // The parsed number above cannot tell 25.3 from 25.30, so the text is checked as well.
            // The 8 is the length of "value": with its quotes and colon; what follows up to the
            // next comma is the number as sent.
            QCOMPARE(QByteArray::number(device::LiveSignedTenths(sent) / 10.0, 'f', 1),
                     m.payload.mid(m.payload.indexOf("\"value\":") + 8).split(',').first());
        }
        QCOMPARE(payload.value(QStringLiteral("unit")).toString(), units[k]);
        QCOMPARE(QDateTime::fromString(payload.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs), values.time);
    }
    // These two lines guard the test's own data: without a high register and a 0xFFFF among the
    // four, the loop would pass without ever trying those cases.
    QVERIFY(rig.model.reg(1) > 40000);  // the freezer's probe is among them
    QCOMPARE(rig.model.reg(2), quint16(0xFFFF));
}

// Tells a point that came without a value from one that did not come at all: point 2 is published
// with null, point 3 gets no message.
void TestPublishMessages::onlyPointsThatCame()
{
    live::PollValues values;
    values.time = QDateTime(QDate(2025, 3, 1), QTime(8, 0));
    values.request = {5, 3, 0, 3};
    values.points = {{true, 253, QStringLiteral("25.3")}, {true, std::nullopt, QStringLiteral("00.0")}, {false, std::nullopt, {}}};
    // The 06 announces six bytes, three registers of two, but only two registers follow: 00FD,
    // which is 253 tenths, and FFFF.
    values.frame = QByteArray::fromHex("050306" "00FD" "FFFF");  // cut short before point 3 and the CRC
    // The site is left empty on purpose: the topics must then carry the machine's host name in its
    // place.
    publish::PublishSettings s = Settings(QStringLiteral("p"), {});
    s.qos = 1;
    const auto messages = publish::PollMessages(values, s, [](int) { return QStringLiteral("℃"); });
    QCOMPARE(messages.size(), 2);
    const QByteArray site = QSysInfo::machineHostName().toUtf8();
    QCOMPARE(messages[0].topic, "p/" + site + "/5/1");
    QCOMPARE(messages[1].topic, "p/" + site + "/5/2");
    QVERIFY(messages[1].payload.contains("\"value\":null"));
    QCOMPARE(messages[0].qos, 1);
    QCOMPARE(publish::StatusTopic(QStringLiteral("p"), QStringLiteral("hall-3")), QByteArray("p/hall-3/status"));
}

void TestPublishMessages::mqttSet_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<publish::PublishSettings>("settings");
    QTest::addColumn<QString>("problem");

    // The text below has no port line: 8883 must follow from tls = on alone.
    publish::PublishSettings full;
    full.host = QStringLiteral("broker.plant.example");
    full.port = 8883;
    full.tls = true;
    full.caFile = QStringLiteral("/etc/ssl/plant-ca.pem");
    full.user = QStringLiteral("logger-hall3");
    full.passwordFile = QStringLiteral("/etc/logger-tool/mqtt.password");
    full.qos = 1;
    full.prefix = QStringLiteral("plant/temperatures");
    full.site = QStringLiteral("hall-3");
    full.queue = 500;
    full.enabled = false;
    QTest::newRow("everything") << QByteArray("# the plant's broker\r\nhost = broker.plant.example\r\ntls = on\r\n"
                                              "ca_file = /etc/ssl/plant-ca.pem\r\nuser = logger-hall3\r\n"
                                              "password_file = /etc/logger-tool/mqtt.password\r\nqos = 1\r\n"
                                              "prefix = plant/temperatures\r\nsite = hall-3\r\nqueue = 500\r\npublish = off\r\n")
                                << true << full << QString();
    QTest::newRow("empty: the defaults") << QByteArray() << true << publish::PublishSettings{} << QString();
    // Blanks around the equals sign may be missing and lines may end in a bare LF; what the text
    // does not name keeps its default.
    publish::PublishSettings port;
    port.host = QStringLiteral("10.0.0.9");
    port.port = 1884;
    QTest::newRow("host and port") << QByteArray("host=10.0.0.9\nport=1884\n") << true << port << QString();
    // A refused text must give the default settings, not the part read before the bad line. Only a
    // fragment of the message is expected, so its wording may change around it.
    const auto bad = [](const char* name, const char* text, const char* problem) {
        QTest::newRow(name) << QByteArray(text) << false << publish::PublishSettings{} << QString::fromUtf8(problem);
    };
    bad("a password", "password = secret\n", "password_file");
    bad("unknown name", "hots = x\n", "no setting");
    bad("not name = value", "host\n", "name = value");
    bad("QoS 2", "qos = 2\n", "QoS");
    bad("port 0", "port = 0\n", "port");
    bad("tls maybe", "tls = maybe\n", "on or off");
    // MQTT allows + and # only in subscription filters, never in a topic that is published to.
    bad("wildcard in the prefix", "prefix = plant/+\n", "prefix");
    bad("empty level in the prefix", "prefix = plant//t\n", "prefix");
    // The site is a single level of the topic; a slash in it would shift the station and point
    // levels after it.
    bad("two levels as site", "site = a/b\n", "site");
    bad("a user without password file", "user = x\n", "password_file");
    bad("a host with a blank", "host = a b\n", "host");
    // A topic's length travels in two bytes: 65535 of UTF-8 at most, the
    // longest value topic (station 255, point 64) and the status included.
    QTest::newRow("a prefix over the topic limit") << "prefix = " + QByteArray(70000, 'p') + "\n" << false
                                                   << publish::PublishSettings{} << QStringLiteral("65535 MQTT allows");
    // The limit counts bytes, not characters. The character takes 3 bytes in UTF-8, so the prefix
    // has 21843 * 3 = 65529, which alone would still fit; "/s", "/255" and "/64" add 2 + 4 + 3 =
    // 9, which makes 65538. The site is given so that the sum does not depend on the host name.
    QTest::newRow("a prefix of multi-byte characters over it")
        << "site = s\nprefix = " + QString(21843, QChar(0x6E29)).toUtf8() + "\n" << false << publish::PublishSettings{}
        << QStringLiteral("up to 65538 bytes");
}

void TestPublishMessages::mqttSet()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, wellFormed);
    QFETCH(publish::PublishSettings, settings);
    QFETCH(QString, problem);
    const publish::MqttSetParse parse = publish::ParseMqttSet(text);
    QCOMPARE(parse.wellFormed, wellFormed);
    QCOMPARE(parse.settings, settings);
    QVERIFY2(parse.problem.contains(problem), qPrintable(parse.problem));
    QVERIFY(!parse.problem.contains(QStringLiteral("secret")) || !wellFormed);
}

// The values are picked to show what a writer could drop: a port other than the TLS default of
// 8883, a site outside ASCII and publishing switched off.
void TestPublishMessages::mqttSetTextReadsBack()
{
    publish::PublishSettings s;
    s.host = QStringLiteral("broker");
    s.tls = true;
    s.port = 8884;
    s.user = QStringLiteral("u");
    s.passwordFile = QStringLiteral("/p");
    s.site = QStringLiteral("冷库-2");
    s.enabled = false;
    const publish::MqttSetParse parse = publish::ParseMqttSet(publish::MqttSetText(s));
    QVERIFY2(parse.wellFormed, qPrintable(parse.problem));
    QCOMPARE(parse.settings, s);
    // The password_file line does not match this search, because the blank and equals sign must
    // follow "password" directly.
    QVERIFY(!publish::MqttSetText(s).contains("password ="));
}

// Without a port the scheme decides: 1883 for mqtt, 8883 for mqtts; without a path the prefix is
// "logger". In the refused rows only the problem is used, the other columns are fillers that
// urls() never compares.
void TestPublishMessages::urls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("problem");
    QTest::newRow("host") << "mqtt://broker" << "broker" << 1883 << false << "" << "logger" << "";
    QTest::newRow("tls, user, port, prefix") << "mqtts://hall3@broker.plant:9883/plant/cold" << "broker.plant" << 9883 << true
                                             << "hall3" << "plant/cold" << "";
    QTest::newRow("tls default port") << "mqtts://10.0.0.2" << "10.0.0.2" << 8883 << true << "" << "logger" << "";
    QTest::newRow("password") << "mqtt://u:pw@broker" << "" << 0 << false << "" << "" << "password";
    QTest::newRow("other scheme") << "http://broker" << "" << 0 << false << "" << "" << "mqtt://";
    QTest::newRow("bad port") << "mqtt://broker:x" << "" << 0 << false << "" << "" << "port";
    QTest::newRow("wildcard prefix") << "mqtt://broker/#" << "" << 0 << false << "" << "" << "prefix";
}

void TestPublishMessages::urls()
{
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, tls);
    QFETCH(QString, user);
    QFETCH(QString, prefix);
    QFETCH(QString, problem);
    // The URL is laid over settings that already hold something, to show that it replaces only
    // what it can name: the password file and the QoS must survive.
    publish::PublishSettings s;
    s.passwordFile = QStringLiteral("/etc/pw");  // from mqtt.set, kept
    s.qos = 1;
    const publish::PublishSettings before = s;
    const QString refused = publish::ApplyMqttUrl(url, s);
    if (!problem.isEmpty()) {
        QVERIFY2(refused.contains(problem), qPrintable(refused));
        // All or nothing: a URL refused for its last part, such as the wildcard prefix, must not
        // have changed the host before that.
        QCOMPARE(s, before);
        // The message may be shown to a user, so it must not repeat the URL with the password in
        // it.
        QVERIFY(!refused.contains(QStringLiteral("pw@")));
        return;
    }
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QCOMPARE(s.host, host);
    QCOMPARE(s.port, port);
    QCOMPARE(s.tls, tls);
    QCOMPARE(s.user, user);
    QCOMPARE(s.prefix, prefix);
    QCOMPARE(s.passwordFile, QStringLiteral("/etc/pw"));
    QCOMPARE(s.qos, 1);
}

void TestPublishMessages::passwordFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mqtt.password"));
    // A file that does not exist gives no value and a problem that names the path, rather than an
    // empty password.
    QVERIFY(!publish::ReadPassword(path).value);
    QVERIFY(publish::ReadPassword(path).problem.contains(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The password is the first line without its line end. The blank before the CRLF is part of it
    // and must be kept, so the expected value is "s3cret " and the second line is ignored.
    file.write("s3cret \r\nsecond line\r\n");
    file.close();
    // As ssh takes a key: a file others may read or write is refused, unread.
    using P = QFile::Permission;
    // One forbidden bit at a time besides the owner's: read for others, read for the group, write
    // for others. Each alone must be enough for a refusal.
    for (const QFile::Permissions open : {QFile::Permissions(P::ReadOwner | P::WriteOwner | P::ReadOther),
                                          QFile::Permissions(P::ReadOwner | P::WriteOwner | P::ReadGroup),
                                          QFile::Permissions(P::ReadOwner | P::WriteOther)}) {
        QVERIFY(QFile::setPermissions(path, open));
        const publish::Password refused = publish::ReadPassword(path);
        QVERIFY(!refused.value);
        QVERIFY2(refused.problem.contains(QStringLiteral("may be read or written by others")), qPrintable(refused.problem));
    }
    QVERIFY(QFile::setPermissions(path, P::ReadOwner | P::WriteOwner));
    // value_or() turns a missing value into an empty one, so a refusal fails the comparison
    // instead of reading an empty optional.
    QCOMPARE(publish::ReadPassword(path).value.value_or(QByteArray()), QByteArray("s3cret "));
    // The owner need not have write permission: a read-only file is accepted too.
    QVERIFY(QFile::setPermissions(path, P::ReadOwner));
    QCOMPARE(publish::ReadPassword(path).value.value_or(QByteArray()), QByteArray("s3cret "));
    // Nothing but a regular file: not a device, a pipe or a folder, through a link neither.
    const QString link = dir.filePath(QStringLiteral("link"));
    // /dev/zero never comes to an end, so a reader that looked for the line end before checking
    // the kind of file would not return.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), link));
    for (const QString& other : {QStringLiteral("/dev/zero"), dir.path(), link}) {
        const publish::Password refused = publish::ReadPassword(other);
        QVERIFY(!refused.value);
        QVERIFY2(refused.problem.contains(QStringLiteral("not a regular file")), qPrintable(refused.problem));
    }
}

// Runs under a QCoreApplication, so the test needs no display; the moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPublishMessages)
#include "test_publish_messages.moc"
