// The import of another archive (a field laptop's file, or a server's
// database: the test engine's) into this one: each logger keeps its site and
// station and comes in whole or not at all, its records merged as downloads
// are (so a second import adds nothing), its name, settings and serial
// history taken without overwriting the target's, one audit entry of kind
// Import each in an intact chain; and the source is only ever read.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/audit_words.h"
#include "archive/import.h"
#include "archive/logger_clock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

using archive::AuditKind;
using archive::AuditOutcome;
using archive::Import;
using archive::ImportedLogger;
using archive::ImportResult;
using archive::Serial;
using archive::SerialHow;
using testing::ArchiveFolder;
using testing::MinuteSet;

namespace {

// The two sites keep same-numbered stations apart: station 3 of `kLaptop` and station 3 of
// `kCentral` are different loggers. `kCommand` is handed to each `Import::run` and expected back
// unchanged, as the command of the merges and as the source of the Import audit entries.
const QString kLaptop = QStringLiteral("laptop-7");
const QString kCentral = QStringLiteral("central");
const QString kCommand = QStringLiteral("logger-tool archive import");

// Makes serials that differ by tag and are easy to tell apart: the tag sets the seven bytes after
// the first, so S('A') repeats 0x0A and S('D') repeats 0x0D.
Serial S(char tag)
{
    const auto b = quint8(tag - 'A' + 0x0A);
    return Serial{0x28, b, b, b, b, b, b, b};
}

// The caller gets sole ownership of the archive, and letting it go closes it. On failure the
// problem is only printed and the result is null, so each test has to check the pointer before it
// uses it.
std::unique_ptr<archive::Archive> Open(const ArchiveFolder& folder, const QString& site)
{
    archive::Opening opening = folder.open(site);
    if (!opening.archive)
        qWarning() << opening.problem.message();
    return std::move(opening.archive);
}

// The site given here is deliberately not the laptop's. An import that took the site from the
// source's options instead of from each logger would file everything under "elsewhere", and the
// checks against `kLaptop` would fail. For the same reason the tests look up source loggers by id
// or through `Of`, not with `logger(station)`.
std::unique_ptr<archive::Archive> OpenSource(const ArchiveFolder& folder)
{
    archive::Opening opening = archive::Archive::openSource(folder.path(), folder.options(QStringLiteral("elsewhere")));
    if (!opening.archive)
        qWarning() << opening.problem.message();
    return std::move(opening.archive);
}

// Every record of a logger as "stamp:points:v1,v2,..".
QStringList Held(const archive::Archive& a, qint64 logger)
{
    QStringList rows;
    a.scan({logger, {}, {}, {}}, [&](const archive::StoredRecord& r) {
        QStringList values;
        for (qint16 v : r.values)
            values << QString::number(v);
        rows << QStringLiteral("%1:%2:%3").arg(r.stamp).arg(r.pointCount).arg(values.join(u','));
        return true;
    });
    return rows;
}

// Needed for a logger of another site, since `logger(station)` looks only at the site the archive
// was opened with. Returns 0 when there is none, which the failure test relies on to show that no
// logger was left behind.
qint64 LoggerOf(const archive::Archive& a, const QString& site, int station)
{
    for (const archive::Logger& l : a.loggers().value)
        if (l.site == site && l.station == station)
            return l.id;
    return 0;
}

// The records of every logger.
qint64 AllRecords(const archive::Archive& a)
{
    qint64 total = 0;
    for (const archive::Logger& l : a.loggers().value)
        total += a.count({l.id, {}, {}, {}}).value;
    return total;
}

// The sensors in effect over all time, without the event ids, which are each archive's own.
QVector<archive::PointSensors> Sensors(const archive::Archive& a, qint64 logger)
{
    QVector<archive::PointSensors> points = a.sensorsInEffect(logger, {}, {}).value;
    for (archive::PointSensors& p : points)
        for (archive::SensorSpan& span : p.spans)
            span.lastEvent = 0;
    return points;
}

// A serial event as "minute channel how echoed position=serial ..".
QStringList Serials(const archive::Archive& a, qint64 logger)
{
    QStringList rows;
    for (const archive::SerialSighting& s : a.serialHistory({logger, 0, 0, {}, {}}).value)
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6=%7")
                    .arg(s.at.toMSecsSinceEpoch())
                    .arg(s.wall)
                    .arg(s.channel)
                    .arg(archive::SerialHowWord(s.how))
                    .arg(s.echoed)
                    .arg(s.position)
                    .arg(archive::SerialText(s.serial));
    return rows;
}

// The field laptop: stations 3 and 5 at its site, named and set, with a
// serial table read, a confirmed serial write and a capture on station 3.
void FillLaptop(archive::Archive& a)
{
    QVERIFY(a.merge(MinuteSet(3, 4, 30, 0), QStringLiteral("download")).ok());
    QVERIFY(a.merge(MinuteSet(3, 4, 20, 20), QStringLiteral("download")).ok());  // overlaps: 40 records in all
    QVERIFY(a.merge(MinuteSet(5, 2, 12, 100), QStringLiteral("download")).ok());
    QVERIFY(a.setLoggerName(3, QStringLiteral("Freezer B")).ok());
    const qint64 three = a.logger(3).value.id;
    QVERIFY(a.setPointSetting(three, {1, QStringLiteral("core"), QStringLiteral("℃"), -180, -250, 60}).ok());
    // The last three fields stay empty, so a copy that turned empty into zero would be noticed
    // when the imported setting is compared.
    QVERIFY(a.setPointSetting(three, {2, QStringLiteral("door"), QStringLiteral("℃"), {}, {}, {}}).ok());
    const QDateTime at = QDateTime(QDate(2025, 3, 1), QTime(7, 0), QTimeZone::utc());
    QVERIFY(a.noteSerialTable({3, 1, at, {S('A'), S('B')}, QStringLiteral("window")}).ok());
    archive::AuditEntry written;
    written.kind = AuditKind::SerialWrite;
    written.target = QStringLiteral("serial of channel 1 position 2");
    written.newValue = archive::SerialText(S('C'));
    written.outcome = AuditOutcome::Confirmed;
    QVERIFY(a.noteSerialWrite({3, 1, 2, S('C'), at.addSecs(600), true, QStringLiteral("window"), SerialHow::Written},
                              written)
                .ok());
    written.kind = AuditKind::SerialCapture;
    QVERIFY(a.noteSerialWrite({3, 2, 1, S('D'), at.addSecs(900), true, QStringLiteral("window"), SerialHow::Captured},
                              written)
                .ok());
}

// The pointer leads into `result.loggers` and lasts only as long as that result does. It is null
// when the station was not in the import; most callers dereference it at once, so the station must
// be one the source holds.
const ImportedLogger* Of(const ImportResult& result, int station)
{
    for (const ImportedLogger& l : result.loggers)
        if (l.source.station == station)
            return &l;
    return nullptr;
}

// A file that cannot be opened gives an empty digest, so a missing file compares equal before and
// after. Whether the file exists has to be checked separately.
QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

// The tests share no archives: each makes its own temporary ones, so they can run alone or in any
// order. The usual path is to fill the laptop's archive and close it, open it again as a source,
// open the central archive as the target, run the import, and compare both sides through the
// helpers above.
class TestArchiveImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void loggersComeInWithTheirIdentity();
    void aSecondImportAddsNothing();
    void theTargetsNameAndSettingsStay();
    void recordsComeInBoundedMerges();
    void eachLoggerIsOneAuditedEntryInAnIntactChain();
    void aFailedLoggerLeavesNothingAndIsAudited();
    void aSourceWhoseChainBrokeIsNotImportedFrom();
    void theSourceIsOnlyRead();
    void aSourceInUseIsReadWithItsLog();
    void anEmptyDatabaseIsNotMadeAnArchive();
    void whatIsNoArchiveIsRefusedAndLeft_data();
    void whatIsNoArchiveIsRefusedAndLeft();
    void sameArchive_data();
    void sameArchive();
};

