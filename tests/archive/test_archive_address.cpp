// Archive addresses: a file path, or a server URL whose every part is checked
// against a strict pattern, so nothing of it reaches the connection's options
// but those parts, and a password in it is refused (and masked in the message).
#include "archive/address.h"
#include "archive/archive.h"

#include <QTest>

// Checks how archive::ParseAddress sorts a text into a file path or a server address, and what it
// answers for each. The two URL tests are table-driven: Qt Test runs each once per row of the slot
// with the same name plus _data, and the columns are fetched by name, so names and types must
// agree on both sides. This declaration lets a ServerAddress be such a column. Accepted URLs are
// only parsed, so no server is needed; refused ones also go through Archive::open, which must give
// the same refusal.
Q_DECLARE_METATYPE(archive::ServerAddress)

class TestArchiveAddress : public QObject {
    Q_OBJECT
private slots:
    void filePaths();
    void serverUrls_data();
    void serverUrls();
    void refusedUrls_data();
    void refusedUrls();
};

void TestArchiveAddress::filePaths()
{
    using archive::Address;
    // Two blanks count as no address, which gives archive.sqlite in the folder passed as second
    // argument.
    const Address empty = archive::ParseAddress(QStringLiteral("  "), QStringLiteral("/opt/logger"));
    QCOMPARE(empty.engine, Address::Engine::Sqlite);
    QCOMPARE(empty.location, QStringLiteral("/opt/logger/archive.sqlite"));
    // A relative path is joined to that folder; an absolute one, as in the next check, ignores it.
    QCOMPARE(archive::ParseAddress(QStringLiteral("sub/a.sqlite"), QStringLiteral("/opt/logger")).location,
             QStringLiteral("/opt/logger/sub/a.sqlite"));
    QCOMPARE(archive::ParseAddress(QStringLiteral("/srv/a.sqlite"), QStringLiteral("/opt/logger")).location,
             QStringLiteral("/srv/a.sqlite"));
    // The scheme counts only at the start of the text; leading blanks and letter case do not
    // matter.
    QVERIFY(!archive::IsServerAddress(QStringLiteral("/srv/postgresql://x")));
    QVERIFY(archive::IsServerAddress(QStringLiteral(" PostgreSQL://h/db")));
}

void TestArchiveAddress::serverUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<archive::ServerAddress>("parts");
    using S = archive::ServerAddress;
    const auto db = QStringLiteral("records");
    // The braces hold user, host, port, database and sslmode in that order. A URL without a port
    // gives 5432, and a missing user or sslmode stays empty.
    QTest::newRow("host and database") << "postgresql://db.plant.example/records" << S{{}, "db.plant.example", 5432, db, {}};
    QTest::newRow("short scheme, user, port")
        << "postgres://logger@10.0.0.7:6432/records" << S{"logger", "10.0.0.7", 6432, db, {}};
    QTest::newRow("sslmode") << "postgresql://logger@db/records?sslmode=verify-full"
                             << S{"logger", "db", 5432, db, "verify-full"};
    // The brackets keep the colons of the address apart from the one before the port, and are not
    // part of the host.
    QTest::newRow("IPv6 with port") << "postgresql://u@[fd00::1:7]:5433/records" << S{"u", "fd00::1:7", 5433, db, {}};
    // A socket folder is written with its slashes encoded, since a plain one would end the host:
    // %2Frun%2Fpostgresql becomes /run/postgresql.
    QTest::newRow("socket folder") << "postgresql://postgres@%2Frun%2Fpostgresql/records"
                                   << S{"postgres", "/run/postgresql", 5432, db, {}};
    QTest::newRow("socket folder and port") << "postgresql://%2ftmp%2Fpg:5444/records" << S{{}, "/tmp/pg", 5444, db, {}};
    QTest::newRow("names with dot, dash, underscore")
        << "postgresql://site_7.reader@host-2.lan/cold-rooms_2025" << S{"site_7.reader", "host-2.lan", 5432, "cold-rooms_2025", {}};
}

