// The outbox and its delivery: a queued download comes back as it was sent
// (its records with a date, the count of those without), and a delivery of
// queued downloads into an archive (the test engine's) is one transaction
// that takes each download once, however often it is sent. So for the
// audit entries and serial events that wait beside them: each comes back as
// queued, and is taken once, in its order, after the downloads, into the
// hash chain.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/delivery.h"
#include "archive/id_ranges.h"
#include "archive/logger_clock.h"
#include "archive/outbox.h"

#include <QSet>
#include <QTest>
#include <functional>

using testing::ArchiveFolder;
using testing::MinuteSet;
using testing::MinuteValue;

namespace {

// The outbox lives in a local archive file, whatever the target's engine.
struct LocalOutbox {
    QTemporaryDir dir;
    std::unique_ptr<archive::Archive> local;
    std::unique_ptr<archive::Outbox> outbox;
    LocalOutbox()
    {
        archive::Options options;
        options.now = [] { return QDateTime(QDate(2025, 4, 3), QTime(7, 0), QTimeZone::utc()); };
        local = archive::Archive::open(dir.filePath(QStringLiteral("archive.sqlite")), options).archive;
        if (local)
            outbox = std::make_unique<archive::Outbox>(*local);
    }
};

// Hands the outbox's downloads to a delivery, in queue order.
std::function<std::optional<archive::QueuedMerge>(archive::Problem&)> Reader(archive::Outbox& outbox)
{
    const QVector<qint64> ids = outbox.waiting().value;
    return [&outbox, ids, at = qsizetype(0)](archive::Problem& problem) mutable -> std::optional<archive::QueuedMerge> {
        if (at == ids.size())
            return std::nullopt;
        auto queued = outbox.read(ids[at++]);
        problem = queued.problem;
        return queued.value;
    };
}

// Hands the outbox's entries to a delivery, in queue order.
std::function<std::optional<archive::QueuedEntry>(archive::Problem&)> EntryReader(archive::Outbox& outbox)
{
    const QVector<qint64> ids = outbox.waitingEntries().value;
    return [&outbox, ids, at = qsizetype(0)](archive::Problem& problem) mutable -> std::optional<archive::QueuedEntry> {
        if (at == ids.size())
            return std::nullopt;
        auto queued = outbox.readEntry(ids[at++]);
        problem = queued.problem;
        return queued.value;
    };
}

archive::Serial SerialOf(quint8 last)
{
    return {0x28, 0xFF, 0x4C, 0x1D, 0x93, 0x16, 0x04, last};
}

// One of each kind, as the window would keep them at a field site, every
// field that the archive keeps filled.
QVector<archive::QueuedEntry> FieldEntries()
{
    const QDateTime at(QDate(2025, 4, 1), QTime(6, 15, 30, 250), QTimeZone::utc());
    archive::QueuedEntry audit;
    audit.what = archive::QueuedWhat::Audit;
    audit.site = QStringLiteral("冷库-2");
    audit.entry.at = at;
    audit.entry.user = QStringLiteral("质检员");
    audit.entry.host = QStringLiteral("field-pc");
    audit.entry.station = 2;
    audit.entry.kind = archive::AuditKind::Parameter;
    audit.entry.target = QStringLiteral("working parameter 3 (register 153)");
    audit.entry.oldValue = QStringLiteral("7");
    audit.entry.oldValueReadAt = at.addSecs(-60);
    audit.entry.newValue = QStringLiteral("300");
    audit.entry.outcome = archive::AuditOutcome::NoReply;
    audit.entry.detail = QStringLiteral("02 06 00 99 01 2C");
    audit.entry.source = QStringLiteral("window");

    archive::QueuedEntry table;
    table.what = archive::QueuedWhat::SerialTable;
    table.site = QStringLiteral("冷库-2");
    table.table = {2, 1, at.addSecs(5), {SerialOf(0x7B), SerialOf(0x11)}, QStringLiteral("window")};

    archive::QueuedEntry write;
    write.what = archive::QueuedWhat::SerialWrite;
    write.site = QStringLiteral("冷库-2");
    write.write = {2, 1, 2, SerialOf(0x22), at.addSecs(9), true, QStringLiteral("window"), archive::SerialHow::Written};
    write.entry = audit.entry;
    write.entry.at = at.addSecs(9);
    write.entry.kind = archive::AuditKind::SerialWrite;
    write.entry.target = QStringLiteral("channel 1, position 2");
    write.entry.oldValue.reset();
    write.entry.oldValueReadAt = QDateTime();
    write.entry.newValue = archive::SerialText(SerialOf(0x22));
    write.entry.outcome = archive::AuditOutcome::Confirmed;
    return {audit, table, write};
}

// What the archive should hold of an entry that came through the outbox.
archive::AuditEntry AsDelivered(archive::AuditEntry e, const QString& site)
{
    e.site = site;
    e.source += QLatin1String(archive::kThroughOutbox);
    e.at = QDateTime::fromMSecsSinceEpoch(e.at.toMSecsSinceEpoch());
    if (e.oldValueReadAt.isValid())
        e.oldValueReadAt = QDateTime::fromMSecsSinceEpoch(e.oldValueReadAt.toMSecsSinceEpoch());
    return e;
}

// The entry without what the archive gives it (id, logger, digest).
archive::AuditEntry Given(archive::AuditEntry e)
{
    e.id = 0;
    e.logger = 0;
    e.digest.clear();
    return e;
}

// Every record of the logger as (minute after kStart, values).
QVector<QPair<int, QVector<qint16>>> Held(const archive::Archive& a, int station)
{
    QVector<QPair<int, QVector<qint16>>> rows;
    const qint64 start = archive::ClockSeconds(testing::kStart);
    a.scan({a.logger(station).value.id, {}, {}, {}}, [&](const archive::StoredRecord& r) {
        rows.append({int((r.stamp - start) / 60), QVector<qint16>(r.values.begin(), r.values.end())});
        return true;
    });
    return rows;
}

}  // namespace

