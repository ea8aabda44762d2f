// "数据分析" driven as the operator drives it, on the simulated logger,
// offscreen, on virtual time: every decoding goes into the archive, and the
// page shows its records, statistics, limits and exports.
#include "accounts/directory.h"
#include "accounts/report_signing.h"
#include "archive/audit_words.h"
#include "archive_files.h"
#include "record_memory.h"
#include "window_fixture.h"

#include "analysis/format.h"
#include "analysis/units.h"
#include "analysis/wall_time.h"
#include "archive/archive.h"
#include "ui/analysis_chart.h"
#include "ui/page_analysis.h"

#include <QCategoryAxis>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QChart>
#include <QHeaderView>
#include <QSet>
#include <QComboBox>
#include <QLegend>
#include <QLegendMarker>
#include <QWheelEvent>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace {

using testing::Window;

// Fills a simulated logger with known records, downloads them through the window, and checks what
// the analysis page makes of the archive they are merged into. Prepare has to run before Download,
// and Download before the page has records to show. Expected figures are worked out again from the
// simulated memory by Figures, while Cell and Time give the page's texts and the form they should
// have. Many tests open the same archive file a second time to see what was really stored. Dialog
// answers are queued before the click that uses them, and file exports report their end through
// exportFinished, which the tests wait for.
constexpr int kPoints = 4;
constexpr int kRecords = 40;
// Counted from 0, as the tab widget does: index 4 is the fifth tab.
constexpr int kAnalysisPage = 4;

// Columns of the statistics table.
enum { kPoint, kCount, kFirst, kLast, kMinimum, kMinimumTime, kMaximum, kMaximumTime, kMean, kDeviation, kMkt,
       // The values are column numbers of the model, counted from 0: this one is 10 and the last,
       // kAlarms, 14. A column put in on the page has to be put in here at the same place, or the
       // later ones read their neighbour.
       kLower, kUpper, kExcursions, kAlarms };

// The window and the tests' own connections must mean the same file, so the name is spelled here
// once for this file.
QString ArchivePath(Window& w) { return w.rig.folder.filePath(QStringLiteral("archive.sqlite")); }

// The simulated logger with its records, downloaded with the one key.
void Download(Window& w)
{
    // Callers read the text box, the files and the archive straight after this returns, so the
    // click has to cover the whole download.
    w.click("cmdReadAllpage");
}

void Prepare(Window& w)
{
    // The window and the logger's memory are given the same number of points. It is set before a
    // download, because the records are laid out for that many.
    w.form.shared.PointCount = kPoints;
    sim::RecordMemory::Fill(w.rig.model, kPoints, kRecords);
}

// Where the share of the plot's width (from the left) and height (from
// the top) lies on the chart's viewport.
QPoint InPlot(ui::AnalysisChart* chart, double across, double down)
{
    // The plot area is in the chart's coordinates, mouse events need those of the viewport, so the
    // point goes through the scene. With a plot from x = 50 and 400 wide, a share of 0.25 starts
    // out as x = 150.
    const QRectF plot = chart->chart()->plotArea();
    return chart->mapFromScene(chart->chart()->mapToScene(
        QPointF(plot.left() + plot.width() * across, plot.top() + plot.height() * down)));
}

// data() without a role asks for the display role, so this is the text the view shows, with its
// rounding and unit.
QString Cell(QAbstractItemModel* model, int row, int column) { return model->index(row, column).data().toString(); }

// Uses the page's own formatter, so a comparison tests which record was picked, not how a time is
// written.
QString Time(int record) { return analysis::FormatWallTime(analysis::WallMs(sim::RecordMemory::TimeOf(record))); }

// The figures of a point of the simulated records, worked out here from
// what the logger holds: [first, last] of the records, in tenths.
struct Expected {
    // The extremes are in tenths, with the index of the record each was found at; the mean is in
    // whole units.
    int minimum = 0, minimumRecord = 0, maximum = 0, maximumRecord = 0;
    double mean = 0;
};
// Points are numbered from 1 here, as on the page, but from 0 in the simulated memory, hence the
// point - 1. Both ends of the record range count.
Expected Figures(int point, int first = 0, int last = kRecords - 1)
{
    Expected e;
    // Starting from the first record rather than from 0 keeps the extremes right when the values
    // are all above or all below zero.
    e.minimum = e.maximum = sim::RecordMemory::Tenths(first, point - 1);
    e.minimumRecord = e.maximumRecord = first;
    qint64 sum = 0;
    for (int r = first; r <= last; ++r) {
        const int v = sim::RecordMemory::Tenths(r, point - 1);
        sum += v;
        // The strict comparison, here and for the maximum, keeps the earliest record when a value
        // occurs more than once; the time shown by the page is compared with that one.
        if (v < e.minimum)
            e.minimum = v, e.minimumRecord = r;
        if (v > e.maximum)
            e.maximum = v, e.maximumRecord = r;
    }
    // Tenths 10, 20 and 30 sum to 60, over 3 records 20, over ten 2.0. Records 10 to 19 count as
    // 19 - 10 + 1 = 10.
    e.mean = double(sum) / (last - first + 1) / 10.0;
    return e;
}

}  // namespace

// A slot ending in _data supplies the rows for the slot named before that ending, which runs once
// for each row. The tests build a window of their own, so settings and records made in one don't
// reach the next.
class TestAnalysisPage : public QObject {
    Q_OBJECT
private slots:
    void theFifthPageComesAfterTheFourAndTheWindowOpensOnTheFourth()
    {
        Window w;
        QCOMPARE(w.window.tabs()->count(), 5);
        QCOMPARE(w.window.tabs()->tabText(kAnalysisPage), QStringLiteral("数据分析"));
        QCOMPARE(w.window.tabs()->currentIndex(), 3);
        QVERIFY(!QFile::exists(ArchivePath(w)));  // opened at its first use, not before
    }

