// The audit trail: entries kept as given with who, where and when, found by
// logger, range and kind, refused by the database when changed or removed,
// and exported as CSV.
#include "archive/audit_words.h"
#include "trail_fixture.h"

#include "writers/audit_csv.h"
#include "writers/csv_text.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Puts entries into an archive through audit() or merge(), reads them back through auditEntries(),
// and compares them by value, by query, by raw SQL and as CSV text. The tests share no archive:
// each one that stores something builds its own TrailArchive, and Written supplies an entry timed
// a given number of minutes after kMorning, for station 3 unless told otherwise. Expected texts
// rest on the fixture: kMorning is 2025-03-01 08:00, the user is anna, the host lab-pc-2, and the
// folder's clock stands in where no time is given.
Q_DECLARE_METATYPE(archive::AuditKind)
Q_DECLARE_METATYPE(archive::AuditOutcome)

using archive::AuditEntry;
using archive::AuditKind;
using archive::AuditOutcome;
using testing::kMorning;
using testing::TrailArchive;
using testing::Written;

// Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once for
// each row. As the archive is a local of the test, no row sees entries stored by another.
class TestAuditTrail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void everyKindAndOutcomeComesBackAsStored_data();
    void everyKindAndOutcomeComesBackAsStored();
    void theArchiveNamesWhoWhereAndWhen();
    void filtersByLoggerRangeAndKind_data();
    void filtersByLoggerRangeAndKind();
    void aMergeIsAudited();
    void theDatabaseRefusesChanges_data();
    void theDatabaseRefusesChanges();
    void entriesAreChecked();
    void csvExport();
    void signOffEntry();
};

void TestAuditTrail::everyKindAndOutcomeComesBackAsStored_data()
{
    // The column types must match the QFETCH types in the test exactly, and the two enums can
    // travel in a column because they are declared as metatypes above.
    QTest::addColumn<AuditKind>("kind");
    QTest::addColumn<AuditOutcome>("outcome");
    QTest::addColumn<QString>("kindWord");
    QTest::addColumn<QString>("outcomeWord");

    // The words are what the archive stores: a later build reads them.
    QTest::newRow("parameter, confirmed") << AuditKind::Parameter << AuditOutcome::Confirmed << "parameter" << "confirmed";
    QTest::newRow("point count, no reply") << AuditKind::PointCount << AuditOutcome::NoReply << "point-count" << "no-reply";
    QTest::newRow("address, not sent") << AuditKind::Address << AuditOutcome::NotSent << "address" << "not-sent";
    QTest::newRow("clock, exception") << AuditKind::Clock << AuditOutcome::Exception << "clock" << "exception";
    QTest::newRow("schedule, unconfirmed") << AuditKind::Schedule << AuditOutcome::Unconfirmed << "schedule" << "unconfirmed";
    // Kind and outcome are separate words, so the pairs need not be ones a real run would give.
    // What counts is coverage: PortLost, for one, occurs in this row only.
    QTest::newRow("scale, port lost") << AuditKind::Scale << AuditOutcome::PortLost << "scale" << "port-lost";
    QTest::newRow("record count clear") << AuditKind::RecordCountClear << AuditOutcome::Confirmed << "record-count-clear" << "confirmed";
    QTest::newRow("record pointer clear") << AuditKind::RecordPointerClear << AuditOutcome::NoReply << "record-pointer-clear" << "no-reply";
    QTest::newRow("manual record") << AuditKind::ManualRecord << AuditOutcome::Confirmed << "manual-record" << "confirmed";
    QTest::newRow("record memory clear") << AuditKind::RecordMemoryClear << AuditOutcome::Exception << "record-memory-clear" << "exception";
    QTest::newRow("serial write") << AuditKind::SerialWrite << AuditOutcome::NoReply << "serial-write" << "no-reply";
    QTest::newRow("serial capture") << AuditKind::SerialCapture << AuditOutcome::Confirmed << "serial-capture" << "confirmed";
    QTest::newRow("serial search") << AuditKind::SerialSearch << AuditOutcome::Unconfirmed << "serial-search" << "unconfirmed";
    QTest::newRow("register") << AuditKind::Register << AuditOutcome::Confirmed << "register" << "confirmed";
    QTest::newRow("coil") << AuditKind::Coil << AuditOutcome::NotSent << "coil" << "not-sent";
    QTest::newRow("merge") << AuditKind::Merge << AuditOutcome::Done << "merge" << "done";
    QTest::newRow("outbox send") << AuditKind::OutboxSend << AuditOutcome::Done << "outbox-send" << "done";
    QTest::newRow("import") << AuditKind::Import << AuditOutcome::Done << "import" << "done";
    // Import comes a second time to bring in Failed, which no other row has.
    QTest::newRow("import, failed") << AuditKind::Import << AuditOutcome::Failed << "import" << "failed";
    QTest::newRow("sign-off") << AuditKind::SignOff << AuditOutcome::Done << "sign-off" << "done";
}

