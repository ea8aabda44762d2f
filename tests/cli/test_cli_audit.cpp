// The writes of the command line are audited as the window's are: param set,
// clock --sync and download --clear-after in the archive they work with,
// under the logger's faults too; reads and --no-archive make no archive. A
// write while the server archive is away waits in the program folder's
// outbox and reaches the server with `archive sync`.
#include "archive/audit_words.h"
#include "command_rig.h"
#include "pdf_text.h"
#include "record_memory.h"

#include "archive/archive.h"
#include "archive/outbox.h"
#include "server_database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using testing::CommandRig;
using testing::CommandRun;

namespace {

QString ArchiveOf(const CommandRig& c) { return c.rig.folder.filePath(QStringLiteral("archive.sqlite")); }

QVector<archive::AuditEntry> Entries(const QString& path)
{
    archive::Opening opening = archive::Archive::open(path);
    return opening.archive ? opening.archive->auditEntries({}).value : QVector<archive::AuditEntry>{};
}

// "kind|target|new|outcome" of each entry.
QStringList Lines(const QVector<archive::AuditEntry>& entries)
{
    QStringList lines;
    for (const archive::AuditEntry& e : entries)
        // As the command line shows them: in English.
        lines << QStringLiteral("%1|%2|%3|%4").arg(archive::KindWord(e.kind), archive::AuditShown(e.target),
                                                    archive::AuditShown(e.newValue), archive::OutcomeWord(e.outcome));
    return lines;
}

}  // namespace

class TestCliAudit : public QObject {
    Q_OBJECT
private slots:
    void paramSet_data();
    void paramSet();
    void oldValuesOfCommandLineWrites_data();
    void oldValuesOfCommandLineWrites();
    void clockSync();
    void theReportTellsTheDriftTheSyncFound();
    void clearAfterDownload();
    void readsMakeNoArchive();
    void theUserIsTheAccountTheProcessRunsAs();
    void aWriteWhileTheServerIsAwayWaitsInTheOutbox();
    void anArchiveSetThatCannotBeUsedHoldsTheWriteBack_data();
    void anArchiveSetThatCannotBeUsedHoldsTheWriteBack();
};

void TestCliAudit::paramSet_data()
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("clean") << sim::Faults{} << "confirmed";
    QTest::newRow("no reply") << sim::Faults{.noReply = true} << "no-reply";
    QTest::newRow("exception") << sim::Faults{.exceptionCode = 3} << "exception";
    QTest::newRow("bad CRC") << sim::Faults{.badCrc = true} << "unconfirmed";
}

void TestCliAudit::paramSet()
{
    QFETCH(sim::Faults, faults);
    QFETCH(QString, outcome);
    CommandRig c;
    c.rig.model.setReg(153, 180);
    c.rig.model.faultFor = [faults](const QByteArray& request) -> std::optional<sim::Faults> {
        return quint8(request[1]) == 6 ? std::optional(faults) : std::nullopt;  // the write, not its reads
    };
    c.run({"param", "set", "3", "12"});
    const auto entries = Entries(ArchiveOf(c));
    QCOMPARE(Lines(entries), QStringList{QStringLiteral("parameter|working parameter 3 (register 153)|12 (0x000C)|%1")
                                             .arg(outcome)});
    QCOMPARE(entries[0].station, 2);
    QCOMPARE(entries[0].source, QStringLiteral("logger-tool"));
    QCOMPARE(entries[0].oldValue, std::optional<QString>(QStringLiteral("180 (0x00B4)")));
    QVERIFY(!entries[0].user.isEmpty() && !entries[0].host.isEmpty());
}

// Each write of the command line reads the value it replaces first; when
// that read fails the write still goes out and its old value is "unknown".
void TestCliAudit::oldValuesOfCommandLineWrites_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("oldValue");  // a pattern
    QTest::addColumn<int>("register_");  // a register that shows the write went out
    QTest::addColumn<int>("written");  // -1: the computer's century and year, as BCD
    const QStringList set{"param", "set", "3", "12"};
    const QStringList sync{"clock", "--sync"};
    QTest::newRow("param set") << set << false << "working parameter 3 (register 153)" << "^180 \\(0x00B4\\)$" << 153 << 12;
    QTest::newRow("param set, its read failed") << set << true << "working parameter 3 (register 153)" << "^unknown$"
                                                << 153 << 12;
    QTest::newRow("clock sync") << sync << false << "clock: century, year (register 137)" << "^20[0-9]{2} \\(BCD\\)$" << 137 << -1;
    QTest::newRow("clock sync, its read failed") << sync << true << "clock: century, year (register 137)" << "^unknown$"
                                                 << 137 << -1;
}

