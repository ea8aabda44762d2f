// The schema on the test engine: a new archive made at once at the current
// version, reopened without a change; every older version brought by its
// steps to the very schema a new archive has, keeping every value it held;
// migration steps run once each in a transaction of their own (a step that
// fails leaves nothing of it), a later schema left as it is; an archive of
// the version before the outbox kept audit entries opens with what it held.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/logger_clock.h"
#include "archive/outbox.h"
#include "archive/schema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using archive::Problem;
using testing::ArchiveFolder;
using testing::Minutes;
using testing::RawConnection;

namespace {

// Everything of a database's schema that an archive depends on, one line a
// thing, sorted: tables' columns with their types, keys and defaults,
// indexes, constraints, triggers and views, as the engine reports them.
QStringList SchemaShape(const QString& address)
{
    // A connection of its own, beside the archive code, so the shape is what the engine holds and
    // not what an open archive says of it.
    RawConnection raw(address);
    QSqlDatabase db = raw.db();
    QStringList shape;
    // Runs one statement and hands back its rows as text, NULL as an empty string. A statement
    // that fails leaves a "failed:" line with its error in the shape, so it shows up in the
    // comparison.
    const auto rows = [&](const QString& sql) {
        QSqlQuery query(db);
        QVector<QStringList> out;
        if (!query.exec(sql)) {
            shape << QStringLiteral("failed: ") + sql + query.lastError().text();
            return out;
        }
        while (query.next()) {
            QStringList row;
            for (int c = 0; c < query.record().count(); ++c)
                row << query.value(c).toString();
            out << row;
        }
        return out;
    };
    // The engines describe themselves differently, so a shape can be compared only with another
    // from the same engine.
    if (testing::TestEngine() == testing::Engine::Postgres) {
        const QString here = QStringLiteral(" WHERE table_schema = current_schema()");
        // The ordinal position is part of the line, so a column added by a step must also stand in
        // the same place as in a new archive.
        for (const QStringList& r : rows(QStringLiteral("SELECT table_name, ordinal_position, column_name, data_type, "
                                                        "is_nullable, column_default, is_identity FROM information_schema.columns")
                                         + here))
            shape << QStringLiteral("column ") + r.join(u'|');
        for (const QStringList& r : rows(QStringLiteral("SELECT indexname, tablename, indexdef FROM pg_indexes "
                                                        "WHERE schemaname = current_schema()")))
            shape << QStringLiteral("index ") + r.join(u'|');
        // pg_get_constraintdef writes a constraint out with its column names. The catalogue itself
        // holds column numbers and object ids, which say little when two databases are compared.
        for (const QStringList& r : rows(QStringLiteral("SELECT c.conname, t.relname, pg_get_constraintdef(c.oid) "
                                                        "FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
                                                        "WHERE t.relnamespace = current_schema()::regnamespace")))
            shape << QStringLiteral("constraint ") + r.join(u'|');
        for (const QStringList& r : rows(QStringLiteral("SELECT trigger_name, event_object_table, event_manipulation, "
                                                        "action_timing, action_statement FROM information_schema.triggers "
                                                        "WHERE trigger_schema = current_schema()")))
            shape << QStringLiteral("trigger ") + r.join(u'|');
        for (const QStringList& r : rows(QStringLiteral("SELECT viewname, definition FROM pg_views "
                                                        "WHERE schemaname = current_schema()")))
            shape << QStringLiteral("view ") + r.join(u'|');
    } else {
        for (const QStringList& t : rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"))) {
            const QString& type = t[0];
            const QString& name = t[1];
            if (type == u"table") {
                for (const QStringList& r : rows(QStringLiteral("PRAGMA table_info(%1)").arg(name)))
                    shape << QStringLiteral("column %1|").arg(name) + r.join(u'|');
                // The first two fields number the keys and their columns. They are cut off, so the
                // order in which the keys were declared doesn't matter.
                for (const QStringList& r : rows(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(name)))
                    shape << QStringLiteral("foreign key %1|").arg(name) + r.mid(2).join(u'|');
                // table_info doesn't say whether a table has a rowid, so this one property is
                // looked up in the statement's text.
                shape << QStringLiteral("table %1 %2").arg(name, t[3].contains(QStringLiteral("WITHOUT ROWID"))
                                                                      ? QStringLiteral("without rowid")
                                                                      : QStringLiteral("with rowid"));
            } else if (type == u"index") {
                // index_info lists an index's columns in index order, with the name in the third
                // field. The order is kept, since an index on (a, b) is not one on (b, a).
                QStringList columns;
                for (const QStringList& r : rows(QStringLiteral("PRAGMA index_info(%1)").arg(name)))
                    columns << r[2];
                // An automatic index (of a key or UNIQUE) has no statement of its own.
                shape << QStringLiteral("index %1|%2|%3|%4")
                             .arg(name.startsWith(QStringLiteral("sqlite_autoindex")) ? QStringLiteral("auto") : name,
                                  t[2], columns.join(u','), t[3].contains(QStringLiteral("UNIQUE")) ? QStringLiteral("unique") : QString());
            } else {
                // Triggers and views: their statements as written (a view's words name the current column).
                shape << QStringLiteral("%1 %2|%3|%4").arg(type, name, t[2], t[3].simplified());
            }
        }
    }
    // The engine lists things in an order that depends on how they were made. Sorting lets a
    // database built in steps be compared line by line with one built at once.
    shape.sort();
    return shape;
}

// The records' words as the archive hands them over, "stamp:w1,w2,..".
QStringList StoredWords(archive::Archive& a)
{
    QStringList out;
    for (const archive::Logger& logger : a.loggers().value)
        a.scan({logger.id, {}, {}, {}}, [&](const archive::StoredRecord& r) {
            // Words are printed as unsigned hex without leading zeros: -1 gives ffff, and 1 gives
            // 1.
            QStringList words;
            for (qint16 w : r.values)
                words << QString::number(quint16(w), 16);
            // The point count stands between stamp and words, so a record shorter than its count
            // shows as such. One without words ends in a colon.
            out << QStringLiteral("%1:%2:%3").arg(r.stamp).arg(r.pointCount).arg(words.join(u','));
            return true;
        });
    return out;
}

// Fills a new archive with records of 64 points from station 1. The opening ends with this
// function, so the archive is closed again before the caller connects to the database.
void MakeArchive(const ArchiveFolder& folder, int records)
{
    auto opening = folder.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    QVERIFY(opening.archive->merge(Minutes(1, 64, records), QStringLiteral("made")).ok());
}

}  // namespace

