// The archive behind the window: every decoding merged once, and each
// problem told to the operator once per kind, archive and what it stopped.
#include "analysis_page/archive_keeper.h"
#include "analysis_page/archive_sentences.h"

#include "archive_files.h"
#include "archive_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using analysis_page::ArchiveKeeper;
using archive::Problem;
using testing::ArchiveFolder;
using testing::Minutes;

namespace {

// A keeper on the folder's archive that notes what it tells.
struct Kept {
    // The order of these members matters: keeper's initialiser reads folder, and its callback
    // appends to told, so both must be built before keeper and outlive it. Members are destroyed
    // in reverse, so keeper goes first.
    ArchiveFolder folder;
    QStringList told;
    // The callback holds this, so a copied or moved Kept would still write to the told of the
    // object it came from; the tests build each Kept in place.
    ArchiveKeeper keeper{folder.path(), {}, folder.options(), [this](const QString& text) { told << text; }};
    // An audit entry kept through the keeper's destination, as the window's trail keeps one.
    archive::Destination::Kept audit()
    {
        archive::AuditEntry entry;
        entry.kind = archive::AuditKind::Parameter;
        entry.target = QStringLiteral("parameter 3");
        entry.newValue = QStringLiteral("300");
        entry.source = QStringLiteral("window");
        // The destination hands back what is to be told in kept.tell. Passing that to keeper.tell
        // puts audit notices through the same once-only rule as those of merge, and so into told.
        archive::Destination::Kept kept = keeper.destination().audit(entry);
        keeper.tell(kept.tell);
        return kept;
    }
};

}  // namespace

class TestArchiveKeeper : public QObject {
    Q_OBJECT
private slots:
    // A problem that stops the records and the audit trail is told for
    // each, once; another kind of problem at the same archive is told again.
    void eachKindIsToldOncePerArchiveAndWhatItStopped()
    {
        Kept k;
        // A folder at the archive's own path makes every attempt to open it fail with CannotOpen.
        QVERIFY(QDir().mkdir(k.folder.path()));
        // Two rounds of a merge and an audit entry make four failures of one kind at one archive,
        // but only two things stopped: two notices, not four.
        for (int again = 0; again < 2; ++again) {
            QCOMPARE(k.keeper.merge(Minutes(1, 2, 5), QStringLiteral("处理数据")).problem.kind, Problem::Kind::CannotOpen);
            QCOMPARE(k.audit().problem.kind, Problem::Kind::CannotOpen);
            QVERIFY(!k.keeper.archive());
        }
        QCOMPARE(k.told.size(), 2);
        // The merge runs before the audit entry in each round, so the notice about records comes
        // first.
        QVERIFY2(k.told[0].contains(QStringLiteral("记录未存入存档")), qPrintable(k.told[0]));
        QVERIFY2(k.told[1].contains(QStringLiteral("审计记录未存入存档")), qPrintable(k.told[1]));
        for (const QString& text : k.told)
            QVERIFY2(text.contains(QDir::toNativeSeparators(k.folder.path())) && text.contains(QStringLiteral("无法打开")),
                     qPrintable(text));

        // rmdir removes only an empty folder, so this also shows that the failed attempts left
        // nothing inside. The audit entry after it then creates the archive file, which must exist
        // before the second connection can lock it.
        QVERIFY(QDir().rmdir(k.folder.path()));
        QVERIFY(k.audit().ok());
        testing::RawConnection other(k.folder.path());
        // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take none until
        // its first write, and the entries below would go in.
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(k.audit().problem.kind, Problem::Kind::Locked);
        QCOMPARE(k.audit().problem.kind, Problem::Kind::Locked);
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        // Locked is a new kind at the same archive, so it adds one notice to the two before; the
        // second locked entry adds none.
        QCOMPARE(k.told.size(), 3);
        QVERIFY2(k.told[2].contains(QStringLiteral("锁定")) && k.told[2].contains(QStringLiteral("审计记录")),
                 qPrintable(k.told[2]));
    }

