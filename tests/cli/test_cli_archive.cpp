// "archive verify" and "archive sensors" on real archive files: the chain
// intact (exit 0), a changed entry named (exit 5), the digest of a link a
// report printed checked, no archive made where none is (exit 3), and the
// serial history of a station as a table or JSON.
#include "cli/run.h"

#include "archive/address.h"
#include "archive/archive.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one run of the tool left behind: its exit code, and the text of both output streams held
// apart, so a test can tell what went to stdout from what went to stderr.
struct Result {
    int code = 0;
    QString out;
    QString err;
};

// Runs the command line inside the test process, with strings in place of the console's streams.
// `folder` is handed over as the program folder, where the archive is looked for unless --archive
// names another.
Result RunTool(const QStringList& arguments, const QString& folder)
{
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    cli::Console console{out, err, false};
    r.code = cli::Run(arguments, console, folder);
    // QTextStream buffers what it is given. Without the two flushes before the return, the copy
    // handed back could lack the end of the output.
    out.flush();
    err.flush();
    return r;
}

// The base of the times in the archive, as local time. The command line's --from 08:30 and the
// printed 08:00:00.000 in sensorsHistory depend on this hour.
const QDateTime kMorning(QDate(2025, 3, 1), QTime(8, 0));

// An archive in the program folder: a merge, an audit entry, two table reads
// of station 2 (channel 1: A then B at position 1).
void MakeArchive(const QString& folder)
{
    // The order and the number of the writes that follow are part of what the tests expect: five
    // links in the chain, with the audit entry as link 3 and as audit entry 2. A write added or
    // moved here changes those numbers.
    archive::Opening opening = archive::Archive::open(archive::DefaultArchivePath(folder));
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;
    records::RecordSet set;
    set.station = 2;
    set.pointCount = 1;
    for (int r = 0; r < 5; ++r)
        set.records.append({kMorning.addSecs(60 * r), {qint16(200 + r)}, 0, -1});
    QVERIFY(a.merge(set, QStringLiteral("download")).ok());
    archive::AuditEntry entry;
    entry.at = kMorning.addSecs(600);
    entry.station = 2;
    entry.kind = archive::AuditKind::Parameter;
    entry.target = QStringLiteral("working parameter 3 (register 153)");
    entry.newValue = QStringLiteral("12 (0x000C)");
    entry.outcome = archive::AuditOutcome::Confirmed;
    QVERIFY(a.audit(entry).ok());
    // The two serials differ in their second and last bytes, so the printed history shows at a
    // glance which read a row comes from.
    const archive::Serial sa{0x28, 0x0A, 0, 0, 0, 0, 0, 0x01}, sb{0x28, 0x0B, 0, 0, 0, 0, 0, 0x02};
    // Each list holds one serial, which makes it position 1. The reads lie an hour apart, 08:00
    // and 09:00, so a range starting at 08:30 can part them.
    QVERIFY(a.noteSerialTable({2, 1, kMorning, {sa}, QStringLiteral("window")}).ok());
    QVERIFY(a.noteSerialTable({2, 1, kMorning.addSecs(3600), {sb}, QStringLiteral("window")}).ok());
}

}  // namespace

// Each test builds its own temporary folder and archive, so the tests share no state and may run
// in any order.
class TestCliArchive : public QObject {
    Q_OBJECT
private slots:
    void verifyAnIntactChain();
    void verifyPrintsAnAddressWithPercentSigns();
    void verifyNamesTheChangedEntry();
    void verifyALinkAReportPrinted_data();
    void verifyALinkAReportPrinted();
    void verifyMakesNoArchive();
    void sensorsHistory();
};

void TestCliArchive::verifyAnIntactChain()
{
    QTemporaryDir folder;
    MakeArchive(folder.path());
    const Result r = RunTool({"archive", "verify"}, folder.path());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains(QStringLiteral("5 links, head ")), qPrintable(r.out));
    QVERIFY(r.out.endsWith(QStringLiteral("the chain is intact\n")));
    QVERIFY(r.err.isEmpty());

    // The program folder is now the system's temporary folder, so the archive can be found only
    // through --archive.
    const Result json = RunTool({"archive", "verify", "--json", "--archive", archive::DefaultArchivePath(folder.path())},
                                QDir::tempPath());
    QCOMPARE(json.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(o.value("intact").toBool(), true);
    QCOMPARE(o.value("links").toInt(), 5);
    // A SHA-256 digest is 32 bytes, which makes 64 hexadecimal digits.
    QCOMPARE(o.value("head").toString().size(), 64);
    QVERIFY(o.value("findings").toArray().isEmpty());
}

