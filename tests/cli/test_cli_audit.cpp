// The writes of the command line are audited as the window's are: param set,
// clock --sync and download --clear-after in the archive they work with,
// under the logger's faults too; reads and --no-archive make no archive. A
// write while the server archive is away waits in the program folder's
// outbox and reaches the server with `archive sync`.
#include "command_rig.h"
#include "pdf_text.h"
#include "record_memory.h"

#include "archive/archive.h"
#include "archive/outbox.h"
#include "server_database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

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
        lines << QStringLiteral("%1|%2|%3|%4").arg(archive::KindWord(e.kind), e.target, e.newValue,
                                                    archive::OutcomeWord(e.outcome));
    return lines;
}

}  // namespace

class TestCliAudit : public QObject {
    Q_OBJECT
private slots:
    void paramSet_data();
    void paramSet();
    void clockSync();
    void theReportTellsTheDriftTheSyncFound();
    void clearAfterDownload();
    void readsMakeNoArchive();
    void aWriteWhileTheServerIsAwayWaitsInTheOutbox();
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
    c.rig.model.nextFaults = {faults};
    c.run({"param", "set", "3", "12"});
    const auto entries = Entries(ArchiveOf(c));
    QCOMPARE(Lines(entries), QStringList{QStringLiteral("parameter|working parameter 3 (register 153)|12 (0x000C)|%1")
                                             .arg(outcome)});
    QCOMPARE(entries[0].station, 2);
    QCOMPARE(entries[0].source, QStringLiteral("logger-tool"));
    QVERIFY(!entries[0].user.isEmpty() && !entries[0].host.isEmpty());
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
    const CommandRun report = c.run({"report", "--from", "2024-05-05", "--to", "2024-05-05", "--pdf", pdf});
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

QTEST_MAIN(TestCliAudit)  // the report needs fonts: a QGuiApplication
#include "test_cli_audit.moc"
