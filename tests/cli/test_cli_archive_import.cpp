// logger-tool archive import SOURCE: another archive's loggers brought into
// the command's archive, audited, the chain intact, a second import adding
// nothing; a source that is the archive itself, not there, no archive or
// with a broken chain refused with its exit code, nothing changed in either;
// a logger the archive refuses listed with exit 4.
#include "archive_files.h"
#include "archive_fixture.h"
#include "command_rig.h"

#include "archive/archive.h"
#include "archive/audit_words.h"
#include "archive/import.h"
#include "cli/help_text.h"
#include "language/translators.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

using testing::CommandRig;
using testing::CommandRun;
using testing::MinuteSet;

namespace {

// Runs the archive import command against throwaway archives and judges it by exit code, output,
// audit entries and file digests. FillLaptop builds the usual source. Each test has its own
// CommandRig, whose folder holds the target, so no archive carries over from one test to the next.
// Sources that must be refused are altered through a RawConnection, which works on the tables
// directly, and the altering has to come before the command runs. One test also calls
// archive::Import::run itself, to show that the refusal does not depend on the command line.
const QString kLaptop = QStringLiteral("laptop-7");

// The file the command uses when no --archive is given: the first test imports once without the
// option and once with this path, and finds both runs audited here.
QString TargetOf(const CommandRig& c) { return c.rig.folder.filePath(QStringLiteral("archive.sqlite")); }

// The site given here becomes part of each logger's identity in the output, as in: station 3 of
// site "laptop-7".
archive::Options Site(const QString& site)
{
    archive::Options options;
    options.site = site;
    return options;
}

// A field laptop's archive at `address`: station 3 (30 records, named) and station 5 (12 records).
bool FillLaptop(const QString& address)
{
    auto a = archive::Archive::open(address, Site(kLaptop)).archive;
    // The steps are chained, so the first that fails ends the filling and the caller's QVERIFY
    // stops the test. Station 3 has 4 points a record and station 5 has 2, which later lets one
    // test refuse station 5 by its point count alone. Each station is stored by a single merge,
    // the "1 merges" of the audit detail.
    return a && a->merge(MinuteSet(3, 4, 30, 0), QStringLiteral("download")).ok()
           && a->merge(MinuteSet(5, 2, 12, 100), QStringLiteral("download")).ok()
           && a->setLoggerName(3, QStringLiteral("Freezer B")).ok()
           && a->noteSerialTable({3, 1, QDateTime(QDate(2025, 3, 1), QTime(7, 0)), {{0x28, 1, 2, 3, 4, 5, 6, 7}}, {}}).ok();
}

// A file that cannot be opened gives an empty array, while a real digest has 32 bytes. Two calls
// on a missing file therefore compare equal, and a file made between them shows up as a
// difference.
QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Only entries of kind Import are asked for, so the merges and the naming done by FillLaptop do
// not count. An archive that does not open gives an empty list, the same as one without imports.
QVector<archive::AuditEntry> Imports(const QString& path)
{
    auto a = archive::Archive::open(path).archive;
    return a ? a->auditEntries({0, {}, {}, {archive::AuditKind::Import}}).value : QVector<archive::AuditEntry>{};
}

}  // namespace

// Qt Test runs the slots in the order declared and calls a test once for every row of the _data
// slot that shares its name. A new test needs only its slot here.
class TestCliArchiveImport : public QObject {
    Q_OBJECT
private slots:
    void importsOnceIntoAnIntactChain();
    void refusedSourcesChangeNothing_data();
    void refusedSourcesChangeNothing();
    void aLoggerTheArchiveRefusesIsListed();
    void rowsNoDownloadCouldMakeAreRefused_data();
    void rowsNoDownloadCouldMakeAreRefused();
    void fromAServer();
    void helpSaysWhatItDoes();
};

