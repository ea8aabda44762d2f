// The channels against real receivers started by the test: e-mail over
// STARTTLS with a login (aiosmtpd), a webhook POST, and the outbox's
// dispatcher trying again until a receiver takes a notice.
#include "receivers.h"

#include "archive/archive.h"
#include "notify/dispatcher.h"
#include "notify/mail_sender.h"
#include "notify/notice_plan.h"
#include "notify/webhook_sender.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The value is in tenths: 85 is the 8.5 looked for in the mail's subject and in the webhook's
// JSON. The id 7 comes back in the notice keys, as in alarm-7-raised-mail.
archive::AlarmRow HighAlarm()
{
    archive::AlarmRow row;
    row.id = 7;
    row.station = 2;
    row.point = 3;
    row.kind = QStringLiteral("high");
    row.state = QStringLiteral("active");
    row.since = QDateTime(QDate(2024, 5, 5), QTime(9, 0), QTimeZone::utc());
    row.valueTenths = 85;
    row.detail = QStringLiteral("value 8.5, limit 8.0");
    return row;
}

// A notice as the planner makes it for a change from pending to active, so its key and body are
// the planner's own and not a copy kept here. The policy names one channel, which makes first()
// that channel's notice; the list must not be empty.
archive::NoticeRow Raised(const QString& channel)
{
    notify::NotifyPolicy policy;
    policy.channels = {channel};
    policy.site = QStringLiteral("hall-3");
    return notify::NoticesForChange(HighAlarm(), alarms::AlarmState::Pending, policy, QDateTime::currentDateTimeUtc())
        .first();
}

// What a sender answered, once its receiver is done.
QString SendAndWait(notify::Sender& sender, const archive::NoticeRow& notice)
{
    // An empty string means the notice was taken, so the result starts non-empty: a sender that
    // never answers must not look like a success.
    QString result = QStringLiteral("(no answer)");
    bool done = false;
    sender.send(notice, [&](const QString& error) {
        result = error;
        done = true;
    });
    QElapsedTimer waited;
    waited.start();
    // qWait runs the event loop while it waits, which a plain sleep would not; an answer given
    // inside send() ends the loop before its first turn.
    while (!done && waited.elapsed() < 40000)
        QTest::qWait(20);
    return result;
}

