// A server archive read through a role that may only SELECT: the reading
// commands (archive export, stats, sensors, verify) work through it, and
// report, which records each report in the audit trail, says plainly what it
// needs before it writes anything.
#include "archive_files.h"
#include "archive_fixture.h"
#include "command_rig.h"
#include "server_database.h"

#include "archive/archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

using testing::CommandRig;
using testing::CommandRun;

class TestCliReaderRole : public QObject {
    Q_OBJECT
private slots:
    void aRoleThatMayOnlyReadRunsTheReadingCommands();
};

void TestCliReaderRole::aRoleThatMayOnlyReadRunsTheReadingCommands()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
    testing::ServerDatabase db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    {
        auto a = archive::Archive::open(db.url()).archive;  // this computer's site, as the commands take it
        QVERIFY(a);
        QVERIFY(a->merge(testing::MinuteSet(2, 4, 30, 0), QStringLiteral("download")).ok());
        QVERIFY(a->noteSerialTable({2, 1, testing::kStart, {{0x28, 1, 2, 3, 4, 5, 6, 7}}, {}}).ok());
    }
    // As the README's example makes it: SELECT on the tables and the view, nothing else.
    const QString role = QStringLiteral("reader_%1").arg(QCoreApplication::applicationPid());
    const QString made = testing::RunOnServer(
        db.url(), {QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'pw'").arg(role),
                   QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(role)});
    QVERIFY2(made.isEmpty(), qPrintable(made));
    qputenv("PGPASSWORD", "pw");  // libpq's own place for it, as the README says
    const auto dropRole = qScopeGuard([&] {
        qunsetenv("PGPASSWORD");
        testing::RunOnServer(db.url(), {QStringLiteral("DROP OWNED BY %1").arg(role), QStringLiteral("DROP ROLE %1").arg(role)});
    });
    archive::ServerAddress parts = archive::ParseAddress(db.url(), {}).server;
    parts.user = role;
    const QString reader = testing::ServerUrl(parts, db.name());

    CommandRig c;
    const QStringList range{"--station", "2", "--from", "2025-03-01", "--to", "2025-03-01", "--archive", reader};
    const CommandRun exported = c.run(QStringList{"archive", "export", "--csv", c.rig.folder.filePath("r.csv")} + range);
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    QCOMPARE(exported.table().value(1).value(1), QStringLiteral("30"));
    const CommandRun stats = c.run(QStringList{"archive", "stats"} + range);
    QVERIFY2(stats.exitCode == 0, qPrintable(stats.err));
    const CommandRun sensors = c.run({"archive", "sensors", "--station", "2", "--archive", reader});
    QVERIFY2(sensors.exitCode == 0 && sensors.out.contains(QStringLiteral("28 01 02 03 04 05 06 07")),
             qPrintable(sensors.out + sensors.err));
    const CommandRun verify = c.run({"archive", "verify", "--archive", reader});
    QVERIFY2(verify.exitCode == 0, qPrintable(verify.err));

    // The report is audited: refused up front, what it needs said, no file left.
    const CommandRun report = c.run(QStringList{"report", "--pdf", c.rig.folder.filePath("r.pdf")} + range);
    QCOMPARE(report.exitCode, 3);
    QVERIFY2(report.err.contains(QStringLiteral("audit trail")) && report.err.contains(QStringLiteral("only read")) &&
                 !report.err.contains(QStringLiteral("archive_schema")),
             qPrintable(report.err));
    QVERIFY(!QFile::exists(c.rig.folder.filePath("r.pdf")));
}

QTEST_MAIN(TestCliReaderRole)  // the report needs fonts: a QGuiApplication
#include "test_cli_reader_role.moc"