void TestAuditTrail::everyKindAndOutcomeComesBackAsStored()
{
    QFETCH(AuditKind, kind);
    QFETCH(AuditOutcome, outcome);
    QFETCH(QString, kindWord);
    QFETCH(QString, outcomeWord);
    // Both directions are checked against the literal words. A round trip alone would still pass
    // if a word were changed on both sides, and entries already stored under the old word would
    // then be unreadable.
    QCOMPARE(archive::KindWord(kind), kindWord);
    QCOMPARE(archive::OutcomeWord(outcome), outcomeWord);
    QCOMPARE(archive::KindOfWord(kindWord), kind);
    QCOMPARE(archive::OutcomeOfWord(outcomeWord), outcome);

    TrailArchive a;
    QVERIFY(a.open());
    const archive::Answer<AuditEntry> stored = a->audit(Written(kind, 5, outcome));
    QVERIFY2(stored.ok(), qPrintable(stored.problem.message()));
    QVERIFY(stored.value.id > 0);
    // The digest is SHA-256 written in hex: 32 bytes, two digits each, 64 characters.
    QCOMPARE(stored.value.digest.size(), 64);

    // Read back from the file by a new connection.
    QVERIFY(a.open());
    const auto entries = a->auditEntries({});
    QVERIFY(entries.ok());
    QCOMPARE(entries.value.size(), 1);
    QCOMPARE(entries.value[0], stored.value);
    // The columns are read with plain SQL because auditEntries() turns words back into enums and
    // so can't show which text lies in the file.
    testing::RawConnection raw(a.folder.path());
    QCOMPARE(raw.value(QStringLiteral("SELECT kind FROM audit_entries")).toString(), kindWord);
    QCOMPARE(raw.value(QStringLiteral("SELECT outcome FROM audit_entries")).toString(), outcomeWord);
}