// Imports the same source twice, then reads the audit entries of both runs, first in English and
// then in Chinese. The chain is verified after the first import and again at the end, since an
// import that finds nothing new still writes audit entries.
void TestCliArchiveImport::importsOnceIntoAnIntactChain()
{
    CommandRig c;
    QTemporaryDir field;
    const QString source = field.filePath(QStringLiteral("laptop.sqlite"));
    QVERIFY(FillLaptop(source));

    const CommandRun first = c.run({"archive", "import", source});
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    // Whole lines are compared, so a change of wording has to be made here too. Station 5 was
    // given neither a name nor a serial table, and its line ends after the counts.
    QCOMPARE(first.lines(),
             (QStringList{QStringLiteral("station 3 of site \"laptop-7\": 30 records read, 30 new, 0 already there; "
                                         "its name \"Freezer B\" taken; 1 serial events taken, 0 already there"),
                          QStringLiteral("station 5 of site \"laptop-7\": 12 records read, 12 new, 0 already there")}));
    const CommandRun verify = c.run({"archive", "verify"});
    QVERIFY2(verify.exitCode == 0, qPrintable(verify.out + verify.err));

    // Names the default target explicitly; it must be the same file as before, or the records
    // would count as new again.
    const CommandRun second = c.run({"archive", "import", source, "--archive", TargetOf(c), "--json"});
    QVERIFY2(second.exitCode == 0, qPrintable(second.err));
    const QJsonObject json = second.json().object();
    QCOMPARE(json.value(QStringLiteral("source")).toString(), source);
    const QJsonArray loggers = json.value(QStringLiteral("loggers")).toArray();
    QCOMPARE(loggers.size(), 2);
    for (const QJsonValue& l : loggers) {
        QCOMPARE(l[QStringLiteral("site")].toString(), kLaptop);
        QVERIFY(l[QStringLiteral("imported")].toBool());
        QCOMPARE(l[QStringLiteral("added")].toInt(), 0);
        // All that was read must be there already: 30 of 30 for station 3, 12 of 12 for station 5.
        QCOMPARE(l[QStringLiteral("present")].toInt(), l[QStringLiteral("read")].toInt());
        QCOMPARE(l[QStringLiteral("serial_events")].toInt(), 0);
    }
    const QVector<archive::AuditEntry> imports = Imports(TargetOf(c));
    // Two runs with two stations each, oldest first: 0 and 1 are stations 3 and 5 of the first
    // run, 2 and 3 the same stations of the second.
    QCOMPARE(imports.size(), 4);
    // Stored as codes, shown in the language of the texts shown (English
    // here, as the rig's command line left it).
    QCOMPARE(imports[2].newValue, archive::AuditCode("import-counts", {"30", "0", "30"}));
    QCOMPARE(archive::AuditShown(imports[2].newValue), QStringLiteral("30 read, 0 new, 30 already there"));
    QCOMPARE(archive::AuditShown(imports[2].target), QStringLiteral("records of station 3 of site \"laptop-7\""));
    QVERIFY2(archive::AuditShown(imports[2].detail)
                 .startsWith(QStringLiteral("from %1 (its chain intact, ").arg(source)),
             qPrintable(archive::AuditShown(imports[2].detail)));
    // Entry 0 belongs to the first run, the one that took the name and the serial event; the
    // second run had nothing left to take.
    QVERIFY2(archive::AuditShown(imports[0].detail)
                 .endsWith(QStringLiteral("; 1 merges; its name \"Freezer B\" taken; 0 point settings taken; "
                                          "1 serial events taken, 0 already there")),
             qPrintable(archive::AuditShown(imports[0].detail)));
    // The entries already read are shown again with no new query. Only the translators have
    // changed, so the Chinese text has to come from the stored codes and their arguments.
    QVERIFY(language::InstallWindowTranslators(*QCoreApplication::instance(), language::Language::Chinese).isEmpty());
    QCOMPARE(archive::AuditShown(imports[2].newValue), QStringLiteral("读取 30，新增 0，已有 30"));
    QCOMPARE(archive::AuditShown(imports[2].target), QStringLiteral("站点“laptop-7”站号 3 的记录"));
    QVERIFY2(archive::AuditShown(imports[0].detail).contains(QStringLiteral("；1 次合并；采用其名称“Freezer B”；")),
             qPrintable(archive::AuditShown(imports[0].detail)));
    // The translators sit on the application object, which all tests of this program share; left
    // installed, they would turn the English texts that later tests compare into Chinese.
    language::RemoveTranslators(*QCoreApplication::instance());
    QCOMPARE(c.run({"archive", "verify"}).exitCode, 0);
}

// The source is a keyword, not a path, because the temporary folders exist only once the test
// runs. Exit code 1 stands for a source that is the target, 3 for one that cannot be read as an
// archive, 5 for one whose chain fails.
void TestCliArchiveImport::refusedSourcesChangeNothing_data()
{
    QTest::addColumn<QString>("source");  // "self": the target; "./self": it written otherwise
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("the archive itself") << "self" << 1 << "is the archive the import goes into";
    QTest::newRow("the archive written otherwise") << "./self" << 1 << "is the archive the import goes into";
    QTest::newRow("not there") << "missing" << 3 << "nothing imported";
    QTest::newRow("not an archive") << "text" << 3 << "not an SQLite database";
    QTest::newRow("its chain broken") << "tampered" << 5 << "does not match";
}

