// The PDF report, read back with pdftotext and pdffonts and one page
// rendered with pdftoppm (poppler-utils).
#include "full_disk.h"
#include "pdf_text.h"
#include "report_fixture.h"

#include "analysis/format.h"
#include "writers/pdf_report.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace analysis;

namespace {

QString Run(const QString& program, const QStringList& arguments) { return testing::RunTool(program, arguments); }
QString Text(const QString& pdf) { return testing::PdfText(pdf); }
QString RawText(const QString& pdf) { return testing::PdfRawText(pdf); }

// What lies between `from` and the next `to` after the heading.
QString Between(const QString& text, const QString& heading, const QString& from, const QString& to)
{
    const qsizetype section = text.indexOf(u'\n' + heading + u'\n');
    const qsizetype start = section < 0 ? -1 : text.indexOf(from, section);
    const qsizetype end = start < 0 ? -1 : text.indexOf(to, start + from.size());
    return start < 0 || end < 0 ? QString() : text.mid(start, end - start);
}

int Pages(const QString& pdf) { return testing::PdfPages(pdf); }

// The lines of the text that hold every one of the pieces.
QStringList LinesWith(const QString& text, const QStringList& pieces)
{
    QStringList found;
    for (const QString& line : text.split(u'\n'))
        if (std::all_of(pieces.begin(), pieces.end(), [&](const QString& p) { return line.contains(p); }))
            found.append(line);
    return found;
}

}  // namespace

