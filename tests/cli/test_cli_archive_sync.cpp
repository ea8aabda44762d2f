// logger-tool archive sync, the built program: the downloads waiting in the
// program folder's outbox go to the server archive, once; a server that is
// away keeps them waiting with exit code 3 and names where they wait.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/destination.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// Starts the tool as a separate process and checks its exit code and output, then looks into the
// outbox file and the server's database directly. Downloads get into the outbox through an
// archive::Destination whose server cannot be reached; it has to go out of scope before the tool
// opens the same file. The server is named either by --archive or by archive.set in the program
// folder.
const QString kTool = QStringLiteral(LOGGER_TOOL_PATH);
// %2F is an encoded slash, so the host part is a folder, which PostgreSQL's client takes as the
// place of a local socket. As the folder does not exist, connecting fails without any network.
const QString kAway = QStringLiteral("postgresql://postgres@%2Fno-such-folder/records");

// Run fills the fields by position, so their order matters.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds for the tool to end and only then collects both streams.
ToolRun Run(const QStringList& args)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool has to work without a display, as on a server or in a scheduled job.
    env.remove(QStringLiteral("DISPLAY"));
    tool.setProcessEnvironment(env);
    tool.start(kTool, args);
    tool.waitForFinished(60000);
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

archive::Options NoSite()
{
    archive::Options options;
    options.site = QStringLiteral("");
    return options;
}

}  // namespace

class TestCliArchiveSync : public QObject {
    Q_OBJECT
private slots:
    void aFileArchiveHasNoOutbox();
    void theOutboxGoesToTheServerOnce();
    void aValueChangedInTheOutboxIsRefused();
};

// With neither --archive nor archive.set the archive is the file in the program folder itself, so
// there is nothing to send on. That is an answer with exit code 0, not an error.
void TestCliArchiveSync::aFileArchiveHasNoOutbox()
{
    QTemporaryDir program;
    const ToolRun run = Run({QStringLiteral("archive"), QStringLiteral("sync"), QStringLiteral("--program-folder"), program.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("has no outbox")), qPrintable(run.out));
    QVERIFY(run.out.contains(program.path() + QStringLiteral("/archive.sqlite")));
}

void TestCliArchiveSync::theOutboxGoesToTheServerOnce()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
    testing::ServerDatabase db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    QTemporaryDir program;
    const QString outbox = program.filePath(QStringLiteral("archive.sqlite"));
    {
        // Two downloads made while the server was away.
        archive::Destination away(kAway, outbox, NoSite());
        // The two downloads overlap: minutes 0 to 29 and 20 to 49, 60 records in all but only 50
        // different ones.
        QVERIFY(away.merge(testing::MinuteSet(4, 2, 30, 0), QStringLiteral("download")).queued);
        QVERIFY(away.merge(testing::MinuteSet(4, 2, 30, 20), QStringLiteral("download")).queued);
    }
    // Holds no --archive, so that the runs after the first take the server from archive.set.
    const QStringList common = {QStringLiteral("archive"), QStringLiteral("sync"), QStringLiteral("--program-folder"),
                                program.path()};

    // Still away: they keep waiting, exit 3, where they wait is named.
    const ToolRun refused = Run(common + QStringList{QStringLiteral("--archive"), kAway});
    QCOMPARE(refused.exitCode, 3);
    QVERIFY2(refused.err.contains(kAway) && refused.err.contains(outbox) && refused.err.contains(QStringLiteral("2 downloads")),
             qPrintable(refused.err));

    // Through archive.set, as an installation names its server.
    QFile set(program.filePath(QStringLiteral("archive.set")));
    QVERIFY(set.open(QIODevice::WriteOnly));
    // Ends with a Windows line break, which must not become part of the address: the result below
    // has to name the bare URL.
    set.write(db.url().toUtf8() + "\r\n");
    // Closed before the tool starts, or the address might still be in the buffer and not in the
    // file.
    set.close();
    const ToolRun sent = Run(common + QStringList{QStringLiteral("--json")});
    QCOMPARE(sent.exitCode, 0);
    const QJsonObject result = QJsonDocument::fromJson(sent.out.toUtf8()).object();
    QCOMPARE(result.value(QStringLiteral("sent")).toInt(), 2);
    // The second download repeats minutes 20 to 29: 30 + 20 records are new and 10 are there
    // already.
    QCOMPARE(result.value(QStringLiteral("added")).toInt(), 50);
    QCOMPARE(result.value(QStringLiteral("present")).toInt(), 10);
    QCOMPARE(result.value(QStringLiteral("waiting")).toInt(), 0);
    QCOMPARE(result.value(QStringLiteral("archive")).toString(), db.url());

    const ToolRun again = Run(common);
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.contains(QStringLiteral("Nothing waits")), qPrintable(again.out));
    // Counted in the tables and not taken from the tool's own report; two merges also show that
    // the last run sent nothing again.
    testing::RawConnection raw(db.url());
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 50);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt(), 2);
}

// A value changed in the outbox file while the server was away does not
// reach the server as if it were genuine: exit 5, the outbox named, nothing
// merged, the download kept waiting; put back as it was, it is sent.
void TestCliArchiveSync::aValueChangedInTheOutboxIsRefused()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
    testing::ServerDatabase db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    QTemporaryDir program;
    const QString outbox = program.filePath(QStringLiteral("archive.sqlite"));
    {
        archive::Destination away(kAway, outbox, NoSite());
        QVERIFY(away.merge(testing::MinuteSet(4, 2, 30, 0), QStringLiteral("download")).queued);
    }
    // Kept outside the block, since the bytes are needed again after the refused run.
    QByteArray genuine;
    {
        testing::RawConnection local(outbox);
        genuine = local.value(QStringLiteral("SELECT value_words FROM outbox_records WHERE seq = 7")).toByteArray();
        // Four bytes, the right length for a record of 2 points, so the change cannot be told by
        // the form of the value, only by comparing it with what was stored.
        QVERIFY(local.exec(QStringLiteral("UPDATE outbox_records SET value_words = X'10001000' WHERE seq = 7")));
    }
    const QStringList sync = {QStringLiteral("archive"), QStringLiteral("sync"), QStringLiteral("--program-folder"),
                              program.path(), QStringLiteral("--archive"), db.url()};
    const ToolRun refused = Run(sync);
    QCOMPARE(refused.exitCode, 5);
    QVERIFY2(refused.err.contains(outbox) && refused.err.contains(QStringLiteral("changed in the outbox")) &&
                 refused.err.contains(QStringLiteral("download 1")),
             qPrintable(refused.err));
    {
        testing::RawConnection server(db.url());
        // One changed record out of 30 holds back the whole download, not just itself.
        QCOMPARE(server.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 0);
        QCOMPARE(server.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt(), 0);
        testing::RawConnection local(outbox);
        QCOMPARE(local.value(QStringLiteral("SELECT COUNT(*) FROM outbox_records")).toInt(), 30);
        QSqlQuery back(local.db());
        back.prepare(QStringLiteral("UPDATE outbox_records SET value_words = ? WHERE seq = 7"));
        // Bound as a QByteArray so that the original bytes go back exactly as they were read.
        back.addBindValue(genuine);
        QVERIFY(back.exec());
    }
    // The same command as before: the refusal must leave nothing behind that stops the restored
    // download from being sent.
    const ToolRun sent = Run(sync);
    QCOMPARE(sent.exitCode, 0);
    testing::RawConnection server(db.url());
    QCOMPARE(server.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 30);
}

QTEST_GUILESS_MAIN(TestCliArchiveSync)
#include "test_cli_archive_sync.moc"
