// The PDF report, read back with pdftotext and pdffonts and one page
// rendered with pdftoppm (poppler-utils).
#include "full_disk.h"
#include "pdf_text.h"
#include "report_fixture.h"

#include "analysis/format.h"
#include "language/translators.h"
#include "writers/pdf_report.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace analysis;

namespace {

// When a tool fails, RunTool returns its message in place of the text, so the checks below fail
// and those that print the text show the reason.
QString Run(const QString& program, const QStringList& arguments) { return testing::RunTool(program, arguments); }
QString Text(const QString& pdf) { return testing::PdfText(pdf); }
QString RawText(const QString& pdf) { return testing::PdfRawText(pdf); }

// What lies between `from` and the next `to` after the heading.
QString Between(const QString& text, const QString& heading, const QString& from, const QString& to)
{
    // A heading at the top of a page follows the form feed between pages.
    qsizetype section = text.indexOf(u'\n' + heading + u'\n');
    // Takes whichever form of the heading comes first in the text, so a later repeat at the top of
    // a page does not win over an earlier one.
    if (const qsizetype onNewPage = text.indexOf(u'\f' + heading + u'\n'); onNewPage >= 0 && (section < 0 || onNewPage < section))
        section = onNewPage;
    // The result begins with `from` itself and stops before `to`. The search for `to` starts
    // behind `from`, and a heading or piece that is not found gives an empty string, which the
    // callers check or fail on.
    const qsizetype start = section < 0 ? -1 : text.indexOf(from, section);
    const qsizetype end = start < 0 ? -1 : text.indexOf(to, start + from.size());
    return start < 0 || end < 0 ? QString() : text.mid(start, end - start);
}

// Gives -1 when pdfinfo fails or prints no page count, which pageNumbers rejects with its check
// for at least one page.
int Pages(const QString& pdf) { return testing::PdfPages(pdf); }

// The lines of the text that hold every one of the pieces.
QStringList LinesWith(const QString& text, const QStringList& pieces)
{
    // The order of the pieces is not looked at, and naming a piece twice does not ask for it
    // twice; limitsAndGaps needs a regular expression for that.
    QStringList found;
    for (const QString& line : text.split(u'\n'))
        if (std::all_of(pieces.begin(), pieces.end(), [&](const QString& p) { return line.contains(p); }))
            found.append(line);
    return found;
}

}  // namespace