// Tests the archive's schema from both sides: the archive opens or migrates a database, and a
// RawConnection looks at, or prepares, what lies beneath. Each test has folders of its own, so
// versions and tables made in one are unknown to the others. Old databases are built by
// MakeOldSchema and then simply opened, since opening is what brings them up to date.
class TestArchiveSchema : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void aNewArchiveIsVersioned();
    void everyOlderVersionComesToTheSchemaOfANewArchive_data();
    void everyOlderVersionComesToTheSchemaOfANewArchive();
    void anArchiveOfTheFirstVersionKeepsEveryValue();
    void migrationStepsRunOnceEachInATransaction();
    void aLaterSchemaIsRefused();
    void anArchiveOfVersion4OpensWithItsOutbox();
};

void TestArchiveSchema::aNewArchiveIsVersioned()
{
    ArchiveFolder folder;
    {
        // The block closes the archive before its tables are looked at.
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
        // The second opening finds the current version. The count of version rows below shows that
        // it added none.
        auto again = folder.open();
        QVERIFY(again.archive && again.problem.ok());
    }
    // Made at once, in one step.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM archive_schema")).toInt(), 1);
}

void TestArchiveSchema::everyOlderVersionComesToTheSchemaOfANewArchive_data()
{
    QTest::addColumn<int>("version");
    // One row for each version below the current one, so a new schema version is covered without a
    // change here.
    for (int version = 1; version < archive::CurrentSchemaVersion(); ++version)
        QTest::addRow("version %d", version) << version;
}

