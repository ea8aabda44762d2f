// Opening an archive on a server (its schema and versions: the _postgres run
// of test_archive_schema): a database of another program is left as it is,
// never set aside; tools opening a new database at once take turns with its
// schema; the password comes from libpq's own files or environment; a role
// that may only read is told so. Each test has databases of its own on the
// test server.
#include "archive_files.h"
#include "archive_fixture.h"
#include "probe_process.h"

#include "archive/schema.h"

#include <QFile>
#include <QTest>

using archive::Problem;
using testing::ArchiveFolder;
using testing::KindOf;
using testing::Minutes;
using testing::Probe;
using testing::RawConnection;

namespace {

// A login role of its own with a password, dropped with the object.
struct Role {
    QString name = QStringLiteral("tenant_%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    QString password = QStringLiteral("pw-%1").arg(name);
    QString failure;
    explicit Role(const QStringList& grants)
    {
        QStringList statements{QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(name, password)};
        for (const QString& grant : grants)
            statements << grant.arg(name);
        failure = testing::RunOnServer(testing::TestServerUrl(), statements);
    }
    ~Role() { testing::RunOnServer(testing::TestServerUrl(), {QStringLiteral("DROP ROLE IF EXISTS %1").arg(name)}); }
    // The archive's URL with this role as its user.
    QString url(const testing::ServerDatabase& db) const
    {
        archive::ServerAddress parts = archive::ParseAddress(db.url(), {}).server;
        parts.user = name;
        return testing::ServerUrl(parts, db.name());
    }
    static inline int serial = 0;
};

// An environment variable set for the life of the object.
struct Environment {
    QByteArray name;
    Environment(const char* variable, const QByteArray& value) : name(variable) { qputenv(variable, value); }
    ~Environment() { qunsetenv(name.constData()); }
};

}  // namespace

class TestArchiveServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
        qunsetenv("PGPASSWORD");
        qunsetenv("PGPASSFILE");
    }
    void anotherProgramsDatabaseIsLeftAsItIs();
    void eachUnreadableDatabaseIsNamedForWhatItIs();
    void toolsOpeningANewDatabaseAtOnceTakeTurns();
    void thePasswordComesFromLibpqsOwnPlaces();
    void aRoleThatMayOnlyReadIsTold();
};

void TestArchiveServer::anotherProgramsDatabaseIsLeftAsItIs()
{
    ArchiveFolder place;
    place.server = std::make_unique<testing::ServerDatabase>();
    RawConnection raw(place.path());
    QVERIFY(raw.exec(QStringLiteral("CREATE TABLE customers (name TEXT)")));
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO customers VALUES ('kept')")));

    auto opening = place.open();
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, Problem::Kind::Unreadable);
    QVERIFY(opening.setAside.isEmpty());
    QVERIFY(opening.problem.message().contains(place.path()));
    QCOMPARE(raw.value(QStringLiteral("SELECT string_agg(tablename, ',') FROM pg_tables WHERE schemaname = 'public'")).toString(),
             QStringLiteral("customers"));
    QCOMPARE(raw.value(QStringLiteral("SELECT name FROM customers")).toString(), QStringLiteral("kept"));
}

// Read as a source (nothing made there), an empty database is said to be
// empty, not to hold another program's tables; one that holds them is said
// to hold them.
void TestArchiveServer::eachUnreadableDatabaseIsNamedForWhatItIs()
{
    testing::ServerDatabase empty;
    const archive::Opening none = archive::Archive::openSource(empty.url());
    QVERIFY(!none.archive);
    QVERIFY2(none.problem.message().contains(QStringLiteral("an empty database")) &&
                 !none.problem.message().contains(QStringLiteral("tables of another program")),
             qPrintable(none.problem.message()));

    testing::ServerDatabase other;
    QVERIFY(testing::RunOnServer(other.url(), {QStringLiteral("CREATE TABLE customers (name TEXT)")}).isEmpty());
    const archive::Opening foreign = archive::Archive::openSource(other.url());
    QVERIFY(!foreign.archive);
    QVERIFY2(foreign.problem.message().contains(QStringLiteral("another kind")), qPrintable(foreign.problem.message()));
}

