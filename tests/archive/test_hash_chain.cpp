// The hash chain: every merge, audit entry and serial event linked in the
// order stored; verification recomputes it from the file and names the first
// entry that does not match after values are changed, records deleted or
// entries reordered directly in the database.
#include "trail_fixture.h"

#include "archive/schema.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>
#include <QtEndian>

Q_DECLARE_METATYPE(archive::ChainFinding::What)
Q_DECLARE_METATYPE(archive::ChainKind)

using archive::ChainFinding;
using archive::ChainKind;
using testing::kMorning;
using testing::kStart;
using testing::Minutes;
using testing::TrailArchive;
using testing::Written;

namespace {

// What the fixture stores, in this order, each one link (a merge is two:
// the merge, then its audit entry):
//   link 1 merge 1 (station 1, 20 records)      link 2 audit 1 (its entry)
//   link 3 audit 2 (a parameter write)           link 4 serial event 1 (a table read of 3 serials)
//   link 5 audit 3 (a clock write)               link 6 merge 2 (station 2, 10 records)
//   link 7 audit 4 (its entry)                   link 8 audit 5 (a serial write)   link 9 serial event 2
void Fill(archive::Archive& a)
{
    QVERIFY(a.merge(Minutes(1, 2, 20), QStringLiteral("one")).ok());
    QVERIFY(a.audit(Written(archive::AuditKind::Parameter, 1, archive::AuditOutcome::Confirmed)).ok());
    const archive::Serial s1{0x28, 1, 1, 1, 1, 1, 1, 1}, s2{0x28, 2, 2, 2, 2, 2, 2, 2}, s3{0x28, 3, 3, 3, 3, 3, 3, 3};
    QVERIFY(a.noteSerialTable({1, 1, kMorning.addSecs(120), {s1, s2, s3}, QStringLiteral("window")}).ok());
    QVERIFY(a.audit(Written(archive::AuditKind::Clock, 3, archive::AuditOutcome::NoReply)).ok());
    QVERIFY(a.merge(Minutes(2, 4, 10, kStart, 500), QStringLiteral("two")).ok());
    archive::SerialWriteNote write{1, 1, 2, s3, kMorning.addSecs(300), true, QStringLiteral("window")};
    QVERIFY(a.noteSerialWrite(write, Written(archive::AuditKind::SerialWrite, 5, archive::AuditOutcome::Confirmed)).ok());
}

// Statements run on the archive as one who went around the tool would: the
// guards dropped first.
void Tamper(const QString& path, const QStringList& statements)
{
    testing::RawConnection raw(path);
    QVERIFY(raw.dropGuards());
    for (const QString& statement : statements) {
        QSqlQuery query(raw.db());
        QVERIFY2(query.exec(statement), qPrintable(statement + u' ' + query.lastError().text()));
        QVERIFY2(query.numRowsAffected() > 0, qPrintable(statement));
    }
}

QByteArray BigEndian64(qint64 v)
{
    QByteArray b(8, Qt::Uninitialized);
    qToBigEndian(v, b.data());
    return b;
}

}  // namespace

class TestHashChain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void anUntouchedChainVerifies();
    void pointSettingsAndNamesAreChained();
    void theDigestFollowsTheWrittenForm();
    void tamperingIsCaught_data();
    void tamperingIsCaught();
    void anArchiveFromBeforeTheChain();
    void aFailedMergeLeavesNoLink();
};