// Makes a queued entry one the archive refuses.
using Spoil = std::function<void(archive::QueuedEntry&)>;
Q_DECLARE_METATYPE(Spoil)

class TestArchiveOutbox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void aQueuedDownloadComesBackAsSent();
    void refusedSetsAreNotQueued();
    void eachDownloadIsTakenOnce();
    void aDeliveryThatFailsStoresNothing();
    void aLongOutboxIsSentWhole();
    void aDownloadIsAuditedUnderItsOwnSite();
    void aQueuedEntryComesBackAsQueued();
    void refusedEntriesAreNotQueued_data();
    void refusedEntriesAreNotQueued();
    void eachEntryIsTakenOnceInItsOrder();
    void aDeliveryCutOffInItsEntriesStoresNothing();
    void aChangeInTheOutboxIsRefused_data();
    void aChangeInTheOutboxIsRefused();
};

void TestArchiveOutbox::aQueuedDownloadComesBackAsSent()
{
    LocalOutbox box;
    QVERIFY(box.outbox);
    records::RecordSet set = MinuteSet(7, 3, 6, 100);
    set.records[2].time = QDateTime();                                       // unwritten memory
    set.records[4].words = {qint16(0xFF38), qint16(0x3100)};                // a short record, words as sent
    std::swap(set.records[0], set.records[5]);                               // memory order, not time order
    const auto queued = box.outbox->queue(set, QStringLiteral("冷库-2"), QStringLiteral("download --station 7"));
    QVERIFY2(queued.ok(), qPrintable(queued.problem.message()));
    QVERIFY(!QUuid::fromString(queued.value.batch).isNull());
    QVERIFY(box.outbox->queue(MinuteSet(7, 3, 2, 900), {}, QStringLiteral("second")).ok());

    QCOMPARE(box.outbox->size().value, (archive::OutboxSize{2, 7}));
    const QVector<qint64> ids = box.outbox->waiting().value;
    QCOMPARE(ids.size(), 2);
    QCOMPARE(ids.first(), queued.value.id);
    QVERIFY(ids[0] < ids[1]);

    const auto back = box.outbox->read(queued.value.id);
    QVERIFY2(back.ok(), qPrintable(back.problem.message()));
    const archive::QueuedMerge& got = back.value;
    QCOMPARE(got.batch, queued.value.batch);
    QCOMPARE(got.site, QStringLiteral("冷库-2"));
    QCOMPARE(got.command, QStringLiteral("download --station 7"));
    QCOMPARE(got.queuedAt, QDateTime(QDate(2025, 4, 3), QTime(7, 0), QTimeZone::utc()));
    QCOMPARE(got.set.station, quint8(7));
    QCOMPARE(got.set.pointCount, 3);
    QCOMPARE(got.skipped, 1);
    QCOMPARE(got.set.records.size(), 5);
    const QVector<int> kept = {0, 1, 3, 4, 5};  // the sent records with a date, in their order
    for (int i = 0; i < kept.size(); ++i) {
        const records::Record& sent = set.records[kept[i]];
        QCOMPARE(archive::ClockSeconds(got.set.records[i].time), archive::ClockSeconds(sent.time));
        QCOMPARE(got.set.records[i].words, sent.words);
    }

    QVERIFY(box.outbox->remove(ids).ok());
    QCOMPARE(box.outbox->size().value, (archive::OutboxSize{0, 0}));
    QCOMPARE(box.outbox->read(queued.value.id).problem.kind, archive::Problem::Kind::Failed);
}

