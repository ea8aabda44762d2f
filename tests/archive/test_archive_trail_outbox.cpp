// The audit trail of a server archive that is away: the audit entries and
// serial events wait in the local outbox (the operator told once for the
// outage) and reach the server with its next sending, each once, in the order
// they were queued, after the downloads, with the hash chain intact; a
// sending cut off after its commit and made again takes none twice; and the
// window's writes through the link on the simulated logger are kept so too.
// Clusters of the test's own (scripts/services), stopped and started.
#include "archive/audit_words.h"
#include "private_server.h"
#include "rig.h"
#include "test_servers.h"

#include "archive/address.h"
#include "archive/archive_settings.h"
#include "archive/delivery.h"
#include "archive/destination.h"
#include "archive/outbox.h"
#include "archive_feed/keeper.h"
#include "ui/form_logic.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using archive::Destination;
using archive::Problem;

namespace {

const QString kThrough = QLatin1String(archive::kThroughOutbox);

archive::Options FieldOptions()
{
    archive::Options options;
    options.site = QStringLiteral("冷库-2");
    options.user = QStringLiteral("质检员");
    options.host = QStringLiteral("field-pc");
    return options;
}

archive::AuditEntry Written(const QString& target, const QDateTime& at)
{
    archive::AuditEntry e;
    e.at = at;
    e.station = 2;
    e.kind = archive::AuditKind::Parameter;
    e.target = target;
    e.oldValue = QStringLiteral("7");
    e.oldValueReadAt = at.addSecs(-30);
    e.newValue = QStringLiteral("300");
    e.outcome = archive::AuditOutcome::Confirmed;
    e.detail = QStringLiteral("02 06 00 99 01 2C");
    e.source = QStringLiteral("window");
    return e;
}

archive::Serial SerialOf(quint8 last) { return {0x28, 0xFF, 0x4C, 0x1D, 0x93, 0x16, 0x04, last}; }

// The server's trail as "target|source" per entry, the sendings' summaries left out.
QStringList TrailOn(const QString& url)
{
    auto opening = archive::Archive::open(url, FieldOptions());
    if (!opening.archive)
        return {opening.problem.message()};
    QStringList rows;
    for (const archive::AuditEntry& e : opening.archive->auditEntries({}).value)
        if (e.kind != archive::AuditKind::OutboxSend)
            rows << e.target + u'|' + e.source;
    return rows;
}

bool ChainIntactOn(const QString& url)
{
    auto opening = archive::Archive::open(url, FieldOptions());
    return opening.archive && opening.archive->verifyChain().value.intact();
}

}  // namespace

class TestArchiveTrailOutbox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        REQUIRE_TEST_SERVER("LOGGER_TEST_POSTGRES");
        REQUIRE_TEST_SERVER("LOGGER_TEST_SERVICES");
    }
    void theTrailWaitsWhileTheServerIsAway();
    void waitingEntriesGoAfterTheDownloads();
    void aSendingCutOffAfterItsCommitTakesEachOnce();
    void theWindowsWritesWaitForTheServer();
};