class TestPdfReport : public QObject {
    Q_OBJECT
private slots:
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
        QDir().mkpath(keep);
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files)) {
            QFile::remove(QDir(keep).filePath(name));
            QFile::copy(dir_.filePath(name), QDir(keep).filePath(name));
        }
    }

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
    }
    void headerFacts()
    {
        QFETCH(QString, line);
        QVERIFY2(text_.contains(line), qPrintable(text_.left(600)));
    }

    void sections()
    {
        for (const char* heading : {"曲线", "统计", "超限记录", "使用的限值", "记录间断"})
            QVERIFY2(LinesWith(text_, {QString::fromUtf8(heading)}).size() >= 1, heading);
        QCOMPARE(LinesWith(text_, {QStringLiteral("测点"), QStringLiteral("记录数"), QStringLiteral("MKT")}).size(), 1);
    }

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
        const QString row = Between(raw_, QStringLiteral("统计"), from, to);
        QVERIFY2(!row.isEmpty(), qPrintable(raw_));
        for (const QString& cell : cells)
            QVERIFY2(row.contains(cell), qPrintable(row));
    }

    // The MKT the table shows is the analysis' own figure, two decimals.
    void statisticsShowTheAnalysis()
    {
        const Analysis a = fixture::ColdStoreReport().analysis;
        for (int p = 0; p < 2; ++p) {
            const QString row = Between(raw_, QStringLiteral("统计"), QStringLiteral("%1 温度 (℃)").arg(p + 1),
                                        p == 0 ? QStringLiteral("2 温度") : QStringLiteral("3 环境湿度"));
            QVERIFY(row.contains(u'\n' + FormatFixed(*a.points[p].meanKinetic, 2) + u' '));
            QVERIFY(row.contains(u'\n' + FormatFixed(*a.points[p].standardDeviation, 2) + u'\n'));
        }
    }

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
        QCOMPARE(LinesWith(text_, pieces).size(), 1);
    }

    void limitsAndGaps()
    {
        QCOMPARE(LinesWith(text_, {QStringLiteral("温度 (℃)"), QStringLiteral("2.0"), QStringLiteral("8.0"),
                                   QStringLiteral("00:10:00")})
                     .size(),
                 2);
        QCOMPARE(LinesWith(text_, {QStringLiteral("3 环境湿度 (%RH)"), QStringLiteral("未设")}).size(), 1);
        QCOMPARE(LinesWith(text_, {QStringLiteral("2024-03-01 11:55:00"), QStringLiteral("2024-03-01 14:00:00"),
                                   QStringLiteral("02:05:00")})
                     .size(),
                 1);
    }

    void pageNumbers()
    {
        const int pages = Pages(path_);
        QVERIFY(pages >= 1);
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
    void fontsEmbedded()
    {
        QFETCH(QString, font);
        const QString fonts = Run(QStringLiteral("pdffonts"), {path_});
        const QStringList rows = LinesWith(fonts, {font});
        QVERIFY2(!rows.isEmpty(), qPrintable(fonts));
        for (const QString& row : rows)
            QVERIFY2(row.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes\\b"))), qPrintable(row));
    }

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
        r = Restrict(r, {r.times.first(), records == 0 ? r.times.first() - 1 : r.times.first()});
        const QString path = dir_.filePath(QStringLiteral("few-%1.pdf").arg(records));
        QString error;
        QVERIFY2(writers::WritePdfReport(path, writers::PrepareReport(r, {fixture::Wall("2024-03-01 00:00:00"),
                                                                        fixture::Wall("2024-03-01 01:00:00")},
                                                                    TemperatureScale::Celsius, fixture::GeneratedAt()),
                                        &error),
                 qPrintable(error));
        const QString text = Text(path);
        QVERIFY(text.contains(QStringLiteral("记录条数：%1").arg(records)));
        QVERIFY(text.contains(QStringLiteral("记录间隔：—")));
        QVERIFY(text.contains(QStringLiteral("时间范围：2024-03-01 00:00:00 至 2024-03-01 01:00:00")));
        // No excursions and no gaps: "无" under both headings.
        QCOMPARE(LinesWith(text, {QStringLiteral("无")}).size(), 2);
    }

    // 64 points: the statistics table runs over pages, its header on each.
    void longTableRepeatsItsHeader()
    {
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
        QVERIFY2(headers.size() >= 2, qPrintable(QString::number(headers.size())));
        const QString raw = RawText(path);
        for (int p = 1; p <= 64; ++p) {
            // The label and the record count, up to the first time of the row
            // (a long label may wrap).
            const Series& s = three[(p - 1) % 3];
            const QString row = Between(raw, QStringLiteral("统计"), QStringLiteral("%1 %2").arg(p).arg(s.point.caption),
                                        QStringLiteral("\n2024-"));
            QVERIFY2(row.contains(QRegularExpression(QStringLiteral("\\s%1$").arg(s.size()))), qPrintable(row));
        }
        const int pages = Pages(path);
        QVERIFY(pages > Pages(path_));
        QCOMPARE(LinesWith(text, {QStringLiteral("第 %1 页，共 %1 页").arg(pages)}).size(), 1);
    }

    // The first page as a picture: the chart's series are drawn in their colours.
    void firstPageRendered()
    {
        const QString prefix = dir_.filePath(QStringLiteral("page"));
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), path_, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        QCOMPARE(page.width(), 827);  // A4 at 100 dpi
        int coloured = 0;
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                coloured += c.hsvSaturation() > 120 && c.value() > 80 ? 1 : 0;
                dark += c.value() < 100 ? 1 : 0;
            }
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));  // the lines of the series
        QVERIFY2(dark > 2000, qPrintable(QString::number(dark)));         // text and frame
    }

    // A disk that fills while the file is written: the file there before
    // stays as it was, and the writer says why.
    void fullDiskKeepsTheOldFile()
    {
        const testing::FullDiskWrite r =
            testing::WriteOnFullDisk(QStringLiteral("x.pdf"), 16 * 1024, [](const QString& path, QString* error) {
                return writers::WritePdfReport(path, fixture::ColdStoreReport(), error);
            });
        VERIFY_OLDER_FILE_KEPT(r, "x.pdf");
    }

    void fileThatCannotBeWritten()
    {
        QString error;
        QVERIFY(!writers::WritePdfReport(dir_.filePath(QStringLiteral("no/such/folder/x.pdf")), fixture::ColdStoreReport(),
                                        &error));
        QVERIFY(!error.isEmpty());
    }

private:
    QTemporaryDir dir_;
    QString path_;
    QString text_;
    QString raw_;
};

QTEST_MAIN(TestPdfReport)
#include "test_pdf_report.moc"