void TestArchiveSchema::everyOlderVersionComesToTheSchemaOfANewArchive()
{
    QFETCH(int, version);
    ArchiveFolder fresh;
    // The opening is a temporary: the archive is made and closed again within this statement.
    QVERIFY(fresh.open().archive);
    ArchiveFolder old;
    {
        // The raw connection is closed at the end of the block, before the archive code opens the
        // same database.
        RawConnection raw(old.path());
        const auto made = testing::MakeOldSchema(raw, old.path(), version);
        QVERIFY2(made.ok(), qPrintable(made.problem.message()));
        QCOMPARE(made.value, version);
    }
    // This opening runs the steps from the old version to the current one.
    auto opening = old.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    opening.archive.reset();
    const QStringList expected = SchemaShape(fresh.path());
    const QStringList migrated = SchemaShape(old.path());
    // Guards the comparison below, which two nearly empty shapes would also pass.
    QVERIFY(expected.size() > 20);
    // Runs to the end of the longer list. value() gives an empty string past the end, so a thing
    // missing on one side or left over on the other fails too, and the first line that differs is
    // the one reported.
    for (qsizetype i = 0; i < std::max(expected.size(), migrated.size()); ++i)
        QCOMPARE(migrated.value(i), expected.value(i));
    RawConnection raw(old.path());
    QCOMPARE(raw.value(QStringLiteral("SELECT MAX(version) FROM archive_schema")).toInt(), archive::CurrentSchemaVersion());
    // Versions are counted one row a step, from 1 to the current one. An archive made new has a
    // single row instead, so this tells that the steps were really taken.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM archive_schema")).toInt(),
             archive::CurrentSchemaVersion());
}

// An archive of version 1 with records as the first builds stored them, words
// in the column then called tenths, across the sign rule's edge and with a
// point without a sensor: opened now, every word is there as it was, the view
// reads them, the hash chain begins after them, and new merges go on beside them.
void TestArchiveSchema::anArchiveOfTheFirstVersionKeepsEveryValue()
{
    ArchiveFolder folder;
    // Four hex digits a word. The first record holds 0000, 0001, 30ff and 3100, the last two on
    // either side of the edge where words turn negative. The third record has one word and the
    // fourth none, though all are stored with a point count of 4.
    const QStringList words = {QStringLiteral("0000000130ff3100"), QStringLiteral("7fff8000fffeffff"),
                               QStringLiteral("ff38"), QStringLiteral("")};
    const qint64 stamp0 = archive::ClockSeconds(testing::kStart);
    {
        RawConnection raw(folder.path());
        QVERIFY(testing::MakeOldSchema(raw, folder.path(), 1).ok());
        // The first row of an empty table, so its id is 1, the logger that the merge and the
        // records below name.
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO loggers (site, station, name) VALUES ('', 7, 'old one')")));
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO merges (merged_at_ms, logger, station, added, present, skipped, "
                                        "command) VALUES (0, 1, 7, 4, 0, 0, 'old')")));
        for (int r = 0; r < words.size(); ++r)
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO records (logger, stamp, point_count, tenths) VALUES (1, %1, 4, %2)")
                                 .arg(stamp0 + 60 * r)
                                 .arg(testing::BytesLiteral(words[r]))));
    }
    auto opening = folder.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive::Archive& a = *opening.archive;
    QStringList expected;
    for (int r = 0; r < words.size(); ++r) {
        QStringList hex;
        // Parsing and printing again drops leading zeros as StoredWords does: "0001" becomes "1".
        // The empty record gives no words at all.
        for (int i = 0; i + 4 <= words[r].size(); i += 4)
            hex << QString::number(words[r].mid(i, 4).toUInt(nullptr, 16), 16);
        expected << QStringLiteral("%1:4:%2").arg(stamp0 + 60 * r).arg(hex.join(u','));
    }
    QCOMPARE(StoredWords(a), expected);

    RawConnection raw(folder.path());
    // The view has a row for each stored word, not for each point counted: the third record adds 1
    // and the fourth 0, not 4 each.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM record_values")).toInt(), 4 + 4 + 1);
    // Point 4 of the first record is 0x3100 = 12544. Past the edge 65536 is taken off, which
    // leaves -52992 tenths, or -5299.2.
    QCOMPARE(raw.value(QStringLiteral("SELECT value FROM record_values WHERE point = 4 AND stamp = %1").arg(stamp0))
                 .toDouble(),
             -5299.2);
    QVERIFY(raw.value(QStringLiteral("SELECT value FROM record_values WHERE point = 4 AND stamp = %1").arg(stamp0 + 60))
                .isNull());  // 0xFFFF: no sensor, no value

    const auto check = a.verifyChain();
    QVERIFY(check.value.intact());
    // Intact alone would not tell that the old records lie outside the chain. This number does.
    QCOMPARE(check.value.recordsBeforeChain, 4);
    // The same station, a day later: the stamps don't meet the old ones, so all three are added,
    // and the old records still come first in the scan.
    QCOMPARE(a.merge(testing::Minutes(7, 2, 3, testing::kStart.addDays(1)), QStringLiteral("new")).added, 3);
    QCOMPARE(StoredWords(a).mid(0, 4), expected);
    QVERIFY(a.verifyChain().value.intact());
}