// initTestCase writes one report of the cold store, and path_, text_ and raw_ keep it for the
// tests that only read. Tests that need another report write it into dir_ under a name of their
// own, as overwriting the shared file would change what later tests see. text_ keeps the page's
// lines and suits LinesWith; raw_ keeps a table row's cells together and suits Between.
class TestPdfReport : public QObject {
    Q_OBJECT
    QString PageOne() const { return testing::PdfText(path_, 1); }
private slots:
    // A failure here keeps Qt Test from running the test functions, so a missing tool is named
    // once instead of showing up as a row of odd mismatches.
    void initTestCase()
    {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 (poppler-utils) is needed; scripts/setup installs it").arg(tool)));
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("报告.pdf"));
        QString error;
        QVERIFY2(writers::WritePdfReport(path_, fixture::ColdStoreReport(), &error), qPrintable(error));
        text_ = Text(path_);
        raw_ = RawText(path_);
    }

    // LOGGER_KEEP_REPORTS=<folder> keeps the reports and the rendered page to look at.
    void cleanupTestCase()
    {
        const QString keep = qEnvironmentVariable("LOGGER_KEEP_REPORTS");
        if (keep.isEmpty())
            return;
        // QFile::copy does not overwrite, so a report kept from an earlier run is removed first.
        QDir().mkpath(keep);
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files)) {
            QFile::remove(QDir(keep).filePath(name));
            QFile::copy(dir_.filePath(name), QDir(keep).filePath(name));
        }
    }

    // The coverage row wants 95.6 for 125 of 2875 minutes missing, which is 95.652 %: the figure
    // is cut after one decimal, not rounded up to 95.7. The gap counts as 02:05:00 because it runs
    // from the last record before it, 11:55, to the first after it, 14:00.
    void headerFacts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("title") << "记录数据分析报告";
        QTest::newRow("logger and station") << "记录仪：冷库 A（站号 3）";
        QTest::newRow("range") << "时间范围：2024-03-01 00:00:00 至 2024-03-02 23:55:00";
        // Two days every five minutes, less the 24 records of 12:00..13:55.
        QTest::newRow("records") << "记录条数：552";
        QTest::newRow("interval") << "记录间隔：00:05:00";
        QTest::newRow("generated at") << "生成时间：2024-03-05 10:00:00";
        QTest::newRow("unit and ΔH/R") << "温度单位：℃";
        QTest::newRow("ΔH/R") << "ΔH/R = 10000 K";
        QTest::newRow("site, none set") << "站点：（未设站点）";
        // Ends with the space before the version, so the version itself is not compared and may
        // change.
        QTest::newRow("tool and version") << "生成工具：logger-tool ";
        QTest::newRow("time base") << "时间基准：记录仪自身的时钟；记录时间为其读数，不带时区";
        // The report input is given no audit records, and the report has to say that the drift is
        // unknown rather than leave the line out.
        QTest::newRow("drift unknown without a trail") << "时钟偏差：未从记录存档读取审计记录，不知道";
        // 2 h 5 min of the 47 h 55 min from the first to the last record: 95.65 %.
        QTest::newRow("coverage") << "记录覆盖率：95.6 %（按记录仪的记录间隔计）";
        QTest::newRow("nothing missing at the start") << "范围开始处缺失：无";
        QTest::newRow("nothing missing at the end") << "范围末尾缺失：无";
        QTest::newRow("the inner gap") << "范围内记录间断：1 处，共 02:05:00";
        // The time out of limits runs to the next record: 8.6, 9.4 and 9.0 from 06:00 to 06:10
        // count until 06:15, which makes 15 minutes and passes the delay of 10.
        QTest::newRow("point 1 out of limits") << "1 温度 (℃)：有 1 次超出限值（其中 1 次达到报警延时），超限时长共 00:15:00";
        QTest::newRow("point 2's short excursion") << "2 温度 (℃)：有 1 次超出限值（其中 0 次达到报警延时），超限时长共 00:05:00";
        // 552 records less the two that this point lacks.
        QTest::newRow("point 3 without limits") << "3 环境湿度 (%RH)：未设限值，550 条记录未与限值比较";
    }
    // Reads the first page only, as text_ would also accept a line that has slipped to a later
    // page.
    void headerFacts()
    {
        QFETCH(QString, line);
        QVERIFY2(PageOne().contains(line), qPrintable(PageOne()));
    }

    // The range asked for, not the records, is what the coverage is told of:
    // the cold store's two days asked as 29 February to 3 March miss a day before and
    // one after (to 23:59:59 of the 3rd): 165000 s of 345599 s covered with the gap.
    void coverageOfTheRangeAsked_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("warned");
        // Both rows expect these lines: what is missing at the ends is told whether or not the
        // threshold is met. The end counts from the last record, 23:55:00 on the 2nd, to 23:59:59
        // on the 3rd, hence 1 day 00:04:59.
        const QStringList told{QStringLiteral("范围开始处缺失：2024-02-29 00:00:00 至 2024-03-01 00:00:00（1天 00:00:00）"),
                               QStringLiteral("范围末尾缺失：2024-03-02 23:55:00 至 2024-03-03 23:59:59（1天 00:04:59）")};
        QTest::newRow("below 95 %") << 0.95 << told + QStringList{QStringLiteral("注意：记录覆盖率 47.7 %，低于要求的 95.0 %")}
                                    << true;
        // 47.7 % is above 40 %, so the warning must be absent while the missing times are still
        // listed.
        QTest::newRow("a threshold it meets") << 0.40 << told << false;
    }
    void coverageOfTheRangeAsked()
    {
        QFETCH(double, threshold);
        QFETCH(QStringList, lines);
        QFETCH(bool, warned);
        const analysis::Recording r = fixture::ColdStore();
        const analysis::TimeWindow asked{fixture::Wall("2024-02-29 00:00:00"), fixture::Wall("2024-03-03 23:59:59")};
        writers::ReportInput input = writers::PrepareReport(r, asked, TemperatureScale::Celsius, fixture::GeneratedAt());
        // Set between PrepareReport and the writing: the share is already worked out by then, and
        // the threshold decides only on the warning.
        input.coverageThreshold = threshold;
        const QString path = dir_.filePath(QStringLiteral("wide.pdf"));
        QString error;
        QVERIFY2(writers::WritePdfReport(path, input, &error), qPrintable(error));
        const QString first = testing::PdfText(path, 1);
        for (const QString& line : lines)
            QVERIFY2(first.contains(line), qPrintable(line + u'\n' + first));
        // Compares in both directions, so a warning shown without need fails as well as one left
        // out.
        QCOMPARE(first.contains(QStringLiteral("注意：记录覆盖率")), warned);
        // 1 day before, 1 day 4 min 59 s after, the gap of 2 h 5 min
        const double share = 1 - (2 * 86400 - 1 + 300 + 7500) / (4 * 86400.0 - 1);
        // Missing are 172799 + 300 + 7500 = 180599 s of 345599 s, which leaves 0.4774. QCOMPARE on
        // doubles allows for the rounding of the last digits.
        QCOMPARE(input.analysis.coverage.share, share);
        QVERIFY(first.contains(QStringLiteral("记录覆盖率：47.7 %")));
    }

    // A range without records is a document that says so on its first page, not a clean period.
    void aRangeWithoutRecords()
    {
        // The point is known, with its limits, but has no times or words, so the report must name
        // it and say that it has no records instead of passing it as within limits.
        analysis::Recording empty;
        empty.logger = QStringLiteral("冷库 A");
        empty.station = 3;
        empty.series = {analysis::Series{{1, QStringLiteral("温度"), analysis::kCelsiusUnit, fixture::ColdStoreLimits()}, {}, {}}};
        const analysis::TimeWindow asked{fixture::Wall("2024-06-01 00:00:00"), fixture::Wall("2024-06-30 23:59:59")};
        writers::ReportInput input = writers::PrepareReport(empty, asked, TemperatureScale::Celsius, fixture::GeneratedAt());
        // Set here to see the name printed; the shared report leaves it unset and expects the text
        // for that.
        input.site = QStringLiteral("hall-3");
        const QString path = dir_.filePath(QStringLiteral("empty.pdf"));
        QString error;
        QVERIFY2(writers::WritePdfReport(path, input, &error), qPrintable(error));
        const QString first = testing::PdfText(path, 1);
        // The range printed is the one asked for, as there are no records to take it from.
        for (const QString& line : {QStringLiteral("本范围内没有记录（no records in this range）：本报告不能说明这段时间的温度"),
                                    QStringLiteral("站点：hall-3"), QStringLiteral("记录覆盖率：0.0 %"),
                                    QStringLiteral("本范围内没有记录：2024-06-01 00:00:00 至 2024-06-30 23:59:59"),
                                    QStringLiteral("1 温度 (℃)：本范围内没有该测点的记录")})
            QVERIFY2(first.contains(line), qPrintable(line + u'\n' + first));
    }

    // The column header is expected exactly once because the table of three points fits on one
    // page; longTableRepeatsItsHeader covers the other case.
    void sections()
    {
        for (const char* heading : {"曲线", "统计", "超限记录", "使用的限值", "记录间断"})
            QVERIFY2(LinesWith(text_, {QString::fromUtf8(heading)}).size() >= 1, heading);
        QCOMPARE(LinesWith(text_, {QStringLiteral("测点"), QStringLiteral("记录数"), QStringLiteral("MKT")}).size(), 1);
    }

    // `from` and `to` are the labels of the row and of what follows it; `cells` are pieces of the
    // raw text between them. A cell of two lines, such as a value and its time, reads
    // "9.4\n2024-03-02 06:05:00\n". Where many records share the extreme, the first one's time is
    // shown. The pair "1 / 1" or "0 / 1" is alarms over excursions.
    void statistics_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("cells");
        // Point 1: 552 records at 5.0 but 8.6, 9.4 and 9.0: mean 5.0 + 12.0 / 552 = 5.02;
        // the lowest is the first record, the highest 06:05 on the second day.
        QTest::newRow("point 1") << "1 温度 (℃)"
                                 << "2 温度 (℃)"
                                 << QStringList{QStringLiteral(" 552\n"), QStringLiteral("2024-03-01 00:00:00\n2024-03-02 23:55:00\n"),
                                                QStringLiteral("5.0\n2024-03-01 00:00:00\n"), QStringLiteral("9.4\n2024-03-02 06:05:00\n"),
                                                QStringLiteral("5.02\n"), QStringLiteral(" 1 / 1\n"), QStringLiteral("00:15:00\n00:15:00\n")};
        // Point 2: 4.0 but 1.5: mean 4.0 - 2.5 / 552 = 4.00; one excursion, no alarm.
        QTest::newRow("point 2") << "2 温度 (℃)"
                                 << "3 环境湿度"
                                 << QStringList{QStringLiteral("1.5\n2024-03-02 20:00:00\n"), QStringLiteral("4.0\n2024-03-01 00:00:00\n"),
                                                QStringLiteral("4.00\n"), QStringLiteral(" 0 / 1\n"), QStringLiteral("00:05:00\n00:05:00\n")};
        // Point 3 lacks the first two records and has neither limits nor MKT.
        QTest::newRow("point 3") << "3 环境湿度 (%RH)"
                                 << "超限记录"
                                 << QStringList{QStringLiteral(" 550\n2024-03-01 00:10:00\n"), QStringLiteral("55.00\n0.00\n— — —")};
    }
    void statistics()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, cells);
        // Searching from the heading of the section is needed, since the same labels already stand
        // in the conclusion on the first page.
        const QString row = Between(raw_, QStringLiteral("统计"), from, to);
        // Separates a row that was not found from a row with wrong cells, and prints the whole
        // text in that case.
        QVERIFY2(!row.isEmpty(), qPrintable(raw_));
        for (const QString& cell : cells)
            QVERIFY2(row.contains(cell), qPrintable(row));
    }

    // The MKT the table shows is the analysis' own figure, two decimals.
    void statisticsShowTheAnalysis()
    {
        const Analysis a = fixture::ColdStoreReport().analysis;
        // Stops before point 3: it has no MKT, and meanKinetic may be read with * only where there
        // is one.
        for (int p = 0; p < 2; ++p) {
            const QString row = Between(raw_, QStringLiteral("统计"), QStringLiteral("%1 温度 (℃)").arg(p + 1),
                                        p == 0 ? QStringLiteral("2 温度") : QStringLiteral("3 环境湿度"));
            // The line break in front keeps 5.02 from matching the end of a longer number such as
            // 15.02. The MKT shares its line with the next cell, hence the space behind it, while
            // the deviation ends its line.
            QVERIFY(row.contains(u'\n' + FormatFixed(*a.points[p].meanKinetic, 2) + u' '));
            QVERIFY(row.contains(u'\n' + FormatFixed(*a.points[p].standardDeviation, 2) + u'\n'));
        }
    }

    // An excursion ends at the time of the first record back within limits, 06:15 and 20:05, and
    // the value listed is the one furthest out: 9.4 above, 1.5 below. With the delay of 10 minutes
    // the first is an alarm and the second is not.
    void excursions_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("point 1 above for 15 minutes, an alarm")
            << QStringList{QStringLiteral("1 温度 (℃)"), QStringLiteral("高于上限"), QStringLiteral("2024-03-02 06:00:00"),
                           QStringLiteral("2024-03-02 06:15:00"), QStringLiteral("00:15:00"), QStringLiteral("9.4"),
                           QStringLiteral("是")};
        QTest::newRow("point 2 below for 5 minutes, shorter than the delay")
            << QStringList{QStringLiteral("2 温度 (℃)"), QStringLiteral("低于下限"), QStringLiteral("2024-03-02 20:00:00"),
                           QStringLiteral("2024-03-02 20:05:00"), QStringLiteral("00:05:00"), QStringLiteral("1.5"),
                           QStringLiteral("否（短于延时）")};
    }
    void excursions()
    {
        QFETCH(QStringList, pieces);
        // Exactly one line may hold all the pieces: none means a wrong cell or a broken row, two a
        // duplicate entry.
        QCOMPARE(LinesWith(text_, pieces).size(), 1);
    }

    void limitsAndGaps()
    {
        // Points 1 and 2 have the same limits and delay, so two rows match.
        QCOMPARE(LinesWith(text_, {QStringLiteral("温度 (℃)"), QStringLiteral("2.0"), QStringLiteral("8.0"),
                                   QStringLiteral("00:10:00")})
                     .size(),
                 2);
        // The limits table's row, and the first page's conclusion that names no limits.
        QCOMPARE(LinesWith(text_, {QStringLiteral("3 环境湿度 (%RH)"), QStringLiteral("未设")}).size(), 2);
        // LinesWith cannot tell one "未设" from two, so the filter asks for two side by side. That
        // leaves the row of the limits table, with its lower and upper limit unset, and drops the
        // conclusion.
        QCOMPARE(LinesWith(text_, {QStringLiteral("3 环境湿度 (%RH)"), QStringLiteral("未设"), QStringLiteral("未设")})
                     .filter(QRegularExpression(QStringLiteral("未设\\s+未设")))
                     .size(),
                 1);
        // The gap is listed by the records on either side of it, not by the first and last time
        // missing.
        QCOMPARE(LinesWith(text_, {QStringLiteral("2024-03-01 11:55:00"), QStringLiteral("2024-03-01 14:00:00"),
                                   QStringLiteral("02:05:00")})
                     .size(),
                 1);
    }

    void pageNumbers()
    {
        const int pages = Pages(path_);
        QVERIFY(pages >= 1);
        // Each page's footer must appear once with the right total; the check after the loop makes
        // sure that no page is numbered beyond it.
        for (int page = 1; page <= pages; ++page)
            QCOMPARE(LinesWith(text_, {QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages)}).size(), 1);
        QVERIFY(LinesWith(text_, {QStringLiteral("第 %1 页").arg(pages + 1)}).isEmpty());
    }

    // Both fonts are in the file (emb yes) with their text mapping (uni yes).
    void fontsEmbedded_data()
    {
        QTest::addColumn<QString>("font");
        QTest::newRow("Chinese") << "WenQuanYi";
        QTest::newRow("Latin, ℃ and ℉") << "DejaVuSans";
    }
    // The names are looked for as part of the line because an embedded subset has a prefix before
    // its font name. The same font may take several lines, and each of them has to pass.
    void fontsEmbedded()
    {
        QFETCH(QString, font);
        const QString fonts = Run(QStringLiteral("pdffonts"), {path_});
        const QStringList rows = LinesWith(fonts, {font});
        QVERIFY2(!rows.isEmpty(), qPrintable(fonts));
        // The three columns are emb, sub and uni; whether the font is a subset does not matter, so
        // the middle one may be either.
        for (const QString& row : rows)
            QVERIFY2(row.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes\\b"))), qPrintable(row));
    }

    // Converts the figures only, not the findings: the labels, extremes, mean and limits change
    // scale, while the times stay those of the Celsius report. The null error pointer also shows
    // that a caller need not ask for the reason.
    void fahrenheit()
    {
        const QString path = dir_.filePath(QStringLiteral("f.pdf"));
        QVERIFY(writers::WritePdfReport(path, fixture::ColdStoreReport(TemperatureScale::Fahrenheit), nullptr));
        const QString text = Text(path);
        QVERIFY(text.contains(QStringLiteral("温度单位：℉")));
        // 5.0 ℃ is 41.0 ℉, 9.4 ℃ is 48.9 ℉ (48.92), the mean 5.0217 ℃ 41.04 ℉;
        // limits 35.6 and 46.4 ℉; humidity unchanged.
        const QString row = Between(RawText(path), QStringLiteral("统计"), QStringLiteral("1 温度 (℉)"), QStringLiteral("2 温度"));
        for (const char* cell : {"41.0\n2024-03-01 00:00:00\n", "48.9\n2024-03-02 06:05:00\n", "41.04\n"})
            QVERIFY2(row.contains(QString::fromUtf8(cell)), qPrintable(row));
        QCOMPARE(LinesWith(text, {QStringLiteral("温度 (℉)"), QStringLiteral("35.6"), QStringLiteral("46.4")}).size(), 2);
        // 55.0 must stand as a cell of its own; had it been converted like a temperature it would
        // read 131.0.
        const QString humidity =
            Between(RawText(path), QStringLiteral("统计"), QStringLiteral("3 环境湿度 (%RH)"), QStringLiteral("超限记录"));
        QVERIFY2(humidity.contains(QStringLiteral("\n55.0\n")), qPrintable(humidity));
    }

    // A range without records, or with one: a report still, with nothing to list.
    void fewRecords_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
    }
    void fewRecords()
    {
        QFETCH(int, records);
        Recording r = fixture::ColdStore();
        // Both ends of the window belong to it: first to first keeps one record, while an end 1 ms
        // before the start keeps none.
        r = Restrict(r, {r.times.first(), records == 0 ? r.times.first() - 1 : r.times.first()});
        const QString path = dir_.filePath(QStringLiteral("few-%1.pdf").arg(records));
        QString error;
        // The range is given apart from the records, an hour here, and the report must print this
        // hour even when it holds one record or none.
        QVERIFY2(writers::WritePdfReport(path, writers::PrepareReport(r, {fixture::Wall("2024-03-01 00:00:00"),
                                                                        fixture::Wall("2024-03-01 01:00:00")},
                                                                    TemperatureScale::Celsius, fixture::GeneratedAt()),
                                        &error),
                 qPrintable(error));
        const QString text = Text(path);
        QVERIFY(text.contains(QStringLiteral("记录条数：%1").arg(records)));
        // An interval needs two records, so both rows expect the dash.
        QVERIFY(text.contains(QStringLiteral("记录间隔：—")));
        QVERIFY(text.contains(QStringLiteral("时间范围：2024-03-01 00:00:00 至 2024-03-01 01:00:00")));
        // No excursions and no gaps: "无" under both headings.
        QCOMPARE(text.split(u'\n').filter(QRegularExpression(QStringLiteral("^\\s*无\\s*$"))).size(), 2);
    }

    // 64 points: the statistics table runs over pages, its header on each.
    void longTableRepeatsItsHeader()
    {
        // Copies the three series in turn, so points 1, 4, 7 and so on up to 64 are like point 1
        // of the fixture; only the number differs. The row of point p can then be checked against
        // series (p - 1) % 3.
        Recording r = fixture::ColdStore();
        const QVector<Series> three = r.series;
        r.series.clear();
        for (int p = 0; p < 64; ++p) {
            Series s = three[p % 3];
            s.point.number = p + 1;
            r.series.append(s);
        }
        const QString path = dir_.filePath(QStringLiteral("64.pdf"));
        QVERIFY(writers::WritePdfReport(path, writers::PrepareReport(r, {r.times.first(), r.times.last()},
                                                                   TemperatureScale::Celsius, fixture::GeneratedAt()),
                                       nullptr));
        const QString text = Text(path);
        const QStringList headers = LinesWith(text, {QStringLiteral("测点"), QStringLiteral("记录数"), QStringLiteral("MKT")});
        // The shared report has this header once; here it must come back on at least one further
        // page.
        QVERIFY2(headers.size() >= 2, qPrintable(QString::number(headers.size())));
        const QString raw = RawText(path);
        for (int p = 1; p <= 64; ++p) {
            // The label and the record count, up to the first time of the row
            // (a long label may wrap).
            const Series& s = three[(p - 1) % 3];
            // Between finds the first match, and rows stand in the order of their numbers, so "4
            // 温度" meets row 4 before it could match the end of "64 温度".
            const QString row = Between(raw, QStringLiteral("统计"), QStringLiteral("%1 %2").arg(p).arg(s.point.caption),
                                        QStringLiteral("\n2024-"));
            // The piece stops right before the first time, so the count must be its last word:
            // 552, or 550 for the copies of point 3.
            QVERIFY2(row.contains(QRegularExpression(QStringLiteral("\\s%1$").arg(s.size()))), qPrintable(row));
        }
        const int pages = Pages(path);
        // Without more pages than the report of three points, the table would not have been broken
        // at all.
        QVERIFY(pages > Pages(path_));
        // Both numbers come from the same argument, so this is the footer of the last page.
        QCOMPARE(LinesWith(text, {QStringLiteral("第 %1 页，共 %1 页").arg(pages)}).size(), 1);
    }

    // The first page as a picture: the chart's series are drawn in their colours.
    void firstPageRendered()
    {
        // With -singlefile pdftoppm adds only .png to the prefix and no page number, which is the
        // name loaded below.
        const QString prefix = dir_.filePath(QStringLiteral("page"));
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), path_, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // A4 is 210 mm or 8.27 inches wide. A picture of another size would also upset the pixel
        // counts below.
        QCOMPARE(page.width(), 827);  // A4 at 100 dpi
        int coloured = 0;
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Strong colour that is not too dark counts as a line of the chart. Black, grey
                // and white have no saturation and stay out, and so do the pale greys at the edges
                // of letters.
                coloured += c.hsvSaturation() > 120 && c.value() > 80 ? 1 : 0;
                dark += c.value() < 100 ? 1 : 0;
            }
        // The bounds are far below a normal page, so they catch a chart or text that is missing,
        // not small changes in the drawing.
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));  // the lines of the series
        QVERIFY2(dark > 2000, qPrintable(QString::number(dark)));         // text and frame
    }

    // The report follows the language it is made in: the English one holds
    // no Chinese but the logger's and points' own names.
    void englishReport()
    {
        // The translators go onto the application object and so act on everything translated until
        // they are removed. An empty result is what tells that they were installed.
        QVERIFY(language::InstallCommandLineTranslators(*QCoreApplication::instance(), language::Language::English).isEmpty());
        const QString path = dir_.filePath(QStringLiteral("english.pdf"));
        QString error;
        const bool written = writers::WritePdfReport(path, fixture::ColdStoreReport(), &error);
        // Has to come before the check of `written`: a failed QVERIFY2 returns from the function,
        // and the tests after it would then find English texts where they expect Chinese.
        language::RemoveTranslators(*QCoreApplication::instance());
        QVERIFY2(written, qPrintable(error));
        QString text = Text(path);
        for (const char* line : {"Recorded Data Analysis Report", "Logger: 冷库 A (station 3)", "Record coverage: ",
                                 "Conclusion (each point's records against its limits)", "Page 1 of "})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        // These come from the logger and its points, not from the program, so they stay as they
        // are in any language and are taken out before the search.
        for (const char* name : {"冷库", "环境湿度", "温度", "℃"})
            text.remove(QString::fromUtf8(name));
        // CJK punctuation, the ideographs and the full-width forms, so a forgotten "：" or "（" is
        // found as well as a word.
        const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        const QRegularExpressionMatch left = chinese.match(text);
        // Shows up to 80 characters on either side of the first one left over; max keeps the start
        // from going below zero near the beginning of the text.
        QVERIFY2(!left.hasMatch(), qPrintable(text.mid(std::max<qsizetype>(0, left.capturedStart() - 80), 160)));
    }

    // A disk that fills while the file is written: the file there before
    // stays as it was, and the writer says why.
    void fullDiskKeepsTheOldFile()
    {
        // The room has to be smaller than the report, or the disk would not fill and nothing would
        // be tested.
        const testing::FullDiskWrite r =
            testing::WriteOnFullDisk(QStringLiteral("x.pdf"), 16 * 1024, [](const QString& path, QString* error) {
                return writers::WritePdfReport(path, fixture::ColdStoreReport(), error);
            });
        VERIFY_OLDER_FILE_KEPT(r, "x.pdf");
    }

    // The missing folder is not made by the writer; it has to return false and fill in the error.
    void fileThatCannotBeWritten()
    {
        QString error;
        QVERIFY(!writers::WritePdfReport(dir_.filePath(QStringLiteral("no/such/folder/x.pdf")), fixture::ColdStoreReport(),
                                        &error));
        QVERIFY(!error.isEmpty());
    }

private:
    // Holds every report of the run and is deleted with this object, which is why cleanupTestCase
    // copies the files out while it still exists.
    QTemporaryDir dir_;
    QString path_;
    QString text_;
    QString raw_;
};

// Fonts in Qt need a GUI application, which the guiless main of the CSV test would not create.
QTEST_MAIN(TestPdfReport)
#include "test_pdf_report.moc"
