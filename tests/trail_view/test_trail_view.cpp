// The view of the audit trail without a window, on real archives (SQLite
// files; the "_postgres" twin on databases of the test server): the
// filter by logger, range (ends included, either open) and kind; a filter
// that cannot be right refused with nothing read; the rows as shown; the CSV
// of exactly the entries shown, its file replaced only once complete.
#include "full_disk.h"
#include "trail_entries.h"

#include "writers/audit_csv.h"
#include "trail_view/trail_csv_file.h"
#include "trail_view/trail_filter.h"
#include "trail_view/trail_rows.h"
#include "trail_view/trail_session.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Each case stores a small trail in an archive, opens a session on that archive's folder, applies
// a filter and waits for the session's signal before it looks at entries, status text, model or
// exported file. A filter passes through a read before its rows count as shown, and an export is
// accepted only after that, so the order apply, wait, check or export matters throughout. The
// caption case and the full disk case bypass the session and call the functions beneath it. The
// metatype lets a vector of kinds be a column of the data tables.
Q_DECLARE_METATYPE(QVector<archive::AuditKind>)

using archive::AuditKind;
using testing::IdsOf;
using testing::kMorning;
using testing::TrailOfSeveral;
using trail_view::TrailFilter;
using trail_view::TrailSession;

namespace {

// Marks an open end in the data tables. Zero could not serve, since it means kMorning itself.
constexpr qint64 kOpen = std::numeric_limits<qint64>::min();

// Turns a table offset into a filter end: 600 becomes ten minutes after kMorning, kOpen becomes no
// end at all.
std::optional<QDateTime> End(qint64 secondsAfterMorning)
{
    if (secondsAfterMorning == kOpen)
        return std::nullopt;
    return kMorning.addSecs(secondsAfterMorning);
}

// The result has to stay qint64, because a data row must match the type given to addColumn;
// "Minutes(10) + 1" is then 601 and still a qint64.
constexpr qint64 Minutes(int m) { return 60LL * m; }

// Until the session's latest read is answered; a read runs in a thread of
// its own, so this waits on its signal.
bool Answered(TrailSession& session)
{
    QSignalSpy spy(&session, &TrailSession::shownChanged);
    // Asks reading() again after each signal, because one signal alone does not prove that the
    // latest read is done. With no read under way it returns true at once. The ten seconds apply
    // to each wait, not to the whole loop.
    while (session.reading())
        if (!spy.wait(10000))
            return false;
    return true;
}

// True means that the export has ended, not that it succeeded; a failed one is told apart by the
// session's status.
bool Exported(TrailSession& session)
{
    QSignalSpy spy(&session, &TrailSession::exported);
    while (session.exporting())
        if (!spy.wait(10000))
            return false;
    return true;
}

// The entry numbers of a CSV as AuditCsv writes it: the first field of each line after the header.
QVector<qint64> CsvIds(const QByteArray& csv)
{
    QVector<qint64> ids;
    const QList<QByteArray> lines = csv.split('\n');
    // Starts at 1 to skip the header. The piece after the last line end is blank and is dropped by
    // the trimmed() test. This holds only while no field contains a line break, since the split
    // knows nothing of quoting.
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            ids.append(lines[i].left(lines[i].indexOf(',')).toLongLong());
    return ids;
}

// A file that cannot be opened reads as empty, so callers compare with content that is known not
// to be empty.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Members are destroyed in reverse order, so the session goes before the archive and the folder it
// was opened on. Keep trail declared first.
struct Fixture {
    TrailOfSeveral trail;
    std::unique_ptr<TrailSession> session;
    bool make()
    {
        if (!trail.make())
            return false;
        // The trail must be complete by now: the loggers are loaded once, here, and a filter
        // naming a logger outside that list is refused.
        session = std::make_unique<TrailSession>(trail.a.folder.path(), trail.a.options(QStringLiteral("hall-3")));
        session->loadLoggers(trail.a.archive.get());
        // Stations 3 and 5. The import has no logger, and the merge belongs to station 3, so
        // neither adds a third.
        return session->loggers().size() == 2;
    }
};

}  // namespace

class TestTrailView : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all other slots; if it fails or skips, Qt Test runs none of them.
    void initTestCase() { REQUIRE_TEST_ENGINE(); }
    void filtersByLoggerRangeAndKind_data();
    void filtersByLoggerRangeAndKind();
    void aFilterThatCannotBeRightReadsNothing_data();
    void aFilterThatCannotBeRightReadsNothing();
    void onlyTheLatestReadIsShown();
    void rowsShowWhatEachEntryRecords();
    void everyKindHasItsCaption();
    void theCsvHoldsExactlyTheEntriesShown();
    void nothingIsExportedWhileNothingIsShown();
    void aFailedWriteLeavesTheFileAsItWas();
};