void TestAuditTrail::theArchiveNamesWhoWhereAndWhen()
{
    TrailArchive a;
    QVERIFY(a.open(QStringLiteral("cold room 2")));
    // Station 7 is new to this archive, so storing the entry must also create its logger; the
    // lookup by station further down relies on that.
    AuditEntry given = Written(AuditKind::Clock, 0, AuditOutcome::Confirmed, 7);
    given.at = QDateTime();        // the archive's clock
    given.oldValue.reset();         // the tool had read nothing there
    given.oldValueReadAt = {};
    const auto stored = a->audit(given);
    QVERIFY2(stored.ok(), qPrintable(stored.problem.message()));
    QCOMPARE(stored.value.user, QStringLiteral("anna"));
    QCOMPARE(stored.value.host, QStringLiteral("lab-pc-2"));
    QCOMPARE(stored.value.site, QStringLiteral("cold room 2"));
    QCOMPARE(stored.value.at, a.folder.clock);
    QCOMPARE(stored.value.logger, a->logger(7).value.id);
    // The comparison before this would also hold if both ids were 0, the value that stands for no
    // logger.
    QVERIFY(stored.value.logger != 0);
    // An old value that was not read must stay unset and not become an empty text, which would
    // claim that something empty had been read.
    QVERIFY(!stored.value.oldValue);

    // Given names win; an entry about no logger has none.
    AuditEntry other = Written(AuditKind::Import, 1, AuditOutcome::Done);
    other.station.reset();
    other.user = QStringLiteral("service");
    other.host = QStringLiteral("laptop");
    const auto second = a->audit(other);
    QVERIFY(second.ok());
    QCOMPARE(second.value.user, QStringLiteral("service"));
    QCOMPARE(second.value.host, QStringLiteral("laptop"));
    QCOMPARE(second.value.logger, 0);
    // Reading back must give both entries in the order stored, with the names, logger and time the
    // archive filled in, not just return them from audit().
    QCOMPARE(a->auditEntries({}).value, (QVector<AuditEntry>{stored.value, second.value}));

    // Without names in the options the computer's own are taken.
    a.close();
    // Opened directly because a.open() supplies the names anna and lab-pc-2, while
    // folder.options() alone has none. The first connection is closed before this one opens the
    // same folder.
    archive::Opening plain = archive::Archive::open(a.folder.path(), a.folder.options());
    QVERIFY(plain.archive);
    const auto third = plain.archive->audit(Written(AuditKind::Scale, 2, AuditOutcome::NoReply));
    QVERIFY(third.ok());
    QCOMPARE(third.value.user, archive::ComputerUser());
    QCOMPARE(third.value.host, archive::ComputerHost());
    // Guards the two comparisons above, which would pass just as well if the computer's names came
    // back empty on both sides.
    QVERIFY(!third.value.user.isEmpty() && !third.value.host.isEmpty());
}

void TestAuditTrail::filtersByLoggerRangeAndKind_data()
{
    QTest::addColumn<int>("station");  // 0: every logger
    QTest::addColumn<int>("fromMinute");  // -1: open
    QTest::addColumn<int>("toMinute");
    QTest::addColumn<QVector<AuditKind>>("kinds");
    QTest::addColumn<QVector<int>>("expected");  // minutes of the entries found

    // Entries at minutes 0..5: stations 3, 3, 4, 3, 4, 3; kinds alternate.
    const QVector<AuditKind> all;
    QTest::newRow("everything") << 0 << -1 << -1 << all << QVector<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("one logger") << 4 << -1 << -1 << all << QVector<int>{2, 4};
    // Minutes 1 and 3 are the limits themselves, 08:01 and 08:03, so an exclusive comparison at
    // either end would lose an entry here.
    QTest::newRow("range, both ends included") << 0 << 1 << 3 << all << QVector<int>{1, 2, 3};
    QTest::newRow("from only") << 0 << 4 << -1 << all << QVector<int>{4, 5};
    // Minute 0 is a real limit, which is why -1 and not 0 means an open end.
    QTest::newRow("to only") << 0 << -1 << 0 << all << QVector<int>{0};
    QTest::newRow("one kind") << 0 << -1 << -1 << QVector<AuditKind>{AuditKind::Clock} << QVector<int>{1, 3, 5};
    // Several kinds widen the search: an entry is found if its kind is one of them. As these two
    // are all the kinds stored, everything comes back.
    QTest::newRow("two kinds") << 0 << -1 << -1 << QVector<AuditKind>{AuditKind::Clock, AuditKind::Parameter}
                               << QVector<int>{0, 1, 2, 3, 4, 5};
    // The filters narrow each other. Station 3 has minutes 0, 1, 3 and 5; the range from 1 to 5
    // drops minute 0; the three left are odd and so are all Clock entries.
    QTest::newRow("all three") << 3 << 1 << 5 << QVector<AuditKind>{AuditKind::Clock} << QVector<int>{1, 3, 5};
    QTest::newRow("nothing in range") << 0 << 10 << 20 << all << QVector<int>{};
}

