// archive.set: the archive's address and the installation's site, read as
// the settings files are, and the choice of the archive a run uses: the
// command line over archive.set over the program folder's archive.sqlite.
#include "archive/archive_settings.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks the settings text in both directions, then the choice made from it. A table of raw bytes
// drives the parser, and a second test writes settings out and parses them back. The last test
// works in one temporary folder whose archive.set starts absent and is then rewritten, so its
// steps depend on their order. Declaring the metatype lets a whole ArchiveSettings value travel in
// a column of the data table.
Q_DECLARE_METATYPE(archive::ArchiveSettings)

class TestArchiveSettings : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void writtenTextReadsBack();
    void choice();
};

void TestArchiveSettings::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<archive::ArchiveSettings>("settings");
    QTest::addColumn<QString>("problem");  // a word of the reason when not well formed
    using S = archive::ArchiveSettings;
    const QString url = QStringLiteral("postgresql://logger@db.plant/records?sslmode=require");
    QTest::newRow("server and site") << QByteArray("postgresql://logger@db.plant/records?sslmode=require\r\n冷库-2\r\n")
                                     << true << S{url, QStringLiteral("冷库-2")} << QString();
    QTest::newRow("address only, LF, blanks") << QByteArray("  data/archive.sqlite \n") << true
                                              << S{QStringLiteral("data/archive.sqlite"), {}} << QString();
    // The position of a line decides its meaning: the empty first line leaves the address empty,
    // and hall-3 on the second is still the site.
    QTest::newRow("empty line: default file, a site") << QByteArray("\r\nhall-3\r\n") << true << S{{}, QStringLiteral("hall-3")}
                                                      << QString();
    QTest::newRow("empty file") << QByteArray() << true << S{} << QString();
    // The three mark bytes must be dropped before the address is taken, or the comparison with the
    // plain URL fails.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFpostgresql://db/records\r\n") << true
                                     << S{QStringLiteral("postgresql://db/records"), {}} << QString();
    QTest::newRow("a password") << QByteArray("postgresql://logger:secret@db/records\r\n") << false << S{}
                                << QStringLiteral("password");
    QTest::newRow("three lines") << QByteArray("a\r\nb\r\nc\r\n") << false << S{} << QStringLiteral("lines");
    // Neither 0xC0 nor 0xFF occurs in valid UTF-8, so the bytes cannot be decoded.
    QTest::newRow("not UTF-8") << QByteArray("\xC0\xFF\r\n") << false << S{} << QStringLiteral("UTF-8");
    // The empty first line puts the 65 characters in the site's place, so the refusal concerns the
    // site and not the address.
    QTest::newRow("site too long") << QByteArray("\r\n") + QByteArray(65, 'x') << false << S{} << QStringLiteral("site");
    // A hex escape takes in every hex digit after it; it ends here because i is none, and a letter
    // from a to f would change the byte.
    QTest::newRow("control character") << QByteArray("arch\x01ive\r\n") << false << S{} << QStringLiteral("control");
}

void TestArchiveSettings::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wellFormed);
    QFETCH(archive::ArchiveSettings, settings);
    QFETCH(QString, problem);
    const archive::ArchiveSetParse parse = archive::ParseArchiveSet(bytes);
    QCOMPARE(parse.wellFormed, wellFormed);
    // The settings column counts only for well-formed rows; the empty S{} in the others is a
    // filler that is not compared.
    if (wellFormed)
        QCOMPARE(parse.settings, settings);
    else
        QVERIFY2(parse.problem.contains(problem), qPrintable(parse.problem));
    // Runs for every row, but bites on the one with a password: the reason may name the problem
    // without repeating the secret.
    QVERIFY(!parse.problem.contains(QStringLiteral("secret")));
}