void TestCliAudit::oldValuesOfCommandLineWrites()
{
    QFETCH(QStringList, args);
    QFETCH(bool, readFails);
    QFETCH(QString, target);
    QFETCH(QString, oldValue);
    QFETCH(int, register_);
    QFETCH(int, written);
    CommandRig c;
    c.rig.model.setReg(153, 180);
    if (readFails)
        c.rig.model.nextFaults = {{.noReply = true}};  // the first exchange: the read before the write
    c.run(args);
    const int year = c.rig.clock.localNow().date().year();
    if (written < 0)
        written = (year / 1000) << 12 | (year / 100 % 10) << 8 | (year / 10 % 10) << 4 | year % 10;
    QCOMPARE(int(c.rig.model.reg(quint16(register_))), written);
    const auto entries = Entries(ArchiveOf(c));
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries[0].target, target);
    QVERIFY2(entries[0].oldValue && QRegularExpression(oldValue).match(*entries[0].oldValue).hasMatch(),
             qPrintable(entries[0].oldValue.value_or("(none)")));
    QCOMPARE(entries[0].oldValueReadAt.isValid(), !readFails);
}

void TestCliAudit::clockSync()
{
    CommandRig c;
    const CommandRun run = c.run({"clock", "--sync"});
    QCOMPARE(run.exitCode, 0);
    const auto entries = Entries(ArchiveOf(c));
    const QStringList lines = Lines(entries);
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[0].startsWith(QStringLiteral("clock|clock: century, year (register 137)|")), qPrintable(lines[0]));
    QCOMPARE(lines[4], QStringLiteral("clock|clock: take the written time (coil 8)|on|confirmed"));
    // The sync read the clock first: that reading is each register's old value.
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(entries[i].oldValue && entries[i].oldValue->endsWith(QStringLiteral("(BCD)")), qPrintable(lines[i]));
        QVERIFY(entries[i].oldValueReadAt.isValid() && entries[i].oldValueReadAt <= entries[i].at);
    }
}

// The simulated logger's clock starts at 2024-01-01 00:00:00, the computer's
// at 2024-05-05 09:03:07: 125 days, 9 h 3 min 7 s (10832587 s) behind. The
// sync's audit entries keep the reading before it, and the report of that
// day names the setting and the drift it found.
void TestCliAudit::theReportTellsTheDriftTheSyncFound()
{
    CommandRig c;
    QCOMPARE(c.run({"clock", "--sync"}).exitCode, 0);
    const QString pdf = c.rig.folder.filePath(QStringLiteral("day.pdf"));
    const CommandRun report = c.run({"--lang", "zh", "report", "--from", "2024-05-05", "--to", "2024-05-05", "--pdf", pdf});
    QCOMPARE(report.exitCode, 4);  // no records that day, but the time base is told
    const QString first = testing::PdfText(pdf, 1);
    const QRegularExpression drift(
        QStringLiteral("时钟偏差：本范围内校时 1 次：2024-05-05 09:03:\\d\\d 校时前记录仪时钟慢于电脑 (\\d+) s"));
    const QRegularExpressionMatch m = drift.match(first);
    QVERIFY2(m.hasMatch(), qPrintable(first));
    QVERIFY2(qAbs(m.captured(1).toLongLong() - 10832587) <= 2, qPrintable(m.captured(1)));
    QVERIFY(first.contains(QStringLiteral("时间基准：记录仪自身的时钟；记录时间为其读数，不带时区")));
}

void TestCliAudit::clearAfterDownload()
{
    CommandRig c;
    sim::RecordMemory::Fill(c.rig.model, 2, 20);
    const CommandRun run = c.run({"download", "--clear-after"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(c.rig.model.reg(138), 0);  // cleared
    const QStringList lines = Lines(Entries(ArchiveOf(c)));
    QCOMPARE(lines, (QStringList{QStringLiteral("merge|records of station 2|20 new, 0 already there, 0 skipped|done"),
                                 QStringLiteral("record-memory-clear|clear all records (coil 3)|on|confirmed")}));
    // The clear's old value: the record count read just before it.
    QCOMPARE(Entries(ArchiveOf(c)).value(1).oldValue, std::optional<QString>(QStringLiteral("20 (0x0014)")));
    archive::Opening opening = archive::Archive::open(ArchiveOf(c));
    QVERIFY(opening.archive->verifyChain().value.intact());

    // A download kept out of the archive keeps nothing there.
    CommandRig apart;
    sim::RecordMemory::Fill(apart.rig.model, 2, 20);
    QCOMPARE(apart.run({"download", "--no-archive"}).exitCode, 0);
    QVERIFY(!QFileInfo::exists(ArchiveOf(apart)));
}

void TestCliAudit::readsMakeNoArchive()
{
    CommandRig c;
    for (const QStringList& args : {QStringList{"param", "get", "3"}, QStringList{"clock"}, QStringList{"info"},
                                    QStringList{"poll", "--count", "2"}, QStringList{"scan", "--to", "3"}})
        QCOMPARE(c.run(args).exitCode, 0);
    QVERIFY(!QFileInfo::exists(ArchiveOf(c)));
}

// Whatever the environment says, the entry names the account of the
// process, as the system's user database knows it.
void TestCliAudit::theUserIsTheAccountTheProcessRunsAs()
{
    const passwd* account = getpwuid(geteuid());
    QVERIFY(account && account->pw_name);
    const QString real = QString::fromLocal8Bit(account->pw_name);
    const QByteArray faked = "quality-director";
    QVERIFY(real != QString::fromLatin1(faked));
    for (const char* name : {"USER", "USERNAME", "LOGNAME"})
        qputenv(name, faked);
    CommandRig c;
    QCOMPARE(c.run({"param", "set", "3", "12"}).exitCode, 0);
    const auto entries = Entries(ArchiveOf(c));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].user, real);
    for (const char* name : {"USER", "USERNAME", "LOGNAME"})
        qunsetenv(name);
    QCOMPARE(archive::ComputerUser(), real);  // and with none set at all
}