// Builds the source the keyword asks for, takes digests of both sides, runs the import and
// compares. The keyword "missing" has no branch of its own: the path is left pointing at a file
// that nobody writes.
void TestCliArchiveImport::refusedSourcesChangeNothing()
{
    QFETCH(QString, source);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    CommandRig c;
    QTemporaryDir field;
    QString path = field.filePath(QStringLiteral("laptop.sqlite"));
    if (source == u"self" || source == u"./self") {
        QVERIFY(FillLaptop(TargetOf(c)));
        // The added "/./" leads to the same file by a different text, so comparing the two paths
        // as strings would not notice it.
        path = source == u"self" ? TargetOf(c) : c.rig.folder.path() + QStringLiteral("/./archive.sqlite");
    } else if (source == u"text") {
        // Declared inside the branch so that the file is closed, and its text written out, before
        // the digest is taken.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("time,value\n");
    } else if (source == u"tampered") {
        QVERIFY(FillLaptop(path));
        testing::RawConnection raw(path);
        QVERIFY(raw.dropGuards());
        // Takes out the oldest record. Station 3 starts at minute 0 and station 5 at minute 100,
        // so this is station 3's first record and no other.
        QVERIFY(raw.exec(QStringLiteral("DELETE FROM records WHERE stamp = (SELECT MIN(stamp) FROM records)")));
    }
    // Taken after the source is prepared and before the command runs, so that a difference can
    // only come from the import. Except in the two "self" cases the target does not exist yet and
    // its digest is empty.
    const QByteArray sourceBefore = Digest(path);
    const QByteArray targetBefore = Digest(TargetOf(c));
    const QStringList fieldFiles = QDir(field.path()).entryList(QDir::Files);

    const CommandRun run = c.run({"archive", "import", path});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    QCOMPARE(Digest(path), sourceBefore);
    QCOMPARE(Digest(TargetOf(c)), targetBefore);  // not even made, when it was not there
    QCOMPARE(QDir(field.path()).entryList(QDir::Files), fieldFiles);  // nothing set aside, nothing beside it

    // Leaving the source out is a usage error with exit code 1, and the message names the missing
    // argument. This does not depend on the row.
    const CommandRun none = c.run({"archive", "import"});
    QCOMPARE(none.exitCode, 1);
    QVERIFY2(none.err.contains(QStringLiteral("SOURCE")), qPrintable(none.err));
}