void TestArchiveSettings::writtenTextReadsBack()
{
    // The %2F escapes must come through writing and reading unchanged, neither decoded nor escaped
    // again.
    const archive::ArchiveSettings settings{QStringLiteral("postgresql://logger@%2Frun%2Fpostgresql/records"),
                                            QStringLiteral("冷库-2")};
    QCOMPARE(archive::ArchiveSetText(settings),
             QByteArray("postgresql://logger@%2Frun%2Fpostgresql/records\r\n") + QStringLiteral("冷库-2").toUtf8() + "\r\n");
    QCOMPARE(archive::ParseArchiveSet(archive::ArchiveSetText(settings)).settings, settings);
    // Empty settings still give the address line, as a bare line end, but no second line for the
    // site.
    QCOMPARE(archive::ArchiveSetText({}), QByteArray("\r\n"));
}

void TestArchiveSettings::choice()
{
    QTemporaryDir program;
    const QString folder = program.path();
    const QString host = QSysInfo::machineHostName();
    // No archive.set: the default file, the host name, the outbox beside it.
    archive::ArchiveChoice none = archive::ChooseArchive(folder);
    QCOMPARE(none.address, folder + QStringLiteral("/archive.sqlite"));
    QCOMPARE(none.site, host);
    QCOMPARE(none.outboxPath, folder + QStringLiteral("/archive.sqlite"));
    QVERIFY(none.warnings.isEmpty());

    // Truncation makes each call replace the whole file, so no line of an earlier, longer text
    // remains. The QFile closes as the lambda returns, which puts the bytes on disk before the
    // next choice reads them.
    const auto write = [&](const QByteArray& bytes) {
        QFile file(folder + QStringLiteral("/archive.set"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write("postgresql://logger@db/records\r\nhall-3\r\n");
    const archive::ArchiveChoice set = archive::ChooseArchive(folder);
    QCOMPARE(set.address, QStringLiteral("postgresql://logger@db/records"));
    QCOMPARE(set.site, QStringLiteral("hall-3"));
    QCOMPARE(set.options().site, QStringLiteral("hall-3"));
    // The outbox stays a local file in the program folder even when the address is a server's.
    QCOMPARE(set.outboxPath, folder + QStringLiteral("/archive.sqlite"));

    // The command line's --archive wins, a relative one from the working
    // folder; the site stays the installation's.
    const archive::ArchiveChoice given = archive::ChooseArchive(folder, QStringLiteral("other.sqlite"));
    QCOMPARE(given.address, QDir::current().absoluteFilePath(QStringLiteral("other.sqlite")));
    QCOMPARE(given.site, QStringLiteral("hall-3"));
    // A server address is passed on as given, not made into a path under the working folder.
    QCOMPARE(archive::ChooseArchive(folder, QStringLiteral("postgresql://u@db/other")).address,
             QStringLiteral("postgresql://u@db/other"));

    write("sub/kept.sqlite\r\n");
    // A relative path in archive.set counts from the program folder, unlike one from the command
    // line.
    QCOMPARE(archive::ChooseArchive(folder).address, folder + QStringLiteral("/sub/kept.sqlite"));
    // The rewritten file has no second line, so the site falls back to the host name and hall-3 is
    // not remembered.
    QCOMPARE(archive::ChooseArchive(folder).site, host);

    // A file that cannot be used is named and refused: the file archive is
    // not taken in its place. --archive given, it is only a warning.
    write("postgresql://u:pw@db/records\r\n");
    const archive::ArchiveChoice refused = archive::ChooseArchive(folder);
    QVERIFY(refused.warnings.isEmpty());
    QVERIFY(refused.refused.contains(folder + QStringLiteral("/archive.set")));
    QVERIFY(refused.refused.contains(QStringLiteral("password")));
    QVERIFY(!refused.refused.contains(QStringLiteral("pw@")));
    const archive::ArchiveChoice overridden = archive::ChooseArchive(folder, QStringLiteral("other.sqlite"));
    QVERIFY(overridden.refused.isEmpty());
    // A failed comparison leaves the test here, so the index below is reached only with one
    // warning present.
    QCOMPARE(overridden.warnings.size(), 1);
    QVERIFY(overridden.warnings[0].contains(QStringLiteral("password")));
}

QTEST_GUILESS_MAIN(TestArchiveSettings)
#include "test_archive_settings.moc"