void TestCliAudit::aWriteWhileTheServerIsAwayWaitsInTheOutbox()
{
    REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
    testing::ServerDatabase db;
    QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
    CommandRig c;
    c.rig.writeFile(QStringLiteral("archive.set"), "postgresql://postgres@%2Fno-such-folder/records\r\n");
    const CommandRun set = c.run({"param", "set", "3", "12"});
    QCOMPARE(set.exitCode, 0);
    QCOMPARE(c.rig.model.reg(153), quint16(12));
    QVERIFY2(set.err.contains(ArchiveOf(c)) && set.err.contains(QStringLiteral("archive sync")), qPrintable(set.err));
    {
        archive::Opening local = archive::Archive::open(ArchiveOf(c));
        QVERIFY(local.archive);
        QCOMPARE(archive::Outbox(*local.archive).size().value.entries, 1);
    }

    c.rig.writeFile(QStringLiteral("archive.set"), db.url().toUtf8() + "\r\n");
    const CommandRun sync = c.run({"archive", "sync"});
    QCOMPARE(sync.exitCode, 0);
    QVERIFY2(sync.out.contains(QStringLiteral("Sent 1 audit entry")), qPrintable(sync.out));
    const auto entries = Entries(db.url());
    const QStringList expected = {
        QStringLiteral("parameter|working parameter 3 (register 153)|12 (0x000C)|confirmed"),
        QStringLiteral("outbox-send|audit entries and serial events waiting in an outbox|1 sent|done")};
    QCOMPARE(Lines(entries), expected);
    QCOMPARE(entries[0].source, QStringLiteral("logger-tool") + QLatin1String(archive::kThroughOutbox));
    QCOMPARE(c.run({"archive", "sync"}).exitCode, 0);
    QCOMPARE(Entries(db.url()).size(), 2);  // nothing taken twice
}

// An archive.set that names a server and cannot be used leaves the write
// with no place for its audit entry: nothing is sent, exit 3 naming the
// file and why, and nothing goes into the program folder's file instead.
void TestCliAudit::anArchiveSetThatCannotBeUsedHoldsTheWriteBack_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QString>("why");
    const QStringList set{"param", "set", "3", "12"};
    const QStringList sync{"clock", "--sync"};
    const QByteArray password = "postgresql://u:pw@127.0.0.1/records\r\n";
    const QByteArray tab = "postgresql://u@127.0.0.1/records\r\nhall\t3\r\n";
    QTest::newRow("param set, a password in the address") << set << password << "password";
    QTest::newRow("param set, a site with a tab") << set << tab << "site";
    QTest::newRow("clock sync, a password in the address") << sync << password << "password";
    QTest::newRow("clock sync, a host= query") << sync << QByteArray("postgresql://u@127.0.0.1/records?host=/tmp\r\n")
                                               << "host";
}

void TestCliAudit::anArchiveSetThatCannotBeUsedHoldsTheWriteBack()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, set);
    QFETCH(QString, why);
    CommandRig c;
    c.rig.model.setReg(153, 180);
    c.rig.writeFile(QStringLiteral("archive.set"), set);
    c.rig.sent();
    const CommandRun run = c.run(args);
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(c.rig.folder.filePath(QStringLiteral("archive.set"))) &&
                 run.err.contains(QStringLiteral("cannot be used")) && run.err.contains(why) &&
                 run.err.contains(QStringLiteral("Nothing was sent")),
             qPrintable(run.err));
    QCOMPARE(c.rig.sent(), QStringList());
    QCOMPARE(c.rig.model.reg(153), quint16(180));
    QVERIFY(!QFileInfo::exists(ArchiveOf(c)));

    // A read needs no archive and goes on.
    QCOMPARE(c.run({"param", "get", "3"}).exitCode, 0);
}

QTEST_MAIN(TestCliAudit)  // the report needs fonts: a QGuiApplication
#include "test_cli_audit.moc"