// A point's caption, unit, limits and delay, and a logger's name, as the
// window sets them: each change one audit entry with the value before and
// after, one link of the chain; setting what is there already adds nothing.
// So the head a report names covers the limits its excursions came from,
// and an entry about them changed afterwards is caught.
void TestHashChain::pointSettingsAndNamesAreChained()
{
    TrailArchive a;
    QVERIFY(a.open());
    QVERIFY(a->merge(Minutes(1, 2, 20), QStringLiteral("one")).ok());
    const qint64 logger = a->logger(1).value.id;
    const archive::PointSetting cold{1, QStringLiteral("门口"), QStringLiteral("℃"), 80, 20, 0};
    QVERIFY(a->setPointSetting(logger, cold).ok());
    QVERIFY(a->setPointSetting(logger, cold).ok());  // the same again: no entry
    archive::PointSetting wider = cold;
    wider.upperTenths = 120;
    QVERIFY(a->setPointSetting(logger, wider).ok());
    QVERIFY(a->setLoggerName(1, QStringLiteral("Freezer B")).ok());
    QVERIFY(a->setLoggerName(1, QStringLiteral("Freezer B")).ok());

    const auto entries = a->auditEntries({0, {}, {}, {archive::AuditKind::PointSetting, archive::AuditKind::LoggerName}}).value;
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].target, QStringLiteral("point 1"));
    QVERIFY(!entries[0].oldValue);
    QCOMPARE(entries[0].newValue,
             QStringLiteral("caption=\"门口\"; unit=\"℃\"; upper_tenths=80; lower_tenths=20; alarm_delay_s=0"));
    QCOMPARE(entries[1].oldValue.value_or(QString()), entries[0].newValue);
    QVERIFY(entries[1].newValue.contains(QStringLiteral("upper_tenths=120")));
    QCOMPARE(entries[1].station, 1);
    QCOMPARE(entries[1].user, QStringLiteral("anna"));
    QCOMPARE(entries[1].source, QStringLiteral("window"));
    QCOMPARE(archive::KindWord(entries[2].kind), QStringLiteral("logger-name"));
    QCOMPARE(entries[2].oldValue.value_or(QStringLiteral("(none)")), QString());
    QCOMPARE(entries[2].newValue, QStringLiteral("Freezer B"));

    const auto check = a->verifyChain();
    QVERIFY(check.value.intact());
    QCOMPARE(check.value.links, 5);  // the merge and its entry, then the three above
    // The widening rewritten afterwards, as if the limit had always been 8.0.
    testing::RawConnection raw(a.folder.path());
    QVERIFY(raw.dropGuards());
    QVERIFY(raw.exec(QStringLiteral("UPDATE audit_entries SET new_value = old_value WHERE kind = 'point-setting' "
                                    "AND old_value IS NOT NULL")));
    const auto changed = a->verifyChain();
    QVERIFY(!changed.value.intact());
    QCOMPARE(changed.value.findings.first().seq, 4);
}

void TestHashChain::anUntouchedChainVerifies()
{
    TrailArchive a;
    QVERIFY(a.open());
    const auto empty = a->verifyChain();
    QVERIFY(empty.ok());
    QVERIFY(empty.value.intact());
    QCOMPARE(empty.value.links, 0);
    QVERIFY(empty.value.head.isEmpty());

    Fill(*a);
    QVERIFY(a.open());  // the file as a new connection finds it
    const auto check = a->verifyChain();
    QVERIFY2(check.ok(), qPrintable(check.problem.message()));
    QVERIFY2(check.value.intact(), qPrintable(check.value.findings.value(0).text));
    QCOMPARE(check.value.links, 9);
    QCOMPARE(check.value.recordsBeforeChain, 0);
    testing::RawConnection raw(a.folder.path());
    QCOMPARE(check.value.head, raw.value(QStringLiteral("SELECT digest FROM chain_links WHERE seq = 9")).toString());
    // Each link names the one before it.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM chain_links c JOIN chain_links p ON p.seq = c.seq - 1 "
                                      "WHERE c.previous = p.digest"))
                 .toInt(),
             8);
    // The audit entries carry their links' digests.
    const auto entries = a->auditEntries({}).value;
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries[1].digest, raw.value(QStringLiteral("SELECT digest FROM chain_links WHERE seq = 3")).toString());
}

