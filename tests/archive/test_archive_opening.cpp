// Opening a file: a new archive in WAL mode, and every way a file can fail
// to be an archive the tool may write: never at the cost of a file, always
// with the archive's path and a reason. (The schema and its versions, on
// both engines: test_archive_schema.)
#include "archive_files.h"
#include "archive_fixture.h"
#include "probe_process.h"

#include "archive/destination.h"
#include "archive/schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using archive::Problem;
using testing::ArchiveFolder;
using testing::KindOf;
using testing::Minutes;
using testing::Probe;
using testing::RawConnection;

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An archive of `records` records of 64 points at `path`, closed again.
void MakeArchive(const ArchiveFolder& folder, int records)
{
    auto opening = folder.open();
    QVERIFY(opening.archive);
    QVERIFY(opening.archive->merge(Minutes(1, 64, records), QStringLiteral("made")).ok());
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// The name a file set aside at the folder's clock gets.
QString AsideName(const ArchiveFolder& folder)
{
    return folder.path() + QStringLiteral(".bad-") + folder.clock.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

using Damage = void (*)(ArchiveFolder&);

}  // namespace

Q_DECLARE_METATYPE(Damage)

class TestArchiveOpening : public QObject {
    Q_OBJECT
private slots:
    void aNewArchiveIsWal();
    void aLaterSchemaIsLeftUntouched();
    void unreadableFilesAreSetAsideAndANewArchiveStarted_data();
    void unreadableFilesAreSetAsideAndANewArchiveStarted();
    void setAsideNamesNeverCollideAndKeepTheLog();
    void pathsThatCannotBeOpened();
    void readOnlyFoldersAndFiles_data();
    void readOnlyFoldersAndFiles();
    void lockedByAnotherProcess();
    void aFullDiskCostsNoEarlierMerge_data();
    void aFullDiskCostsNoEarlierMerge();
    void aServerDestinationWithoutALocalFileMakesNone();
};

void TestArchiveOpening::aNewArchiveIsWal()
{
    ArchiveFolder folder;
    QVERIFY(folder.open().archive);
    QVERIFY(QFile::exists(folder.path()));
    RawConnection raw(folder.path());
    QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

void TestArchiveOpening::aLaterSchemaIsLeftUntouched()
{
    ArchiveFolder folder;
    MakeArchive(folder, 5);
    {
        RawConnection raw(folder.path());
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO archive_schema VALUES (99, 0)")));
    }
    const QByteArray before = Bytes(folder.path());
    auto opening = folder.open();
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, Problem::Kind::Newer);
    QVERIFY(opening.problem.message().contains(folder.path()));
    QVERIFY(opening.problem.detail.contains(QStringLiteral("99")));
    QVERIFY(opening.setAside.isEmpty());
    QCOMPARE(FilesIn(folder.dir.path()), QStringList{QStringLiteral("archive.sqlite")});
    QCOMPARE(Bytes(folder.path()), before);
}

void TestArchiveOpening::unreadableFilesAreSetAsideAndANewArchiveStarted_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("setAside");

    QTest::newRow("a text file") << Damage([](ArchiveFolder& f) {
        Write(f.path(), QByteArray("\"5B 5D 15 12 25 18 30 00 00 FA FF 38\"\r\n").repeated(200));
    }) << true;
    QTest::newRow("a page of the records zeroed") << Damage([](ArchiveFolder& f) {
        MakeArchive(f, 3000);
        QByteArray bytes = Bytes(f.path());
        QVERIFY(bytes.size() > 40 * 4096);
        bytes.replace(30 * 4096, 4096, QByteArray(4096, '\0'));
        Write(f.path(), bytes);
    }) << true;
    QTest::newRow("cut short") << Damage([](ArchiveFolder& f) {
        MakeArchive(f, 3000);
        Write(f.path(), Bytes(f.path()).left(20 * 4096 + 100));
    }) << true;
    QTest::newRow("another program's database") << Damage([](ArchiveFolder& f) {
        RawConnection raw(f.path());
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE customers (name TEXT)")));
    }) << true;
    QTest::newRow("an empty file is a new archive") << Damage([](ArchiveFolder& f) { Write(f.path(), {}); }) << false;
}

void TestArchiveOpening::unreadableFilesAreSetAsideAndANewArchiveStarted()
{
    QFETCH(Damage, damage);
    QFETCH(bool, setAside);
    ArchiveFolder folder;
    damage(folder);
    const QByteArray damaged = Bytes(folder.path());

    auto opening = folder.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    if (!setAside) {
        QVERIFY(opening.problem.ok());
        QVERIFY(opening.setAside.isEmpty());
        QCOMPARE(FilesIn(folder.dir.path()).filter(QStringLiteral(".bad-")), QStringList());
    } else {
        QCOMPARE(opening.problem.kind, Problem::Kind::Unreadable);
        QCOMPARE(opening.setAside, AsideName(folder));
        QVERIFY(opening.problem.message().contains(folder.path()));
        QVERIFY(opening.problem.message().contains(opening.setAside));
        QCOMPARE(Bytes(opening.setAside), damaged);  // renamed, never changed or deleted
    }
    // Either way a working, empty archive is in its place.
    archive::Archive& fresh = *opening.archive;
    QCOMPARE(fresh.loggers().value.size(), 0);
    QCOMPARE(fresh.merge(Minutes(1, 2, 10), QStringLiteral("after")).added, 10);
    opening.archive.reset();
    auto reopened = folder.open();
    QVERIFY(reopened.archive && reopened.problem.ok());
    QCOMPARE(reopened.archive->mergeLog().value.size(), 1);
}

