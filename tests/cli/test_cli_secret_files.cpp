// Every password file the tool reads is judged the one way, on the file it
// opened: the command line's --password-file, the MQTT password_file, the
// mail channel's password and the monitor's check of it. A link, a pipe or
// a file the group or others may write is refused by each, and a file of
// this user alone is read by each.
#include "cli/password_input.h"
#include "monitor/monitor_config.h"
#include "notify/mail_sender.h"
#include "publish/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// What each reader makes of the file: the password, or empty when refused.
struct Readings {
    QByteArray commandLine;
    QByteArray mqtt;
    QByteArray mail;
    bool monitorTakesIt = false;
    QString refusals;  // every reason given, for the failure message
};

Readings ReadEach(const QTemporaryDir& dir, const QString& path)
{
    Readings r;
    const cli::Checked<QByteArray> cli = cli::PasswordFromFile(path);
    if (cli)
        r.commandLine = *cli;
    else
        r.refusals += cli.refusal().message + u'\n';
    const publish::Password mqtt = publish::ReadPassword(path);
    r.mqtt = mqtt.value.value_or(QByteArray());
    r.refusals += mqtt.problem + u'\n';
    QString error;
    r.mail = notify::MailSender::ReadPassword(path, &error).toUtf8();
    r.refusals += error + u'\n';

    const QString ini = dir.filePath(QStringLiteral("monitor.ini"));
    QFile file(ini);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("[notify.mail]\nkind = email\nurl = smtps://127.0.0.1:2525\nfrom = logger@example.org\n"
               "to = quality@example.org\nuser = logger\npassword_file = " + path.toUtf8() + "\n");
    file.close();
    r.monitorTakesIt = true;
    for (const monitor::ConfigFault& fault : monitor::ReadMonitorConfig(ini, dir.path()).faults)
        if (fault.key == u"notify.mail/password_file") {
            r.monitorTakesIt = false;
            r.refusals += fault.reason + u'\n';
        }
    return r;
}

}  // namespace

class TestCliSecretFiles : public QObject {
    Q_OBJECT
private slots:
    void eachReaderJudgesTheSameWay_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("taken");
        QTest::newRow("this user's alone") << "file" << 0600 << true;
        QTest::newRow("the group may write it") << "file" << 0620 << false;
        QTest::newRow("others may read it") << "file" << 0604 << false;
        QTest::newRow("a link to a file of this user alone") << "link" << 0600 << false;
        QTest::newRow("a pipe with no writer") << "pipe" << 0600 << false;
    }
    void eachReaderJudgesTheSameWay()
    {
        QFETCH(QString, what);
        QFETCH(int, mode);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pass"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("s3cret\n");
        }
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        QString path = file;
        if (what == u"link") {
            path = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(file, path));
        } else if (what == u"pipe") {
            path = dir.filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const Readings r = ReadEach(dir, path);
        const QByteArray expected = taken ? QByteArray("s3cret") : QByteArray();
        QCOMPARE(r.commandLine, expected);
        QCOMPARE(r.mqtt, expected);
        QCOMPARE(r.mail, expected);
        QVERIFY2(r.monitorTakesIt == taken, qPrintable(r.refusals));
        if (!taken)
            QVERIFY2(r.refusals.count(path) >= 4, qPrintable(r.refusals));  // each names the file
    }
};

QTEST_GUILESS_MAIN(TestCliSecretFiles)
#include "test_cli_secret_files.moc"