// A source whose chain holds, but with rows crafted beside it (records put
// in before its chain began, the origin the chain begins from counting
// them; a logger's texts changed): what no download could make is refused
// whole, exit 5, each kind counted and its first place named, control
// characters shown as \xNN; nothing is merged and the target is not even made.
void TestCliArchiveImport::rowsNoDownloadCouldMakeAreRefused_data()
{
    QTest::addColumn<QStringList>("craft");  // SQL on the source, guards dropped
    QTest::addColumn<bool>("beforeChain");   // on the empty source, before anything is stored
    QTest::addColumn<QString>("says");
    // Makes the statements for one record: its logger unless an earlier statement has put it in,
    // the record itself, and one more in the origin's count. Without the last step the chain would
    // no longer fit the rows. For example, 2 points with 00FA00FB are 4 bytes, two for each value,
    // and so a well-formed record.
    const auto record = [](const QString& stamp, int points, const QString& bytes, int station = 3) {
        return QStringList{
            QStringLiteral("INSERT INTO loggers (site, station) SELECT 'laptop-7', %1 "
                           "WHERE NOT EXISTS (SELECT 1 FROM loggers WHERE station = %1)")
                .arg(station),
            QStringLiteral("INSERT INTO records (logger, stamp, point_count, value_words, merge_id) VALUES "
                           "((SELECT id FROM loggers WHERE station = %1), %2, %3, X'%4', NULL)")
                .arg(station)
                .arg(stamp)
                .arg(points)
                .arg(bytes),
            QStringLiteral("UPDATE chain_origin SET records_before = records_before + 1")};
    };
    // Seconds since 2000-01-01: 8766 days of 86400 seconds. The stamp is a valid one, so that a
    // row using it is refused only for the fault it is meant to show.
    const QString early = QStringLiteral("757382400");  // 2024-01-01 of the logger's clock
    // Done after the chain has begun: the source still verifies with exit code 0 afterwards, so
    // the chain does not reveal a changed name. char(27) is the escape character.
    QTest::newRow("a terminal escape in a name")
        << QStringList{QStringLiteral("UPDATE loggers SET name = 'Freezer' || char(27) || '[2J' WHERE station = 3")}
        << false << "1 loggers with a control character in a site, name, caption or unit";
    // The logger goes in first, under its own site; record() then finds station 9 present and adds
    // no second one. In the expected text, \x09 is the tab and the 3 after it belongs to the site.
    QTest::newRow("a tab in a site")
        << (QStringList{QStringLiteral("INSERT INTO loggers (site, station) VALUES ('hall' || char(9) || '3', 9)")}
            + record(early, 2, QStringLiteral("00FA00FB"), 9))
        << true << "(first: station 9, site \"hall\\x093\")";
    QTest::newRow("station 0")
        << (QStringList{QStringLiteral("INSERT INTO loggers (site, station) VALUES ('laptop-7', 0)")}
            + record(early, 2, QStringLiteral("00FA00FB"), 0))
        << true << "1 loggers at a station outside 1..255 (first: station 0";
    // 00FA01 is three bytes, one and a half values.
    QTest::newRow("odd value bytes") << record(early, 2, QStringLiteral("00FA01")) << true
                                     << "1 records with value bytes of odd length or none (first: station 3";
    // The empty string leaves X'', a blob of length zero and not NULL.
    QTest::newRow("no value bytes") << record(early, 2, QString()) << true << "1 records with value bytes of odd length or none";
    // Four bytes hold two values, but the record claims a single point.
    QTest::newRow("more values than points") << record(early, 1, QStringLiteral("00FA00FB")) << true
                                             << "1 records whose values do not match their point count";
    // One minute before the clock's first moment.
    QTest::newRow("a negative stamp") << record(QStringLiteral("-60"), 2, QStringLiteral("00FA00FB")) << true
                                      << "1 records whose stamp is no date of the logger's clock (2000..2099) "
                                         "(first: station 3, site \"laptop-7\", stamp -60)";
    // Still fits a signed 64-bit integer, whose largest value is about 9.22e18, so it is stored as
    // a whole number and the message can show it in full.
    QTest::newRow("a stamp of 9e18") << record(QStringLiteral("9000000000000000000"), 2, QStringLiteral("00FA00FB")) << true
                                     << "stamp 9000000000000000000";
}

// The crafted statements run either before or after FillLaptop, as the row says. The source must
// then pass verify, or the refusal could come from a broken chain, which has the same exit code 5.
void TestCliArchiveImport::rowsNoDownloadCouldMakeAreRefused()
{
    QFETCH(QStringList, craft);
    QFETCH(bool, beforeChain);
    QFETCH(QString, says);
    CommandRig c;
    QTemporaryDir field;
    const QString source = field.filePath(QStringLiteral("laptop.sqlite"));
    // A lambda because it is called at one of two moments. A QVERIFY that fails in here leaves
    // only the lambda, though the test still counts as failed. The connection ends with each call,
    // before the archive is opened again.
    const auto crafted = [&] {
        testing::RawConnection raw(source);
        QVERIFY(raw.dropGuards());
        for (const QString& statement : craft)
            QVERIFY2(raw.exec(statement), qPrintable(statement));
    };
    if (beforeChain) {
        // The chain begins from the origin as it is at the first link:
        // crafted before, the chain holds it.
        QVERIFY(archive::Archive::open(source, Site(kLaptop)).archive);
        crafted();
    }
    QVERIFY(FillLaptop(source));
    if (!beforeChain)
        crafted();
    // The source's chain holds: only its rows give it away.
    QCOMPARE(c.run({"archive", "verify", "--archive", source}).exitCode, 0);

    const CommandRun run = c.run({"archive", "import", source});
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.contains(QStringLiteral("nothing imported: %1 holds what no download could make").arg(source)) &&
                 run.err.contains(says),
             qPrintable(run.err));
    QVERIFY2(!run.err.contains(QChar(27)) && !run.err.contains(QChar(9)), qPrintable(run.err));
    QVERIFY(!QFile::exists(TargetOf(c)));

    // Into an archive of its own (the import's own check, the window's way in): refused alike, nothing stored.
    auto target = archive::Archive::open(TargetOf(c)).archive;
    auto from = archive::Archive::openSource(source).archive;
    QVERIFY(target && from);
    // Both archives are open already, so nothing the command checks beforehand takes part. The
    // source faults must come back in the result, with the same words in the problem's detail as
    // the command printed.
    const archive::ImportResult result = archive::Import::run(*target, *from, QStringLiteral("test"));
    QVERIFY(!result.ok());
    QVERIFY(!result.sourceFaults.clean());
    QVERIFY2(result.problem.detail.contains(says), qPrintable(result.problem.detail));
    QVERIFY(result.loggers.isEmpty());
    QVERIFY(target->loggers().value.isEmpty());
}