void TestArchiveOutbox::refusedSetsAreNotQueued()
{
    LocalOutbox box;
    QVERIFY(box.outbox);
    records::RecordSet tooMany = MinuteSet(1, 2, 3, 0);
    tooMany.pointCount = 65;
    QCOMPARE(box.outbox->queue(tooMany, {}, QStringLiteral("x")).problem.kind, archive::Problem::Kind::BadInput);
    QCOMPARE(box.outbox->size().value, (archive::OutboxSize{0, 0}));
}

void TestArchiveOutbox::eachDownloadIsTakenOnce()
{
    ArchiveFolder target;
    auto opening = target.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive::Archive& a = *opening.archive;
    QVERIFY(a.merge(MinuteSet(1, 4, 50, 0), QStringLiteral("direct")).ok());  // minutes 0..49

    LocalOutbox box;
    records::RecordSet withBadStamp = MinuteSet(1, 4, 100, 30);  // minutes 30..129, 20 of them there already
    withBadStamp.records[99].time = QDateTime();
    QVERIFY(box.outbox->queue(withBadStamp, QString(), QStringLiteral("first")).ok());
    QVERIFY(box.outbox->queue(MinuteSet(1, 4, 40, 120), QString(), QStringLiteral("second")).ok());  // 120..159
    QVERIFY(box.outbox->queue(MinuteSet(2, 4, 10, 0), QString(), QStringLiteral("other station")).ok());

    const archive::DeliveryResult first = archive::Delivery::send(a, Reader(*box.outbox));
    QVERIFY2(first.ok(), qPrintable(first.problem.message()));
    QCOMPARE(first.downloads.size(), 3);
    const QVector<qint64> ids = box.outbox->waiting().value;
    const struct {
        int added, present, skipped;
    } expected[] = {{79, 20, 1}, {31, 9, 0}, {10, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(first.downloads[i].id, ids[i]);
        QVERIFY(!first.downloads[i].earlier);
        QCOMPARE(first.downloads[i].merged.added, expected[i].added);
        QCOMPARE(first.downloads[i].merged.present, expected[i].present);
        QCOMPARE(first.downloads[i].merged.skipped, expected[i].skipped);
    }
    const auto log = a.mergeLog();
    QCOMPARE(log.value.size(), 4);
    QCOMPARE(log.value[0].command, QStringLiteral("other station"));
    QCOMPARE(log.value[2].skipped, 1);

    // Sent again, as after a tool killed between the server's commit and the
    // outbox's removal: taken before, nothing added, nothing logged twice.
    const archive::DeliveryResult again = archive::Delivery::send(a, Reader(*box.outbox));
    QVERIFY2(again.ok(), qPrintable(again.problem.message()));
    QCOMPARE(again.downloads.size(), 3);
    for (const archive::Delivered& d : again.downloads) {
        QVERIFY(d.earlier);
        QCOMPARE(d.merged.added, 0);
    }
    QCOMPARE(a.mergeLog().value.size(), 4);

    const auto held = Held(a, 1);
    QCOMPARE(held.size(), 160);
    for (int m = 0; m < held.size(); ++m) {
        QCOMPARE(held[m].first, m);
        QCOMPARE(held[m].second, (QVector<qint16>{MinuteValue(m, 0), MinuteValue(m, 1), MinuteValue(m, 2), MinuteValue(m, 3)}));
    }
    QCOMPARE(Held(a, 2).size(), 10);
}

// Eight hundred downloads, the outbox's ids with gaps between them: the
// sending's audit entry names them in a text the trail takes, so the
// sending is not refused for its own summary.
void TestArchiveOutbox::aLongOutboxIsSentWhole()
{
    QCOMPARE(archive::IdRanges({1, 2, 3, 5, 7, 8}, 100), QStringLiteral("1..3, 5, 7..8"));
    QCOMPARE(archive::IdRanges({100, 200, 300, 400, 500}, 22), QStringLiteral("100, … (5 in all)"));

    ArchiveFolder target;
    auto opening = target.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive::Archive& a = *opening.archive;
    LocalOutbox box;
    for (int minute = 0; minute < 1600; ++minute)
        QVERIFY(box.outbox->queue(MinuteSet(1, 1, 1, minute), QString(), QStringLiteral("download")).ok());
    QVector<qint64> everyOther;
    const QVector<qint64> queued = box.outbox->waiting().value;
    for (qsizetype i = 0; i < queued.size(); i += 2)
        everyOther << queued[i];
    QVERIFY(box.outbox->remove(everyOther).ok());

    const archive::DeliveryResult sent = archive::Delivery::send(a, Reader(*box.outbox));
    QVERIFY2(sent.ok(), qPrintable(sent.problem.message()));
    QCOMPARE(sent.downloads.size(), 800);
    const auto sends = a.auditEntries({0, {}, {}, {archive::AuditKind::OutboxSend}}).value;
    QCOMPARE(sends.size(), 1);
    QCOMPARE(sends[0].newValue, QStringLiteral("800 sent"));
    QVERIFY2(sends[0].detail.startsWith(QStringLiteral("outbox entries %1, %2, ").arg(queued[1]).arg(queued[3])),
             qPrintable(sends[0].detail));
    QVERIFY2(sends[0].detail.endsWith(QStringLiteral("(800 in all)")), qPrintable(sends[0].detail.right(40)));
    QVERIFY(a.verifyChain().value.intact());
}

void TestArchiveOutbox::aDeliveryThatFailsStoresNothing()
{
    ArchiveFolder target;
    auto opening = target.open();
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;
    LocalOutbox box;
    QVERIFY(box.outbox->queue(MinuteSet(3, 2, 20, 0), QString(), QStringLiteral("first")).ok());
    const records::RecordSet second = MinuteSet(3, 2, 20, 500);
    QVERIFY(box.outbox->queue(second, QString(), QStringLiteral("second")).ok());
    {
        testing::RawConnection raw(target.path());
        QVERIFY(raw.refuseRecordAt(archive::ClockSeconds(second.records[12].time)));
    }
    const archive::DeliveryResult failed = archive::Delivery::send(a, Reader(*box.outbox));
    QCOMPARE(failed.problem.kind, archive::Problem::Kind::Failed);
    QVERIFY(failed.problem.detail.contains(QStringLiteral("refused by the test")));
    QVERIFY(failed.downloads.isEmpty());
    QCOMPARE(a.loggers().value.size(), 0);  // not even the first download's logger
    QCOMPARE(a.mergeLog().value.size(), 0);

    // An outbox that cannot be read half-way: nothing either.
    testing::RawConnection raw(target.path());
    QVERIFY(raw.allowRecords());
    int handed = 0;
    auto reader = Reader(*box.outbox);
    const archive::DeliveryResult cut = archive::Delivery::send(a, [&](archive::Problem& problem) {
        if (++handed == 2) {
            problem = {archive::Problem::Kind::Failed, box.outbox->path(), QStringLiteral("outbox unreadable")};
            return std::optional<archive::QueuedMerge>();
        }
        return reader(problem);
    });
    QCOMPARE(cut.problem.detail, QStringLiteral("outbox unreadable"));
    QCOMPARE(a.mergeLog().value.size(), 0);
    QCOMPARE(Held(a, 3).size(), 0);

    const archive::DeliveryResult whole = archive::Delivery::send(a, Reader(*box.outbox));
    QVERIFY2(whole.ok(), qPrintable(whole.problem.message()));
    QCOMPARE(Held(a, 3).size(), 40);
}

// A download queued at a field site and sent to the central archive is the
// field site's logger's, in the records and in the audit trail alike: the
// central site gains no logger of that station.
void TestArchiveOutbox::aDownloadIsAuditedUnderItsOwnSite()
{
    ArchiveFolder target;
    auto opening = target.open(QStringLiteral("central"));
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;
    LocalOutbox box;
    QVERIFY(box.outbox->queue(MinuteSet(4, 2, 10, 0), QStringLiteral("field"), QStringLiteral("download")).ok());
    QVERIFY(archive::Delivery::send(a, Reader(*box.outbox)).ok());
    const auto loggers = a.loggers().value;
    QCOMPARE(loggers.size(), 1);
    QCOMPARE(loggers[0].site, QStringLiteral("field"));
    const auto merges = a.auditEntries({0, {}, {}, {archive::AuditKind::Merge}}).value;
    QCOMPARE(merges.size(), 1);
    QCOMPARE(merges[0].logger, loggers[0].id);
    QCOMPARE(merges[0].site, QStringLiteral("field"));
    QVERIFY(a.verifyChain().value.intact());
}

void TestArchiveOutbox::aQueuedEntryComesBackAsQueued()
{
    LocalOutbox box;
    QVERIFY(box.outbox);
    QVector<qint64> ids;
    QStringList keys;
    for (const archive::QueuedEntry& entry : FieldEntries()) {
        const auto queued = box.outbox->queueEntry(entry);
        QVERIFY2(queued.ok(), qPrintable(queued.problem.message()));
        QVERIFY(!QUuid::fromString(queued.value.key).isNull());
        ids.append(queued.value.id);
        keys.append(queued.value.key);
    }
    QCOMPARE(box.outbox->waitingEntries().value, ids);
    QVERIFY(ids[0] < ids[1] && ids[1] < ids[2]);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 3);
    QCOMPARE(box.outbox->size().value, (archive::OutboxSize{0, 0, 3}));

    const QVector<archive::QueuedEntry> sent = FieldEntries();
    for (int i = 0; i < 3; ++i) {
        const auto back = box.outbox->readEntry(ids[i]);
        QVERIFY2(back.ok(), qPrintable(back.problem.message()));
        QCOMPARE(back.value.key, keys[i]);
        QCOMPARE(back.value.what, sent[i].what);
        QCOMPARE(back.value.site, sent[i].site);
        QCOMPARE(back.value.queuedAt, QDateTime(QDate(2025, 4, 3), QTime(7, 0), QTimeZone::utc()));
        if (sent[i].what != archive::QueuedWhat::SerialTable)
            QCOMPARE(AsDelivered(back.value.entry, {}), AsDelivered(sent[i].entry, {}));
        QCOMPARE(back.value.table.serials, sent[i].table.serials);
        QCOMPARE(back.value.table.at, sent[i].table.at);
        QCOMPARE(back.value.table.channel, sent[i].table.channel);
        QCOMPARE(back.value.write.serial, sent[i].write.serial);
        QCOMPARE(back.value.write.at, sent[i].write.at);
        QCOMPARE(back.value.write.position, sent[i].write.position);
        QCOMPARE(back.value.write.echoed, sent[i].write.echoed);
        QCOMPARE(back.value.write.how, sent[i].write.how);
    }
    // A key given is kept: the one the server may have taken already.
    archive::QueuedEntry keyed = sent[0];
    keyed.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QCOMPARE(box.outbox->queueEntry(keyed).value.key, keyed.key);

    QVERIFY(box.outbox->removeEntries(box.outbox->waitingEntries().value).ok());
    QCOMPARE(box.outbox->size().value, (archive::OutboxSize{0, 0, 0}));
    QCOMPARE(box.outbox->readEntry(ids[0]).problem.kind, archive::Problem::Kind::Failed);
}

