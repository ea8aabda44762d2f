// The analysis page's check of its archive's hash chain, on real archive
// files: the state it shows (intact with its links and head, broken with the
// first mismatch, or how far the check is), the check on a connection of its
// own while the page's connection stays open, and a newer check superseding
// a running one.
#include "analysis_page/chain_watch.h"
#include "language/translators.h"

#include "trail_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <cstring>

using analysis_page::ChainState;
using analysis_page::ChainWatch;
using Stage = analysis_page::ChainState::Stage;
using testing::kStart;
using testing::TrailArchive;

Q_DECLARE_METATYPE(analysis_page::ChainState)

namespace {

// Two downloads: four links (each merge and its audit entry).
void Fill(TrailArchive& a)
{
    QVERIFY(a.open());
    QVERIFY(a->merge(testing::Minutes(1, 2, 20), QStringLiteral("one")).ok());
    QVERIFY(a->merge(testing::Minutes(1, 2, 20, kStart.addSecs(3600)), QStringLiteral("two")).ok());
}

// The second value of station 1's record 5 (50, 51) made 52 behind the archive's back.
void ChangeOneStoredValue(const QString& address)
{
    testing::RawConnection raw(address);
    QVERIFY(raw.dropGuards());
    const qint64 stamp5 = QDateTime(kStart.date(), kStart.time(), QTimeZone::utc()).addSecs(300).toSecsSinceEpoch();
    QSqlQuery query(raw.db());
    const QString sql = QStringLiteral("UPDATE records SET value_words = %1 WHERE logger = 1 AND stamp = %2")
                            .arg(testing::BytesLiteral(QStringLiteral("00320034")))
                            .arg(stamp5);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    QCOMPARE(query.numRowsAffected(), 1);
}

QString Head(const QString& address)
{
    testing::RawConnection raw(address);
    return raw.value(QStringLiteral("SELECT digest FROM chain_links ORDER BY seq DESC")).toString();
}

// A runner whose jobs the test runs, and whose results it hands back, when it likes.
struct HeldRunner {
    QVector<ChainWatch::Job> jobs;
    QVector<ChainWatch::Done> dones;
    ChainWatch::Runner runner()
    {
        return [this](ChainWatch::Job job, ChainWatch::Done done) {
            jobs.append(std::move(job));
            dones.append(std::move(done));
        };
    }
};

}  // namespace

class TestChainWatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }

    void theStateAsThePageShowsIt()
    {
        QCOMPARE(analysis_page::ChainStateText({}), QStringLiteral("哈希链：尚未校验"));
        ChainState checking;
        checking.stage = Stage::Checking;
        QCOMPARE(analysis_page::ChainStateText(checking), QStringLiteral("哈希链：正在校验…"));

        TrailArchive a;
        QVERIFY(a.open());
        const ChainState empty = analysis_page::CheckChainAt(a.folder.path(), a.options());
        QCOMPARE(empty.stage, Stage::Intact);
        QCOMPARE(analysis_page::ChainStateText(empty), QStringLiteral("哈希链完好：还没有链节"));

        Fill(a);
        const QString head = Head(a.folder.path());
        QCOMPARE(head.size(), 64);
        // Checked on a connection of its own while the archive stays open.
        const ChainState intact = analysis_page::CheckChainAt(a.folder.path(), a.options());
        QCOMPARE(intact.stage, Stage::Intact);
        QCOMPARE(intact.check.links, 4);
        QCOMPARE(analysis_page::ChainStateText(intact),
                 QStringLiteral("哈希链完好：4 链节，链头 %1…").arg(head.left(8)));
        QVERIFY(analysis_page::ChainStateDetail(intact).contains(head));
    }

    void aTamperedArchiveShowsBroken()
    {
        TrailArchive a;
        Fill(a);
        a.close();
        ChangeOneStoredValue(a.folder.path());

        const ChainState broken = analysis_page::CheckChainAt(a.folder.path(), a.options());
        QCOMPARE(broken.stage, Stage::Broken);
        QVERIFY(!broken.check.findings.isEmpty());
        const QString first = broken.check.findings.first().text;
        QVERIFY2(first.startsWith(QStringLiteral("link 1 (merge 1): its content is not what its digest was made of")),
                 qPrintable(first));
        QString expected = QStringLiteral("哈希链断裂：") + first;
        if (broken.check.findings.size() > 1)
            expected += QStringLiteral("（另有 %1 处不符）").arg(broken.check.findings.size() - 1);
        QCOMPARE(analysis_page::ChainStateText(broken), expected);
        QVERIFY(analysis_page::ChainStateDetail(broken).startsWith(first));
    }

    // The findings are said in the window's language, though the archive
    // writes them in English.
    void aTamperedArchiveIsSaidInTheChineseWindow()
    {
        TrailArchive a;
        Fill(a);
        a.close();
        ChangeOneStoredValue(a.folder.path());
        QVERIFY(language::InstallWindowTranslators(*QCoreApplication::instance(), language::Language::Chinese).isEmpty());
        const ChainState broken = analysis_page::CheckChainAt(a.folder.path(), a.options());
        language::RemoveTranslators(*QCoreApplication::instance());
        QCOMPARE(broken.stage, Stage::Broken);
        QCOMPARE(broken.check.findings.first().text, QStringLiteral("链节 1（合并 1）：它的内容不是生成其摘要时的内容"));
    }

    void anArchiveThatCannotBeOpenedIsSaidSo()
    {
        QTemporaryDir dir;
        const ChainState failed =
            analysis_page::CheckChainAt(dir.filePath(QStringLiteral("gone/archive.sqlite")), archive::Options{});
        QCOMPARE(failed.stage, Stage::Failed);
        QCOMPARE(failed.problem.kind, archive::Problem::Kind::CannotOpen);
        const QString detail = analysis_page::ChainStateDetail(failed);
        QVERIFY2(detail.startsWith(QStringLiteral("哈希链未能校验：记录存档 ")), qPrintable(detail));
        QVERIFY2(detail.contains(QStringLiteral("无法打开或创建")), qPrintable(detail));
        QCOMPARE(analysis_page::ChainStateText(failed), detail.section(u'\n', 0, 0));
    }

    void aFileThatIsNoArchiveIsNotCalledIntact()
    {
        // The check leaves such a file as it lies: nothing renamed, nothing new.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("SQLite format 3");
        file.write(QByteArray(1, '\0'));
        file.write(QByteArray(4096, 'x'));
        file.close();
        const ChainState failed = analysis_page::CheckChainAt(path, archive::Options{});
        QCOMPARE(failed.stage, Stage::Failed);
        QVERIFY2(analysis_page::ChainStateText(failed).startsWith(QStringLiteral("哈希链未能校验")),
                 qPrintable(analysis_page::ChainStateText(failed)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("archive.sqlite")});
        QCOMPARE(QFileInfo(path).size(), qint64(std::strlen("SQLite format 3") + 1 + 4096));
    }

    void aNewerCheckSupersedesARunningOne()
    {
        TrailArchive a;
        Fill(a);
        HeldRunner held;
        ChainWatch watch(held.runner());
        QSignalSpy changed(&watch, &ChainWatch::changed);
        QCOMPARE(watch.state().stage, Stage::NotChecked);

        watch.check(a.folder.path(), a.options());
        QCOMPARE(watch.state().stage, Stage::Checking);
        QVERIFY(watch.running());
        QCOMPARE(held.jobs.size(), 1);
        const ChainState first = held.jobs[0]();  // finds the chain intact
        QCOMPARE(first.stage, Stage::Intact);

        // A merge behind the running check, then the archive tampered with:
        // the check asked for now waits for the running one and replaces its result.
        a.close();
        ChangeOneStoredValue(a.folder.path());
        watch.check(a.folder.path(), a.options());
        QCOMPARE(held.jobs.size(), 1);
        held.dones[0](first);
        QCOMPARE(watch.state().stage, Stage::Checking);
        QCOMPARE(held.jobs.size(), 2);

        const ChainState second = held.jobs[1]();
        held.dones[1](second);
        QCOMPARE(watch.state().stage, Stage::Broken);
        QVERIFY(!watch.running());
        QVERIFY(analysis_page::ChainStateText(watch.state()).startsWith(QStringLiteral("哈希链断裂：link 1 (merge 1)")));
        // Every change was told, the dropped result never.
        QVERIFY(!changed.isEmpty());
        for (const QList<QVariant>& told : std::as_const(changed))
            QVERIFY(told.first().value<ChainState>().stage != Stage::Intact);
        QCOMPARE(changed.last().first().value<ChainState>().stage, Stage::Broken);

        // Checks asked for one after another each run.
        watch.check(a.folder.path(), a.options());
        QCOMPARE(held.jobs.size(), 3);
    }

    void aCheckRunsOffTheEventLoop()
    {
        TrailArchive a;
        Fill(a);  // the archive stays open on this thread, as the page holds it
        ChainWatch watch;
        QSignalSpy changed(&watch, &ChainWatch::changed);
        watch.check(a.folder.path(), a.options());
        // check() returned before the archive was read: the result comes through the event loop.
        QCOMPARE(watch.state().stage, Stage::Checking);
        QCOMPARE(changed.size(), 1);
        QVERIFY(changed.wait(30000));
        QCOMPARE(watch.state().stage, Stage::Intact);
        QCOMPARE(watch.state().check.links, 4);
        QCOMPARE(watch.state().check.head, Head(a.folder.path()));
        // What the archive holds now is checked now.
        QVERIFY(a->merge(testing::Minutes(1, 2, 20, kStart.addSecs(7200)), QStringLiteral("three")).ok());
        watch.check(a.folder.path(), a.options());
        QVERIFY(changed.wait(30000));
        QCOMPARE(watch.state().check.links, 6);

        // A page closed while its check runs: the watch waits for it, and
        // the result it posted goes nowhere.
        {
            ChainWatch closing;
            closing.check(a.folder.path(), a.options());
        }
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(TestChainWatch)
#include "test_chain_watch.moc"