// The rows rest on the planned times in minutes after kMorning: p3 0, c5 10, s3 20, i 30, p5 40,
// m3 50. The merge carries the archive's own clock. Changing the plan in trail_entries.h changes
// what these rows must expect.
void TestTrailView::filtersByLoggerRangeAndKind_data()
{
    QTest::addColumn<int>("station");  // 0: every logger
    QTest::addColumn<qint64>("from");  // seconds after kMorning, or kOpen
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QVector<AuditKind>>("kinds");  // empty: all
    QTest::addColumn<QStringList>("expected");
    const QVector<AuditKind> all;
    const QStringList everything = {"p3", "c5", "s3", "i", "p5", "m3", "merge"};

    QTest::newRow("everything") << 0 << kOpen << kOpen << all << everything;
    QTest::newRow("station 3, its merge too") << 3 << kOpen << kOpen << all << QStringList{"p3", "s3", "m3", "merge"};
    QTest::newRow("station 5") << 5 << kOpen << kOpen << all << QStringList{"c5", "p5"};
    QTest::newRow("both ends included") << 0 << Minutes(10) << Minutes(40) << all << QStringList{"c5", "s3", "i", "p5"};
    // From 601 to 2399 seconds: c5 at 600 and p5 at 2400 each fall out by one second.
    QTest::newRow("a second short of each end") << 0 << Minutes(10) + 1 << Minutes(40) - 1 << all
                                                << QStringList{"s3", "i"};
    // Equal ends are a valid range, and s3 lies exactly on them at 1200 seconds.
    QTest::newRow("a range of one second") << 0 << Minutes(20) << Minutes(20) << all << QStringList{"s3"};
    QTest::newRow("open start") << 0 << kOpen << Minutes(20) << all << QStringList{"p3", "c5", "s3"};
    QTest::newRow("open end, the merge a month later") << 0 << Minutes(40) << kOpen << all
                                                       << QStringList{"p5", "m3", "merge"};
    QTest::newRow("a range with nothing in it") << 0 << Minutes(41) << Minutes(49) << all << QStringList{};
    QTest::newRow("one kind") << 0 << kOpen << kOpen << QVector{AuditKind::Parameter} << QStringList{"p3", "p5"};
    QTest::newRow("two kinds") << 0 << kOpen << kOpen << QVector{AuditKind::Import, AuditKind::Merge}
                               << QStringList{"i", "merge"};
    // A filter that matches nothing is still accepted and read; it must not be mistaken for a
    // refused one.
    QTest::newRow("a kind none has") << 0 << kOpen << kOpen << QVector{AuditKind::Address} << QStringList{};
    // Each condition has something to exclude: the range drops p3 and the merge, the logger drops
    // p5, and c5 is of a permitted kind but belongs to station 5 and lies before the start.
    QTest::newRow("logger, range and kinds together")
        << 3 << Minutes(20) << Minutes(50) << QVector{AuditKind::SerialWrite, AuditKind::RecordMemoryClear, AuditKind::Clock}
        << QStringList{"s3", "m3"};
}

void TestTrailView::filtersByLoggerRangeAndKind()
{
    QFETCH(int, station);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QVector<AuditKind>, kinds);
    QFETCH(QStringList, expected);
    Fixture f;
    QVERIFY(f.make());
    TrailFilter filter;
    // Station 0 gives logger 0, which stands for every logger.
    filter.logger = f.trail.loggerOf(station);
    filter.from = End(from);
    filter.to = End(to);
    // An empty list of kinds alone would mean that none was picked, which is refused, so "all" has
    // to be said by this flag.
    filter.allKinds = kinds.isEmpty();
    filter.kinds = kinds;
    QVERIFY(f.session->apply(filter));
    QVERIFY(f.session->reading());
    QVERIFY(!f.session->shown());  // nothing to export until the read is answered
    QVERIFY(Answered(*f.session));
    // ids() sorts ascending, so this checks the order of the entries as well as which they are;
    // the order of names in the table does not matter.
    QCOMPARE(IdsOf(f.session->entries()), f.trail.ids(expected));
    QCOMPARE(f.session->shown(), std::optional(filter));
    QCOMPARE(f.session->model().rowCount(), expected.size());
    QVERIFY2(f.session->status().contains(expected.isEmpty() ? QStringLiteral("没有") : QString::number(expected.size())),
             qPrintable(f.session->status()));
}