void TestArchiveOutbox::refusedEntriesAreNotQueued_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<Spoil>("spoil");
    QTest::newRow("audit: station 256") << 0 << Spoil([](archive::QueuedEntry& e) { e.entry.station = 256; });
    QTest::newRow("audit: detail too long")
        << 0 << Spoil([](archive::QueuedEntry& e) { e.entry.detail = QString(4001, u'x'); });
    // The mark of the outbox must still fit into the source the archive takes.
    QTest::newRow("audit: no room for the outbox's mark")
        << 0 << Spoil([](archive::QueuedEntry& e) { e.entry.source = QString(3990, u'x'); });
    QTest::newRow("table: channel 300") << 1 << Spoil([](archive::QueuedEntry& e) { e.table.channel = 300; });
    QTest::newRow("table: 256 serials")
        << 1 << Spoil([](archive::QueuedEntry& e) { e.table.serials = QVector<archive::Serial>(256, SerialOf(1)); });
    QTest::newRow("write: position -1") << 2 << Spoil([](archive::QueuedEntry& e) { e.write.position = -1; });
}

void TestArchiveOutbox::refusedEntriesAreNotQueued()
{
    QFETCH(int, which);
    QFETCH(Spoil, spoil);
    LocalOutbox box;
    QVERIFY(box.outbox);
    archive::QueuedEntry entry = FieldEntries()[which];
    QVERIFY(box.outbox->queueEntry(entry).ok());  // as it was, it is taken
    spoil(entry);
    QCOMPARE(box.outbox->queueEntry(entry).problem.kind, archive::Problem::Kind::BadInput);
    QCOMPARE(box.outbox->size().value.entries, 1);
}