void TestArchiveImport::loggersComeInWithTheirIdentity()
{
    // Two separate archives. The laptop's is filled in an inner scope, so its writing connection
    // is closed before the same archive is opened as a source.
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        FillLaptop(*a);
    }
    auto target = Open(central, kCentral);
    QVERIFY(target);
    QVERIFY(target->merge(MinuteSet(3, 2, 5, 500), QStringLiteral("download")).ok());  // the central site's own station 3
    // Here `logger(3)` means the central site's station 3, because the target was opened with
    // `kCentral`. Its rows are kept to show later that the laptop's station of the same number was
    // not mixed into it.
    const QStringList ownThree = Held(*target, target->logger(3).value.id);
    auto source = OpenSource(laptop);
    QVERIFY(source);

    const ImportResult result = Import::run(*target, *source, kCommand);
    QVERIFY2(result.ok(), qPrintable(result.problem.message()));
    QCOMPARE(result.loggers.size(), 2);
    for (const ImportedLogger& l : result.loggers) {
        QVERIFY2(l.ok(), qPrintable(l.problem.message()));
        QCOMPARE(l.source.site, kLaptop);
        // `l.logger` is the id in the target and `l.source.id` the id in the source. Each id is
        // valid only in its own archive, so each side is read with its own.
        QCOMPARE(l.logger, LoggerOf(*target, kLaptop, l.source.station));
        QCOMPARE(Held(*target, l.logger), Held(*source, l.source.id));
        QCOMPARE(l.read, qint64(Held(*source, l.source.id).size()));
        QCOMPARE(l.added, l.read);
        QCOMPARE(l.present, 0);
    }
    QCOMPARE(Of(result, 3)->read, 40);
    QCOMPARE(Of(result, 5)->read, 12);
    // Three loggers: the central site's station 3 is another logger, left as it was.
    QCOMPARE(target->loggers().value.size(), 3);
    QCOMPARE(Held(*target, target->logger(3).value.id), ownThree);
    // The merges of the import are the imported logger's, in the log and in the trail.
    const qint64 three = LoggerOf(*target, kLaptop, 3);
    const auto merges = target->mergeLog(three).value;
    // The laptop took station 3 in two downloads, but the import does not replay them. Its 40
    // records all have four points and fit within the default bound, so they arrive as one merge.
    QCOMPARE(merges.size(), 1);
    QCOMPARE(merges[0].command, kCommand);
    const auto mergeEntries = target->auditEntries({three, {}, {}, {AuditKind::Merge}}).value;
    QCOMPARE(mergeEntries.size(), 1);
    QCOMPARE(mergeEntries[0].site, kLaptop);
    // The sensor history came along, each event as it was.
    QCOMPARE(Serials(*target, three), Serials(*source, Of(result, 3)->source.id));
    // Counts events, while the next check counts sightings: the table read is one event with two
    // positions, the write and the capture one each, so 3 events make 4 rows.
    QCOMPARE(Of(result, 3)->serialEvents, 3);
    QCOMPARE(Serials(*target, three).size(), 4);  // the table read saw two positions
    QVERIFY(!Sensors(*target, three).isEmpty());
    QCOMPARE(Sensors(*target, three), Sensors(*source, Of(result, 3)->source.id));
}