void TestArchiveOpening::setAsideNamesNeverCollideAndKeepTheLog()
{
    ArchiveFolder folder;
    const QByteArray first("not an archive, first");
    const QByteArray log("a write-ahead log of that file");
    Write(folder.path(), first);
    Write(folder.path() + QStringLiteral("-wal"), log);
    QString firstAside;
    {
        auto opening = folder.open();
        QVERIFY(opening.archive);
        firstAside = opening.setAside;
    }
    // The log went with its file: read into the new archive it would damage it.
    QCOMPARE(Bytes(firstAside), first);
    QCOMPARE(Bytes(firstAside + QStringLiteral("-wal")), log);

    const QByteArray second("not an archive, second");
    Write(folder.path(), second);
    auto opening = folder.open();  // the same second on the clock
    QVERIFY(opening.archive);
    QCOMPARE(opening.setAside, AsideName(folder) + QStringLiteral("-2"));
    QCOMPARE(Bytes(firstAside), first);
    QCOMPARE(Bytes(opening.setAside), second);
}

void TestArchiveOpening::pathsThatCannotBeOpened()
{
    ArchiveFolder folder;
    const QString missingFolder = folder.dir.filePath(QStringLiteral("no-such-folder/archive.sqlite"));
    const QString aFolder = folder.dir.filePath(QStringLiteral("archive.sqlite"));
    QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("archive.sqlite")));
    for (const QString& path : {missingFolder, aFolder}) {
        auto opening = archive::Archive::open(path, folder.options());
        QVERIFY(!opening.archive);
        QCOMPARE(opening.problem.kind, Problem::Kind::CannotOpen);
        QVERIFY(opening.problem.message().contains(path));
    }
    QVERIFY(!QFile::exists(missingFolder));
    QVERIFY(QFileInfo(aFolder).isDir());

    // A server that is not there: its address in the message, no file made.
    const QString absent = QStringLiteral("postgresql://archive@%2Fno-such-folder/records");
    auto server = archive::Archive::open(absent, folder.options());
    QVERIFY(!server.archive);
    QCOMPARE(server.problem.kind, Problem::Kind::Unreachable);
    QVERIFY(server.problem.message().contains(absent));
    QCOMPARE(FilesIn(folder.dir.path()), QStringList());
}

// Run by the probe, as an unprivileged user when the tests run as root (for
// whom permissions do not count).
void TestArchiveOpening::readOnlyFoldersAndFiles_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QFile::Permissions>("folderMode");
    QTest::addColumn<QFile::Permissions>("fileMode");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                        | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions open = readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFile::Permissions readOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QTest::newRow("new archive in a read-only folder") << false << readOnly << readOnlyFile;
    QTest::newRow("archive in a read-only folder") << true << readOnly << readOnlyFile;
    QTest::newRow("read-only archive") << true << open << readOnlyFile;
}

void TestArchiveOpening::readOnlyFoldersAndFiles()
{
    QFETCH(bool, existing);
    QFETCH(QFile::Permissions, folderMode);
    QFETCH(QFile::Permissions, fileMode);
    ArchiveFolder folder;
    const QString archiveFolder = folder.dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkdir(archiveFolder));
    const QString path = archiveFolder + QStringLiteral("/archive.sqlite");
    if (existing) {
        auto opening = archive::Archive::open(path, folder.options());
        QVERIFY(opening.archive);
        QVERIFY(opening.archive->merge(Minutes(1, 2, 5), QStringLiteral("made")).ok());
        opening.archive.reset();
        QVERIFY(QFile::setPermissions(path, fileMode));
    }
    const QByteArray before = Bytes(path);
    QFile::setPermissions(folder.dir.path(), QFile::Permissions(0x7755));
    QVERIFY(QFile::setPermissions(archiveFolder, folderMode));

    Probe probe({QStringLiteral("open"), path});
    const QString opened = probe.lineStarting(QStringLiteral("open"));
    const QStringList rest = probe.finish();
    QFile::setPermissions(archiveFolder, QFile::Permissions(0x7777));
    QVERIFY2(KindOf(opened) == int(Problem::Kind::ReadOnly) || KindOf(opened) == int(Problem::Kind::CannotOpen),
             qPrintable(opened));
    QVERIFY2(opened.contains(path), qPrintable(opened));
    QVERIFY2(rest.filter(QStringLiteral("merge")).isEmpty(), qPrintable(rest.join(u'\n')));
    // Nothing was renamed or changed (SQLite may leave its empty log files
    // beside a read-only archive).
    QCOMPARE(FilesIn(archiveFolder).filter(QStringLiteral(".bad-")), QStringList());
    QCOMPARE(QFile::exists(path), existing);
    QCOMPARE(Bytes(path), before);
}