void TestArchiveTrailOutbox::theTrailWaitsWhileTheServerIsAway()
{
    testing::PrivateServer server;
    QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("archive.sqlite"));
    Destination destination(server.url(), local, FieldOptions());
    const QDateTime t0(QDate(2025, 4, 1), QTime(6, 0), QTimeZone::utc());

    const Destination::Kept direct = destination.audit(Written(QStringLiteral("direct"), t0));
    QVERIFY2(direct.ok(), qPrintable(direct.message()));
    QVERIFY(!direct.queued);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{0, 0, 0}));

    // Away, with the connection of the first entry still open: kept, told once.
    QVERIFY2(server.stop(), qPrintable(server.error()));
    const Destination::Kept away = destination.audit(Written(QStringLiteral("away"), t0.addSecs(60)));
    QVERIFY(away.queued);
    QVERIFY(away.tell);
    QCOMPARE(away.problem.kind, Problem::Kind::Unreachable);
    QVERIFY2(away.message().contains(local), qPrintable(away.message()));
    QVERIFY(away.message().contains(QStringLiteral("archive sync")));
    archive::SerialTableRead read{2, 1, t0.addSecs(120), {SerialOf(0x7B)}, QStringLiteral("window")};
    const Destination::Kept table = destination.noteSerialTable(read);
    QVERIFY(table.queued);
    QVERIFY(!table.tell);
    archive::SerialWriteNote note{2, 1, 2, SerialOf(0x22), t0.addSecs(180), true, QStringLiteral("window"),
                                  archive::SerialHow::Written};
    const Destination::Kept write = destination.noteSerialWrite(note, Written(QStringLiteral("serial"), {}));
    QVERIFY(write.queued);
    QVERIFY(!write.tell);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{0, 0, 3}));
    // A refused entry does not wait for a server that would refuse it too.
    archive::AuditEntry refused = Written(QStringLiteral("refused"), t0);
    refused.station = 256;
    const Destination::Kept bad = destination.audit(refused);
    QCOMPARE(bad.problem.kind, Problem::Kind::BadInput);
    QVERIFY(!bad.queued);
    QCOMPARE(destination.waiting().value.entries, 3);

    // Back: the next entry that reaches the server takes the waiting ones along, before itself.
    QVERIFY2(server.start(), qPrintable(server.error()));
    const Destination::Kept back = destination.audit(Written(QStringLiteral("back"), t0.addSecs(240)));
    QVERIFY2(back.ok(), qPrintable(back.message()));
    QVERIFY(!back.queued);
    QCOMPARE(back.sync.entries, 4);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{0, 0, 0}));
    QCOMPARE(TrailOn(server.url()), (QStringList{QStringLiteral("direct|window"), QStringLiteral("away|window") + kThrough,
                                                 QStringLiteral("serial|window") + kThrough,
                                                 QStringLiteral("back|window") + kThrough}));
    QVERIFY(ChainIntactOn(server.url()));

    // As it was at the time: its moment, person, site, values and outcome.
    auto opening = archive::Archive::open(server.url(), FieldOptions());
    QVERIFY(opening.archive);
    const QVector<archive::AuditEntry> entries = opening.archive->auditEntries({}).value;
    const archive::AuditEntry& kept = entries[1];
    const archive::AuditEntry sent = Written(QStringLiteral("away"), t0.addSecs(60));
    QCOMPARE(kept.at, sent.at);
    QCOMPARE(kept.user, QStringLiteral("质检员"));
    QCOMPARE(kept.host, QStringLiteral("field-pc"));
    QCOMPARE(kept.site, QStringLiteral("冷库-2"));
    QCOMPARE(kept.oldValue, sent.oldValue);
    QCOMPARE(kept.oldValueReadAt, sent.oldValueReadAt);
    QCOMPARE(kept.newValue, sent.newValue);
    QCOMPARE(kept.outcome, sent.outcome);
    QCOMPARE(kept.detail, sent.detail);
    QCOMPARE(entries[2].at, note.at);  // the serial write's entry at the write's time
    const auto sightings = opening.archive->serialHistory({}).value;
    QCOMPARE(sightings.size(), 2);
    QCOMPARE(sightings[0].serial, SerialOf(0x7B));
    QCOMPARE(sightings[0].at, read.at);
    QCOMPARE(sightings[1].serial, SerialOf(0x22));

    // A new outage is told again.
    QVERIFY(server.stop());
    QVERIFY(destination.audit(Written(QStringLiteral("again"), t0.addSecs(300))).tell);
}

void TestArchiveTrailOutbox::waitingEntriesGoAfterTheDownloads()
{
    testing::PrivateServer server;
    QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("archive.sqlite"));
    Destination destination(server.url(), local, FieldOptions());
    const QDateTime t0(QDate(2025, 4, 1), QTime(6, 0), QTimeZone::utc());
    QVERIFY2(server.stop(), qPrintable(server.error()));

    QVERIFY(destination.audit(Written(QStringLiteral("first"), t0)).tell);
    records::RecordSet set;
    set.station = 2;
    set.pointCount = 1;
    records::Record record;
    record.time = QDateTime(QDate(2025, 3, 31), QTime(8, 0));
    record.words = {215};
    set.records.append(record);
    const Destination::Merged merged = destination.merge(set, QStringLiteral("download"));
    QVERIFY(merged.queued);
    QVERIFY(!merged.tell);  // the same outage
    QVERIFY(destination.audit(Written(QStringLiteral("second"), t0.addSecs(60))).queued);
    QCOMPARE(destination.waiting().value, (archive::OutboxSize{1, 1, 2}));

    QVERIFY2(server.start(), qPrintable(server.error()));
    const archive::SyncResult sync = destination.sync();
    QVERIFY2(sync.ok(), qPrintable(sync.problem.message()));
    QCOMPARE(sync.sent, 1);
    QCOMPARE(sync.entries, 2);
    QCOMPARE(sync.entriesWaiting, 0);
    QCOMPARE(TrailOn(server.url()),
             (QStringList{archive::AuditCode("records-of-station", {"2"}) + QStringLiteral("|download"),
                          QStringLiteral("first|window") + kThrough,
                          QStringLiteral("second|window") + kThrough}));
    QVERIFY(ChainIntactOn(server.url()));
    QCOMPARE(destination.sync().entries, 0);  // nothing waits, nothing is sent again
    QCOMPARE(TrailOn(server.url()).size(), 3);
}