void TestAuditTrail::filtersByLoggerRangeAndKind()
{
    QFETCH(int, station);
    QFETCH(int, fromMinute);
    QFETCH(int, toMinute);
    QFETCH(QVector<AuditKind>, kinds);
    QFETCH(QVector<int>, expected);

    TrailArchive a;
    QVERIFY(a.open());
    // Indexed by minute, and it must agree with the rows of the data function: station 4 has
    // minutes 2 and 4, station 3 the rest. Odd minutes are Clock, even ones Parameter.
    const int stations[] = {3, 3, 4, 3, 4, 3};
    for (int m = 0; m < 6; ++m)
        QVERIFY(a->audit(Written(m % 2 ? AuditKind::Clock : AuditKind::Parameter, m, AuditOutcome::Confirmed, stations[m]))
                    .ok());
    archive::AuditQuery query;
    // The query takes the logger's database id, not its station number, so the id is looked up
    // after the entries above have created the loggers. 0 leaves the logger open.
    query.logger = station ? a->logger(station).value.id : 0;
    if (fromMinute >= 0)
        query.from = kMorning.addSecs(60LL * fromMinute);
    if (toMinute >= 0)
        query.to = kMorning.addSecs(60LL * toMinute);
    query.kinds = kinds;
    const auto found = a->auditEntries(query);
    QVERIFY(found.ok());
    // Entries are told apart by minute, worked out from their time: one at 08:03 is 180 seconds
    // after kMorning, so 3. The list is compared in order, so the sequence of the result is tested
    // too.
    QVector<int> minutes;
    for (const AuditEntry& e : found.value)
        minutes << int(kMorning.secsTo(e.at) / 60);
    QCOMPARE(minutes, expected);
}

void TestAuditTrail::aMergeIsAudited()
{
    TrailArchive a;
    QVERIFY(a.open());
    records::RecordSet set = testing::Minutes(5, 2, 10);
    // Of the ten records, one in the middle loses its time. It can't be stored under a stamp and
    // must be counted as skipped, while the first and last times of the set stay as they were.
    set.records[3].time = QDateTime();  // a stamp that is no date
    QVERIFY(a->merge(set, QStringLiteral("一键读取所有记录")).ok());
    // The same set again under another command: nothing is new, yet the merge still gets its own
    // audit entry.
    QVERIFY(a->merge(set, QStringLiteral("处理数据")).ok());
    const auto entries = a->auditEntries({a->logger(5).value.id, {}, {}, {AuditKind::Merge}});
    QVERIFY(entries.ok());
    QCOMPARE(entries.value.size(), 2);
    const AuditEntry& first = entries.value[0];
    QCOMPARE(first.kind, AuditKind::Merge);
    QCOMPARE(first.outcome, AuditOutcome::Done);
    QCOMPARE(first.station, 5);
    // The counts are added, already present and skipped. Ten records less the one without a date
    // give 9, 0, 1 here; the second merge finds those nine in place and gives 0, 9, 1.
    QCOMPARE(first.newValue, archive::AuditCode("merge-counts", {"9", "0", "1"}));
    QCOMPARE(first.source, QStringLiteral("一键读取所有记录"));
    QCOMPARE(first.user, QStringLiteral("anna"));
    QCOMPARE(first.at, a.folder.clock);
    // The first merge is the last item because the merge log lists the newest first, whereas
    // auditEntries() gives the oldest first.
    const qint64 mergeId = a->mergeLog().value.last().id;
    QCOMPARE(first.detail, archive::AuditCode("merge-of-records", {QString::number(mergeId), "2025-03-01 08:00:00", "2025-03-01 08:09:00"}));
    QCOMPARE(entries.value[1].newValue, archive::AuditCode("merge-counts", {"0", "9", "1"}));
}