void TestTrailView::aFilterThatCannotBeRightReadsNothing_data()
{
    // Logger ids exist only once the fixture is made, after the table is built, hence the
    // placeholder -1.
    QTest::addColumn<qint64>("logger");  // -1: the logger of station 3
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<bool>("noKind");
    QTest::addColumn<QString>("said");
    QTest::newRow("end before start") << qint64(-1) << Minutes(40) << Minutes(10) << false << QStringLiteral("早于开始");
    // 1200 to 1199 seconds. Together with the accepted range of equal ends in the other table,
    // this pins the boundary to the second.
    QTest::newRow("end a second before start") << qint64(-1) << Minutes(20) << Minutes(20) - 1 << false
                                               << QStringLiteral("早于开始");
    QTest::newRow("no kind picked") << qint64(-1) << kOpen << kOpen << true << QStringLiteral("至少选择一种类型");
    QTest::newRow("a logger the archive does not know") << qint64(9999) << kOpen << kOpen << false
                                                        << QStringLiteral("不在存档中");
}

void TestTrailView::aFilterThatCannotBeRightReadsNothing()
{
    QFETCH(qint64, logger);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(bool, noKind);
    QFETCH(QString, said);
    Fixture f;
    QVERIFY(f.make());
    // Rows of a good filter first: a refused one takes them away.
    QVERIFY(f.session->apply({}));
    QVERIFY(Answered(*f.session));
    // All seven entries are shown first, so the empty list further down can only come from the
    // refusal.
    QCOMPARE(f.session->entries().size(), f.trail.stored.size());

    TrailFilter bad;
    bad.logger = logger == -1 ? f.trail.logger3 : logger;
    bad.from = End(from);
    bad.to = End(to);
    bad.allKinds = !noKind;
    // The refusal is checked twice: in the function that builds the query, then in the session
    // that relies on it.
    QVERIFY(!trail_view::QueryOf(bad, f.session->loggers()).query);
    QVERIFY(!f.session->apply(bad));
    QVERIFY(!f.session->reading());
    QVERIFY(!f.session->shown());
    QVERIFY(f.session->entries().isEmpty());
    QVERIFY2(f.session->status().contains(said), qPrintable(f.session->status()));
    QVERIFY2(f.session->status().contains(QStringLiteral("未查询")), qPrintable(f.session->status()));
    // The good filter applied earlier must not come back either: a refusal leaves refresh() with
    // nothing to repeat.
    QVERIFY(!f.session->refresh());  // nothing accepted to read again
    QVERIFY(!f.session->reading());
}

void TestTrailView::onlyTheLatestReadIsShown()
{
    Fixture f;
    QVERIFY(f.make());
    TrailFilter first;
    first.logger = f.trail.logger3;
    TrailFilter second;
    second.logger = f.trail.logger5;
    QList<std::optional<TrailFilter>> seen;
    // Records what is shown at each change, so a brief appearance of the first filter's rows is
    // caught even if the final state is right.
    connect(f.session.get(), &TrailSession::shownChanged, this, [&] { seen.append(f.session->shown()); });
    QVERIFY(f.session->apply(first));
    // Applied without waiting, so the first filter's read has not yet been answered to the
    // session's user when the second replaces it.
    QVERIFY(f.session->apply(second));
    QVERIFY(Answered(*f.session));
    QCOMPARE(IdsOf(f.session->entries()), f.trail.ids({"c5", "p5"}));
    QVERIFY(!seen.contains(std::optional(first)));
    QCOMPARE(seen.last(), std::optional(second));

    // New entries come while the view is open: "refresh" reads them.
    QVERIFY(f.trail.a->audit(testing::Written(AuditKind::Scale, 60, archive::AuditOutcome::Confirmed, 5)).ok());
    QVERIFY(f.session->refresh());
    QVERIFY(Answered(*f.session));
    // c5 and p5 plus the new one: refresh() keeps the filter on station 5's logger.
    QCOMPARE(f.session->entries().size(), 3);
    QCOMPARE(f.session->entries().last().kind, AuditKind::Scale);
}