    void aDownloadIsShownWithTheStatisticsOfItsRecords()
    {
        Window w;
        Prepare(w);
        Download(w);
        // An empty list also says that the archive took the records: a failure to write it would
        // have been told in a message.
        QCOMPARE(w.rig.dialogs.messages(), QStringList());
        QCOMPARE(w.find<QTextEdit>("txtHaveDone")->toPlainText().count(u'\n'), kRecords);  // a line a record

        // The page fills its logger list, range and tables when it comes to the front, so they are
        // read only after this.
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        QCOMPARE(w.find<QComboBox>("cboAnalysisLogger")->currentText(), QStringLiteral("站号 2"));
        // The range offered first is that of the last merge. After a single download that is the
        // whole memory, so it runs from record 0 to record 39.
        QCOMPARE(w.find<QComboBox>("cboQuickRange")->currentText(), QStringLiteral("最后一次合并"));
        QCOMPARE(w.find<QDateTimeEdit>("dtpRangeFrom")->dateTime(), sim::RecordMemory::TimeOf(0));
        QCOMPARE(w.find<QDateTimeEdit>("dtpRangeTo")->dateTime(), sim::RecordMemory::TimeOf(kRecords - 1));
        QVERIFY2(w.find<QLabel>("lblAnalysisStatus")->text().contains(QStringLiteral("40 条记录")),
                 qPrintable(w.find<QLabel>("lblAnalysisStatus")->text()));

        auto* points = w.find<QTableWidget>("tblAnalysisPoints");
        QCOMPARE(points->rowCount(), kPoints);
        // Without stored settings a point starts checked, with the caption 温度 and the unit ℃. The
        // number in column 0 carries the check box.
        for (int row = 0; row < kPoints; ++row) {
            QCOMPARE(points->item(row, 0)->text(), QString::number(row + 1));
            QCOMPARE(points->item(row, 0)->checkState(), Qt::Checked);
            QCOMPARE(points->item(row, 1)->text(), QStringLiteral("温度"));
            QCOMPARE(points->item(row, 2)->text(), QStringLiteral("℃"));
        }

        // Fetched once and read again after the range and the checked points change, so the page
        // has to refill this model rather than put another in its place.
        QAbstractItemModel* statistics = w.find<QTableView>("tblStatistics")->model();
        QCOMPARE(statistics->rowCount(), kPoints);
        for (int point = 1; point <= kPoints; ++point) {
            const int row = point - 1;
            const Expected e = Figures(point);
            QCOMPARE(Cell(statistics, row, kPoint), QStringLiteral("%1 温度 (℃)").arg(point));
            QCOMPARE(Cell(statistics, row, kCount), QString::number(kRecords));
            QCOMPARE(Cell(statistics, row, kFirst), Time(0));
            QCOMPARE(Cell(statistics, row, kLast), Time(kRecords - 1));
            // Extremes keep the one decimal the records have; the mean is shown with two.
            QCOMPARE(Cell(statistics, row, kMinimum), analysis::FormatOneDecimal(e.minimum));
            QCOMPARE(Cell(statistics, row, kMinimumTime), Time(e.minimumRecord));
            QCOMPARE(Cell(statistics, row, kMaximum), analysis::FormatOneDecimal(e.maximum));
            QCOMPARE(Cell(statistics, row, kMaximumTime), Time(e.maximumRecord));
            QCOMPARE(Cell(statistics, row, kMean), analysis::FormatFixed(e.mean, 2));
            // -5299.2 ℃ lies below absolute zero: no mean kinetic temperature.
            QCOMPARE(Cell(statistics, row, kMkt), QStringLiteral("—"));
        }
        // Ten minutes a record, no gaps.
        QCOMPARE(w.find<QTableView>("tblGaps")->model()->rowCount(), 0);
        QVERIFY(w.find<ui::AnalysisChart>("chartAnalysis")->pointsDrawn() > 0);

        // A range of its own: records 10 to 19.
        w.find<QDateTimeEdit>("dtpRangeFrom")->setDateTime(sim::RecordMemory::TimeOf(10));
        // Setting the two editors is not enough: the figures are compared only after the button
        // applies the range. The end belongs to the range, so records 10 to 19 count as ten.
        w.find<QDateTimeEdit>("dtpRangeTo")->setDateTime(sim::RecordMemory::TimeOf(19));
        w.click("cmdShowRange");
        QCOMPARE(Cell(statistics, 0, kCount), QStringLiteral("10"));
        // Row 1 of the table is point 2, which is why the figures are asked for point 2.
        QCOMPARE(Cell(statistics, 1, kMinimum), analysis::FormatOneDecimal(Figures(2, 10, 19).minimum));
        QCOMPARE(Cell(statistics, 1, kMean), analysis::FormatFixed(Figures(2, 10, 19).mean, 2));

        // Point 3 unchecked: it leaves the chart and the table.
        points->item(2, 0)->setCheckState(Qt::Unchecked);
        // With point 3 gone, point 4 moves up into row 2. Rows of the table match point numbers
        // only while no point before them is unchecked.
        QCOMPARE(statistics->rowCount(), kPoints - 1);
        QCOMPARE(Cell(statistics, 2, kPoint), QStringLiteral("4 温度 (℃)"));
    }

    // The same memory downloaded twice, then decoded again: three merges
    // logged, the records there once.
    void theSameMemoryTwiceAddsNothing()
    {
        Window w;
        Prepare(w);
        Download(w);
        Download(w);
        // Decodes once more what was already downloaded, without asking the logger again for it;
        // the log names this command differently from the downloads.
        w.click("Command3");
        QCOMPARE(w.rig.dialogs.messages(), QStringList());

        auto opening = archive::Archive::open(ArchivePath(w));
        QVERIFY(opening.archive);
        const auto log = opening.archive->mergeLog();
        // The merge log runs from the newest to the oldest: index 2 is the first download, 1 the
        // second, 0 the decoding.
        QCOMPARE(log.value.size(), 3);
        QCOMPARE(log.value[2].command, QStringLiteral("一键读取所有记录"));
        QCOMPARE(log.value[2].added, kRecords);
        QCOMPARE(log.value[1].added, 0);
        // The second download finds all 40 records in the archive, so they count as present and
        // not as added.
        QCOMPARE(log.value[1].present, kRecords);
        QCOMPARE(log.value[0].command, QStringLiteral("处理数据"));
        QCOMPARE(log.value[0].added, 0);
        // Only the logger is given; the empty fields set no further limit, so this counts all its
        // records.
        QCOMPARE(opening.archive->count({log.value[0].logger, {}, {}, {}}).value, kRecords);

        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        // Three merges from one logger still make a single entry in the list.
        QCOMPARE(w.find<QComboBox>("cboAnalysisLogger")->count(), 1);
        QCOMPARE(Cell(w.find<QTableView>("tblStatistics")->model(), 0, kCount), QString::number(kRecords));
    }