    // The sentence of each notice says what waits or was not kept, and where.
    void noticesAreToldInTheirSentence_data()
    {
        // trail chooses between audit entries and records, queued whether they wait in the outbox
        // or were not kept, and says is the part of the sentence that must follow from the two and
        // from setAside.
        QTest::addColumn<bool>("trail");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("setAside");
        QTest::addColumn<QString>("says");
        QTest::newRow("records") << false << false << QString() << QStringLiteral("记录未存入存档");
        QTest::newRow("records wait") << false << true << QString() << QStringLiteral("/p/archive.sqlite 的待发送区（共 3 次下载）");
        QTest::newRow("entry") << true << false << QString() << QStringLiteral("审计记录未存入存档");
        QTest::newRow("entries wait") << true << true << QString() << QStringLiteral("/p/archive.sqlite 的待发送区（共 3 条）");
        QTest::newRow("set aside") << true << false << QStringLiteral("/p/archive.sqlite.bad-1")
                                   << QStringLiteral("已改名保留为 /p/archive.sqlite.bad-1");
    }
    void noticesAreToldInTheirSentence()
    {
        QFETCH(bool, trail);
        QFETCH(bool, queued);
        QFETCH(QString, setAside);
        QFETCH(QString, says);
        const Problem problem{queued ? Problem::Kind::Unreachable : Problem::Kind::Unreadable,
                              QStringLiteral("postgresql://h/db"), QStringLiteral("server words")};
        // The outbox path and the count of 3 are filled in for every row, also where nothing is
        // queued, so the sentence has to go by queued and not by whether a path is there.
        archive::Notice notice{trail ? archive::Notice::About::Trail : archive::Notice::About::Records, problem,
                               setAside, queued, QStringLiteral("/p/archive.sqlite"), 3};
        const QString text = analysis_page::NoticeText(notice);
        QVERIFY2(text.startsWith(QStringLiteral("记录存档 postgresql://h/db")), qPrintable(text));
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("server words")), qPrintable(text));
        // The command line's sentence names the same archive, and the outbox where something waits.
        QVERIFY(notice.message().contains(QStringLiteral("postgresql://h/db")));
        // In the set-aside row the path ending in .bad-1 contains the searched text too, so there
        // message() may name neither the outbox nor the renamed file.
        QCOMPARE(notice.message().contains(QStringLiteral("/p/archive.sqlite")), queued);
    }

    void problemTextsNameThePathAndTheReason_data()
    {
        // The kind goes through the table as an int and is cast back in the test, so the enum
        // needs no metatype.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("setAside");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cannot open") << int(Problem::Kind::CannotOpen) << QString() << QStringLiteral("无法打开或创建");
        QTest::newRow("read-only") << int(Problem::Kind::ReadOnly) << QString() << QStringLiteral("只读");
        QTest::newRow("full") << int(Problem::Kind::Full) << QString() << QStringLiteral("磁盘已满");
        QTest::newRow("locked") << int(Problem::Kind::Locked) << QString() << QStringLiteral("锁定");
        QTest::newRow("newer") << int(Problem::Kind::Newer) << QString() << QStringLiteral("更新版本");
        QTest::newRow("set aside") << int(Problem::Kind::Unreadable) << QStringLiteral("/p/archive.sqlite.bad-1")
                                   << QStringLiteral("已改名保留为 /p/archive.sqlite.bad-1");
    }
    void problemTextsNameThePathAndTheReason()
    {
        QFETCH(int, kind);
        QFETCH(QString, setAside);
        QFETCH(QString, reason);
        const Problem problem{Problem::Kind(kind), QStringLiteral("/p/archive.sqlite"), QStringLiteral("database words")};
        const QString text = analysis_page::ArchiveProblemText(problem, setAside);
        QVERIFY2(text.contains(QStringLiteral("记录存档 /p/archive.sqlite")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("database words")), qPrintable(text));
        // The refusal puts the caller's words first, then a full-width colon, then the problem
        // with its path.
        const QString refused = analysis_page::ArchiveRefusalText(problem, QStringLiteral("设置未保存"));
        QVERIFY2(refused.startsWith(QStringLiteral("设置未保存：记录存档 /p/archive.sqlite")), qPrintable(refused));
        // A default Problem stands for no problem and gives an empty text.
        QCOMPARE(analysis_page::ArchiveProblemText({}), QString());
    }

    void theSameMemoryMergedTwiceAddsNothing()
    {
        Kept k;
        QSignalSpy merged(&k.keeper, &ArchiveKeeper::merged);
        const records::RecordSet memory = Minutes(3, 4, 30);
        const archive::MergeResult first = k.keeper.merge(memory, QStringLiteral("一键读取所有记录"));
        const archive::MergeResult again = k.keeper.merge(memory, QStringLiteral("处理数据"));
        QVERIFY(first.ok() && again.ok());
        QCOMPARE(first.added, 30);
        QCOMPARE(again.added, 0);
        QCOMPARE(again.present, 30);
        // merged is emitted for each merge that succeeds, also for the second, which added
        // nothing.
        QCOMPARE(merged.size(), 2);
        QCOMPARE(k.told, QStringList());
        const auto log = k.keeper.archive()->mergeLog();
        QCOMPARE(log.value.size(), 2);
        // The log lists the newest merge first, and a merge that adds nothing is logged as well.
        QCOMPARE(log.value.first().command, QStringLiteral("处理数据"));
        QCOMPARE(log.value.last().command, QStringLiteral("一键读取所有记录"));
    }

    // A folder where the archive should be: every merge fails, the operator
    // hears of it once; once the folder is gone the next merge opens a new archive.
    void anArchiveThatCannotBeOpenedIsToldOnceAndTriedAgain()
    {
        Kept k;
        QVERIFY(QDir().mkdir(k.folder.path()));
        QSignalSpy merged(&k.keeper, &ArchiveKeeper::merged);
        for (int download = 0; download < 3; ++download) {
            const archive::MergeResult refused = k.keeper.merge(Minutes(1, 2, 5), QStringLiteral("处理数据"));
            QCOMPARE(refused.problem.kind, Problem::Kind::CannotOpen);
            // The problem carries the path as it was given; only the text for the operator has
            // native separators.
            QCOMPARE(refused.problem.path, k.folder.path());
        }
        QCOMPARE(k.told.size(), 1);
        QVERIFY2(k.told.first().contains(QDir::toNativeSeparators(k.folder.path())), qPrintable(k.told.first()));
        // A refused merge emits no merged signal, so listeners are not called for records that
        // were not stored.
        QCOMPARE(merged.size(), 0);

        QVERIFY(QDir().rmdir(k.folder.path()));
        // The same keeper is used again: an earlier failure does not stop it from trying to open
        // the archive at the next merge.
        const archive::MergeResult stored = k.keeper.merge(Minutes(1, 2, 5), QStringLiteral("处理数据"));
        QVERIFY2(stored.ok(), qPrintable(stored.problem.message()));
        QCOMPARE(stored.added, 5);
        QCOMPARE(merged.size(), 1);
        QCOMPARE(k.told.size(), 1);
    }

    // Another program writes: the merge waits its time, fails, is told once,
    // and goes in once the other program is done.
    void aLockedArchiveIsToldOnce()
    {
        Kept k;
        // This merge creates the archive, so that the other connection has a file to lock.
        QVERIFY(k.keeper.merge(Minutes(1, 2, 5), QStringLiteral("first")).ok());
        testing::RawConnection other(k.folder.path());
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // The records are a day later than those already stored, so each attempt has something to
        // write. That the merge after the ROLLBACK adds all 5 shows that the locked attempts left
        // none behind.
        for (int download = 0; download < 2; ++download)
            QCOMPARE(k.keeper.merge(Minutes(1, 2, 5, testing::kStart.addDays(1)), QStringLiteral("locked")).problem.kind,
                     Problem::Kind::Locked);
        QCOMPARE(k.told.size(), 1);
        QVERIFY(k.told.first().contains(QStringLiteral("锁定")));
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        QCOMPARE(k.keeper.merge(Minutes(1, 2, 5, testing::kStart.addDays(1)), QStringLiteral("free")).added, 5);
    }

    // A file that is no archive is set aside by the archive; the operator
    // is told where it went, once, and the records go into the new archive.
    void anUnreadableFileIsSetAsideAndTold()
    {
        Kept k;
        {
            // The inner scope closes the file before the merge, so that its bytes are on disk and
            // no open handle hinders the renaming.
            QFile junk(k.folder.path());
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, 'x'));
        }
        QCOMPARE(k.keeper.merge(Minutes(1, 2, 5), QStringLiteral("处理数据")).added, 5);
        // All 5 are found present, so the second merge used the new archive and did not set it
        // aside in turn.
        QCOMPARE(k.keeper.merge(Minutes(1, 2, 5), QStringLiteral("处理数据")).present, 5);
        QCOMPARE(k.told.size(), 1);
        // The pattern needs a dot and more after archive.sqlite, so it matches the renamed file
        // but not the new archive itself.
        const QStringList aside = QDir(k.folder.dir.path()).entryList({QStringLiteral("archive.sqlite.*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY2(k.told.first().contains(QStringLiteral("已改名保留为")), qPrintable(k.told.first()));
        // entryList gives bare file names, so this check does not depend on how the text writes
        // its separators.
        QVERIFY2(k.told.first().contains(aside.first()), qPrintable(k.told.first()));
    }
};

QTEST_GUILESS_MAIN(TestArchiveKeeper)
#include "test_archive_keeper.moc"