// The first link, recomputed here from the bytes chain_form.h describes, so
// that a check outside this tool can do the same.
void TestHashChain::theDigestFollowsTheWrittenForm()
{
    TrailArchive a;
    QVERIFY(a.open());
    archive::AuditEntry e = Written(archive::AuditKind::Parameter, 1, archive::AuditOutcome::Confirmed);
    e.detail = QStringLiteral("ä");
    const auto stored = a->audit(e);
    QVERIFY(stored.ok());

    const auto whole = [](qint64 v) { return QByteArray("I") + BigEndian64(v); };
    const auto text = [](const QString& t) {
        const QByteArray utf8 = t.toUtf8();
        QByteArray length(4, Qt::Uninitialized);
        qToBigEndian(quint32(utf8.size()), length.data());
        return QByteArray("T") + length + utf8;
    };
    const archive::AuditEntry& s = stored.value;
    QByteArray form = text(QStringLiteral("audit")) + whole(s.id) + whole(s.at.toMSecsSinceEpoch())
                      + whole(QDateTime(QDate(2025, 3, 1), QTime(8, 1), QTimeZone::utc()).toSecsSinceEpoch())
                      + text(QStringLiteral("anna")) + text(QStringLiteral("lab-pc-2")) + text(QString())
                      + whole(s.logger) + whole(3) + text(QStringLiteral("parameter"))
                      + text(QStringLiteral("working parameter 3 (register 153)")) + text(QStringLiteral("10"))
                      + whole(s.oldValueReadAt.toMSecsSinceEpoch()) + text(QStringLiteral("12"))
                      + text(QStringLiteral("confirmed")) + text(QStringLiteral("ä")) + text(QStringLiteral("window"));
    const QByteArray digest = QCryptographicHash::hash(QByteArray(32, '\0') + form, QCryptographicHash::Sha256);
    QCOMPARE(s.digest, QString::fromLatin1(digest.toHex()));
    QCOMPARE(a->verifyChain().value.head, s.digest);
}