void TestArchiveOpening::lockedByAnotherProcess()
{
    ArchiveFolder folder;
    MakeArchive(folder, 5);
    auto opening = folder.open();
    QVERIFY(opening.archive);
    archive::Archive& mine = *opening.archive;

    Probe holder({QStringLiteral("hold"), folder.path()});
    QCOMPARE(holder.line(), QStringLiteral("holding"));

    const archive::MergeResult refused = mine.merge(Minutes(1, 64, 20, testing::kStart.addDays(1)), QStringLiteral("locked"));
    QCOMPARE(refused.problem.kind, Problem::Kind::Locked);
    QVERIFY(refused.problem.message().contains(folder.path()));
    auto second = folder.open();
    QVERIFY(!second.archive);
    QCOMPARE(second.problem.kind, Problem::Kind::Locked);
    QVERIFY(second.setAside.isEmpty());
    // Reading goes on while another process writes.
    QCOMPARE(mine.count({mine.logger(1).value.id, {}, {}, {}}).value, 5);

    holder.finish();
    const archive::MergeResult merged = mine.merge(Minutes(1, 64, 20, testing::kStart.addDays(1)), QStringLiteral("free"));
    QVERIFY2(merged.ok(), qPrintable(merged.problem.message()));
    QCOMPARE(merged.added, 20);
    QCOMPARE(mine.mergeLog().value.size(), 2);
    QCOMPARE(FilesIn(folder.dir.path()).filter(QStringLiteral(".bad-")), QStringList());
}

// A disk of its own (a tmpfs, where the probe can have one; else the size
// limit), and the size limit alone.
void TestArchiveOpening::aFullDiskCostsNoEarlierMerge_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("a full disk") << QStringLiteral("merge-full");
    QTest::newRow("files that may grow no further") << QStringLiteral("merge-limit");
}

void TestArchiveOpening::aFullDiskCostsNoEarlierMerge()
{
    QFETCH(QString, mode);
    ArchiveFolder folder;
    MakeArchive(folder, 50);
    // The probe merges 700 kB on a disk with 150 kB free after the archive.
    Probe probe({mode, folder.path(), QStringLiteral("150001"), QStringLiteral("5000"),
                 QStringLiteral("64")});
    const QString disk = probe.lineStarting(QStringLiteral("disk"));
    const QString merged = probe.lineStarting(QStringLiteral("merge"));
    probe.finish();
    QCOMPARE(probe.process().exitCode(), 0);
    // Without a disk of its own the probe's files may not grow past a limit
    // instead, which SQLite reports as a failed write ("disk I/O error"):
    // either way the operator is told the disk is full, and that nothing was written.
    QVERIFY2(disk == QLatin1String("disk tmpfs") || disk == QLatin1String("disk limit"), qPrintable(disk));
    QCOMPARE(KindOf(merged), int(Problem::Kind::Full));
    QVERIFY2(merged.contains(QStringLiteral("no space left on the disk, nothing was written")), qPrintable(merged));
    QVERIFY2(!merged.contains(QStringLiteral("disk I/O error")), qPrintable(merged));
    QVERIFY2(merged.contains(folder.path()), qPrintable(merged));

    auto opening = folder.open();
    QVERIFY2(opening.archive && opening.problem.ok(), qPrintable(opening.problem.message()));
    const qint64 logger = opening.archive->logger(1).value.id;
    QCOMPARE(opening.archive->count({logger, {}, {}, {}}).value, 50);
    QCOMPARE(opening.archive->mergeLog().value.size(), 1);
    QCOMPARE(opening.archive->merge(Minutes(1, 64, 100, testing::kStart.addDays(30)), QStringLiteral("later")).added, 100);
}

// A server that cannot be reached, and no local file named for the outbox:
// the download is refused with the server's reason, and no outbox appears
// in the working folder (an empty path is that folder's archive.sqlite).
void TestArchiveOpening::aServerDestinationWithoutALocalFileMakesNone()
{
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    archive::Destination destination(QStringLiteral("postgresql://logger@127.0.0.1:1/records"), QString());
    const archive::Destination::Merged merged = destination.merge(Minutes(1, 2, 3), QStringLiteral("away"));
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(!merged.result.ok());
    QVERIFY(!merged.queued);
    QVERIFY2(merged.message().contains(QStringLiteral("127.0.0.1:1")), qPrintable(merged.message()));
    QVERIFY(merged.tell);
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestArchiveOpening)
#include "test_archive_opening.moc"