void TestArchiveSchema::migrationStepsRunOnceEachInATransaction()
{
    ArchiveFolder folder;
    MakeArchive(folder, 5);
    const archive::Dialect dialect = testing::EngineDialect();
    RawConnection raw(folder.path());
    const QString path = folder.path();
    // Migrate is called on a bare connection here, so that the test can hand it a schema of its
    // own.
    const archive::Connection db{raw.db(), dialect, path};
    const int current = archive::CurrentSchemaVersion();

    // The current schema with one more step. The archive is already at the current version, so the
    // added step is the one left to run.
    archive::Schema steps = archive::CurrentSchema();
    steps.version = current + 1;
    steps.steps.append({current + 1, {QStringLiteral("CREATE TABLE extra (x BIGINT)"), QStringLiteral("INSERT INTO extra VALUES (7)")}, {}});
    const auto up = archive::Migrate(db, steps, 1000);
    QVERIFY2(up.ok(), qPrintable(up.problem.message()));
    QCOMPARE(up.value, current + 1);
    QCOMPARE(archive::SchemaVersion(db).value, current + 1);
    // Run again: nothing runs twice.
    QCOMPARE(archive::Migrate(db, steps, 2000).value, current + 1);
    // A second run of the step would have added another row.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM extra")).toInt(), 1);

    // A step that fails half-way leaves the version before it, and nothing
    // of it (on the server its table too: its DDL is in the transaction).
    steps.version = current + 2;
    // The first statement is good and the second can't be parsed, so the failure comes after the
    // step has already changed something.
    steps.steps.append({current + 2, {QStringLiteral("CREATE TABLE half (x BIGINT)"), QStringLiteral("THIS IS NOT SQL")}, {}});
    const auto failed = archive::Migrate(db, steps, 3000);
    QCOMPARE(failed.problem.kind, Problem::Kind::Failed);
    // A failed migration still reports the version the database stands at, here the one reached by
    // the step before.
    QCOMPARE(failed.value, current + 1);
    QCOMPARE(archive::SchemaVersion(db).value, current + 1);
    QVERIFY(!raw.hasTable(QStringLiteral("half")));
    // The archive's own records came through both the good and the failed step.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 5);
}