void TestTrailView::rowsShowWhatEachEntryRecords()
{
    using trail_view::CellText;
    using trail_view::CellTip;
    using trail_view::Column;
    Fixture f;
    QVERIFY(f.make());
    QVERIFY(f.session->apply({}));
    QVERIFY(Answered(*f.session));
    const archive::AuditEntry p3 = f.trail.stored.value(QStringLiteral("p3"));
    const archive::AuditEntry i = f.trail.stored.value(QStringLiteral("i"));
    QCOMPARE(f.session->entries().first(), p3);
    const QModelIndex first = f.session->model().index(0, 0);
    // Reads through the model, as a table would, rather than calling CellText directly.
    const auto cell = [&](int row, Column c) { return f.session->model().index(row, int(c)).data().toString(); };

    QCOMPARE(cell(0, Column::Time), QStringLiteral("2025-03-01 08:00:00"));
    QCOMPARE(cell(0, Column::UserHost), QStringLiteral("anna@lab-pc-2"));
    QCOMPARE(cell(0, Column::Site), QStringLiteral("hall-3"));
    QCOMPARE(cell(0, Column::Station), QStringLiteral("3"));
    QCOMPARE(cell(0, Column::Kind), QStringLiteral("工作参数"));
    QCOMPARE(cell(0, Column::Target), QStringLiteral("working parameter 3 (register 153)"));
    QCOMPARE(cell(0, Column::OldValue), QStringLiteral("10（读于 2025-03-01 07:59:30）"));
    QCOMPARE(cell(0, Column::NewValue), QStringLiteral("12"));
    QCOMPARE(cell(0, Column::Outcome), QStringLiteral("已确认"));
    QCOMPARE(cell(0, Column::Source), QStringLiteral("window"));
    // The digest shortened, whole in the tip, and what the chain holds.
    QCOMPARE(p3.digest.size(), 64);
    QCOMPARE(cell(0, Column::Digest), p3.digest.left(trail_view::kShortDigest) + QStringLiteral("…"));
    QCOMPARE(first.siblingAtColumn(int(Column::Digest)).data(Qt::ToolTipRole).toString(), p3.digest);
    // The cell shows the translated outcome, 已确认, while the tip gives the archive's own word.
    QCOMPARE(CellTip(p3, Column::Outcome), QStringLiteral("confirmed"));
    // The entry number heads the row, as the CSV and the chain check name it.
    QCOMPARE(f.session->model().headerData(0, Qt::Vertical).toLongLong(), p3.id);

    // An entry of no logger and no known old value.
    const int row = int(f.session->entries().indexOf(i));
    // indexOf gives -1 for a missing entry, and row 0 is p3, so only a positive row can be the
    // import.
    QVERIFY(row > 0);
    QCOMPARE(cell(row, Column::Station), QString());
    QCOMPARE(cell(row, Column::OldValue), QStringLiteral("—"));
    QCOMPARE(cell(row, Column::Outcome), QStringLiteral("完成"));
    QCOMPARE(CellText(i, Column::Kind), QStringLiteral("导入"));

    // The header names every column.
    QSet<QString> captions;
    for (int c = 0; c < trail_view::kColumnCount; ++c)
        captions.insert(f.session->model().headerData(c, Qt::Horizontal).toString());
    // A set drops duplicates, so a full count means that no two columns share a caption. One empty
    // caption would still count, hence the next check.
    QCOMPARE(captions.size(), trail_view::kColumnCount);
    QVERIFY(!captions.contains(QString()));
}

void TestTrailView::everyKindHasItsCaption()
{
    // Every kind the archive has a word for is offered once, with a caption of its own.
    QSet<int> offered;
    QSet<QString> captions;
    for (const trail_view::KindChoice& choice : trail_view::KindChoices()) {
        offered.insert(int(choice.kind));
        captions.insert(choice.caption);
        QVERIFY(!choice.caption.isEmpty());
        QCOMPARE(trail_view::KindCaption(choice.kind), choice.caption);
    }
    int kinds = 0;
    // Counts kinds upward from 0 until the archive has no word for the value, so the enum's values
    // must run without gaps. A new kind with a word is picked up here and fails until it is
    // offered.
    while (!archive::KindWord(AuditKind(kinds)).isEmpty()) {
        QVERIFY2(offered.contains(kinds), qPrintable(archive::KindWord(AuditKind(kinds))));
        ++kinds;
    }
    QCOMPARE(offered.size(), kinds);
    QCOMPARE(captions.size(), kinds);
    // Catches a kind listed twice: the sets above would merge the two, but the list would be one
    // longer than kinds.
    QCOMPARE(trail_view::KindChoices().size(), kinds);
}