// The file name is fixed, so a second call for the same folder replaces the earlier file, password
// and permissions both. The password is followed by a line break.
QString WritePassword(const QString& folder, const QByteArray& password, QFileDevice::Permissions permissions)
{
    const QString path = QDir(folder).filePath(QStringLiteral("smtp.pass"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(password + "\n");
    f.close();
    f.setPermissions(permissions);
    return path;
}

// The permissions the login test succeeds with; adding ReadOther to them is what gets the file
// refused in passwordNeverInTheClear.
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

class TestNotifyChannels : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase before the test functions, and a skip or failure here keeps them
    // from running.
    void initTestCase() { REQUIRE_RECEIVERS(); }

    void mailOverStartTlsWithLogin()
    {
        QTemporaryDir dir;
        QString cert, key;
        QVERIFY(testing::MakeCertificate(dir.path(), &cert, &key));
        // One file serves both sides: the receiver checks logins against it, and the first sender
        // reads its password from it.
        const QString serverPassword = WritePassword(dir.path(), "s3cret", kOwnerOnly);
        testing::Receiver smtp(QStringLiteral("smtp_receiver.py"),
                               {"--cert", cert, "--key", key, "--user", "logger", "--password-file", serverPassword});
        QVERIFY(smtp.port > 0);
        notify::MailSettings mail;
        mail.url = QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port);
        mail.starttls = true;
        mail.from = QStringLiteral("logger@example.org");
        mail.to = {QStringLiteral("quality@example.org"), QStringLiteral("night@example.org")};
        mail.user = QStringLiteral("logger");
        mail.passwordFile = serverPassword;
        // The receiver's own certificate doubles as the CA file, since no system store knows one
        // made during the test.
        mail.caFile = cert;
        notify::MailSender sender(mail);
        const archive::NoticeRow notice = Raised(QStringLiteral("mail"));
        QCOMPARE(SendAndWait(sender, notice), QString());
        QVERIFY(smtp.waitFor(1));
        const QByteArray message = smtp.taken().first();
        // Two recipients, one message: both stand in a single envelope, and the count at the end
        // of the test is still 1.
        QVERIFY(message.contains("X-Envelope-To: quality@example.org, night@example.org"));
        QVERIFY(message.contains("Subject: Alarm: hall-3 station 2: high alarm of point 3, value 8.5\r\n"));
        // The key built from alarm 7, the event and the channel is both a header and the left part
        // of the Message-ID, so the mail can be traced back to its notice.
        QVERIFY(message.contains("X-Logger-Notice-Key: alarm-7-raised-mail\r\n"));
        QVERIFY(message.contains("Message-ID: <alarm-7-raised-mail@logger-tool>"));
        QVERIFY(message.contains("Acknowledge with: logger-tool alarm ack 7 --comment TEXT"));

        // A wrong password is the server's refusal, not a success.
        QTemporaryDir other;
        // This needs a folder of its own: in the first one, WritePassword would overwrite the file
        // the receiver was started with.
        mail.passwordFile = WritePassword(other.path(), "guess", kOwnerOnly);
        notify::MailSender wrong(mail);
        QVERIFY(!SendAndWait(wrong, notice).isEmpty());
        QCOMPARE(smtp.taken().size(), 1);
    }

    void passwordNeverInTheClear()
    {
        // A server without STARTTLS never sees the login: the sending fails.
        QTemporaryDir dir;
        testing::Receiver smtp(QStringLiteral("smtp_receiver.py"), {});
        QVERIFY(smtp.port > 0);
        notify::MailSettings mail;
        mail.url = QStringLiteral("smtp://127.0.0.1:%1").arg(smtp.port);
        mail.from = QStringLiteral("logger@example.org");
        mail.to = {QStringLiteral("quality@example.org")};
        mail.user = QStringLiteral("logger");
        mail.passwordFile = WritePassword(dir.path(), "s3cret", kOwnerOnly);
        notify::MailSender sender(mail);
        QVERIFY(!SendAndWait(sender, Raised(QStringLiteral("mail"))).isEmpty());
        // Gives a message that slipped through time to arrive, since an empty list straight after
        // the answer would prove little.
        QTest::qWait(200);
        QVERIFY(smtp.taken().isEmpty());

        // A password file others may read is refused before anything is sent.
        mail.passwordFile = WritePassword(dir.path(), "s3cret", kOwnerOnly | QFileDevice::ReadOther);
        notify::MailSender careless(mail);
        // The wording is compared because this server leads to a failure anyway: a merely
        // non-empty answer would not show that the file's permissions were the cause.
        QVERIFY(SendAndWait(careless, Raised(QStringLiteral("mail"))).contains(QStringLiteral("may be read or changed by others")));
    }

    void webhookPostsTheJsonWithItsKey()
    {
        testing::Receiver http(QStringLiteral("http_receiver.py"), {});
        QVERIFY(http.port > 0);
        notify::WebhookSender sender(QUrl(QStringLiteral("http://127.0.0.1:%1/alarm").arg(http.port)));
        QCOMPARE(SendAndWait(sender, Raised(QStringLiteral("hook"))), QString());
        QVERIFY(http.waitFor(1));
        // The receiver writes down each request as a JSON object whose body is a string holding
        // JSON again, hence the second parsing below.
        const QJsonObject got = QJsonDocument::fromJson(http.taken().first()).object();
        QCOMPARE(got[QStringLiteral("path")].toString(), QStringLiteral("/alarm"));
        // The key travels twice, beside the body and within it, and both must agree.
        QCOMPARE(got[QStringLiteral("key")].toString(), QStringLiteral("alarm-7-raised-hook"));
        QCOMPARE(got[QStringLiteral("type")].toString(), QStringLiteral("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(got[QStringLiteral("body")].toString().toUtf8()).object();
        QCOMPARE(body[QStringLiteral("key")].toString(), QStringLiteral("alarm-7-raised-hook"));
        QCOMPARE(body[QStringLiteral("event")].toString(), QStringLiteral("raised"));
        QCOMPARE(body[QStringLiteral("station")].toInt(), 2);
        QCOMPARE(body[QStringLiteral("point")].toInt(), 3);
        QCOMPARE(body[QStringLiteral("value")].toDouble(), 8.5);
    }

    void dispatcherTriesAgainUntilTaken()
    {
        // The first two requests are answered with an error and the third is taken. The receiver
        // lists the refused ones too, so taken() counts attempts here, not successes.
        testing::Receiver http(QStringLiteral("http_receiver.py"), {"--fail", "2"});
        QVERIFY(http.port > 0);
        QTemporaryDir dir;
        auto opened = archive::Archive::open(dir.filePath(QStringLiteral("archive.sqlite")));
        QVERIFY(opened.archive);
        archive::Archive& archive = *opened.archive;
        // The dispatcher's clock: its lambda reads this variable by reference, so moving it
        // forward makes a retry due without real waiting.
        QDateTime now = QDateTime::currentDateTimeUtc();
        archive::AlarmRow row = HighAlarm();
        // The archive gives the id; the first alarm in a new archive gets 1.
        row.id = 0;
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::Alarm;
        const auto kept = archive.keepAlarm(row, entry);
        QVERIFY2(kept.ok(), qPrintable(kept.problem.message()));
        QCOMPARE(kept.value.id, 1);
        archive::NoticeRow notice = Raised(QStringLiteral("hook"));
        // Only the link to the alarm changes. The key still says alarm-7, as Raised() built it,
        // while noticesOf() below finds the notice under alarm 1.
        notice.alarm = kept.value.id;
        // Due at the clock's present time, so the first pump already sends it.
        notice.madeAt = notice.dueAt = now;
        const auto queued = archive.queueNotices({notice});
        QVERIFY2(queued.ok(), qPrintable(queued.problem.message()));
        QCOMPARE(queued.value, 1);
        QCOMPARE(archive.queueNotices({notice}).value, 0);  // the same key once

        notify::Dispatcher dispatcher([&] { return now; });
        dispatcher.setArchive(&archive);
        dispatcher.addChannel(QStringLiteral("hook"), std::make_unique<notify::WebhookSender>(
                                                          QUrl(QStringLiteral("http://127.0.0.1:%1/alarm").arg(http.port))));
        // The spies must be there before the first pump, or a signal could be missed.
        QSignalSpy sent(&dispatcher, &notify::Dispatcher::sent);
        QSignalSpy failed(&dispatcher, &notify::Dispatcher::failed);
        // Each round is one refused attempt: pump, wait for the failure, pump again at the same
        // time without effect, then move on 20 minutes, which is longer than the wait set after
        // either failure. After two rounds the receiver has seen 2 requests.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            dispatcher.pump();
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), attempt, 15000);
            dispatcher.pump();  // not due yet: nothing goes
            QVERIFY(!dispatcher.busy());
            QCOMPARE(http.taken().size(), attempt);
            now = now.addSecs(20 * 60);
        }
        dispatcher.pump();
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 15000);
        QCOMPARE(http.taken().size(), 3);
        const auto stored = archive.noticesOf(kept.value.id);
        QCOMPARE(stored.value.size(), 1);
        QVERIFY(stored.value[0].sentAt.isValid());
        // The successful attempt counts as well: two refusals and one success make 3. The last
        // error stays in the row after the success.
        QCOMPARE(stored.value[0].tries, 3);
        QVERIFY(stored.value[0].lastError.contains(QStringLiteral("HTTP 500")));
        // An hour is well past the earlier retry waits, so a notice still open would go out now.
        now = now.addSecs(3600);
        dispatcher.pump();
        QTest::qWait(300);
        QCOMPARE(http.taken().size(), 3);  // a notice taken is not sent again
    }
};

QTEST_GUILESS_MAIN(TestNotifyChannels)
#include "test_notify_channels.moc"