void TestHashChain::tamperingIsCaught_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<ChainFinding::What>("what");
    QTest::addColumn<qint64>("seq");  // of the first finding
    QTest::addColumn<ChainKind>("kind");
    QTest::addColumn<qint64>("entry");
    QTest::addColumn<QString>("says");

    using W = ChainFinding::What;
    const qint64 stamp5 = QDateTime(kStart.date(), kStart.time(), QTimeZone::utc()).addSecs(300).toSecsSinceEpoch();
    // Record 5 of station 1 holds 50 and 51 (0032 0033); the second becomes 52.
    QTest::newRow("one stored value changed")
        << QStringList{QStringLiteral("UPDATE records SET value_words = %1 WHERE logger = 1 AND stamp = %2")
                           .arg(testing::BytesLiteral(QStringLiteral("00320034")))
                           .arg(stamp5)}
        << W::Content << qint64(1) << ChainKind::Merge << qint64(1)
        << "link 1 (merge 1): its content is not what its digest was made of";
    QTest::newRow("one record deleted")
        << QStringList{QStringLiteral("DELETE FROM records WHERE stamp = %1 AND "
                                      "logger = (SELECT id FROM loggers WHERE station = 2)")
                           .arg(stamp5)}
        << W::Content << qint64(6) << ChainKind::Merge << qint64(2) << "link 6 (merge 2)";
    QTest::newRow("a record moved in time")
        << QStringList{QStringLiteral("UPDATE records SET stamp = stamp + 30 WHERE logger = 1 AND stamp = %1").arg(stamp5)}
        << W::Content << qint64(1) << ChainKind::Merge << qint64(1) << "link 1 (merge 1)";
    QTest::newRow("a merge's counts changed")
        << QStringList{QStringLiteral("UPDATE merges SET present = 3 WHERE id = 2")}
        << W::Content << qint64(6) << ChainKind::Merge << qint64(2) << "link 6 (merge 2)";
    QTest::newRow("two entries reordered")
        << QStringList{QStringLiteral("UPDATE chain_links SET seq = 100 WHERE seq = 3"),
                       QStringLiteral("UPDATE chain_links SET seq = 3 WHERE seq = 5"),
                       QStringLiteral("UPDATE chain_links SET seq = 5 WHERE seq = 100")}
        << W::Link << qint64(3) << ChainKind::Audit << qint64(3)
        << "link 3 (audit entry 3) does not follow link 2: an entry between them was removed or moved";
    QTest::newRow("two audit entries' contents swapped")
        << QStringList{QStringLiteral("UPDATE audit_entries SET id = 100 WHERE id = 2"),
                       QStringLiteral("UPDATE audit_entries SET id = 2 WHERE id = 3"),
                       QStringLiteral("UPDATE audit_entries SET id = 3 WHERE id = 100")}
        << W::Content << qint64(3) << ChainKind::Audit << qint64(2) << "link 3 (audit entry 2)";
    QTest::newRow("an outcome made better")
        << QStringList{QStringLiteral("UPDATE audit_entries SET outcome = 'confirmed' WHERE id = 3")}
        << W::Content << qint64(5) << ChainKind::Audit << qint64(3) << "link 5 (audit entry 3)";
    QTest::newRow("an audit entry removed")
        << QStringList{QStringLiteral("DELETE FROM audit_entries WHERE id = 2")}
        << W::Missing << qint64(3) << ChainKind::Audit << qint64(2) << "link 3 (audit entry 2): the entry is gone";
    QTest::newRow("an entry and its link removed")
        << QStringList{QStringLiteral("DELETE FROM audit_entries WHERE id = 3"),
                       QStringLiteral("DELETE FROM chain_links WHERE seq = 5")}
        << W::Link << qint64(6) << ChainKind::Merge << qint64(2) << "link 6 (merge 2) does not follow link 4";
    QTest::newRow("a digest rewritten")
        << QStringList{QStringLiteral("UPDATE chain_links SET digest = previous WHERE seq = 4")}
        << W::Content << qint64(4) << ChainKind::Serials << qint64(1) << "link 4 (serial event 1)";
    QTest::newRow("a serial changed")
        << QStringList{QStringLiteral("UPDATE serial_positions SET serial = '28 09 09 09 09 09 09 09' "
                                      "WHERE event = 1 AND position = 2")}
        << W::Content << qint64(4) << ChainKind::Serials << qint64(1) << "link 4 (serial event 1)";
    QTest::newRow("a write's echo claimed")
        << QStringList{QStringLiteral("UPDATE serial_events SET echoed = 0 WHERE id = 2")}
        << W::Content << qint64(9) << ChainKind::Serials << qint64(2) << "link 9 (serial event 2)";
    QTest::newRow("a record slipped in")
        << QStringList{QStringLiteral("INSERT INTO records (logger, stamp, point_count, value_words) VALUES (1, 1, 2, %1)")
                           .arg(testing::BytesLiteral(QStringLiteral("00010002")))}
        << W::Records << qint64(0) << ChainKind::Merge << qint64(0)
        << "1 records belong to no merge; the archive held 0 such records when the chain began";
    QTest::newRow("a record slipped into a merge")
        << QStringList{QStringLiteral("INSERT INTO records (logger, stamp, point_count, value_words, merge_id) "
                                      "VALUES (1, 1, 2, %1, 1)")
                           .arg(testing::BytesLiteral(QStringLiteral("00010002")))}
        << W::Records << qint64(0) << ChainKind::Merge << qint64(1)
        << "merge 1 added 20 records, the archive holds 21 of them";
    QTest::newRow("an audit entry slipped in")
        << QStringList{QStringLiteral("INSERT INTO audit_entries (at_ms, wall_s, user_name, host, site, kind, target, "
                                      "new_value, outcome, detail, source) "
                                      "VALUES (0, 0, 'x', 'x', '', 'clock', 'clock', '1', 'confirmed', '', 'window')")}
        << W::Unlinked << qint64(0) << ChainKind::Audit << qint64(6) << "audit entry 6 is in no link of the chain";
}