void TestArchiveImport::aSecondImportAddsNothing()
{
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        FillLaptop(*a);
    }
    auto target = Open(central, kCentral);
    QVERIFY(target);
    // The target had part of station 5 already: the same laptop sent it once.
    {
        // Opened under the laptop's site so that the records go to the very logger the import will
        // look for. They cover minutes 100 to 104 of the laptop's 100 to 111, so the first import
        // finds 5 present and adds 7.
        auto sameSite = Open(central, kLaptop);
        QVERIFY(sameSite);
        QVERIFY(sameSite->merge(MinuteSet(5, 2, 5, 100), QStringLiteral("download")).ok());
    }
    auto source = OpenSource(laptop);
    QVERIFY(source);
    const ImportResult first = Import::run(*target, *source, kCommand);
    QVERIFY(first.ok());
    QCOMPARE(Of(first, 5)->added, 7);
    QCOMPARE(Of(first, 5)->present, 5);
    // Taken after the first import, so that the second can be measured against it: 40 + 12
    // records, and three merges, one from the earlier download and one for each imported logger.
    const qint64 records = AllRecords(*target);
    const QStringList serials = Serials(*target, LoggerOf(*target, kLaptop, 3));
    const qsizetype merges = target->mergeLog().value.size();

    const ImportResult second = Import::run(*target, *source, kCommand);
    QVERIFY(second.ok());
    for (const ImportedLogger& l : second.loggers) {
        QVERIFY(l.ok());
        QCOMPARE(l.added, 0);
        QCOMPARE(l.present, l.read);
        QCOMPARE(l.serialEvents, 0);
        QCOMPARE(l.merges, 0);  // nothing came in: no merge logged
        QVERIFY(!l.named);
        QCOMPARE(l.settings, 0);
    }
    // Events already in the target are counted here instead of in `serialEvents`, and in the same
    // unit: 3 events, not the 4 sightings.
    QCOMPARE(Of(second, 3)->serialsThere, 3);
    QCOMPARE(AllRecords(*target), records);
    QCOMPARE(target->mergeLog().value.size(), merges);
    QCOMPARE(Serials(*target, LoggerOf(*target, kLaptop, 3)), serials);
    QCOMPARE(target->loggers().value.size(), 2);
}