// The server took the sending but the outbox kept its entries (the tool
// killed between the commit and their removal): the next sending finds each
// taken and adds none.
void TestArchiveTrailOutbox::aSendingCutOffAfterItsCommitTakesEachOnce()
{
    testing::PrivateServer server;
    QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("archive.sqlite"));
    const QDateTime t0(QDate(2025, 4, 1), QTime(6, 0), QTimeZone::utc());
    QVERIFY2(server.stop(), qPrintable(server.error()));
    {
        Destination destination(server.url(), local, FieldOptions());
        for (int i = 0; i < 3; ++i)
            QVERIFY(destination.audit(Written(QStringLiteral("entry %1").arg(i), t0.addSecs(i))).queued);
    }
    QVERIFY2(server.start(), qPrintable(server.error()));
    {
        auto target = archive::Archive::open(server.url(), FieldOptions());
        auto box = archive::Archive::open(local, FieldOptions());
        QVERIFY(target.archive && box.archive);
        archive::Outbox outbox(*box.archive);
        const QVector<qint64> ids = outbox.waitingEntries().value;
        QCOMPARE(ids.size(), 3);
        qsizetype at = 0;
        const archive::DeliveryResult cut =
            archive::Delivery::send(*target.archive, [](Problem&) { return std::optional<archive::QueuedMerge>(); },
                                    [&](Problem& problem) -> std::optional<archive::QueuedEntry> {
                                        if (at == ids.size())
                                            return std::nullopt;
                                        auto queued = outbox.readEntry(ids[at++]);
                                        problem = queued.problem;
                                        return queued.value;
                                    });
        QVERIFY2(cut.ok(), qPrintable(cut.problem.message()));
    }
    Destination destination(server.url(), local, FieldOptions());
    QCOMPARE(destination.waiting().value.entries, 3);
    const archive::SyncResult again = destination.sync();
    QVERIFY2(again.ok(), qPrintable(again.problem.message()));
    QCOMPARE(again.entries, 0);
    QCOMPARE(again.entriesEarlier, 3);
    QCOMPARE(destination.waiting().value.entries, 0);
    QCOMPARE(TrailOn(server.url()),
             (QStringList{QStringLiteral("entry 0|window") + kThrough, QStringLiteral("entry 1|window") + kThrough,
                          QStringLiteral("entry 2|window") + kThrough}));
    QVERIFY(ChainIntactOn(server.url()));
}

// The window on the simulated logger with archive.set naming the server:
// a parameter written while the server is stopped is kept and reaches the
// server with the first write after the window's pause between tries, the
// operator told once.
void TestArchiveTrailOutbox::theWindowsWritesWaitForTheServer()
{
    testing::PrivateServer server;
    QVERIFY2(!server.url().isEmpty(), qPrintable(server.error()));
    testing::Rig rig;
    rig.writeFile(QString::fromLatin1(archive::kArchiveSetName),
                  archive::ArchiveSetText({server.url(), QStringLiteral("冷库-2")}));
    ui::FormLogic form{{rig.port, rig.clock, rig.dialogs, rig.files, rig.folder.path()}};
    // What the operator hears of the archive, in the window's boxes.
    const auto told = [&rig] {
        QStringList texts;
        for (const QString& message : rig.dialogs.messages())
            if (message.startsWith(QStringLiteral("记录存档 ")))
                texts << message;
        return texts;
    };
    rig.openPort();
    const QSignalSpy kept(&form.trail, &archive_feed::Keeper::kept);
    const auto writeParameter = [&](const char* value) {
        form.device.txtSetValues(3).setText(QString::fromLatin1(value));
        form.device.cmdSetV(3);
    };

    writeParameter("100");
    QCOMPARE(kept.size(), 1);
    QVERIFY2(server.stop(), qPrintable(server.error()));
    writeParameter("200");
    writeParameter("300");
    QCOMPARE(kept.size(), 1);
    QCOMPARE(rig.model.reg(153), quint16(300));  // the writes went on as if the archive were there
    QCOMPARE(told().size(), 1);
    QVERIFY2(told()[0].contains(QStringLiteral("审计记录已存入本机 ") + archive::DefaultArchivePath(rig.folder.path())),
             qPrintable(told()[0]));

    QVERIFY2(server.start(), qPrintable(server.error()));
    writeParameter("400");  // within the pause: not tried, it waits with the others
    QCOMPARE(kept.size(), 1);
    rig.clock.advance(30000);
    writeParameter("500");
    QCOMPARE(kept.size(), 2);
    QCOMPARE(told().size(), 1);
    auto opening = archive::Archive::open(server.url(), FieldOptions());
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    QStringList values;
    for (const archive::AuditEntry& e : opening.archive->auditEntries({0, {}, {}, {archive::AuditKind::Parameter}}).value)
        values << e.newValue + u'|' + e.source + u'|' + e.site;
    const QString through = QStringLiteral("window") + kThrough;
    QCOMPARE(values, (QStringList{QStringLiteral("100 (0x0064)|window|冷库-2"), QStringLiteral("200 (0x00C8)|") + through + QStringLiteral("|冷库-2"),
                                  QStringLiteral("300 (0x012C)|") + through + QStringLiteral("|冷库-2"),
                                  QStringLiteral("400 (0x0190)|") + through + QStringLiteral("|冷库-2"),
                                  QStringLiteral("500 (0x01F4)|") + through + QStringLiteral("|冷库-2")}));
    QVERIFY(opening.archive->verifyChain().value.intact());
}

QTEST_GUILESS_MAIN(TestArchiveTrailOutbox)
#include "test_archive_trail_outbox.moc"
