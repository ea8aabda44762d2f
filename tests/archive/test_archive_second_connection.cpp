// A second connection of the same process to an archive file (the monitor's
// chain check, the analysis page's) never costs the first its lock: another
// program that opens and closes the archive afterwards must not delete the
// write-ahead log under it, so what the first writes next is seen by all and
// kept.
#include "archive_fixture.h"

#include "archive/archive.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Opens and closes the archive in another process, as `points set` or `alarm list` would.
bool TouchFromAnotherProcess(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); "
                                                       "c.execute('SELECT count(*) FROM records').fetchall(); c.close()"),
                  path});
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

// The records another process finds.
qint64 CountFromAnotherProcess(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); "
                                                       "print(c.execute('SELECT count(*) FROM records').fetchone()[0])"),
                  path});
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return -1;
    return python.readAllStandardOutput().trimmed().toLongLong();
}

}  // namespace

class TestArchiveSecondConnection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
    }

    void secondConnectionKeepsTheFirstOnesLock_data()
    {
        QTest::addColumn<bool>("asSource");
        QTest::newRow("opened as a source (read as it lies)") << true;
        QTest::newRow("opened to write") << false;
    }
    void secondConnectionKeepsTheFirstOnesLock()
    {
        QFETCH(bool, asSource);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
        archive::Opening first = archive::Archive::open(path);
        QVERIFY(first.archive);
        QVERIFY(first.archive->merge(testing::Minutes(1, 2, 20), QStringLiteral("one")).ok());
        {
            archive::Opening second = asSource ? archive::Archive::openSource(path) : archive::Archive::open(path);
            QVERIFY(second.archive);
            QVERIFY(second.archive->verifyChain().value.intact());
        }
        QVERIFY(TouchFromAnotherProcess(path));
        QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
        QVERIFY(first.archive->merge(testing::Minutes(1, 2, 20, testing::kStart.addSecs(3600)), QStringLiteral("two")).ok());
        QCOMPARE(CountFromAnotherProcess(path), 40);
    }
};

QTEST_GUILESS_MAIN(TestArchiveSecondConnection)
#include "test_archive_second_connection.moc"