void TestArchiveImport::theTargetsNameAndSettingsStay()
{
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        FillLaptop(*a);
        QVERIFY(a->setLoggerName(5, QStringLiteral("Fridge 5")).ok());
    }
    {
        // The central archive knows station 3 of the laptop by its own name and point 1 by its own setting.
        auto own = Open(central, kLaptop);
        QVERIFY(own);
        // Naming the station creates its logger before any record exists and returns its id. The
        // import then meets a logger that already has a name and a setting for point 1, but none
        // for point 2.
        const qint64 three = own->setLoggerName(3, QStringLiteral("Blood bank")).value;
        QVERIFY(own->setPointSetting(three, {1, QStringLiteral("bag"), QStringLiteral("℃"), 60, 20, 0}).ok());
    }
    auto target = Open(central, kCentral);
    auto source = OpenSource(laptop);
    QVERIFY(target && source);
    const ImportResult result = Import::run(*target, *source, kCommand);
    QVERIFY(result.ok());
    const qint64 three = LoggerOf(*target, kLaptop, 3);
    const qint64 five = LoggerOf(*target, kLaptop, 5);
    QVERIFY(!Of(result, 3)->named);
    QVERIFY(Of(result, 5)->named);
    // Only point 2 is taken: the laptop has settings for points 1 and 2, and the target's own
    // point 1 stays. Precedence is decided point by point, not for the logger as a whole.
    QCOMPARE(Of(result, 3)->settings, 1);
    const QVector<archive::PointSetting> settings = target->pointSettings(three).value;
    QCOMPARE(settings.size(), 2);
    QCOMPARE(settings[0], (archive::PointSetting{1, QStringLiteral("bag"), QStringLiteral("℃"), 60, 20, 0}));
    QCOMPARE(settings[1], (archive::PointSetting{2, QStringLiteral("door"), QStringLiteral("℃"), {}, {}, {}}));
    QString threeName, fiveName;
    for (const archive::Logger& l : target->loggers().value) {
        if (l.id == three)
            threeName = l.name;
        if (l.id == five)
            fiveName = l.name;
    }
    QCOMPARE(threeName, QStringLiteral("Blood bank"));
    QCOMPARE(fiveName, QStringLiteral("Fridge 5"));
}