void TestArchiveAddress::serverUrls()
{
    QFETCH(QString, url);
    QFETCH(archive::ServerAddress, parts);
    const archive::Address address = archive::ParseAddress(url, QStringLiteral("/opt/logger"));
    QCOMPARE(address.engine, archive::Address::Engine::Postgres);
    QVERIFY2(address.usable(), qPrintable(address.refused));
    QCOMPARE(address.server, parts);
    // An accepted URL is kept as it was written, sslmode included.
    QCOMPARE(address.location, url);
}

// Each row: the URL, a word of the reason, and the URL as messages name it.
void TestArchiveAddress::refusedUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown");
    // Without a fourth argument the URL must be shown unchanged; only the password rows need a
    // masked form.
    const auto row = [](const char* name, const char* url, const char* reason, const char* shown = nullptr) {
        QTest::newRow(name) << QString::fromUtf8(url) << QString::fromUtf8(reason) << QString::fromUtf8(shown ? shown : url);
    };
    row("password", "postgresql://logger:s3cret@db/records", "password", "postgresql://logger:***@db/records");
    // The password's own ? and / must not end the server part early: the mask has to cover
    // everything up to the @.
    row("password with ? and /", "postgresql://logger:a?b/c@db/records", "password", "postgresql://logger:***@db/records");
    row("an option smuggled into the database", "postgresql://db/records options=-cfsync=off", "database");
    row("quote in the database", "postgresql://db/rec'ords", "database");
    row("quote in the user", "postgresql://lo'gger@db/records", "user");
    row("blank in the host", "postgresql://db%20host/records", "host");
    row("option in the host", "postgresql://db host=evil/records", "host");
    row("other parameter", "postgresql://db/records?password=x", "only sslmode");
    row("parameter after sslmode", "postgresql://db/records?sslmode=require&application_name=x", "only sslmode");
    // One letter more than the valid "require", so a match on the beginning is not enough.
    row("unknown sslmode", "postgresql://db/records?sslmode=required", "sslmode");
    row("sslmode with extra", "postgresql://db/records?sslmode=require host=evil", "sslmode");
    row("sslmode twice", "postgresql://db/records?sslmode=require&sslmode=disable", "twice");
    row("no database", "postgresql://db/", "database");
    row("no slash", "postgresql://db", "database");
    row("no host", "postgresql:///records", "host");
    // This row and the next lie just outside the valid ports, 1 to 65535.
    row("port 0", "postgresql://db:0/records", "port");
    row("port too big", "postgresql://db:65536/records", "port");
    row("port not a number", "postgresql://db:54x/records", "port");
    row("empty port", "postgresql://db:/records", "port");
    row("socket folder not absolute", "postgresql://%2F..%2F%20x/records", "socket folder");
    // The pattern applies to the decoded folder, where %27 has become a quote.
    row("socket folder with a quote", "postgresql://%2Ftmp%27x/records", "socket folder");
    row("bad IPv6", "postgresql://[fd00::g]/records", "IPv6");
    row("fragment", "postgresql://db/records#x", "'#'");
}

void TestArchiveAddress::refusedUrls()
{
    QFETCH(QString, url);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    const archive::Address address = archive::ParseAddress(url, {});
    // A refused URL is still a server address; it must not fall back to being a file name.
    QCOMPARE(address.engine, archive::Address::Engine::Postgres);
    QVERIFY2(!address.usable(), qPrintable(url));
    // Only a word of the reason is compared, so the rest of the message can be reworded.
    QVERIFY2(address.refused.contains(reason), qPrintable(address.refused));
    QCOMPARE(address.location, shown);

    // Opening refuses it before any connection, naming it as shown.
    const archive::Opening opening = archive::Archive::open(url);
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, archive::Problem::Kind::BadInput);
    QVERIFY(opening.problem.message().contains(shown));
    // Only the first row contains this password; the one with ? and / is covered by the comparison
    // with the shown form.
    QVERIFY(!opening.problem.message().contains(QStringLiteral("s3cret")));
}

QTEST_GUILESS_MAIN(TestArchiveAddress)
#include "test_archive_address.moc"