// One logger failing must not undo another: station 3 stays imported while station 5 is reported
// and audited as failed.
void TestCliArchiveImport::aLoggerTheArchiveRefusesIsListed()
{
    CommandRig c;
    QTemporaryDir field;
    const QString source = field.filePath(QStringLiteral("laptop.sqlite"));
    QVERIFY(FillLaptop(source));
    // Opened once so that the file and its tables exist before the refusal is set up on the
    // records table.
    QVERIFY(archive::Archive::open(TargetOf(c)).archive);
    testing::RawConnection raw(TargetOf(c));
    QVERIFY(raw.refuseInserts(QStringLiteral("records"), QStringLiteral("NEW.point_count = 2")));  // station 5's

    const CommandRun run = c.run({"archive", "import", source});
    QCOMPARE(run.exitCode, 4);
    QVERIFY(run.out.startsWith(QStringLiteral("station 3 of site \"laptop-7\": 30 records read, 30 new")));
    // A refused logger is reported on the error stream only; the normal output lists those that
    // came in.
    QVERIFY(!run.out.contains(QStringLiteral("station 5")));
    QVERIFY2(run.err.contains(QStringLiteral("station 5 of site \"laptop-7\"")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("refused by the test")), qPrintable(run.err));
    const QVector<archive::AuditEntry> imports = Imports(TargetOf(c));
    // The failed logger has an entry of its own, so the audit shows the attempt as well as the
    // success.
    QCOMPARE(imports.size(), 2);
    QCOMPARE(imports[1].outcome, archive::AuditOutcome::Failed);
    QCOMPARE(imports[1].newValue, archive::AuditCode("nothing-imported"));
    // All 12 records were read and none was kept: a logger is taken whole or not at all.
    QVERIFY2(archive::AuditShown(imports[1].detail).contains(QStringLiteral("; 12 records read before it stopped")),
             qPrintable(archive::AuditShown(imports[1].detail)));
    QCOMPARE(c.run({"archive", "verify"}).exitCode, 0);

    // Every logger refused: nothing imported at all.
    CommandRig all;
    QVERIFY(archive::Archive::open(TargetOf(all)).archive);
    testing::RawConnection refusing(TargetOf(all));
    QVERIFY(refusing.refuseInserts(QStringLiteral("records")));
    // Exit code 4 means that some loggers came in; with none it is 3, as for a source that cannot
    // be read.
    QCOMPARE(all.run({"archive", "import", source}).exitCode, 3);
}

// A server's database as the source, into the program folder's file.
void TestCliArchiveImport::fromAServer()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
    testing::ServerDatabase server;
    QVERIFY2(server.error().isEmpty(), qPrintable(server.error()));
    QVERIFY(FillLaptop(server.url()));
    CommandRig c;
    const CommandRun run = c.run({"archive", "import", server.url()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.lines().size(), 2);
    QVERIFY(run.lines().at(1).startsWith(QStringLiteral("station 5 of site \"laptop-7\": 12 records read, 12 new")));
    // The address is looked for in the stored detail itself, without AuditShown, as it is kept
    // there unchanged whatever the language.
    QVERIFY(Imports(TargetOf(c)).at(0).detail.contains(server.url()));
    QCOMPARE(c.run({"archive", "verify"}).exitCode, 0);
    // The server archive into itself: refused.
    QCOMPARE(c.run({"archive", "import", server.url(), "--archive", server.url()}).exitCode, 1);
}

void TestCliArchiveImport::helpSaysWhatItDoes()
{
    QVERIFY(cli::ToolHelp().contains(QStringLiteral("archive import SOURCE")));
    const cli::CommandDef* command = cli::FindCommand(QStringLiteral("archive import"));
    QVERIFY(command);
    // The help is wrapped into lines; simplified() turns each break and run of blanks into one
    // space, so a phrase split over two lines is still found.
    const QString help = cli::CommandHelp(*command).simplified();
    for (const char* words : {"comes in whole or not at all", "never overwritten", "a second import adds nothing",
                              "--archive"})
        QVERIFY2(help.contains(QString::fromLatin1(words)), words);
}

// The main function makes a QCoreApplication, so the tests need no display; it is also the object
// the translators are installed on. The moc file is included below because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestCliArchiveImport)
#include "test_cli_archive_import.moc"