// Downloads first, then the entries in their order, each an ordinary entry
// of the chain with its own time, user, host, site and values and its
// source marked; sent again (a sending cut off after its commit), nothing
// is taken twice and the chain holds.
void TestArchiveOutbox::eachEntryIsTakenOnceInItsOrder()
{
    ArchiveFolder target;
    auto opening = target.open(QStringLiteral("central"));
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive::Archive& a = *opening.archive;
    QVERIFY(a.audit({}).ok());  // something in the chain before

    LocalOutbox box;
    const QVector<archive::QueuedEntry> entries = FieldEntries();
    QVERIFY(box.outbox->queueEntry(entries[0]).ok());
    QVERIFY(box.outbox->queue(MinuteSet(2, 3, 10, 0), QStringLiteral("冷库-2"), QStringLiteral("download")).ok());
    QVERIFY(box.outbox->queueEntry(entries[1]).ok());
    QVERIFY(box.outbox->queueEntry(entries[2]).ok());

    const archive::DeliveryResult first = archive::Delivery::send(a, Reader(*box.outbox), EntryReader(*box.outbox));
    QVERIFY2(first.ok(), qPrintable(first.problem.message()));
    QCOMPARE(first.downloads.size(), 1);
    QCOMPARE(first.entries.size(), 3);
    for (const archive::DeliveredEntry& d : first.entries)
        QVERIFY(!d.earlier);

    const QVector<archive::AuditEntry> trail = a.auditEntries({}).value;
    // before, the merge, the parameter, the serial write, the entries' sending, the downloads' sending
    QCOMPARE(trail.size(), 6);
    QCOMPARE(trail[1].kind, archive::AuditKind::Merge);
    QCOMPARE(Given(trail[2]), AsDelivered(entries[0].entry, QStringLiteral("冷库-2")));
    archive::AuditEntry write = AsDelivered(entries[2].entry, QStringLiteral("冷库-2"));
    QCOMPARE(Given(trail[3]), write);
    QCOMPARE(trail[4].kind, archive::AuditKind::OutboxSend);
    QCOMPARE(trail[4].newValue, QStringLiteral("3 sent"));
    QCOMPARE(trail[5].kind, archive::AuditKind::OutboxSend);
    const auto logger = a.loggers().value;
    QCOMPARE(logger.size(), 1);  // the field site's, no logger of the central site
    QCOMPARE(logger[0].site, QStringLiteral("冷库-2"));
    QCOMPARE(trail[2].logger, logger[0].id);

    const QVector<archive::SerialSighting> seen = a.serialHistory({}).value;
    QCOMPARE(seen.size(), 3);  // the table's two positions, then the write's one
    QCOMPARE(seen[0].serial, SerialOf(0x7B));
    QCOMPARE(seen[0].how, archive::SerialHow::Read);
    QCOMPARE(seen[0].at, entries[1].table.at.toLocalTime());
    QCOMPARE(seen[1].serial, SerialOf(0x11));
    QCOMPARE(seen[2].serial, SerialOf(0x22));
    QCOMPARE(seen[2].how, archive::SerialHow::Written);
    QVERIFY(seen[0].event < seen[2].event);

    const auto chain = a.verifyChain().value;
    QVERIFY2(chain.intact(), qPrintable(chain.findings.isEmpty() ? QString() : chain.findings.first().text));

    // The same outbox sent again: each is found taken, nothing added.
    const archive::DeliveryResult again = archive::Delivery::send(a, Reader(*box.outbox), EntryReader(*box.outbox));
    QVERIFY2(again.ok(), qPrintable(again.problem.message()));
    QCOMPARE(again.entries.size(), 3);
    for (const archive::DeliveredEntry& d : again.entries)
        QVERIFY(d.earlier);
    QCOMPARE(a.auditEntries({}).value.size(), 6);
    QCOMPARE(a.serialHistory({}).value.size(), 3);
    QVERIFY(a.verifyChain().value.intact());
}