void TestAuditTrail::theDatabaseRefusesChanges_data()
{
    // The table is a column of its own because the test needs it twice, to count the rows and to
    // find the name in the database's message.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("table");
    QTest::newRow("audit entry changed") << "UPDATE audit_entries SET outcome = 'confirmed'" << "audit_entries";
    QTest::newRow("audit entry removed") << "DELETE FROM audit_entries" << "audit_entries";
    QTest::newRow("link changed") << "UPDATE chain_links SET digest = 'x'" << "chain_links";
    QTest::newRow("link removed") << "DELETE FROM chain_links WHERE seq = 1" << "chain_links";
    QTest::newRow("record changed") << QStringLiteral("UPDATE records SET value_words = %1").arg(testing::BytesLiteral("0000"))
                                    << "records";
    QTest::newRow("record removed") << "DELETE FROM records" << "records";
    QTest::newRow("merge log changed") << "UPDATE merges SET added = 0" << "merges";
    QTest::newRow("serial event removed") << "DELETE FROM serial_events" << "serial_events";
    QTest::newRow("serial changed") << "UPDATE serial_positions SET serial = ''" << "serial_positions";
    QTest::newRow("chain origin changed") << "UPDATE chain_origin SET records_before = 99" << "chain_origin";
}

void TestAuditTrail::theDatabaseRefusesChanges()
{
    QFETCH(QString, statement);
    QFETCH(QString, table);
    TrailArchive a;
    QVERIFY(a.open());
    // The merge, the audit entry and the serial read together put rows into every table the data
    // rows name. The merge comes first and so also provides the link with seq 1 that one statement
    // deletes.
    QVERIFY(a->merge(testing::Minutes(3, 2, 5), QStringLiteral("download")).ok());
    QVERIFY(a->audit(Written(AuditKind::Parameter, 1, AuditOutcome::Confirmed)).ok());
    archive::SerialTableRead read{3, 1, kMorning, {archive::Serial{0x28, 1, 2, 3, 4, 5, 6, 7}}, QStringLiteral("window")};
    QVERIFY(a->noteSerialTable(read).ok());

    testing::RawConnection raw(a.folder.path());
    const auto count = [&] { return raw.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); };
    const int before = count();
    // A statement that meets no rows would show nothing about the refusal, so the table must not
    // be empty.
    QVERIFY(before > 0);
    QSqlQuery query(raw.db());
    QVERIFY(!query.exec(statement));
    // Failing is not enough, since a mistyped statement or a locked file fails as well. The
    // message must be the guard's own and name the table.
    QVERIFY2(query.lastError().databaseText().contains(QStringLiteral("%1 is append-only").arg(table)),
             qPrintable(query.lastError().databaseText()));
    QCOMPARE(count(), before);
    QVERIFY(a->verifyChain().value.intact());
}

void TestAuditTrail::entriesAreChecked()
{
    TrailArchive a;
    QVERIFY(a.open());
    // Station 256 is refused as bad input, as is the detail of 4001 characters below. The test
    // fixes these two refusals, not the largest values accepted.
    AuditEntry badStation = Written(AuditKind::Address, 0, AuditOutcome::Confirmed, 256);
    QCOMPARE(a->audit(badStation).problem.kind, archive::Problem::Kind::BadInput);
    AuditEntry longText = Written(AuditKind::Register, 0, AuditOutcome::Confirmed);
    longText.detail = QString(4001, u'x');
    QCOMPARE(a->audit(longText).problem.kind, archive::Problem::Kind::BadInput);
    QVERIFY(a->auditEntries({}).value.isEmpty());
    QCOMPARE(a->loggers().value.size(), 0);  // nothing of a refused entry stays
}