void TestArchiveImport::recordsComeInBoundedMerges()
{
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        QVERIFY(a->merge(MinuteSet(9, 3, 12, 0), QStringLiteral("download")).ok());
        QVERIFY(a->merge(MinuteSet(9, 4, 18, 12), QStringLiteral("download")).ok());  // the point count changed
    }
    auto target = Open(central, kCentral);
    auto source = OpenSource(laptop);
    QVERIFY(target && source);
    // The last argument is the greatest number of records in one merge. A small one makes the
    // splitting visible with few records.
    const ImportResult result = Import::run(*target, *source, kCommand, 7);
    QVERIFY(result.ok());
    const ImportedLogger& nine = result.loggers.at(0);
    QVERIFY(nine.ok());
    // 12 records of 3 points in 7 + 5, 18 of 4 points in 7 + 7 + 4.
    QCOMPARE(nine.merges, 5);
    QCOMPARE(nine.added, 30);
    const auto merges = target->mergeLog(nine.logger).value;
    QCOMPARE(merges.size(), 5);
    // The sizes have to be checked as well as the count. Thirty records cut by sevens without
    // regard to points would also make five merges, but of 7, 7, 7, 7 and 2; only 7, 5, 7, 7, 4
    // shows that a merge ends where the point count changes.
    QVector<int> added;
    for (const archive::MergeEntry& m : merges)
        added.prepend(m.added);  // the log is newest first
    QCOMPARE(added, (QVector<int>{7, 5, 7, 7, 4}));
    QCOMPARE(Held(*target, nine.logger), Held(*source, nine.source.id));
    QVERIFY(target->verifyChain().value.intact());
}

void TestArchiveImport::eachLoggerIsOneAuditedEntryInAnIntactChain()
{
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        FillLaptop(*a);
    }
    auto target = Open(central, kCentral);
    auto source = OpenSource(laptop);
    QVERIFY(target && source);
    // A merge of the target's own puts entries of another kind into the trail first, so the Import
    // entries are linked into a chain that did not start with them.
    QVERIFY(target->merge(MinuteSet(1, 2, 3, 0), QStringLiteral("download")).ok());
    QVERIFY(Import::run(*target, *source, kCommand).ok());
    QVERIFY(Import::run(*target, *source, kCommand).ok());
    // Only its `sourceChain.head` is used. Nothing changes the source between the three runs, so
    // the one head must appear in the detail of all six entries.
    const ImportResult third = Import::run(*target, *source, kCommand);

    const auto entries = target->auditEntries({0, {}, {}, {AuditKind::Import}}).value;
    QCOMPARE(entries.size(), 6);  // two loggers, three imports
    for (const archive::AuditEntry& e : entries) {
        QCOMPARE(e.outcome, AuditOutcome::Done);
        QCOMPARE(e.site, kLaptop);
        // Also guards the dereference in the next line: an empty station equals neither number, so
        // the test stops here before `*e.station` is read.
        QVERIFY(e.station == 3 || e.station == 5);
        QCOMPARE(e.logger, LoggerOf(*target, kLaptop, *e.station));
        QCOMPARE(e.source, kCommand);
        QVERIFY2(e.detail.contains(source->path()), qPrintable(e.detail));
        QVERIFY2(e.detail.contains(third.sourceChain.head), qPrintable(e.detail));
        QVERIFY(!e.digest.isEmpty());
    }
    // Stored in no language; shown in the language of the texts shown.
    QCOMPARE(entries[0].newValue, archive::AuditCode("import-counts", {"40", "40", "0"}));
    QCOMPARE(entries[5].newValue, archive::AuditCode("import-counts", {"12", "0", "12"}));
    const archive::ChainCheck check = target->verifyChain().value;
    QVERIFY2(check.intact(), check.findings.isEmpty() ? "" : qPrintable(check.findings.first().text));
}