void TestArchiveOutbox::aDeliveryCutOffInItsEntriesStoresNothing()
{
    ArchiveFolder target;
    auto opening = target.open();
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;
    LocalOutbox box;
    QVERIFY(box.outbox->queue(MinuteSet(3, 2, 20, 0), QString(), QStringLiteral("first")).ok());
    for (const archive::QueuedEntry& entry : FieldEntries())
        QVERIFY(box.outbox->queueEntry(entry).ok());
    int handed = 0;
    auto reader = EntryReader(*box.outbox);
    const archive::DeliveryResult cut =
        archive::Delivery::send(a, Reader(*box.outbox), [&](archive::Problem& problem) {
            if (++handed == 3) {
                problem = {archive::Problem::Kind::Failed, box.outbox->path(), QStringLiteral("outbox unreadable")};
                return std::optional<archive::QueuedEntry>();
            }
            return reader(problem);
        });
    QCOMPARE(cut.problem.detail, QStringLiteral("outbox unreadable"));
    QVERIFY(cut.entries.isEmpty() && cut.downloads.isEmpty());
    QCOMPARE(a.auditEntries({}).value.size(), 0);
    QCOMPARE(a.serialHistory({}).value.size(), 0);
    QCOMPARE(a.mergeLog().value.size(), 0);

    const archive::DeliveryResult whole = archive::Delivery::send(a, Reader(*box.outbox), EntryReader(*box.outbox));
    QVERIFY2(whole.ok(), qPrintable(whole.problem.message()));
    QCOMPARE(whole.entries.size(), 3);
    QVERIFY(a.verifyChain().value.intact());
}

