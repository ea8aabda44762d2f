// The outbox and its delivery: a queued download comes back as it was sent
// (its records with a date, the count of those without), and a delivery of
// queued downloads into an archive (the test engine's) is one transaction
// that takes each download once, however often it is sent.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/delivery.h"
#include "archive/logger_clock.h"
#include "archive/outbox.h"

#include <QTest>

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

class TestArchiveOutbox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void aQueuedDownloadComesBackAsSent();
    void refusedSetsAreNotQueued();
    void eachDownloadIsTakenOnce();
    void aDeliveryThatFailsStoresNothing();
    void aDownloadIsAuditedUnderItsOwnSite();
};

void TestArchiveOutbox::aQueuedDownloadComesBackAsSent()
{
    LocalOutbox box;
    QVERIFY(box.outbox);
    records::RecordSet set = MinuteSet(7, 3, 6, 100);
    set.records[2].time = QDateTime();                                       // unwritten memory
    set.records[4].tenths = {qint16(0xFF38), qint16(0x3100)};                // a short record, words as sent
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
        QCOMPARE(got.set.records[i].tenths, sent.tenths);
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

QTEST_GUILESS_MAIN(TestArchiveOutbox)
#include "test_archive_outbox.moc"