void TestArchiveImport::aFailedLoggerLeavesNothingAndIsAudited()
{
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        FillLaptop(*a);
    }
    auto target = Open(central, kCentral);
    auto source = OpenSource(laptop);
    QVERIFY(target && source);
    // Station 5 starts at minute 100, so minute 105 is its sixth record. With merges of at most
    // four, minutes 100 to 103 go in first and the refusal falls in the second merge, which proves
    // that a merge already made is undone. Station 3 has only minutes 0 to 39 and is not touched
    // by it.
    const qint64 refused = archive::ClockSeconds(testing::kStart.addSecs(60 * 105));  // station 5's sixth record
    testing::RawConnection raw(central.path());
    QVERIFY(raw.refuseRecordAt(refused));

    const ImportResult result = Import::run(*target, *source, kCommand, 4);
    // The run as a whole has no problem although one logger failed: the failure belongs to that
    // logger, and the others still come in. A caller that looks only at `result.problem` would
    // miss it.
    QVERIFY(result.problem.ok());
    QVERIFY(Of(result, 3)->ok());
    const ImportedLogger& five = *Of(result, 5);
    QVERIFY(!five.ok());
    QVERIFY(five.auditProblem.ok());
    // The counts tell what stayed in the target, so they return to zero with the rollback. `read`
    // does not: it tells how far the source was read, past the first four records.
    QCOMPARE(five.logger, 0);
    QCOMPARE(five.added, 0);  // the merge before the refusal was rolled back with it
    QCOMPARE(five.merges, 0);
    QVERIFY(five.read > 4);
    QVERIFY2(five.problem.message().contains(QStringLiteral("refused by the test")), qPrintable(five.problem.message()));
    // Nothing of station 5: no logger, no records, no merge (the first merge of four went in before the refusal).
    QCOMPARE(LoggerOf(*target, kLaptop, 5), 0);
    QCOMPARE(AllRecords(*target), 40);
    QCOMPARE(target->mergeLog().value.size(), 10);  // station 3's 40 records, four a merge
    const auto entries = target->auditEntries({0, {}, {}, {AuditKind::Import}}).value;
    QCOMPARE(entries.size(), 2);
    const archive::AuditEntry& failed = entries[1];
    QCOMPARE(failed.outcome, AuditOutcome::Failed);
    QCOMPARE(failed.station, std::nullopt);  // the failure adds no logger
    // With no logger to point to, the station and site are kept in the target code instead, so the
    // entry still says what failed.
    QCOMPARE(failed.target, archive::AuditCode("records-of-station-at-site", {"5", kLaptop}));
    QCOMPARE(failed.newValue, archive::AuditCode("nothing-imported"));
    QVERIFY2(failed.detail.contains(QStringLiteral("refused by the test")), qPrintable(failed.detail));
    QVERIFY(failed.detail.contains(source->path()));
    QVERIFY(target->verifyChain().value.intact());

    // Once the target takes it, the logger comes in whole; station 3 adds nothing.
    QVERIFY(raw.allowRecords());
    const ImportResult again = Import::run(*target, *source, kCommand);
    QVERIFY(Of(again, 5)->ok());
    // All 12, not 8: the four records merged before the refusal really were gone. The run uses the
    // default bound again.
    QCOMPARE(Of(again, 5)->added, 12);
    QCOMPARE(Of(again, 3)->added, 0);
    QVERIFY(target->verifyChain().value.intact());
}

void TestArchiveImport::aSourceWhoseChainBrokeIsNotImportedFrom()
{
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        FillLaptop(*a);
    }
    {
        testing::RawConnection raw(laptop.path());
        QVERIFY(raw.dropGuards());
        // Changes minute 101, the second record of station 5, directly in the database, so the
        // chain still stands for the old values.
        QVERIFY(raw.exec(QStringLiteral("UPDATE records SET value_words = %1 WHERE stamp = %2")
                             .arg(testing::BytesLiteral(QStringLiteral("00070008")))
                             .arg(archive::ClockSeconds(testing::kStart.addSecs(60 * 101)))));
    }
    auto target = Open(central, kCentral);
    // The source still opens; the break is found by the run itself. It has to check the whole
    // chain before it writes anything, because station 3, whose records were not changed, must
    // stay out too, and the target must get neither a logger nor an audit entry.
    auto source = OpenSource(laptop);
    QVERIFY(target && source);
    const ImportResult result = Import::run(*target, *source, kCommand);
    QVERIFY(!result.ok());
    QVERIFY(!result.sourceChain.intact());
    QVERIFY(result.loggers.isEmpty());
    QVERIFY(target->loggers().value.isEmpty());
    QVERIFY(target->auditEntries({}).value.isEmpty());
}