// A download or entry changed in the outbox file after it was queued (a
// value, a stamp, a record taken out, a user, a site, its digest taken
// away) no longer matches the digest it was queued with: the sending is
// refused and named, nothing of it is stored, and everything keeps waiting.
void TestArchiveOutbox::aChangeInTheOutboxIsRefused_data()
{
    QTest::addColumn<QString>("change");  // SQL on the outbox's file; empty: none
    QTest::addColumn<QString>("named");
    QTest::newRow("nothing changed") << QString() << QString();
    QTest::newRow("a value") << "UPDATE outbox_records SET value_words = X'4000' WHERE seq = 3" << "download 1";
    QTest::newRow("a stamp") << "UPDATE outbox_records SET stamp = stamp + 60 WHERE seq = 19" << "download 1";
    QTest::newRow("a record taken out") << "DELETE FROM outbox_records WHERE seq = 19" << "download 1";
    QTest::newRow("a download's command") << "UPDATE outbox SET command = 'other'" << "download 1";
    QTest::newRow("a download's digest taken away") << "UPDATE outbox SET digest = NULL" << "download 1";
    QTest::newRow("the user of an entry") << "UPDATE outbox_entries SET body = replace(body, '质检员', 'auditor') WHERE id = 1"
                                          << "entry 1";
    QTest::newRow("the site of an entry") << "UPDATE outbox_entries SET site = 'elsewhere' WHERE id = 3" << "entry 3";
    QTest::newRow("an entry's digest taken away") << "UPDATE outbox_entries SET digest = NULL WHERE id = 2" << "entry 2";
}