void TestArchiveSchema::aLaterSchemaIsRefused()
{
    ArchiveFolder folder;
    MakeArchive(folder, 5);
    RawConnection raw(folder.path());
    // A version row far above the current one makes the archive look like the work of a later
    // program.
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO archive_schema VALUES (99, 0)")));
    auto opening = folder.open();
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, Problem::Kind::Newer);
    QVERIFY(opening.problem.message().contains(folder.path()));
    // The problem names the version that was found, so the user can tell how far ahead the archive
    // is.
    QVERIFY(opening.problem.detail.contains(QStringLiteral("99")));
    // An archive of a later version is still a good archive, so it stays in its place and isn't
    // set aside as an unreadable one might be.
    QVERIFY(opening.setAside.isEmpty());
    // One row from making the archive and one inserted above: the refused opening wrote none.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM archive_schema")).toInt(), 1 + 1);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 5);
}

void TestArchiveSchema::anArchiveOfVersion4OpensWithItsOutbox()
{
    ArchiveFolder folder;
    const archive::Dialect dialect = testing::EngineDialect();
    {
        RawConnection raw(folder.path());
        const auto made = testing::MakeOldSchema(raw, folder.path(), 4);
        QVERIFY2(made.ok(), qPrintable(made.problem.message()));
        QCOMPARE(made.value, 4);
        // Makes sure the starting point is right: were the table here already, the test would not
        // show that the migration brings it.
        QVERIFY(!raw.hasTable(QStringLiteral("outbox_entries")));
        // The first row of the table, so its id is 1, which the record below gives as its outbox.
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO outbox (batch, queued_at_ms, site, station, point_count, skipped, "
                                        "command) VALUES ('9b2f5c1e-0d1a-4c39-8f50-0e6a3b7d2c11', 5, '', 3, 2, 0, 'x')")));
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO outbox_records (outbox, seq, stamp, tenths) VALUES (1, 0, %1, %2)")
                             .arg(archive::ClockSeconds(testing::kStart))
                             .arg(testing::BytesLiteral(QStringLiteral("00faffff")))));
    }
    // Brings the outbox to the current schema with a download still waiting in it.
    auto opening = folder.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    RawConnection raw(folder.path());
    QCOMPARE(raw.value(QStringLiteral("SELECT MAX(version) FROM archive_schema")).toInt(), archive::CurrentSchemaVersion());
    archive::Outbox outbox(*opening.archive);
    // One download with one record, and no entries yet.
    QCOMPARE(outbox.size().value, (archive::OutboxSize{1, 1, 0}));
    const archive::QueuedMerge waiting = outbox.read(outbox.waiting().value.value(0)).value;
    QCOMPARE(waiting.command, QStringLiteral("x"));
    QCOMPARE(waiting.set.records.size(), 1);
    // The literal 00faffff above, cut into its two words: 0x00fa is 250 and 0xffff is -1 as a
    // signed word.
    QCOMPARE(waiting.set.records[0].words, (QVector<qint16>{0x00fa, qint16(0xffff)}));  // its words kept
    // Queued before digests, it is taken as it is; what comes after has one.
    QCOMPARE(waiting.digest, archive::DownloadDigest(waiting));
    archive::QueuedEntry entry;
    entry.entry.target = QStringLiteral("after the migration");
    QVERIFY(outbox.queueEntry(entry).ok());
    QCOMPARE(outbox.size().value.entries, 1);
    // Read from the table itself, so the digest is known to be stored and not worked out on
    // reading.
    QVERIFY(!raw.value(QStringLiteral("SELECT digest FROM outbox_entries")).isNull());
    // This goes past the archive's own code, so it is the database that has to refuse the change.
    QVERIFY(!raw.exec(QStringLiteral("UPDATE outbox_digests SET downloads_before = 100")));
    // The keys an archive took are kept for good.
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO taken_entries VALUES ('k', 'audit', 1, 0)")));
    QVERIFY(!raw.exec(QStringLiteral("DELETE FROM taken_entries")));
    QVERIFY(!raw.exec(QStringLiteral("UPDATE taken_entries SET entry_id = 2")));
    // Both refused statements left the row as it was inserted.
    QCOMPARE(raw.value(QStringLiteral("SELECT entry_id FROM taken_entries")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestArchiveSchema)
#include "test_archive_schema.moc"