// A server address carries its socket folder as %2F; a path may hold a
// percent sign too. Neither is taken for a place of the message's own.
void TestCliArchive::verifyPrintsAnAddressWithPercentSigns()
{
    QTemporaryDir top;
    // QString::arg takes %2 and %3 for places to fill. If the message put the path in first and
    // filled further places in a second step, the link count or the digest would land inside the
    // folder's name.
    const QString folder = top.filePath(QStringLiteral("site%2Fone%3"));
    QVERIFY(QDir().mkpath(folder));
    MakeArchive(folder);
    const Result r = RunTool({"archive", "verify"}, folder);
    QCOMPARE(r.code, 0);
    const QString path = QDir::toNativeSeparators(archive::DefaultArchivePath(folder));
    QVERIFY2(r.out.startsWith(QStringLiteral("archive %1: 5 links, head ").arg(path)), qPrintable(r.out));
}

void TestCliArchive::verifyNamesTheChangedEntry()
{
    QTemporaryDir folder;
    MakeArchive(folder.path());
    {
        // The change goes through a plain SQLite connection of its own name, past the archive's
        // code. The inner block ends the query and the database handle before removeDatabase,
        // which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
        db.setDatabaseName(archive::DefaultArchivePath(folder.path()));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // DROP TRIGGER without IF EXISTS fails when there is no such trigger, so this line also
        // checks that the archive carries it.
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER audit_entries_no_update")));
        // Only the entry's content changes, from 12 to 13. The digest stored for its link stays as
        // it was, and this is the mismatch verify has to find.
        QVERIFY(q.exec(QStringLiteral("UPDATE audit_entries SET new_value = '13 (0x000D)' WHERE kind = 'parameter'")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));

    const Result r = RunTool({"archive", "verify"}, folder.path());
    QCOMPARE(r.code, 5);
    QVERIFY2(r.out.contains(QStringLiteral("does not match: link 3 (audit entry 2): its content is not what its digest "
                                           "was made of")),
             qPrintable(r.out));
    // The finding itself goes to stdout, and stderr gets one summary that names the first link
    // that fails.
    QVERIFY2(r.err.startsWith(QStringLiteral("logger-tool: the archive's chain does not match, first at link 3 (audit entry 2)")),
             qPrintable(r.err));

    const Result json = RunTool({"archive", "verify", "--json"}, folder.path());
    QCOMPARE(json.code, 5);
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(o.value("intact").toBool(), false);
    const QJsonObject first = o.value("findings").toArray().first().toObject();
    QCOMPARE(first.value("what").toString(), QStringLiteral("content"));
    QCOMPARE(first.value("link").toInt(), 3);
    QCOMPARE(first.value("kind").toString(), QStringLiteral("audit"));
    QCOMPARE(first.value("entry").toInt(), 2);
}

// What a report printed for its range: link 3's digest, checked later.
void TestCliArchive::verifyALinkAReportPrinted_data()
{
    // The digest of link 3 is not known until the test has made its archive, so "right" and
    // "RIGHT" stand for it here, and an empty digest means that --digest is left out. Code 5 is a
    // chain that does not bear out the question, code 1 an argument that cannot be used.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("digest");  // "right": link 3's own
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");
    QTest::newRow("shown") << "3" << "" << 0 << "link 3: ";
    QTest::newRow("the report's digest") << "3" << "right" << 0 << "link 3 has the given digest";
    QTest::newRow("upper-case digest") << "3" << "RIGHT" << 0 << "link 3 has the given digest";
    QTest::newRow("another digest") << "3" << QString(64, u'0') << 5 << "link 3's digest is ";
    // The chain ends at link 5, so a report that printed link 9 would have seen links that are
    // gone.
    QTest::newRow("a link cut off") << "9" << "right" << 5 << "the chain holds no link 9";
    QTest::newRow("no link number") << "x" << "" << 1 << "--link \"x\" is not a link number";
    QTest::newRow("not a digest") << "3" << "abc" << 1 << "--digest \"abc\" is not a SHA-256 digest";
}

void TestCliArchive::verifyALinkAReportPrinted()
{
    QFETCH(QString, link);
    QFETCH(QString, digest);
    QFETCH(int, code);
    QFETCH(QString, says);
    QTemporaryDir folder;
    MakeArchive(folder.path());
    // The archive is opened in a lambda so that its handle is gone before the tool opens the same
    // file. When the opening fails the result is an empty string, which the size check below
    // catches.
    const QString linkThree = [&] {
        archive::Opening opening = archive::Archive::open(archive::DefaultArchivePath(folder.path()));
        return opening.archive ? opening.archive->verifyChain(3).value.askedDigest : QString();
    }();
    QCOMPARE(linkThree.size(), 64);
    QStringList arguments{"archive", "verify", "--link", link};
    if (digest == QStringLiteral("right") || digest == QStringLiteral("RIGHT"))
        arguments << "--digest" << (digest == QStringLiteral("RIGHT") ? linkThree.toUpper() : linkThree);
    else if (!digest.isEmpty())
        arguments << "--digest" << digest;
    const Result r = RunTool(arguments, folder.path());
    QCOMPARE(r.code, code);
    // Some rows speak on stdout and others on stderr, so the text is looked for in both.
    QVERIFY2((r.out + r.err).contains(says), qPrintable(r.out + r.err));
    // The rows that succeed ask for link 3, and its digest is printed as the archive holds it,
    // even when it was given in upper case.
    if (code == 0)
        QVERIFY2(r.out.contains(QStringLiteral("link 3: ") + linkThree + u'\n'), qPrintable(r.out));
}

void TestCliArchive::verifyMakesNoArchive()
{
    QTemporaryDir folder;
    for (const char* command : {"verify", "sensors"}) {
        const Result r = RunTool({"archive", command, "--station", "2"}, folder.path());
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains(QStringLiteral("there is no records archive at ") + folder.path()),
                 qPrintable(r.err));
    }
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // A file that is no archive is evidence too: verify leaves it as it lies.
    const QByteArray garbage = QByteArray("SQLite format 3") + '\0' + QByteArray(4096, 'x');
    // The content starts with the 16 bytes of SQLite's file header, so a look at the first bytes
    // alone would take it for a database; what follows is no valid header.
    QFile file(archive::DefaultArchivePath(folder.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();
    const Result r = RunTool({"archive", "verify"}, folder.path());
    QCOMPARE(r.code, 3);
    // The one name in the list also shows that no journal or copy was left beside the file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("archive.sqlite")});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), garbage);
}

void TestCliArchive::sensorsHistory()
{
    QTemporaryDir folder;
    MakeArchive(folder.path());
    const Result r = RunTool({"archive", "sensors", "--station", "2"}, folder.path());
    QCOMPARE(r.code, 0);
    // SkipEmptyParts drops the empty piece after the last line feed, which leaves the heading and
    // one line per table read.
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(QStringLiteral("TIME")));
    QVERIFY2(lines[1].contains(QStringLiteral("2025-03-01 08:00:00.000  2        1        1         "
                                              "28 0A 00 00 00 00 00 01  read")),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].contains(QStringLiteral("28 0B 00 00 00 00 00 02")), qPrintable(lines[2]));

    // A range, and a station the archive does not know.
    const Result later = RunTool({"archive", "sensors", "--station", "2,7", "--from", "2025-03-01 08:30", "--json"},
                                 folder.path());
    // Station 7 has no history, and that neither fails the run nor adds a row.
    QCOMPARE(later.code, 0);
    const QJsonArray rows = QJsonDocument::fromJson(later.out.toUtf8()).array();
    // Only the read at 09:00 lies after 08:30, so serial B is left and A, read at 08:00, is out.
    QCOMPARE(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    QCOMPARE(row.value("serial").toString(), QStringLiteral("28 0B 00 00 00 00 00 02"));
    QCOMPARE(row.value("point").toInt(), 1);
    QCOMPARE(row.value("how").toString(), QStringLiteral("read"));
    QCOMPARE(row.value("station").toInt(), 2);

    const Result backwards = RunTool({"archive", "sensors", "--station", "2", "--from", "2025-03-02", "--to", "2025-03-01"},
                                     folder.path());
    QCOMPARE(backwards.code, 1);
    QVERIFY2(backwards.err.contains(QStringLiteral("is not before --to")), qPrintable(backwards.err));
}

// A QCoreApplication is enough, as nothing here draws or needs fonts, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestCliArchive)
#include "test_cli_archive.moc"