void TestArchiveOutbox::aChangeInTheOutboxIsRefused()
{
    QFETCH(QString, change);
    QFETCH(QString, named);
    ArchiveFolder target;
    auto opening = target.open();
    QVERIFY(opening.archive);
    archive::Archive& a = *opening.archive;
    LocalOutbox box;
    QVERIFY(box.outbox->queue(MinuteSet(3, 2, 20, 0), QString(), QStringLiteral("first")).ok());
    for (const archive::QueuedEntry& entry : FieldEntries())
        QVERIFY(box.outbox->queueEntry(entry).ok());
    if (!change.isEmpty()) {
        testing::RawConnection raw(box.local->path());
        QVERIFY(raw.exec(change));
    }
    const archive::OutboxSize waiting = box.outbox->size().value;

    const archive::DeliveryResult sent = archive::Delivery::send(a, Reader(*box.outbox), EntryReader(*box.outbox));
    if (change.isEmpty()) {
        QVERIFY2(sent.ok() && !sent.tampered, qPrintable(sent.problem.message()));
        QCOMPARE(sent.downloads.size(), 1);
        QCOMPARE(sent.entries.size(), 3);
        return;
    }
    QVERIFY(!sent.ok());
    QVERIFY(sent.tampered);
    QVERIFY2(sent.problem.detail.contains(named + QStringLiteral(" (")) &&
                 sent.problem.detail.contains(QStringLiteral("changed in the outbox")),
             qPrintable(sent.problem.detail));
    QVERIFY(sent.downloads.isEmpty() && sent.entries.isEmpty());
    QCOMPARE(a.mergeLog().value.size(), 0);
    QCOMPARE(a.auditEntries({}).value.size(), 0);
    QCOMPARE(a.serialHistory({}).value.size(), 0);
    QVERIFY(a.loggers().value.isEmpty());
    QCOMPARE(box.outbox->size().value, waiting);
}

QTEST_GUILESS_MAIN(TestArchiveOutbox)
#include "test_archive_outbox.moc"