void TestHashChain::tamperingIsCaught()
{
    QFETCH(QStringList, statements);
    QFETCH(ChainFinding::What, what);
    QFETCH(qint64, seq);
    QFETCH(ChainKind, kind);
    QFETCH(qint64, entry);
    QFETCH(QString, says);

    TrailArchive a;
    QVERIFY(a.open());
    Fill(*a);
    QVERIFY(a->verifyChain().value.intact());
    const QString headBefore = a->verifyChain().value.head;
    a.close();
    Tamper(a.folder.path(), statements);

    QVERIFY(a.open());
    const auto check = a->verifyChain();
    QVERIFY2(check.ok(), qPrintable(check.problem.message()));
    QVERIFY(!check.value.intact());
    const ChainFinding& first = check.value.findings.first();
    QCOMPARE(first.what, what);
    QCOMPARE(first.seq, seq);
    QCOMPARE(first.kind, kind);
    QCOMPARE(first.entry, entry);
    QVERIFY2(first.text.startsWith(says), qPrintable(first.text));
    // A break is told where it is, not as a cascade through every link after it.
    for (const ChainFinding& f : check.value.findings)
        QVERIFY2(f.seq <= seq + 3, qPrintable(f.text));
    // The archive still works, and what is added after is linked on.
    QVERIFY(a->audit(Written(archive::AuditKind::Scale, 9, archive::AuditOutcome::Confirmed)).ok());
    const auto after = a->verifyChain();
    QCOMPARE(after.value.findings.first().text, first.text);
    QVERIFY(after.value.head != headBefore);
}

void TestHashChain::anArchiveFromBeforeTheChain()
{
    // An archive of schema version 1 holding 5 records and one merge, as an
    // earlier build left it.
    testing::ArchiveFolder folder;
    {
        testing::RawConnection raw(folder.path());
        QVERIFY(testing::MakeOldSchema(raw, folder.path(), 1).ok());
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO loggers (site, station) VALUES ('', 1)")));
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO merges (merged_at_ms, logger, station, added, present, skipped, "
                                        "command) VALUES (0, 1, 1, 5, 0, 0, 'old')")));
        for (int r = 0; r < 5; ++r)
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO records VALUES (1, %1, 2, %2)")
                                 .arg(1000 + r)
                                 .arg(testing::BytesLiteral(QStringLiteral("00010002")))));
    }
    archive::Opening opening = folder.open();
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive::Archive& a = *opening.archive;
    auto check = a.verifyChain();
    QVERIFY(check.value.intact());
    QCOMPARE(check.value.recordsBeforeChain, 5);
    QCOMPARE(check.value.links, 0);

    // What is merged after is linked; the old records stay outside.
    QVERIFY(a.merge(Minutes(1, 2, 3), QStringLiteral("new")).ok());
    check = a.verifyChain();
    QVERIFY(check.value.intact());
    QCOMPARE(check.value.links, 2);
    const auto trail = a.reportTrail(a.logger(1).value.id, QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()),
                                     kStart.addDays(1));
    QCOMPARE(trail.value.recordsBeforeChain, 5);
    QCOMPARE(trail.value.headSeq, 1);  // the merge; its audit entry came a month after the range

    // One old record removed is seen, though no link held it.
    opening.archive.reset();
    Tamper(folder.path(), {QStringLiteral("DELETE FROM records WHERE stamp = 1002")});
    opening = folder.open();
    check = opening.archive->verifyChain();
    QCOMPARE(check.value.findings.size(), 1);
    QCOMPARE(check.value.findings[0].what, ChainFinding::What::Records);
    QCOMPARE(check.value.findings[0].text,
             QStringLiteral("4 records belong to no merge; the archive held 5 such records when the chain began"));
}

void TestHashChain::aFailedMergeLeavesNoLink()
{
    TrailArchive a;
    QVERIFY(a.open());
    QVERIFY(a->merge(Minutes(1, 2, 10), QStringLiteral("first")).ok());
    {
        testing::RawConnection raw(a.folder.path());
        QVERIFY(raw.refuseInserts(QStringLiteral("audit_entries")));
    }
    // The merge's own audit entry fails last: nothing of the merge is kept.
    const archive::MergeResult failed = a->merge(Minutes(1, 2, 10, kStart.addDays(1)), QStringLiteral("second"));
    QVERIFY(!failed.ok());
    testing::RawConnection raw(a.folder.path());
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM records")).toInt(), 10);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM merges")).toInt(), 1);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM chain_links")).toInt(), 2);
    QVERIFY(raw.allowInserts(QStringLiteral("audit_entries")));
    QVERIFY(a->merge(Minutes(1, 2, 10, kStart.addDays(1)), QStringLiteral("second")).ok());
    QVERIFY(a->verifyChain().value.intact());
}

QTEST_GUILESS_MAIN(TestHashChain)
#include "test_hash_chain.moc"