    // The chain's state follows the archive: checked when the page first
    // shows it, and again after a write of the window's own was audited.
    void theChainStateFollowsTheWindowsOwnWrites()
    {
        Window w;
        Prepare(w);
        Download(w);
        // Opens the archive anew for each count and lets it go on return, so the window's own
        // connection is not held up. An archive that doesn't open gives -1, which the check for
        // more than 0 catches.
        const auto links = [&] {
            auto opening = archive::Archive::open(ArchivePath(w));
            return opening.archive ? opening.archive->verifyChain().value.links : -1;
        };
        const qint64 before = links();
        QVERIFY(before > 0);
        auto* state = w.find<QLabel>("lblChainState");
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        // The check of the chain may end after the page is shown, so the label is polled while the
        // event loop runs.
        QTRY_VERIFY2(state->text().startsWith(QStringLiteral("哈希链完好：%1 链节").arg(before)), qPrintable(state->text()));

        w.window.tabs()->setCurrentIndex(0);
        w.form.device.txtSetValues(3).setText(QStringLiteral("300"));
        // Writes one set value to the logger. That makes one audit entry and so exactly one more
        // link, the before + 1 expected below.
        w.form.device.cmdSetV(3);
        QCOMPARE(links(), before + 1);
        QVERIFY(state->text().startsWith(QStringLiteral("哈希链完好：%1 链节").arg(before)));  // hidden: not yet
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        // Coming back to the page has to start a new check; a label kept from the first visit
        // would still show the old count.
        QTRY_VERIFY2(state->text().startsWith(QStringLiteral("哈希链完好：%1 链节").arg(before + 1)), qPrintable(state->text()));
    }

    // The archive cannot be written: downloads, decodings and the workbook
    // go on as before, and the operator hears of it once, with its path.
    void anArchiveThatCannotBeWrittenIsToldOnce_data()
    {
        // The reason is a piece of text looked for twice: in the message to the operator and in
        // the status line of the page.
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder in its place") << false << QStringLiteral("无法打开或创建");
        QTest::newRow("held by another program") << true << QStringLiteral("锁定");
    }
    void anArchiveThatCannotBeWrittenIsToldOnce()
    {
        QFETCH(bool, locked);
        QFETCH(QString, reason);
        Window w;
        Prepare(w);
        // Set before the archive is first used. With a lock held for the whole test, each try to
        // write would otherwise wait for the longer default before giving up.
        w.form.archive.options().busyTimeoutMs = 50;
        // Declared outside the branch so that the connection, and the transaction it holds, last
        // until the end of the test.
        std::unique_ptr<testing::RawConnection> other;
        if (locked) {
            // Creates the archive and closes it again at the end of the statement. The lock is
            // then taken on a proper archive, so the failure comes from the lock and not from a
            // missing file.
            QVERIFY(archive::Archive::open(ArchivePath(w)).archive);
            other = std::make_unique<testing::RawConnection>(ArchivePath(w));
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without anything being written.
            QVERIFY(other->exec(QStringLiteral("BEGIN IMMEDIATE")));
        } else {
            // A directory of the archive's name stands where the file should be, so it can be
            // neither opened nor created.
            QVERIFY(QDir(w.rig.folder.path()).mkdir(QStringLiteral("archive.sqlite")));
        }

        Download(w);
        // The raw pages go to a text file apart from the archive. Its size after one download is
        // the measure for the second.
        const qsizetype blocks = w.rig.readFile(QStringLiteral("page.txt")).size();
        QVERIFY(blocks > 0);
        Download(w);
        QCOMPARE(w.rig.readFile(QStringLiteral("page.txt")).size(), 2 * blocks);  // each block appended
        w.click("Command3");
        QCOMPARE(w.find<QTextEdit>("txtHaveDone")->toPlainText().count(u'\n'), kRecords);  // a line a record
        w.click("cmdDoWithData");
        const QStringList messages = w.rig.dialogs.messages();
        // Two downloads, a decoding and a workbook leave two messages: the archive's failure, told
        // at the first download only, and the success of the workbook.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].startsWith(QStringLiteral("记录存档 ") + QDir::toNativeSeparators(ArchivePath(w))),
                 qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(reason), qPrintable(messages[0]));
        QVERIFY2(messages[1].startsWith(QStringLiteral("EXCEL数据表已成功生成")), qPrintable(messages[1]));

