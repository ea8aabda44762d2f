// The window's publish setting without the window: mqtt.set decides whether
// the cyclic poll publishes; a file that cannot be used is named on the
// status line, a setting that cannot be used is never written; with the
// broker of scripts/test, the cyclic poll's values go out with the grid's units.
#include "rig.h"
#include "subscriber.h"
#include "test_servers.h"

#include "live/grid.h"
#include "live/polling.h"
#include "publish/poll_publishing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Members are built from top to bottom and each takes the ones above it: polling needs the rig and
// the grid, publishing needs the rig's folder, polling and grid. Keep that order; destruction runs
// the other way, so publishing goes before the polling it was given.
struct Page {
    testing::Rig rig;
    live::Grid grid;
    live::Polling polling{rig.ctx, grid};
    publish::PollPublishing publishing{rig.folder.path(), polling, grid};
    Page()
    {
        rig.openPort();
        // The count of two is set both here and in the page's data length below, so a poll brings
        // two values and cycle(3) gives six messages.
        rig.model.setReg(161, 2);
        rig.shared.txtStationID.setText(QString::number(rig.model.station));
        rig.shared.txtDataLength.setText(QStringLiteral("2"));
    }
    // Runs the cyclic poll for `polls` intervals on the virtual clock, then stops it. One interval
    // counts as 1000 ms, so cycle(3) advances 3000 ms; the interval field is not set here, so the
    // page's preset has to stay at one second.
    void cycle(int polls)
    {
        polling.cmdOneM();
        rig.clock.advance(1000LL * polls);
        polling.cmdStopOnce();
    }
};

}  // namespace

class TestPollPublishing : public QObject {
    Q_OBJECT
private slots:
    void withoutMqttSetNothingIsPublished();
    void aFileThatCannotBeUsedIsNamed_data();
    void aFileThatCannotBeUsedIsNamed();
    void aSettingThatCannotBeUsedIsNeverWritten();
    void theCyclicPollPublishesWithTheGridsUnits();
};

void TestPollPublishing::withoutMqttSetNothingIsPublished()
{
    Page page;
    // The spy stands before load(), so the load's own signal is counted and the total must still
    // be 1 after three polls.
    QSignalSpy status(&page.publishing, &publish::PollPublishing::statusChanged);
    QCOMPARE(page.publishing.load(), QString());
    QVERIFY(!page.publishing.publishing());
    QCOMPARE(page.publishing.statusText(), QString());
    page.cycle(3);
    QCOMPARE(status.size(), 1);  // the load's, none for the polls
}

void TestPollPublishing::aFileThatCannotBeUsedIsNamed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");  // in the status text; empty: nothing shown
    // Well formed but switched off is no problem: load() returns nothing and the status text stays
    // empty, unlike in the rows below.
    QTest::newRow("switched off") << QByteArray("host = 127.0.0.1\r\npublish = off\r\n") << QString();
    QTest::newRow("a bad line") << QByteArray("host = 127.0.0.1\r\nqos = 2\r\n") << QStringLiteral("line 2");
    QTest::newRow("a password") << QByteArray("password = x\r\n") << QStringLiteral("password_file");
    QTest::newRow("password file missing")
        << QByteArray("user = u\r\npassword_file = /no/such/file\r\nallow_plain_password = on\r\n")
        << QStringLiteral("/no/such/file");
    // The password file is missing here as in the row above, but the absent allow_plain_password
    // is what must be reported.
    QTest::newRow("a password over plain TCP") << QByteArray("user = u\r\npassword_file = /no/such/file\r\n")
                                               << QStringLiteral("allow_plain_password");
}

void TestPollPublishing::aFileThatCannotBeUsedIsNamed()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    Page page;
    page.rig.writeFile(QStringLiteral("mqtt.set"), text);
    const QString problem = page.publishing.load();
    QVERIFY(!page.publishing.publishing());
    if (shown.isEmpty()) {
        QCOMPARE(problem, QString());
        QCOMPARE(page.publishing.statusText(), QString());
    } else {
        QVERIFY2(problem.contains(shown), qPrintable(problem));
        QVERIFY(page.publishing.statusText().contains(shown));
        QVERIFY(page.publishing.statusText().startsWith(QStringLiteral("MQTT：未发布")));
    }
    // A refused file must not touch the polling: both polls still run.
    page.cycle(2);
    QCOMPARE(page.polling.lblCounter.text(), QStringLiteral("0"));  // stopped after its polls, which all ran
    QCOMPARE(page.polling.lblCicle.text(), QStringLiteral("2"));
}

