// page.txt above its limit: kept aside as page.txt.1 (the older ones one
// number up), a new page.txt begun; every line still there, in order, and
// nothing replaced. The limit from files.set, checked.
#include "failing_files.h"

#include "platform/disk_files.h"
#include "records/page_file.h"
#include "records/record_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every line the folder keeps, from the oldest file to page.txt.
QByteArray AllLines(const QString& page)
{
    QByteArray all;
    int n = 1;
    while (QFile::exists(page + u'.' + QString::number(n)))
        ++n;
    for (--n; n >= 1; --n)
        all += Read(page + u'.' + QString::number(n));
    return all + Read(page);
}

QStringList Names(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

}  // namespace

class TestPageFile : public QObject {
    Q_OBJECT
private slots:
    void limits_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("refused");
        const qint64 mib = records::kMiB;
        QTest::newRow("empty: the default") << QByteArray() << 256 * mib << false;
        QTest::newRow("comments only") << QByteArray("# nothing\r\n\r\n") << 256 * mib << false;
        QTest::newRow("MiB") << QByteArray("page_txt_limit = 64 MiB\r\n") << 64 * mib << false;
        QTest::newRow("GiB, any case, no blanks") << QByteArray("Page_Txt_Limit=2gib") << 2048 * mib << false;
        QTest::newRow("KiB") << QByteArray("page_txt_limit = 2048 KiB") << 2 * mib << false;
        QTest::newRow("bytes") << QByteArray("page_txt_limit = 1048576") << mib << false;
        QTest::newRow("the most") << QByteArray("page_txt_limit = 1024 GiB") << 1024 * 1024 * mib << false;
        QTest::newRow("below the least") << QByteArray("page_txt_limit = 256") << 256 * mib << true;
        QTest::newRow("above the most") << QByteArray("page_txt_limit = 1025 GiB") << 256 * mib << true;
        QTest::newRow("overflowing number") << QByteArray("page_txt_limit = 9999999999999 GiB") << 256 * mib << true;
        QTest::newRow("zero") << QByteArray("page_txt_limit = 0") << 256 * mib << true;
        QTest::newRow("negative") << QByteArray("page_txt_limit = -5 MiB") << 256 * mib << true;
        QTest::newRow("a fraction") << QByteArray("page_txt_limit = 1.5 GiB") << 256 * mib << true;
        QTest::newRow("another unit") << QByteArray("page_txt_limit = 1 MB") << 256 * mib << true;
        QTest::newRow("no value") << QByteArray("page_txt_limit =") << 256 * mib << true;
        QTest::newRow("unknown name") << QByteArray("data_txt_limit = 1 GiB") << 256 * mib << true;
        QTest::newRow("no equals sign") << QByteArray("page_txt_limit 1 GiB") << 256 * mib << true;
        QTest::newRow("a good line, then a bad one") << QByteArray("page_txt_limit = 8 MiB\nx") << 256 * mib << true;
    }
    void limits()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, bytes);
        QFETCH(bool, refused);
        const records::PageLimit limit = records::ParseFilesSet(text);
        QCOMPARE(limit.bytes, bytes);
        QCOMPARE(!limit.problem.isEmpty(), refused);
        if (refused)
            QVERIFY2(limit.problem.contains(QStringLiteral("files.set line")), qPrintable(limit.problem));
    }

    void theFolder_sFilesSetIsRead()
    {
        QTemporaryDir dir;
        platform::DiskFiles files;
        QCOMPARE(records::ReadPageLimit(files, dir.path()).bytes, records::kDefaultPageLimit);
        QVERIFY(records::ReadPageLimit(files, dir.path()).problem.isEmpty());
        Write(dir.filePath(QStringLiteral("files.set")), "page_txt_limit = 3 MiB\r\n");
        QCOMPARE(records::ReadPageLimit(files, dir.path()).bytes, 3 * records::kMiB);
    }

    // Lines appended one after another under a small limit: each file stays
    // within it, the newest kept one is .1, and read from the oldest file to
    // page.txt the lines are exactly those appended, in order.
    void everyLineKeptInOrder()
    {
        QTemporaryDir dir;
        platform::DiskFiles files;
        const QString page = dir.filePath(QStringLiteral("page.txt"));
        const qint64 limit = 100;
        QByteArray expected;
        for (int i = 0; i < 40; ++i) {
            const QString text = QStringLiteral(" %1 5B 5D 15 12").arg(i, 2, 10, QLatin1Char('0'));
            const records::PageAppend r = records::AppendPageLine(files, page, text, limit);
            QVERIFY(r.error.isEmpty());
            QVERIFY(r.rotation.isEmpty());
            expected += records::QuotedLine(text);
        }
        QCOMPARE(AllLines(page), expected);
        const QByteArray line = records::QuotedLine(QStringLiteral(" 00 5B 5D 15 12"));  // 19 bytes
        const int perFile = int(limit / line.size());                                // 5 lines
        QCOMPARE(Names(dir.path()).size(), 40 / perFile);
        for (const QString& name : Names(dir.path()))
            QVERIFY2(QFileInfo(dir.filePath(name)).size() <= limit, qPrintable(name));
        QVERIFY(Read(page + QStringLiteral(".1")).startsWith(records::QuotedLine(QStringLiteral(" 30 5B 5D 15 12"))));
        QVERIFY(Read(page).startsWith(records::QuotedLine(QStringLiteral(" 35 5B 5D 15 12"))));
    }

    void withinTheLimitNothingMoves()
    {
        QTemporaryDir dir;
        platform::DiskFiles files;
        const QString page = dir.filePath(QStringLiteral("page.txt"));
        const QByteArray line = records::QuotedLine(QStringLiteral(" 01 02"));
        Write(page, QByteArray(int(records::kMiB - line.size()), 'x'));
        QVERIFY(records::AppendPageLine(files, page, QStringLiteral(" 01 02"), records::kMiB).error.isEmpty());
        QCOMPARE(Names(dir.path()), QStringList{QStringLiteral("page.txt")});
        QCOMPARE(QFileInfo(page).size(), records::kMiB);
        // One byte more would go over: the file is kept aside.
        QVERIFY(records::AppendPageLine(files, page, QStringLiteral(" 01 02"), records::kMiB).error.isEmpty());
        QCOMPARE(Names(dir.path()), (QStringList{QStringLiteral("page.txt"), QStringLiteral("page.txt.1")}));
        QCOMPARE(Read(page), line);
    }

    // A line longer than the limit goes into a file of its own, and an empty
    // page.txt is never kept aside.
    void aLineLargerThanTheLimit()
    {
        QTemporaryDir dir;
        platform::DiskFiles files;
        const QString page = dir.filePath(QStringLiteral("page.txt"));
        const QString text(200, u'F');
        QVERIFY(records::AppendPageLine(files, page, text, 50).error.isEmpty());
        QCOMPARE(Names(dir.path()), QStringList{QStringLiteral("page.txt")});
        QVERIFY(records::AppendPageLine(files, page, text, 50).error.isEmpty());
        QCOMPARE(Names(dir.path()), (QStringList{QStringLiteral("page.txt"), QStringLiteral("page.txt.1")}));
        QCOMPARE(Read(page), records::QuotedLine(text));
        QCOMPARE(Read(page + QStringLiteral(".1")), records::QuotedLine(text));
    }

    // The operator removed some kept files: only the run from .1 moves, so
    // no file is replaced and the newer ones keep the lower numbers.
    void aGapInTheNumbers()
    {
        QTemporaryDir dir;
        platform::DiskFiles files;
        const QString page = dir.filePath(QStringLiteral("page.txt"));
        Write(page, "\"newest\"\r\n");
        Write(page + QStringLiteral(".1"), "\"newer\"\r\n");
        Write(page + QStringLiteral(".3"), "\"oldest\"\r\n");
        QVERIFY(records::AppendPageLine(files, page, QStringLiteral("new"), 12).error.isEmpty());
        QCOMPARE(Read(page), QByteArray("\"new\"\r\n"));
        QCOMPARE(Read(page + QStringLiteral(".1")), QByteArray("\"newest\"\r\n"));
        QCOMPARE(Read(page + QStringLiteral(".2")), QByteArray("\"newer\"\r\n"));
        QCOMPARE(Read(page + QStringLiteral(".3")), QByteArray("\"oldest\"\r\n"));
    }

    // The full file cannot be kept aside: the line still goes into page.txt,
    // and the reason is given, apart from a line that was not written.
    void keepingAsideRefused()
    {
        QTemporaryDir dir;
        platform::DiskFiles disk;
        testing::FailingFiles files(disk);
        files.failing = {QStringLiteral("page.txt.1")};
        const QString page = dir.filePath(QStringLiteral("page.txt"));
        Write(page, "\"full\"\r\n");
        const records::PageAppend r = records::AppendPageLine(files, page, QStringLiteral("next"), 10);
        QVERIFY(r.error.isEmpty());
        QVERIFY2(r.rotation.contains(QStringLiteral("page.txt.1")), qPrintable(r.rotation));
        QCOMPARE(Read(page), QByteArray("\"full\"\r\n\"next\"\r\n"));
        QCOMPARE(Names(dir.path()), QStringList{QStringLiteral("page.txt")});

        files.failing = {QStringLiteral("page.txt")};  // page.txt itself refused: that is the line's error
        const records::PageAppend lost = records::AppendPageLine(files, page, QStringLiteral("more"), 1000);
        QVERIFY(!lost.error.isEmpty());
        QVERIFY(lost.rotation.isEmpty());
    }

    // The rename that keeps a file aside never replaces one that is there.
    void renameToFreeNeverReplaces()
    {
        QTemporaryDir dir;
        platform::DiskFiles files;
        Write(dir.filePath(QStringLiteral("a")), "a");
        Write(dir.filePath(QStringLiteral("b")), "b");
        QVERIFY(!files.renameToFree(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
        QVERIFY(!files.lastError().isEmpty());
        QCOMPARE(Read(dir.filePath(QStringLiteral("a"))), QByteArray("a"));
        QCOMPARE(Read(dir.filePath(QStringLiteral("b"))), QByteArray("b"));
        QVERIFY(files.renameToFree(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("c"))));
        QCOMPARE(Read(dir.filePath(QStringLiteral("c"))), QByteArray("a"));
        QCOMPARE(files.size(dir.filePath(QStringLiteral("c"))), std::optional<qint64>(1));
        QCOMPARE(files.size(dir.filePath(QStringLiteral("a"))), std::optional<qint64>());
    }
};

QTEST_GUILESS_MAIN(TestPageFile)
#include "test_page_file.moc"
