// A secret file is judged on the file opened: a regular file of this user
// that no one else may read or write, never a link, a pipe or a device.
#include "platform/secret_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using Fault = platform::SecretFile::Fault;
// QVariant carries the Fault column from the data function to QFETCH, which needs this
// declaration. It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(platform::SecretFile::Fault)

namespace {

// The mode is set after the file is written and closed: one such as 0400 would forbid opening it
// for writing, and chmod, unlike creation, is not narrowed by the umask. Returns an empty path if
// the file cannot be opened.
QString Write(const QTemporaryDir& dir, const QByteArray& bytes, mode_t mode)
{
    const QString path = dir.filePath(QStringLiteral("secret"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
    return path;
}

}  // namespace

// Files are made with an exact mode and owner in a temporary folder, then ReadSecretFile must give
// either the content or one fault.
class TestSecretFile : public QObject {
    Q_OBJECT
private slots:
    // Modes are octal. One bit for the group or for others is enough for OpenToOthers, even
    // execute alone as in 0601. Where the path is not the written file, the mode plays no part in
    // the verdict.
    void judged_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("owner only") << "file" << 0600 << Fault::None;
        QTest::newRow("owner read only") << "file" << 0400 << Fault::None;
        QTest::newRow("the group may read") << "file" << 0640 << Fault::OpenToOthers;
        QTest::newRow("the group may write") << "file" << 0620 << Fault::OpenToOthers;
        QTest::newRow("others may read") << "file" << 0604 << Fault::OpenToOthers;
        QTest::newRow("others may execute") << "file" << 0601 << Fault::OpenToOthers;
        QTest::newRow("a link to a good file") << "link" << 0600 << Fault::NotRegular;
        QTest::newRow("a pipe") << "pipe" << 0600 << Fault::NotRegular;
        QTest::newRow("a folder") << "folder" << 0700 << Fault::NotRegular;
        QTest::newRow("a device") << "/dev/null" << 0 << Fault::NotRegular;
        QTest::newRow("not there") << "missing" << 0 << Fault::CannotOpen;
    }
    void judged()
    {
        QFETCH(QString, what);
        QFETCH(int, mode);
        QFETCH(Fault, fault);
        QTemporaryDir dir;
        // Written in every row; the branches below then point path elsewhere where the row asks
        // for something other than this file.
        const QString file = Write(dir, "s3cret\r\nsecond\r\n", mode_t(mode));
        QString path = file;
        if (what == u"link") {
            path = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(file, path));
        } else if (what == u"pipe") {
            path = dir.filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);  // no writer: an open that waits hangs
        } else if (what == u"folder") {
            path = dir.path();
        } else if (what == u"missing") {
            path = dir.filePath(QStringLiteral("missing"));
        } else if (what.startsWith(u'/')) {
            path = what;
        }
        const platform::SecretFile secret = platform::ReadSecretFile(path);
        QCOMPARE(secret.fault, fault);
        QCOMPARE(secret.ok(), fault == Fault::None);
        // Any fault leaves the content empty, so nothing of a refused file reaches the caller.
        QCOMPARE(secret.content, fault == Fault::None ? QByteArray("s3cret\r\nsecond\r\n") : QByteArray());
        // The mode is given as four octal digits padded with zeros: 0640 gives "0640".
        if (fault == Fault::OpenToOthers)
            QCOMPARE(secret.modeText(), QStringLiteral("%1").arg(mode, 4, 8, QLatin1Char('0')));
        if (fault == Fault::CannotOpen)
            QVERIFY(!secret.reason.isEmpty());
    }

    void anotherUsersFileIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QTemporaryDir dir;
        // The mode is 0600, which passes for one's own file, so the owner is all that is left to
        // refuse. Root could read the file anyway; the refusal comes from comparing owners, not
        // from a failed open.
        const QString path = Write(dir, "s3cret\n", 0600);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        QCOMPARE(platform::ReadSecretFile(path).fault, Fault::NotYours);
    }

    // A file longer than the limit is cut, not refused: 700 of 10000 bytes come back. The default
    // limit leaves room for all 10000.
    void readsNoMoreThanTheLimit()
    {
        QTemporaryDir dir;
        const QString path = Write(dir, QByteArray(10000, 'x'), 0600);
        QCOMPARE(platform::ReadSecretFile(path, 700).content, QByteArray(700, 'x'));
        QCOMPARE(platform::ReadSecretFile(path).content.size(), 10000);
    }

    // The line ends at the first line feed, and a carriage return at its end is dropped even when
    // no line feed follows. Blanks stay, since they may belong to the secret.
    void firstLine()
    {
        QCOMPARE(platform::FirstLineOf("pw\r\nnext"), QByteArray("pw"));
        QCOMPARE(platform::FirstLineOf("pw\nnext"), QByteArray("pw"));
        QCOMPARE(platform::FirstLineOf("pw"), QByteArray("pw"));
        QCOMPARE(platform::FirstLineOf(" pw \r"), QByteArray(" pw "));
    }
};

QTEST_GUILESS_MAIN(TestSecretFile)
#include "test_secret_file.moc"