        // The page says why it has nothing to show, without telling again.
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        QVERIFY(w.find<QLabel>("lblAnalysisStatus")->text().contains(reason));
        QCOMPARE(w.rig.dialogs.messages().size(), 2);
        QCOMPARE(w.find<QComboBox>("cboAnalysisLogger")->count(), 0);
    }

    // Limits, captions and the logger's name set on the page are kept in the
    // archive; the statistics follow them and the ℃/℉ switch.
    void settingsAreKeptPerLogger()
    {
        Window w;
        Prepare(w);
        Download(w);
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* points = w.find<QTableWidget>("tblAnalysisPoints");
        QAbstractItemModel* statistics = w.find<QTableView>("tblStatistics")->model();

        // Point 1 above 100.0 ℃: its runs of records above, counted here.
        int runs = 0;
        // Counts the records above the limit whose predecessor was not. Tenths 990, 1010, 1020,
        // 1000, 1001 give two runs, starting at 1010 and 1001, for a value equal to the limit is
        // not above it.
        for (int r = 0; r < kRecords; ++r)
            if (sim::RecordMemory::Tenths(r, 0) > 1000 && (r == 0 || sim::RecordMemory::Tenths(r - 1, 0) <= 1000))
                ++runs;
        // Makes sure the simulated values cross the limit several times; with none, the
        // comparisons below would prove little.
        QVERIFY(runs > 1);
        // Changing the item's text acts like an edit in the cell and is stored at once. Column 4
        // is the upper limit, 5 the alarm delay in minutes, 1 the caption, 3 the lower limit used
        // further down.
        points->item(0, 4)->setText(QStringLiteral("100"));
        points->item(0, 5)->setText(QStringLiteral("30"));
        points->item(0, 1)->setText(QStringLiteral("库内"));
        QCOMPARE(w.rig.dialogs.messages(), QStringList());
        // The page writes the accepted entry back in its own form, so "100" becomes "100.0".
        QCOMPARE(points->item(0, 4)->text(), QStringLiteral("100.0"));
        QCOMPARE(Cell(statistics, 0, kPoint), QStringLiteral("1 库内 (℃)"));
        QCOMPARE(Cell(statistics, 0, kUpper), QStringLiteral("100.0"));
        QCOMPARE(Cell(statistics, 0, kExcursions), QString::number(runs));
        // Each run lasts from one record to the next, ten minutes: shorter than the delay.
        QCOMPARE(Cell(statistics, 0, kAlarms), QStringLiteral("0"));
        // The excursion table has one row for each run, including those too short to raise an
        // alarm.
        QCOMPARE(w.find<QTableView>("tblExcursions")->model()->rowCount(), runs);

        // A bad entry is refused, said so, and the row shows what is kept.
        points->item(0, 3)->setText(QStringLiteral("abc"));
        // The list holds this message alone, so the three good entries above raised none.
        QCOMPARE(w.rig.dialogs.messages(),
                 QStringList{QStringLiteral("测点 1的下限“abc”不是 ±100000 以内的数字，设置未保存。")});
        // No lower limit was stored before, so the refused text gives way to an empty cell.
        QCOMPARE(points->item(0, 3)->text(), QString());

        w.find<QLineEdit>("txtLoggerName")->setText(QStringLiteral("冷库 A"));
        w.click("cmdNameLogger");
        QCOMPARE(w.find<QComboBox>("cboAnalysisLogger")->currentText(), QStringLiteral("冷库 A（站号 2）"));

        // In Fahrenheit: the limit, the extremes and the unit.
        w.find<QComboBox>("cboTemperatureScale")->setCurrentIndex(1);
        // 100.0 ℃ is 100 × 9 / 5 + 32 = 212.0 ℉. Only what is shown changes; the archive is
        // checked below to hold the Celsius value still.
        QCOMPARE(points->item(0, 4)->text(), QStringLiteral("212.0"));
        QCOMPARE(Cell(statistics, 0, kPoint), QStringLiteral("1 库内 (℉)"));
        QCOMPARE(Cell(statistics, 0, kMinimum),
                 analysis::FormatOneDecimal(analysis::FahrenheitTenths(Figures(1).minimum)));
        QCOMPARE(Cell(statistics, 0, kUpper), QStringLiteral("212.0"));

        // What the archive keeps, for the next time the tool opens.
        auto opening = archive::Archive::open(ArchivePath(w));
        // Read through a connection of the test's own, so these are the stored values and not what
        // the page holds in memory.
        QVERIFY(opening.archive);
        // Settings are kept under the logger's id in the archive, so the logger is looked up
        // first.
        const archive::Logger logger = opening.archive->logger(2).value;
        QCOMPARE(logger.name, QStringLiteral("冷库 A"));
        const auto settings = opening.archive->pointSettings(logger.id);
        // Only point 1 was edited, so only it has a row; the other points live on defaults.
        QCOMPARE(settings.value.size(), 1);
        QCOMPARE(settings.value[0].caption, QStringLiteral("库内"));
        // The unit was not touched and stays empty in the archive, although the page shows ℃ for
        // it.
        QCOMPARE(settings.value[0].unit, QString());
        QCOMPARE(settings.value[0].upperTenths, std::optional<int>(1000));
        // The 30 typed on the page are minutes, stored as 30 × 60 = 1800 seconds.
        QCOMPARE(settings.value[0].alarmDelaySeconds, std::optional<int>(1800));
    }

    // The hysteresis and warning band of the current row's point, beside its
    // limits: kept in the archive with their audit entry; a bad entry is
    // refused, said so, and the fields show what is kept.
    void theAlarmSettingsOfAPointAreKept()
    {
        Window w;
        Prepare(w);
        Download(w);
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* points = w.find<QTableWidget>("tblAnalysisPoints");
        auto* hysteresis = w.find<QLineEdit>("txtPointHysteresis");
        auto* band = w.find<QLineEdit>("txtPointWarningBand");
        // Without a current row there is no point to edit, so the fields are disabled.
        QVERIFY(!hysteresis->isEnabled());
        // Row 1 is point 2: the fields and the label beside them follow the current row, not the
        // check boxes.
        points->setCurrentCell(1, 1);
        QVERIFY(hysteresis->isEnabled() && band->isEnabled());
        QCOMPARE(w.find<QLabel>("lblAlarmSettingPoint")->text(), QStringLiteral("测点 2 报警："));
        QCOMPARE(hysteresis->text(), QString());

        hysteresis->setText(QStringLiteral("0.5"));
        // setText doesn't emit editingFinished; it is emitted by hand, as leaving the field or
        // pressing Enter would. This is the moment the page stores the value.
        emit hysteresis->editingFinished();
        band->setText(QStringLiteral("2"));
        emit band->editingFinished();
        QCOMPARE(w.rig.dialogs.messages(), QStringList());
        QCOMPARE(band->text(), QStringLiteral("2.0"));

        // A negative hysteresis is out of range. The field has to return to 0.5, the value stored
        // last, and not to an empty text.
        hysteresis->setText(QStringLiteral("-1"));
        emit hysteresis->editingFinished();
        QCOMPARE(w.rig.dialogs.messages(),
                 QStringList{QStringLiteral("测点 2的回差“-1”不是 0 到 1000 之间、最多一位小数的数字，设置未保存。")});
        QCOMPARE(hysteresis->text(), QStringLiteral("0.5"));

        // Another point shows its own; back on point 2, what was kept.
        points->setCurrentCell(0, 1);
        // Point 1 has no alarm settings, so its field is empty and not 0.0.
        QCOMPARE(hysteresis->text(), QString());
        points->setCurrentCell(1, 1);
        QCOMPARE(band->text(), QStringLiteral("2.0"));

        auto opening = archive::Archive::open(ArchivePath(w));
        QVERIFY(opening.archive);
        const archive::Logger logger = opening.archive->logger(2).value;
        const auto settings = opening.archive->pointAlarmSettings(logger.id);
        // Point 2 with a hysteresis of 0.5, kept as 5 tenths, and a band of 2.0, kept as 20.
        QCOMPARE(settings.value, (QVector<archive::PointAlarmSetting>{{2, 5, 20}}));
        archive::AuditQuery query;
        query.kinds = {archive::AuditKind::PointAlarm};
        const auto entries = opening.archive->auditEntries(query).value;
        // Two accepted edits, two entries; the refused one left none. Unlike the merge log, this
        // list runs from the oldest, so index 1 is the later edit.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[1].target, QStringLiteral("point 2"));
        QCOMPARE(entries[1].source, QStringLiteral("window"));
        // An entry describes the point's whole alarm setting, so the second still names the
        // hysteresis set by the first.
        QCOMPARE(entries[1].newValue, QStringLiteral("low none, high none, delay none, hysteresis 0.5, warning band 2.0"));
    }

    void theChartZoomsPansReadsAndHidesLines()
    {
        Window w;
        Prepare(w);
        Download(w);
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* chart = w.find<ui::AnalysisChart>("chartAnalysis");
        // A chart view takes its mouse and wheel events on the viewport, and InPlot gives
        // coordinates for just that widget.
        QWidget* plot = chart->viewport();
        const analysis::TimeWindow whole{analysis::WallMs(sim::RecordMemory::TimeOf(0)),
                                         analysis::WallMs(sim::RecordMemory::TimeOf(kRecords - 1))};
        QCOMPARE(chart->window(), whole);

        // Dragged over the middle half: that half, give or take a pixel.
        QTest::mousePress(plot, Qt::LeftButton, {}, InPlot(chart, 0.25, 0.5));
        QTest::mouseMove(plot, InPlot(chart, 0.5, 0.6));
        QTest::mouseMove(plot, InPlot(chart, 0.75, 0.6));
        QTest::mouseRelease(plot, Qt::LeftButton, {}, InPlot(chart, 0.75, 0.6));
        const analysis::TimeWindow dragged = chart->window();
        // The time one pixel stands for, rounded up. 39 steps of ten minutes are 23400000 ms; over
        // a plot 600 pixels wide that makes 39001 ms. Mouse positions are whole pixels, so the
        // checks need this much room.
        const qint64 pixel = whole.span() / qint64(chart->chart()->plotArea().width()) + 1;
        QVERIFY2(std::abs(dragged.from - (whole.from + whole.span() / 4)) <= 2 * pixel, qPrintable(QString::number(dragged.from - whole.from)));
        QVERIFY2(std::abs(dragged.to - (whole.from + 3 * whole.span() / 4)) <= 2 * pixel, qPrintable(QString::number(dragged.to - whole.from)));

        // A notch of the wheel at the left edge: four fifths, the left edge kept.
        const QPoint left = InPlot(chart, 0.0, 0.5);
        // An angle delta of 120 is one notch of a common wheel. The event is sent, not posted, so
        // the window has changed when the call returns.
        QWheelEvent wheel(left, chart->mapToGlobal(left), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &wheel);
        const analysis::TimeWindow wheeled = chart->window();
        // Zooming keeps the time under the cursor in its place. With the cursor on the left edge
        // that is the start of the window.
        QVERIFY(std::abs(wheeled.from - dragged.from) <= pixel);
        QVERIFY(std::abs(wheeled.span() - dragged.span() * 4 / 5) <= pixel);

        // The arrow key moves by a tenth; reset shows everything.
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Right);
        // No tolerance here: the key moves by a whole-number tenth of the span, without a mouse
        // position coming in, and leaves the span as it was.
        QCOMPARE(chart->window().from, wheeled.from + wheeled.span() / 10);
        QCOMPARE(chart->window().span(), wheeled.span());
        w.click("cmdChartReset");
        QCOMPARE(chart->window(), whole);

        // The readout at record 20, on the line nearest the cursor, once the
        // chart has laid out its new axis labels.
        QCoreApplication::processEvents();
        // Records are evenly spaced and the whole window runs from record 0 to 39, so record 20
        // lies 20/39 of the way across.
        QTest::mouseMove(plot, InPlot(chart, 20.0 / (kRecords - 1), 0.5));
        const QString readout = w.find<QLabel>("lblChartReadout")->text();
        QVERIFY2(readout.startsWith(Time(20) + QStringLiteral("  ")), qPrintable(readout));
        QVERIFY2(readout.endsWith(QStringLiteral(" ℃")), qPrintable(readout));

        // A legend entry hides its line and brings it back; it stays in the legend.
        const qsizetype all = chart->pointsDrawn();
        QList<QLegendMarker*> shown;
        // The legend may hold markers that are switched off; the visible ones have to be exactly
        // one for each point.
        for (QLegendMarker* marker : chart->chart()->legend()->markers())
            if (marker->isVisible())
                shown << marker;
        QCOMPARE(shown.size(), kPoints);
        QCOMPARE(shown[1]->label(), QStringLiteral("2 温度"));
        // The signal is emitted in place of a click on the legend. Index 1 is point 2 in the
        // chart's own count.
        emit shown[1]->clicked();
        QVERIFY(chart->isHidden(1));
        QVERIFY(chart->pointsDrawn() < all);
        QVERIFY(shown[1]->isVisible());
        emit shown[1]->clicked();
        QVERIFY(!chart->isHidden(1));
        // The same number of points as before hiding, so the line came back in full.
        QCOMPARE(chart->pointsDrawn(), all);
    }

    // The time axis at round times, as the report's: equal steps of a round
    // length, each tick at a whole multiple of it, every label once; and the
    // point list wide enough for its sensors and their header.
    void theTimeAxisTicksAtRoundTimesAndThePointListFits()
    {
        Window w;
        Prepare(w);
        Download(w);
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* chart = w.find<ui::AnalysisChart>("chartAnalysis");
        // Lets the chart finish its layout first; the ticks are chosen for the room there is.
        QCoreApplication::processEvents();
        auto* axis = qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        const QStringList labels = axis->categoriesLabels();
        QVERIFY2(labels.size() >= 2, qPrintable(labels.join(u',')));
        // A category axis finds a tick's value by its label, so the lookup of values below works
        // only when no two labels are alike.
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
        // The axis may count from a start of its own. Its minimum is the start of the window, so
        // the difference between the two turns any axis value into wall time in milliseconds.
        const qint64 offset = chart->window().from - qint64(std::llround(axis->min()));
        QVector<qint64> times;
        for (const QString& label : labels)
            times << qint64(std::llround(axis->endValue(label))) + offset;
        const qint64 step = times[1] - times[0];
        // The steps that count as round, from a minute to a day. The step taken from the first two
        // ticks has to be one of them.
        const QVector<qint64> round = {analysis::kMinuteMs, 2 * analysis::kMinuteMs, 5 * analysis::kMinuteMs,
                                       10 * analysis::kMinuteMs, 15 * analysis::kMinuteMs, 30 * analysis::kMinuteMs,
                                       analysis::kHourMs, 2 * analysis::kHourMs, 3 * analysis::kHourMs,
                                       6 * analysis::kHourMs, 12 * analysis::kHourMs, analysis::kDayMs};
        QVERIFY2(round.contains(step), qPrintable(QString::number(step)));
        for (qsizetype k = 0; k < times.size(); ++k) {
            // A multiple of the step itself, so an hourly tick falls on the full hour and not an
            // hour after wherever the window begins.
            QCOMPARE(times[k] % step, 0);
            QVERIFY(chart->window().contains(times[k]));
            if (k > 0)
                QCOMPARE(times[k] - times[k - 1], step);
            // Labels carry date and time below a step of a day, and from a day on the date alone,
            // as the time would be the same on each.
            QCOMPARE(labels[k], analysis::WallDateTime(times[k]).toString(
                                    step < analysis::kDayMs ? QStringLiteral("MM-dd HH:mm") : QStringLiteral("yyyy-MM-dd")));
        }

        auto* points = w.find<QTableWidget>("tblAnalysisPoints");
        const int sensors = points->columnCount() - 1;
        // The sensors stand in the last column, which must be at least as wide as its header asks
        // for.
        QVERIFY(points->columnWidth(sensors) >= points->horizontalHeader()->sectionSizeHint(sensors));
        int width = 0;
        for (int c = 0; c < points->columnCount(); ++c)
            width += points->columnWidth(c);
        // The viewport holds all columns side by side, so the list needs no sideways scrolling.
        QVERIFY2(points->viewport()->width() >= width, qPrintable(QStringLiteral("%1 < %2").arg(points->viewport()->width()).arg(width)));
        QVERIFY(chart->width() >= points->width());  // the list takes no more than half beside the chart
    }

    // A calibration of point 1's sensor, due on the range's last day: the
    // point list marks it, "校准后" shows the values corrected by +0.5 (those
    // the logger's word cannot hold then stay as read) and back; a record
    // added in the dialog is an audit entry and takes the mark away.
    void calibrationsOnThePage()
    {
        Window w;
        Prepare(w);
        Download(w);
        const archive::Serial serial{0x28, 0xFF, 0x4C, 0x1D, 0x93, 0x16, 0x04, 0x7B};
        const QDate last = sim::RecordMemory::TimeOf(kRecords - 1).date();
        {
            // Opened in a block of its own, so this connection is closed before the page reads
            // what was put in.
            archive::Opening opening = archive::Archive::open(ArchivePath(w));
            QVERIFY(opening.archive);
            // The serial is noted an hour before the first record, so it holds for the whole
            // range. The list has one serial only, for point 1, which leaves the sensor of point 2
            // unknown.
            QVERIFY(opening.archive
                        ->noteSerialTable({2, 1, sim::RecordMemory::TimeOf(0).addSecs(-3600), {serial}, QStringLiteral("test")})
                        .ok());
            archive::CalibrationRecord r;
            r.sensor = archive::SerialText(serial);
            // Calibrated a year before the last day of the range and due on that day: the latest
            // date that still falls within the range.
            r.calibratedOn = last.addYears(-1);
            r.dueOn = last;
            r.certificate = QStringLiteral("K-1");
            r.correction = archive::CorrectionKind::Offset;
            r.points = {{0.5, 0.0}};
            QVERIFY(opening.archive->noteCalibration(r, {}).ok());
        }
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        w.click("cmdShowRange");
        auto* points = w.find<QTableWidget>("tblAnalysisPoints");
        const int sensors = points->columnCount() - 1;
        QVERIFY2(points->item(0, sensors)->text().endsWith(QStringLiteral("（校准本范围内到期）")),
                 qPrintable(points->item(0, sensors)->text()));
        QVERIFY2(points->item(0, sensors)->toolTip().contains(QStringLiteral("证书 K-1")), qPrintable(points->item(0, sensors)->toolTip()));
        QVERIFY(!points->item(1, sensors)->text().contains(QStringLiteral("校准")));  // no serial known

        QAbstractItemModel* statistics = w.find<QTableView>("tblStatistics")->model();
        // The figure as read, taken first so that the change made by the check box can be told
        // from it.
        QCOMPARE(Cell(statistics, 0, kMean), analysis::FormatFixed(Figures(1).mean, 2));
        qint64 sum = 0;
        for (int r = 0; r < kRecords; ++r) {
            const int v = sim::RecordMemory::Tenths(r, 0);
            // The correction of +0.5 is 5 tenths. A reading of 12538 becomes 12543 and is taken;
            // 12539 would become 12544 and stays 12539.
            sum += v + 5 <= 12543 ? v + 5 : v;
        }
        w.find<QCheckBox>("chkCorrectedValues")->setChecked(true);
        QCOMPARE(Cell(statistics, 0, kMean), analysis::FormatFixed(double(sum) / kRecords / 10.0, 2));
        QCOMPARE(Cell(statistics, 1, kMean), analysis::FormatFixed(Figures(2).mean, 2));  // as read
        w.find<QCheckBox>("chkCorrectedValues")->setChecked(false);
        QCOMPARE(Cell(statistics, 0, kMean), analysis::FormatFixed(Figures(1).mean, 2));

        // In the dialog: a calibration of a year more, then closed.
        bool filled = false;
        // Queued before the click because the dialog is modal: w.click returns only once it is
        // closed, and the timer fires in the dialog's own event loop. For the same reason the
        // locals captured by reference are still alive.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("cboCalibrationSensor"))->currentText(),
                     archive::SerialText(serial));
            dialog->findChild<QLineEdit*>(QStringLiteral("txtCalibrationDate"))->setText(last.toString(Qt::ISODate));
            dialog->findChild<QLineEdit*>(QStringLiteral("txtCalibrationDue"))->setText(last.addYears(1).toString(Qt::ISODate));
            dialog->findChild<QLineEdit*>(QStringLiteral("txtCalibrationCertificate"))->setText(QStringLiteral("K-2"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAddCalibration")), Qt::LeftButton);
            // The record K-1 stored above and the K-2 just added.
            QCOMPARE(dialog->findChild<QTableWidget*>(QStringLiteral("tblCalibrations"))->rowCount(), 2);
            filled = true;
            // Closing the dialog ends its event loop and lets the waiting click return.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCloseCalibrations")), Qt::LeftButton);
        });
        w.click("cmdCalibrations");
        // Set near the end of the timer's function, so it shows that the dialog was really found
        // and filled in.
        QVERIFY(filled);
        QCOMPARE(w.rig.dialogs.messages(), QStringList());
        // The newer calibration is due a year after the range ends, so nothing falls due within it
        // any more.
        QVERIFY2(!points->item(0, sensors)->text().contains(QStringLiteral("校准")), qPrintable(points->item(0, sensors)->text()));
        archive::Opening opening = archive::Archive::open(ArchivePath(w));
        const auto entries = opening.archive->auditEntries({0, {}, {}, {archive::AuditKind::Calibration}});
        QCOMPARE(entries.value.size(), 2);
        // Entries run from the oldest: index 0 was written by the test, 1 by the dialog, which is
        // marked as coming from the window.
        QCOMPARE(entries.value[1].source, QStringLiteral("window"));
        QVERIFY(entries.value[1].newValue.contains(QStringLiteral("certificate K-2")));
    }

    // The workbook and the report, written beside the page's work.
    void theRangeIsExportedAsWorkbookAndReport_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suffix");
        // The first bytes the file must have: an .xlsx is a ZIP archive and starts with PK, a PDF
        // with %PDF.
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("Excel") << QStringLiteral("cmdExportExcel") << QStringLiteral("xlsx") << QByteArray("PK");
        QTest::newRow("report") << QStringLiteral("cmdExportReport") << QStringLiteral("pdf") << QByteArray("%PDF");
    }
    void theRangeIsExportedAsWorkbookAndReport()
    {
        QFETCH(QString, button);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, begins);
        Window w;
        Prepare(w);
        Download(w);
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* page = w.find<ui::AnalysisPage>("pageAnalysis");
        const QString path = w.rig.folder.filePath(QStringLiteral("range.") + suffix);
        w.rig.dialogs.fileNames << path;
        // Set up before the click so that the signal is recorded however early it comes.
        QSignalSpy finished(page, &ui::AnalysisPage::exportFinished);
        w.click(button.toLatin1().constData());
        // The export goes on after the click has returned; wait() runs the event loop until the
        // signal or for a minute at most.
        QVERIFY(finished.wait(60000));
        // The signal carries the path first and then whether the file was written.
        QVERIFY(finished.first().at(1).toBool());
        QCOMPARE(finished.first().at(0).toString(), path);
        QVERIFY(w.rig.readFile(QStringLiteral("range.") + suffix).startsWith(begins));
        QCOMPARE(w.rig.dialogs.asked.first().kind, QStringLiteral("save"));
        // The filter is a title and a pattern with a bar between them; section 1 is the pattern,
        // such as *.xlsx.
        QCOMPARE(w.rig.dialogs.asked.first().filter.section(u'|', 1, 1), QStringLiteral("*.") + suffix);
        if (suffix == QLatin1String("pdf")) {
            QProcess text;
            // pdftotext has to be installed where the tests run. The dash as output file sends the
            // text to standard output, where it is read below.
            text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            const QString shown = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(shown.contains(QStringLiteral("站号 2")), qPrintable(shown.left(400)));
            QVERIFY2(shown.contains(QStringLiteral("记录条数：40")), qPrintable(shown.left(400)));
        }
    }

    // "导出报告" asks the names of the sign-off block after the file; the
    // names typed are printed on the last page and audited once the file is
    // written. Cancelled, nothing is written; not written, nothing is audited.
    void theReportIsSignedOff_data()
    {
        QTest::addColumn<QString>("file");
        // An absent value stands for the cancelled form, which is not the same as a form confirmed
        // with a name left blank.
        QTest::addColumn<std::optional<QStringList>>("form");
        QTest::addColumn<bool>("written");
        QTest::newRow("names typed") << "signed.pdf" << std::optional<QStringList>({"赵六", "钱七"}) << true;
        QTest::newRow("cancelled") << "signed.pdf" << std::optional<QStringList>() << false;
        // The folder "missing" is not there, so the export starts and then fails to write.
        QTest::newRow("not written") << "missing/signed.pdf" << std::optional<QStringList>({"赵六", ""}) << false;
    }
    void theReportIsSignedOff()
    {
        QFETCH(QString, file);
        QFETCH(std::optional<QStringList>, form);
        QFETCH(bool, written);
        Window w;
        Prepare(w);
        Download(w);
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* page = w.find<ui::AnalysisPage>("pageAnalysis");
        const QString path = w.rig.folder.filePath(file);
        w.rig.dialogs.fileNames << path;
        w.rig.dialogs.forms << form;
        QSignalSpy finished(page, &ui::AnalysisPage::exportFinished);
        w.click("cmdExportReport");
        // The file dialog is asked first, at index 0, and the form second. value() returns a copy,
        // whose life the reference extends, and a default one if no form was asked.
        const testing::ScriptedDialogs::Asked& asked = w.rig.dialogs.asked.value(1);
        QCOMPARE(asked.kind, QStringLiteral("form"));
        QCOMPARE(asked.fields.size(), 2);
        QCOMPARE(asked.fields[0].name, QStringLiteral("txtReportPreparedBy"));
        QCOMPARE(asked.fields[1].name, QStringLiteral("txtReportReviewedBy"));
        // A cancelled form starts no export, so no signal would come and the wait would only run
        // out. A failed write does signal its end.
        if (form)
            QVERIFY(finished.wait(60000));
        QCOMPARE(finished.size(), form ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), written);

        archive::Opening opening = archive::Archive::open(ArchivePath(w));
        QVERIFY(opening.archive);
        const auto signOffs = opening.archive->auditEntries({0, {}, {}, {archive::AuditKind::SignOff}});
        QCOMPARE(signOffs.value.size(), written ? 1 : 0);
        // What follows reads the finished file and its entry, which only the written case has.
        if (!written)
            return;
        // The entry records the file's digest, so it can be signed later.
        QCOMPARE(signOffs.value[0].detail, QStringLiteral("%1; sha256 %2").arg(path, accounts::FileSha256(path)));
        // Shown in the window's language: Chinese here.
        const QString signedShown = archive::AuditShown(signOffs.value[0].newValue);
        QVERIFY2(signedShown.startsWith(QStringLiteral("编制：赵六（")), qPrintable(signedShown));
        QVERIFY2(signedShown.contains(QStringLiteral("；审核：钱七（")), qPrintable(signedShown));
        QProcess text;
        // With -layout the text keeps its places on the page, so a label, its name and the
        // signature field stay on one line for the patterns below.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        // A text "a\fb\f" splits into "a", "b" and an empty rest, so the last page is the section
        // before the last.
        const QString last = shown.section(u'\f', -2, -2);  // pages end with a form feed
        QVERIFY2(last.contains(QRegularExpression(QStringLiteral("编制人：\\s*赵六\\s+签名："))), qPrintable(last));
        QVERIFY2(last.contains(QRegularExpression(QStringLiteral("审核人：\\s*钱七\\s+签名："))), qPrintable(last));
    }

    // A reviewer logged in signs the report as it is exported: the meaning
    // picked, the password again; the last page prints the signature and the
    // archive holds it. A wrong password writes nothing.
    void aReviewerSignsTheReportAsItIsExported()
    {
        Window w;
        Prepare(w);
        Download(w);
        {
            // The accounts are made after the download, which therefore runs without a login. The
            // block closes this connection again before the page is used.
            archive::Opening opening = archive::Archive::open(ArchivePath(w));
            QVERIFY(opening.archive);
            accounts::Directory d(*opening.archive, QStringLiteral("test"), {}, accounts::LeastCost());
            accounts::Account admin;
            admin.name = QStringLiteral("root-qa");
            admin.fullName = QStringLiteral("Quality Admin");
            admin.role = accounts::Role::Administrator;
            QVERIFY(d.add(std::nullopt, admin, "Verwalter-2025", 0).ok());
            accounts::Account anna;
            anna.name = QStringLiteral("anna");
            anna.fullName = QStringLiteral("Anna Berg");
            anna.role = accounts::Role::Reviewer;
            // The reviewer is added in the name of the administrator, who is read back from the
            // directory first.
            QVERIFY(d.add(d.find(admin.name).value, anna, "Kühlhaus Nord 7", 0).ok());
        }
        // Used up by the login; the forms of the two exports are queued after it.
        w.rig.dialogs.forms << QStringList{"anna", "Kühlhaus Nord 7"};
        QVERIFY(w.form.logInAtStart());
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* page = w.find<ui::AnalysisPage>("pageAnalysis");
        QSignalSpy finished(page, &ui::AnalysisPage::exportFinished);

        const QString refusedPath = w.rig.folder.filePath(QStringLiteral("refused.pdf"));
        w.rig.dialogs.fileNames << refusedPath;
        // The answers follow the order of the fields: prepared by, reviewed by, meaning, password.
        // The last one is wrong here.
        w.rig.dialogs.forms << QStringList{"赵六", "钱七", "已批准", "not hers"};
        w.click("cmdExportReport");
        // A refused export adds its message after the form, so the form is then the last entry but
        // one.
        const auto& asked = w.rig.dialogs.asked.last().kind == u"form" ? w.rig.dialogs.asked.last()
                                                                        : w.rig.dialogs.asked[w.rig.dialogs.asked.size() - 2];
        QCOMPARE(asked.fields.size(), 4);
        QCOMPARE(asked.fields[2].name, QStringLiteral("cboReportSignMeaning"));
        // Signing is a choice: the first meaning offered is not to sign.
        QCOMPARE(asked.fields[2].choices.first(), QStringLiteral("不签名"));
        QVERIFY(asked.fields[3].secret);
        QVERIFY2(w.rig.dialogs.messages().last().startsWith(QStringLiteral("报告未导出")),
                 qPrintable(w.rig.dialogs.messages().last()));
        // The refusal comes before any export starts, so there is no signal. The wait further down
        // then sees that of the second export alone.
        QCOMPARE(finished.size(), 0);
        QVERIFY(!QFileInfo::exists(refusedPath));

        const QString path = w.rig.folder.filePath(QStringLiteral("signed.pdf"));
        w.rig.dialogs.fileNames << path;
        w.rig.dialogs.forms << QStringList{"赵六", "钱七", "已批准", "Kühlhaus Nord 7"};
        w.click("cmdExportReport");
        QVERIFY(finished.wait(60000));
        QVERIFY2(w.rig.dialogs.messages().last().contains(QStringLiteral("已由 Anna Berg（anna）电子签名：已批准")),
                 qPrintable(w.rig.dialogs.messages().last()));
        archive::Opening opening = archive::Archive::open(ArchivePath(w));
        // Looked up by the digest of the file on disk, so the signature has to be stored for
        // exactly the bytes that were written.
        const auto signatures = opening.archive->signatures(accounts::FileSha256(path)).value;
        QCOMPARE(signatures.size(), 1);
        QCOMPARE(signatures[0].meaning, QStringLiteral("approved"));
        QVERIFY(signatures[0].documentEntry.has_value());
        // An empty list means that no signature failed its check.
        QVERIFY(opening.archive->verifySignatures().value.isEmpty());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(shown.contains(QStringLiteral("Anna Berg")) && shown.contains(QStringLiteral("approved")),
                 qPrintable(shown.right(600)));
    }

    void theRangeIsExportedAsCsv()
    {
        Window w;
        Prepare(w);
        Download(w);
        w.window.tabs()->setCurrentIndex(kAnalysisPage);
        auto* page = w.find<ui::AnalysisPage>("pageAnalysis");

        w.click("cmdExportCsv");  // cancelled: nothing written, nothing said
        QCOMPARE(w.rig.dialogs.messages(), QStringList());

        // The name is given without an ending; the page has to add .csv, as the signal, the
        // message and the file show below.
        const QString path = w.rig.folder.filePath(QStringLiteral("range"));
        w.rig.dialogs.fileNames << path;
        QSignalSpy finished(page, &ui::AnalysisPage::exportFinished);
        w.click("cmdExportCsv");
        // Checked before the event loop runs again, while the export is still under way; the
        // button comes back once it has finished.
        QVERIFY(!w.find<QPushButton>("cmdExportExcel")->isEnabled());  // one export at a time
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().at(0).toString(), path + QStringLiteral(".csv"));
        QVERIFY(finished.first().at(1).toBool());
        QVERIFY(w.find<QPushButton>("cmdExportExcel")->isEnabled());
        QCOMPARE(w.rig.dialogs.asked.last().kind, QStringLiteral("message"));
        QCOMPARE(w.rig.dialogs.messages(),
                 QStringList{QStringLiteral("已导出 %1。").arg(QDir::toNativeSeparators(path + QStringLiteral(".csv")))});

        const QByteArray csv = w.rig.readFile(QStringLiteral("range.csv"));
        // The three bytes are the UTF-8 byte order mark. They are cut off before the lines are
        // compared.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> lines = csv.mid(3).split('\n');
        QCOMPARE(lines.size(), kRecords + 2);  // the header, the records, the end of the last line
        // Lines end with CR LF and are split at the LF, so the CR stays at the end of each.
        QCOMPARE(lines[0], QStringLiteral("时间,1 温度 (℃),2 温度 (℃),3 温度 (℃),4 温度 (℃)\r").toUtf8());
        QCOMPARE(lines[1], QStringLiteral("%1,%2,%3,%4,%5\r")
                               .arg(Time(0))
                               .arg(analysis::FormatOneDecimal(sim::RecordMemory::Tenths(0, 0)))
                               .arg(analysis::FormatOneDecimal(sim::RecordMemory::Tenths(0, 1)))
                               .arg(analysis::FormatOneDecimal(sim::RecordMemory::Tenths(0, 2)))
                               .arg(analysis::FormatOneDecimal(sim::RecordMemory::Tenths(0, 3)))
                               .toUtf8());
    }
};

// As the class is declared in this .cpp, its moc output is included below it.
QTEST_MAIN(TestAnalysisPage)
#include "test_analysis_page.moc"
