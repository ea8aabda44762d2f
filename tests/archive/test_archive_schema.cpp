// The schema on the test engine: a new archive with its version and tables,
// reopened without a change, migration steps run once each in a transaction
// of their own (a step that fails leaves nothing of it), a later schema left
// as it is; an archive of the version before the outbox kept audit entries
// opens with what it held.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/outbox.h"
#include "archive/schema.h"

#include <QTest>

using archive::Problem;
using testing::ArchiveFolder;
using testing::Minutes;
using testing::RawConnection;

namespace {

void MakeArchive(const ArchiveFolder& folder, int records)
{
    auto opening = folder.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    QVERIFY(opening.archive->merge(Minutes(1, 64, records), QStringLiteral("made")).ok());
}

}  // namespace

class TestArchiveSchema : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void aNewArchiveIsVersioned();
    void migrationStepsRunOnceEachInATransaction();
    void aLaterSchemaIsRefused();
    void anArchiveOfVersion4OpensWithItsOutbox();
};

void TestArchiveSchema::aNewArchiveIsVersioned()
{
    ArchiveFolder folder;
    {
        auto opening = folder.open();
        QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
        QVERIFY(opening.problem.ok());
        QVERIFY(opening.setAside.isEmpty());
        QCOMPARE(opening.archive->path(), folder.path());
    }
    RawConnection raw(folder.path());
    QCOMPARE(raw.value(QStringLiteral("SELECT MAX(version) FROM archive_schema")).toInt(), archive::CurrentSchemaVersion());
    for (const char* table : {"loggers", "records", "point_settings", "merges", "outbox", "outbox_records"})
        QVERIFY2(raw.hasTable(QLatin1String(table)), table);
    // Reopening changes nothing of the schema.
    {
        auto again = folder.open();
        QVERIFY(again.archive && again.problem.ok());
    }
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM archive_schema")).toInt(), archive::Migrations().size());
}

void TestArchiveSchema::migrationStepsRunOnceEachInATransaction()
{
    ArchiveFolder folder;
    MakeArchive(folder, 5);
    const archive::Dialect dialect = testing::EngineDialect();
    RawConnection raw(folder.path());
    QSqlDatabase db = raw.db();
    const int current = archive::CurrentSchemaVersion();

    QVector<archive::MigrationStep> steps = archive::Migrations();
    steps.append({current + 1, {QStringLiteral("CREATE TABLE extra (x BIGINT)"), QStringLiteral("INSERT INTO extra VALUES (7)")}, {}});
    const auto up = archive::Migrate(db, dialect, steps, 1000, folder.path());
    QVERIFY2(up.ok(), qPrintable(up.problem.message()));
    QCOMPARE(up.value, current + 1);
    QCOMPARE(archive::SchemaVersion(db, dialect, folder.path()).value, current + 1);
    // Run again: nothing runs twice.
    QCOMPARE(archive::Migrate(db, dialect, steps, 2000, folder.path()).value, current + 1);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM extra")).toInt(), 1);

    // A step that fails half-way leaves the version before it, and nothing
    // of it (on the server its table too: its DDL is in the transaction).
    steps.append({current + 2, {QStringLiteral("CREATE TABLE half (x BIGINT)"), QStringLiteral("THIS IS NOT SQL")}, {}});
    const auto failed = archive::Migrate(db, dialect, steps, 3000, folder.path());
    QCOMPARE(failed.problem.kind, Problem::Kind::Failed);
    QCOMPARE(failed.value, current + 1);
    QCOMPARE(archive::SchemaVersion(db, dialect, folder.path()).value, current + 1);
    QVERIFY(!raw.hasTable(QStringLiteral("half")));
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 5);
}

void TestArchiveSchema::aLaterSchemaIsRefused()
{
    ArchiveFolder folder;
    MakeArchive(folder, 5);
    RawConnection raw(folder.path());
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO archive_schema VALUES (99, 0)")));
    auto opening = folder.open();
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, Problem::Kind::Newer);
    QVERIFY(opening.problem.message().contains(folder.path()));
    QVERIFY(opening.problem.detail.contains(QStringLiteral("99")));
    QVERIFY(opening.setAside.isEmpty());
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM archive_schema")).toInt(), archive::Migrations().size() + 1);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 5);
}

void TestArchiveSchema::anArchiveOfVersion4OpensWithItsOutbox()
{
    ArchiveFolder folder;
    const archive::Dialect dialect = testing::EngineDialect();
    {
        RawConnection raw(folder.path());
        QSqlDatabase db = raw.db();
        const auto made = archive::Migrate(db, dialect, archive::Migrations().mid(0, 4), 1000, folder.path());
        QVERIFY2(made.ok(), qPrintable(made.problem.message()));
        QCOMPARE(made.value, 4);
        QVERIFY(!raw.hasTable(QStringLiteral("outbox_entries")));
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO outbox (batch, queued_at_ms, site, station, point_count, skipped, "
                                        "command) VALUES ('9b2f5c1e-0d1a-4c39-8f50-0e6a3b7d2c11', 5, '', 3, 2, 0, 'x')")));
    }
    auto opening = folder.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    RawConnection raw(folder.path());
    QCOMPARE(raw.value(QStringLiteral("SELECT MAX(version) FROM archive_schema")).toInt(), archive::CurrentSchemaVersion());
    archive::Outbox outbox(*opening.archive);
    QCOMPARE(outbox.size().value, (archive::OutboxSize{1, 0, 0}));
    QCOMPARE(outbox.read(outbox.waiting().value.value(0)).value.command, QStringLiteral("x"));
    archive::QueuedEntry entry;
    entry.entry.target = QStringLiteral("after the migration");
    QVERIFY(outbox.queueEntry(entry).ok());
    QCOMPARE(outbox.size().value.entries, 1);
    // The keys an archive took are kept for good.
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO taken_entries VALUES ('k', 'audit', 1, 0)")));
    QVERIFY(!raw.exec(QStringLiteral("DELETE FROM taken_entries")));
    QVERIFY(!raw.exec(QStringLiteral("UPDATE taken_entries SET entry_id = 2")));
    QCOMPARE(raw.value(QStringLiteral("SELECT entry_id FROM taken_entries")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestArchiveSchema)
#include "test_archive_schema.moc"