void TestAuditTrail::csvExport()
{
    TrailArchive a;
    QVERIFY(a.open(QStringLiteral("site, north")));
    // Each field of this entry needs a different CSV rule: quotes to be doubled, a leading equals
    // sign, a line break inside a field, and an unset old value. The site's comma makes quoting
    // necessary in both entries.
    AuditEntry tricky = Written(AuditKind::SignOff, 2, AuditOutcome::Done);
    tricky.target = QStringLiteral("report \"March\"");
    tricky.newValue = QStringLiteral("=HYPERLINK(\"x\")");
    tricky.detail = QStringLiteral("line one\nline two");
    tricky.oldValue.reset();
    tricky.oldValueReadAt = {};
    QVERIFY(a->audit(Written(AuditKind::Parameter, 1, AuditOutcome::NoReply)).ok());
    QVERIFY(a->audit(tricky).ok());
    const QVector<AuditEntry> entries = a->auditEntries({}).value;
    QCOMPARE(entries.size(), 2);

    const QByteArray csv = writers::AuditCsv(entries);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(csv.mid(3));
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    // Rows end in CR LF, while the break inside the detail is a bare LF, so splitting at CR LF
    // keeps the second entry in one piece.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4);  // header, two entries, and the empty rest after the last CR LF
    QCOMPARE(lines[0], QStringLiteral("entry,time,time (UTC),user,host,site,station,kind,target,old value (last read),"
                                      "old value read at,new value,outcome,detail,source,digest"));
    // The entry's empty detail shows as two commas in a row before the source. Id, UTC time and
    // digest are taken from the entry as read back; the rest is written out.
    QCOMPARE(lines[1], QStringLiteral("%1,2025-03-01 08:01:00,%2,anna,lab-pc-2,\"site, north\",3,parameter,"
                                      "working parameter 3 (register 153),10,2025-03-01 08:00:30,12,no-reply,,window,%3")
                           .arg(entries[0].id)
                           .arg(entries[0].at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")), entries[0].digest));
    // The formula gets an apostrophe in front so that a spreadsheet shows it as text, and only
    // then are its quotes doubled and the field enclosed. The two empty fields are the old value
    // and the time it was read.
    QCOMPARE(lines[2], QStringLiteral("%1,2025-03-01 08:02:00,%2,anna,lab-pc-2,\"site, north\",3,sign-off,"
                                      "\"report \"\"March\"\"\",,,\"'=HYPERLINK(\"\"x\"\")\",done,\"line one\nline two\",window,%3")
                           .arg(entries[1].id)
                           .arg(entries[1].at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")), entries[1].digest));
    QCOMPARE(writers::CsvField(QStringLiteral("plain")), QStringLiteral("plain"));
    // A lone CR also forces quotes, since some readers take it as the end of a row.
    QCOMPARE(writers::CsvField(QStringLiteral("a\rb")), QStringLiteral("\"a\rb\""));
}

void TestAuditTrail::signOffEntry()
{
    archive::SignOff signOff;
    signOff.preparedBy = QStringLiteral("王芳");
    signOff.reviewedBy = QStringLiteral("Li Wei");
    signOff.signedAt = kMorning.addDays(2);
    // SignOffEntry only builds the entry and needs no archive; the storing is tested separately
    // below.
    const AuditEntry entry = archive::SignOffEntry(3, kMorning, kMorning.addDays(1), QStringLiteral("/reports/march.pdf"), signOff);
    QCOMPARE(entry.kind, AuditKind::SignOff);
    QCOMPARE(entry.station, 3);
    // The entry is timed by the signing, two days after kMorning, not by the end of the reported
    // range, which is one day after.
    QCOMPARE(entry.at, signOff.signedAt);
    QCOMPARE(entry.target, archive::AuditCode("report-of-station", {"3", "2025-03-01 08:00:00", "2025-03-02 08:00:00"}));
    QCOMPARE(entry.newValue, archive::AuditCode("report-signed", {"王芳", "prepared the report and checked it against the archive",
                                                                 "Li Wei", "reviewed the report and approves its content"}));
    QCOMPARE(entry.detail, QStringLiteral("/reports/march.pdf"));

    TrailArchive a;
    QVERIFY(a.open());
    const auto stored = a->audit(entry);
    QVERIFY(stored.ok());
    // Logger 0 and the empty times leave those filters open, so only the kind selects.
    QCOMPARE(a->auditEntries({0, {}, {}, {AuditKind::SignOff}}).value, QVector<AuditEntry>{stored.value});
}

QTEST_GUILESS_MAIN(TestAuditTrail)
#include "test_audit_trail.moc"