void TestTrailView::theCsvHoldsExactlyTheEntriesShown()
{
    Fixture f;
    QVERIFY(f.make());
    TrailFilter filter;
    filter.logger = f.trail.logger3;
    // The end includes m3 at exactly 50 minutes and cuts off the merge, though its kind is picked
    // below; s3 is in range but dropped by its kind. That leaves p3 and m3.
    filter.to = kMorning.addSecs(Minutes(50));
    filter.allKinds = false;
    filter.kinds = {AuditKind::Parameter, AuditKind::RecordMemoryClear, AuditKind::Merge};
    QVERIFY(f.session->apply(filter));
    QVERIFY(Answered(*f.session));
    const QVector<qint64> expected = f.trail.ids({"p3", "m3"});
    QCOMPARE(IdsOf(f.session->entries()), expected);

    // A file there before, longer than the export, is replaced whole.
    const QString path = f.trail.a.folder.dir.filePath(QStringLiteral("审计记录.csv"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 65536 bytes, so writing over the start without truncating would leave a tail of x that
        // the exact comparison below detects. The block closes the file before the export begins.
        old.write(QByteArray(1 << 16, 'x'));
    }
    QVERIFY(f.session->exportCsv(path));
    QVERIFY(Exported(*f.session));
    const QByteArray csv = Read(path);
    QCOMPARE(CsvIds(csv), expected);
    // Asks the archive directly with the same logger, end and kinds, so the file is compared byte
    // for byte with a read that did not go through the session.
    const archive::Answer<QVector<archive::AuditEntry>> own =
        f.trail.a->auditEntries({f.trail.logger3, {}, kMorning.addSecs(Minutes(50)),
                                 {AuditKind::Parameter, AuditKind::RecordMemoryClear, AuditKind::Merge}});
    QVERIFY(own.ok());
    QCOMPARE(csv, writers::AuditCsv(own.value));
    QVERIFY2(f.session->status().contains(QStringLiteral("已导出 2 条")), qPrintable(f.session->status()));

    // A folder that is not there: said, and nothing made.
    const QString nowhere = f.trail.a.folder.dir.filePath(QStringLiteral("missing/trail.csv"));
    // Accepted even though the folder is missing: the return value says only that the export was
    // started, and the failure shows in the status once it has ended.
    QVERIFY(f.session->exportCsv(nowhere));
    QVERIFY(Exported(*f.session));
    QVERIFY(!QFile::exists(nowhere));
    QVERIFY2(f.session->status().contains(QStringLiteral("未能导出")), qPrintable(f.session->status()));
}

void TestTrailView::nothingIsExportedWhileNothingIsShown()
{
    Fixture f;
    QVERIFY(f.make());
    const QString path = f.trail.a.folder.dir.filePath(QStringLiteral("trail.csv"));
    // While the read is under way: the rows are not yet those of the filter.
    QVERIFY(f.session->apply({}));
    // No event loop has run since apply(), so the read is still pending for the session.
    QVERIFY(!f.session->exportCsv(path));
    QVERIFY2(f.session->status().contains(QStringLiteral("正在读取")), qPrintable(f.session->status()));
    QVERIFY(Answered(*f.session));
    // After a refused filter.
    TrailFilter bad;
    // With allKinds off and no kinds listed, this is the "no kind picked" refusal.
    bad.allKinds = false;
    QVERIFY(!f.session->apply(bad));
    QVERIFY(!f.session->exportCsv(path));
    QVERIFY(!f.session->exporting());
    // Covers both refused exports, as they were given the same path.
    QVERIFY(!QFile::exists(path));
}

void TestTrailView::aFailedWriteLeavesTheFileAsItWas()
{
    // A file may grow to 512 bytes only, as on a disk that fills up: the
    // export is cut short halfway, and must not replace the old file.
    Fixture f;
    QVERIFY(f.make());
    const QVector<archive::AuditEntry> entries = f.trail.stored.values();
    // More than twice the limit of 512 bytes, so the write is sure to be cut short even if the
    // entries change a little.
    QVERIFY(writers::AuditCsv(entries).size() > 1024);
    const testing::FullDiskWrite r =
        testing::WriteOnFullDisk(QStringLiteral("trail.csv"), 512, [&](const QString& path, QString* error) {
            return trail_view::WriteTrailCsv(path, entries, error);
        });
    VERIFY_OLDER_FILE_KEPT(r, "trail.csv");
    QVERIFY2(r.error.contains(QStringLiteral("只写入了")), qPrintable(r.error));
}

// Supplies main() with the application object whose event loop the waits on signals need. The moc
// include has to follow, because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestTrailView)
#include "test_trail_view.moc"