void TestArchiveImport::theSourceIsOnlyRead()
{
    ArchiveFolder laptop, central;
    {
        auto a = Open(laptop, kLaptop);
        QVERIFY(a);
        FillLaptop(*a);
    }
    // Digests and folder listings mean something only for a file. For a server's database the
    // comparison of the chain at the end is the evidence.
    const bool file = !laptop.server;
    const QByteArray before = file ? FileDigest(laptop.path()) : QByteArray();
    const QStringList filesBefore = file ? QDir(laptop.dir.path()).entryList(QDir::Files) : QStringList();
    archive::ChainCheck chainBefore;
    {
        // This scope closes both archives before the file is compared, so anything written or left
        // beside it on closing is noticed too.
        auto source = OpenSource(laptop);
        QVERIFY(source);
        chainBefore = source->verifyChain().value;
        // The connection cannot write.
        QVERIFY(!source->setLoggerName(3, QStringLiteral("changed")).ok());
        auto target = Open(central, kCentral);
        QVERIFY(target);
        QVERIFY(Import::run(*target, *source, kCommand).ok());
    }
    if (file) {
        QCOMPARE(FileDigest(laptop.path()), before);
        QCOMPARE(QDir(laptop.dir.path()).entryList(QDir::Files), filesBefore);
    }
    if (file) {
        // A copy under a name with the characters a URL would take for its own.
        const QString copy = laptop.dir.filePath(QStringLiteral("现场 #1%3F?.sqlite"));
        QVERIFY(QFile::copy(laptop.path(), copy));
        const archive::Opening opening = archive::Archive::openSource(copy);
        QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
        QCOMPARE(opening.archive->path(), copy);
        QCOMPARE(opening.archive->verifyChain().value.head, chainBefore.head);
    }
    // Opened anew, so the chain is read from what is stored and not from a connection that was
    // open during the import.
    auto again = OpenSource(laptop);
    QVERIFY(again);
    const archive::ChainCheck chainAfter = again->verifyChain().value;
    QCOMPARE(chainAfter.links, chainBefore.links);
    QCOMPARE(chainAfter.head, chainBefore.head);
    QCOMPARE(again->loggers().value.at(0).name, QStringLiteral("Freezer B"));
}

void TestArchiveImport::aSourceInUseIsReadWithItsLog()
{
    ArchiveFolder laptop, central;
    // Stays open to the end of the test. The source must see what another open connection has
    // stored, without waiting for it to close.
    auto inUse = Open(laptop, kLaptop);  // the laptop's tool still has it open
    QVERIFY(inUse);
    QVERIFY(inUse->merge(MinuteSet(3, 4, 30, 0), QStringLiteral("download")).ok());
    auto source = OpenSource(laptop);
    auto target = Open(central, kCentral);
    QVERIFY(source && target);
    const ImportResult result = Import::run(*target, *source, kCommand);
    QVERIFY(result.ok());
    QCOMPARE(Of(result, 3)->added, 30);
    // What the laptop adds meanwhile comes with the next import.
    QVERIFY(inUse->merge(MinuteSet(3, 4, 10, 30), QStringLiteral("download")).ok());
    // The source was opened before this last merge and is used again, so a run must read the
    // present state and not one kept from the first. It meets 40 records, of which 30 are there
    // already.
    QCOMPARE(Of(Import::run(*target, *source, kCommand), 3)->added, 10);
}

// An empty file, or an empty database of the server: refused, and not made an archive.
void TestArchiveImport::anEmptyDatabaseIsNotMadeAnArchive()
{
    ArchiveFolder empty;
    if (!empty.server) {
        // Opening for writing is enough to create the file with no bytes in it; it is closed at
        // the end of the block. On a server the folder's database is used as it is.
        QFile file(empty.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const archive::Opening opening = archive::Archive::openSource(empty.path());
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, archive::Problem::Kind::Unreadable);
    // Asks the database itself, past the archive code: without the `archive_schema` table, the
    // refused opening has not begun to set up an archive.
    testing::RawConnection raw(empty.path());
    QVERIFY(!raw.hasTable(QStringLiteral("archive_schema")));
}

void TestArchiveImport::whatIsNoArchiveIsRefusedAndLeft_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("sql");         // statements making an SQLite database that is no archive
    QTest::addColumn<archive::Problem::Kind>("kind");
    QTest::newRow("missing") << QByteArray() << QString() << archive::Problem::Kind::CannotOpen;
    QTest::newRow("text") << QByteArray("station,time\n3,2025-03-01\n") << QString() << archive::Problem::Kind::Unreadable;
    // `QByteArray("")` is empty but not null, while `QByteArray()` is null: this is what separates
    // a file of no bytes from no file. The "-" is a marker and is never run as SQL.
    QTest::newRow("empty file") << QByteArray("") << QStringLiteral("-") << archive::Problem::Kind::Unreadable;
    QTest::newRow("other database") << QByteArray() << QStringLiteral("CREATE TABLE notes (text TEXT)")
                                    << archive::Problem::Kind::Unreadable;
    QTest::newRow("damaged") << QByteArray() << QStringLiteral("damage") << archive::Problem::Kind::Unreadable;
}