void TestArchiveServer::toolsOpeningANewDatabaseAtOnceTakeTurns()
{
    // Four tools start on an empty database at the same moment: each one
    // opens it, every schema step is there once, and their merges of the
    // same ten records leave ten.
    ArchiveFolder place;
    place.server = std::make_unique<testing::ServerDatabase>();
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 4; ++i)
        probes.push_back(std::make_unique<Probe>(QStringList{QStringLiteral("open"), place.path()}));
    for (auto& probe : probes) {
        const QString opened = probe->lineStarting(QStringLiteral("open"));
        QVERIFY2(KindOf(opened) == int(Problem::Kind::None), qPrintable(opened));
        const QString merged = probe->lineStarting(QStringLiteral("merge"));
        QVERIFY2(KindOf(merged) == int(Problem::Kind::None), qPrintable(merged));
        probe->finish();
    }
    RawConnection raw(place.path());
    // Made once, at the current version, however many tools came at once.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM archive_schema")).toInt(), 1);
    QCOMPARE(raw.value(QStringLiteral("SELECT MAX(version) FROM archive_schema")).toInt(), archive::CurrentSchemaVersion());
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 10);
    QCOMPARE(raw.value(QStringLiteral("SELECT SUM(added) FROM merges")).toInt(), 10);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt(), 4);
}

void TestArchiveServer::thePasswordComesFromLibpqsOwnPlaces()
{
    ArchiveFolder place;
    place.server = std::make_unique<testing::ServerDatabase>();
    // The database belongs to the role, as an administrator would set it up.
    const Role role({QStringLiteral("ALTER DATABASE ") + place.server->name() + QStringLiteral(" OWNER TO %1")});
    QVERIFY2(role.failure.isEmpty(), qPrintable(role.failure));
    const QString url = role.url(*place.server);

    // Without a password from anywhere: refused, and nothing of the tool's
    // own offers one.
    auto refused = archive::Archive::open(url, place.options());
    QVERIFY(!refused.archive);
    QCOMPARE(refused.problem.kind, Problem::Kind::Unreachable);
    QVERIFY2(refused.problem.detail.contains(QStringLiteral("password")), qPrintable(refused.problem.detail));
    QVERIFY(refused.problem.message().contains(url));

    // libpq's password file (~/.pgpass, here through PGPASSFILE).
    const QString file = place.dir.filePath(QStringLiteral("pgpass"));
    {
        QFile pgpass(file);
        QVERIFY(pgpass.open(QIODevice::WriteOnly));
        pgpass.write(QStringLiteral("*:*:%1:%2:%3\n").arg(place.server->name(), role.name, role.password).toUtf8());
        pgpass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        const Environment passfile("PGPASSFILE", file.toLocal8Bit());
        auto opening = archive::Archive::open(url, place.options());
        QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
        QCOMPARE(opening.archive->merge(Minutes(1, 2, 3), QStringLiteral("by file")).added, 3);
    }
    // libpq's environment.
    {
        const Environment password("PGPASSWORD", role.password.toUtf8());
        auto opening = archive::Archive::open(url, place.options());
        QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
        QCOMPARE(opening.archive->count({opening.archive->logger(1).value.id, {}, {}, {}}).value, 3);
    }
}

void TestArchiveServer::aRoleThatMayOnlyReadIsTold()
{
    ArchiveFolder place;
    place.server = std::make_unique<testing::ServerDatabase>();
    {
        auto opening = place.open();
        QVERIFY(opening.archive);
        QVERIFY(opening.archive->merge(Minutes(1, 2, 5), QStringLiteral("made")).ok());
    }
    const QString db = place.server->name();
    const Role reader({QStringLiteral("GRANT CONNECT ON DATABASE ") + db + QStringLiteral(" TO %1")});
    QVERIFY2(reader.failure.isEmpty(), qPrintable(reader.failure));
    RawConnection raw(place.path());
    QVERIFY(raw.exec(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(reader.name)));

    const Environment password("PGPASSWORD", reader.password.toUtf8());
    auto opening = archive::Archive::open(reader.url(*place.server), place.options());
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, Problem::Kind::ReadOnly);
    QVERIFY(opening.problem.message().contains(QStringLiteral("only read")));
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 5);
}

QTEST_GUILESS_MAIN(TestArchiveServer)
#include "test_archive_server.moc"