// save() checks before it writes: a refused setting leaves the old file alone, an accepted one
// replaces the file and becomes settings().
void TestPollPublishing::aSettingThatCannotBeUsedIsNeverWritten()
{
    Page page;
    page.rig.writeFile(QStringLiteral("mqtt.set"), "host = kept\r\npublish = off\r\n");
    publish::PublishSettings bad;
    bad.prefix = QStringLiteral("plant/#");
    QVERIFY(page.publishing.save(bad).contains(QStringLiteral("prefix")));
    // Compared byte for byte, so even a rewrite with equal settings would show.
    QCOMPARE(page.rig.readFile(QStringLiteral("mqtt.set")), QByteArray("host = kept\r\npublish = off\r\n"));

    publish::PublishSettings off;
    off.host = QStringLiteral("broker.example");
    off.enabled = false;
    QCOMPARE(page.publishing.save(off), QString());
    QCOMPARE(publish::ParseMqttSet(page.rig.readFile(QStringLiteral("mqtt.set"))).settings, off);
    QCOMPARE(page.publishing.settings(), off);
    QVERIFY(!page.publishing.publishing());
}

void TestPollPublishing::theCyclicPollPublishesWithTheGridsUnits()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_MQTT");
    const auto [host, port] = testing::TestBroker();
    Page page;
    page.grid.DivShow(1, 2);  // point 2 becomes the humidity, "%RH"
    // The process id keeps test runs that share one broker out of each other's topics.
    const QString prefix = QStringLiteral("pp%1").arg(QCoreApplication::applicationPid());
    // Three levels after the prefix match site/station/point but not the shorter site/status, so
    // the exact count of six below holds only values.
    testing::Subscriber subscriber(host, port, (prefix + QStringLiteral("/+/+/+")).toUtf8());
    // Wait for the subscription before anything is published: the broker does not hand earlier,
    // unretained values to a late subscriber.
    QVERIFY(subscriber.subscribed());

    publish::PublishSettings s;
    s.host = host;
    s.port = port;
    s.prefix = prefix;
    s.site = QStringLiteral("hall-3");
    QCOMPARE(page.publishing.save(s), QString());
    QVERIFY(page.publishing.publishing());
    // Made after save(), so it counts the polls alone: three from cycle(3), none from the single
    // comDoOnce().
    QSignalSpy status(&page.publishing, &publish::PollPublishing::statusChanged);
    page.cycle(3);
    page.polling.comDoOnce();  // not the cyclic poll's
    QCOMPARE(status.size(), 3);
    QVERIFY(subscriber.waitFor([](const QVector<testing::Received>& r) { return r.size() >= 6; }));
    const QVector<testing::Received> got = subscriber.received();
    QCOMPARE(got.size(), 6);
    const QByteArray station = QByteArray::number(page.rig.model.station);
    for (int i = 0; i < 6; ++i) {
        // Messages come in poll order, two to a poll: i = 3 is the second poll's point 3 % 2 + 1 =
        // 2, whose unit is "%RH".
        QCOMPARE(got[i].topic, prefix.toUtf8() + "/hall-3/" + station + '/' + QByteArray::number(i % 2 + 1));
        const QString unit = QJsonDocument::fromJson(got[i].payload).object().value(QStringLiteral("unit")).toString();
        QCOMPARE(unit, i % 2 ? QStringLiteral("%RH") : QStringLiteral("℃"));
    }
    QVERIFY(page.publishing.statusText().contains(QStringLiteral("已连接")));
    QVERIFY(page.publishing.statusText().contains(QStringLiteral("%1:%2").arg(host).arg(port)));
}

QTEST_GUILESS_MAIN(TestPollPublishing)
#include "test_poll_publishing.moc"