void TestArchiveImport::whatIsNoArchiveIsRefusedAndLeft()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, sql);
    QFETCH(archive::Problem::Kind, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("field.sqlite"));
    // The words "damage" and "-" must be caught before the last branch, which would run them as
    // statements. The "missing" row matches no branch, so nothing is created for it.
    if (sql == QLatin1String("damage")) {
        {
            auto a = archive::Archive::open(path).archive;
            QVERIFY(a);
            // Enough records that the middle of the file lies well behind its beginning. The
            // beginning stays as it was, so the file still looks like a database and the damage
            // has to be found further in.
            QVERIFY(a->merge(MinuteSet(3, 4, 2000, 0), QStringLiteral("download")).ok());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(file.size() / 2);
        file.write(QByteArray(8192, '\x55'));
    } else if (sql == QLatin1String("-") || !content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (!sql.isEmpty()) {
        testing::RawConnection raw(path);
        QVERIFY(raw.exec(sql));
    }
    // Needed beside the digest, which is empty both for a missing file before and for a missing
    // file after; only this shows that the attempt did not create one.
    const bool existed = QFileInfo::exists(path);
    const QByteArray before = FileDigest(path);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);

    const archive::Opening opening = archive::Archive::openSource(path);
    QVERIFY(!opening.archive);
    QCOMPARE(opening.problem.kind, kind);
    QVERIFY(opening.setAside.isEmpty());
    QCOMPARE(QFileInfo::exists(path), existed);
    QCOMPARE(FileDigest(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);  // nothing set aside, nothing beside it
}

void TestArchiveImport::sameArchive_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("one path") << "a/archive.sqlite" << "a/archive.sqlite" << true;
    QTest::newRow("written otherwise") << "a/archive.sqlite" << "a/../a/./archive.sqlite" << true;
    QTest::newRow("through a link") << "a/archive.sqlite" << "link/archive.sqlite" << true;
    QTest::newRow("another file") << "a/archive.sqlite" << "a/field.sqlite" << false;
    // This file is never created, so the comparison cannot rest on resolving existing files alone;
    // the written path has to be tidied too.
    QTest::newRow("not there yet") << "a/new.sqlite" << "a/./new.sqlite" << true;
    QTest::newRow("a server and a file") << "postgresql://db.example/archive" << "a/archive.sqlite" << false;
    // The same database although three things differ: the user does not count, host names ignore
    // case, and 5432 is PostgreSQL's default port, so leaving it out means the same.
    QTest::newRow("one database, another user") << "postgresql://anna@db.example:5432/archive"
                                                << "postgresql://ben@DB.example/archive" << true;
    QTest::newRow("another database") << "postgresql://db.example/archive" << "postgresql://db.example/field" << false;
    QTest::newRow("another port") << "postgresql://db.example:5433/archive" << "postgresql://db.example/archive" << false;
}

void TestArchiveImport::sameArchive()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")));
    // Both files really exist, so "another file" is told apart as two present files and not
    // because one is missing.
    for (const char* name : {"a/archive.sqlite", "a/field.sqlite"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("link"))));
    // The folder is the base for the relative paths of the rows. The comparison is made both ways
    // round, since the answer must not depend on which archive is named first.
    QCOMPARE(archive::SameArchive(first, second, dir.path()), same);
    QCOMPARE(archive::SameArchive(second, first, dir.path()), same);
}

QTEST_GUILESS_MAIN(TestArchiveImport)
#include "test_archive_import.moc"
