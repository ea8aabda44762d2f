// The workbook's sheets of figures, read back by openpyxl (another program
// than the library that writes them): after the data sheet, the statistics
// with the limits used, then the excursions and the gaps with the coverage.
#include "report_fixture.h"

#include "analysis/statistics.h"
#include "writers/xlsx_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace analysis;

namespace {

// Debian's python3, which has python3-openpyxl, before any other on the PATH.
QString DebianPython()
{
    // findExecutable with a list of folders looks only in those, so the first call finds
    // /usr/bin/python3 or nothing. The PATH is searched only when it found nothing.
    const QString debian = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

// Runs read_xlsx.py on the workbook and parses the JSON it prints. An empty object means failure,
// so callers test isEmpty() before they use the result. `problem` is written only when the script
// does not finish in time or exits with an error; it must not be null.
QJsonObject ReadBack(const QString& book, QString* problem)
{
    QProcess python;
    python.start(DebianPython(), {QStringLiteral(LOGGER_TEST_SOURCE_DIR "/read_xlsx.py"), book});
    // waitForFinished also returns false when the program could not be started, so a missing
    // python ends here as well as a run longer than 60 s.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        *problem = QString::fromLocal8Bit(python.readAllStandardError());
        return {};
    }
    // Output that is not a JSON object gives an empty object too, and the caller's isEmpty() check
    // then fails with `problem` left as it was.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A sheet that is not in the workbook gives an empty array, since a missing key reads as an empty
// object or array at each step. Row 0 is the sheet's header; rows and cells count from 0 here.
QJsonArray Rows(const QJsonObject& book, const QString& sheet)
{
    return book.value(QStringLiteral("cells")).toObject().value(sheet).toArray();
}

// The row whose first cells are these texts.
QJsonArray RowStarting(const QJsonArray& rows, const QStringList& first)
{
    // The first match wins, so a caller that gives only the logger and the kind gets the topmost
    // row of that kind. A row shorter than `first` is no error: at() beyond the end reads as an
    // empty text, which does not match a non-empty one.
    for (const QJsonValue& row : rows) {
        const QJsonArray cells = row.toArray();
        bool match = true;
        for (qsizetype k = 0; k < first.size() && match; ++k)
            match = cells.at(k).toString() == first[k];
        if (match)
            return cells;
    }
    // An empty array stands for "no such row"; excursionsAndGaps also uses it to prove that a row
    // is absent.
    return {};
}

}  // namespace

// Checks the figures' sheets cell by cell against numbers worked out by hand or taken from the
// analysis. initTestCase writes and reads one workbook, and the tests after it only read the
// shared book_; missingEndsAndNoRecords writes a second workbook into the same temporary folder.
class TestXlsxFigures : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path_;
    QJsonObject book_;

private slots:
    void initTestCase()
    {
        QString problem;
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("冷库.xlsx"));
        const writers::ReportInput input = fixture::ColdStoreReport();
        QString error;
        // The recordings and their analyses are two lists in the same order, here one of each. The
        // analysis passed in is the source of the figures that statisticsAreTheAnalysis compares
        // with.
        QVERIFY2(writers::WriteXlsxFile(path_, {input.recording}, TemperatureScale::Celsius, &error, {input.analysis}),
                 qPrintable(error));
        book_ = ReadBack(path_, &problem);
        // Stops the whole run here: after a failed initTestCase Qt Test runs none of the other
        // tests, which would otherwise all fail on an empty book_.
        QVERIFY2(!book_.isEmpty(), qPrintable(QStringLiteral("python3-openpyxl (scripts/setup installs it): ") + problem));
    }

    // The records' sheet stays first and as it was: the header and a row per record.
    void dataSheetFirst()
    {
        const QJsonArray names = book_.value(QStringLiteral("sheets")).toArray();
        QCOMPARE(names.size(), 3);
        QCOMPARE(names[0].toString(), QStringLiteral("冷库 A（站号 3）"));
        QCOMPARE(names[1].toString(), writers::StatisticsSheetName());
        QCOMPARE(names[2].toString(), writers::ExcursionsSheetName());
        const QJsonArray data = Rows(book_, names[0].toString());
        // A record every 5 minutes over two days would be 576; the gap from 11:55 to 14:00 leaves
        // out the 24 from 12:00 to 13:55, which makes 552.
        QCOMPARE(data.size(), 1 + 552);
        QCOMPARE(data[0].toArray(), (QJsonArray{QStringLiteral("时间"), QStringLiteral("1 温度 (℃)"),
                                                QStringLiteral("2 温度 (℃)"), QStringLiteral("3 环境湿度 (%RH)")}));
        QCOMPARE(data[1].toArray()[0].toString(), QStringLiteral("2024-03-01 00:00:00"));
        QCOMPARE(data[1].toArray()[1].toDouble(), 5.0);
        QVERIFY(data[1].toArray()[3].isNull());  // point 3 lacks the first two records
    }

    void statistics_data()
    {
        QTest::addColumn<QString>("point");
        // Cell k of this list is column k + 2 of the sheet. Point 1's list ends at the mean,
        // column 13, and statisticsAreTheAnalysis takes over from column 14. The 12.0 in the mean
        // is 3.6 + 4.4 + 4.0, what the three high readings add above 5.0. Where a minimum or
        // maximum occurs more than once, the time expected is that of its first occurrence.
        QTest::addColumn<QJsonArray>("cells");  // from the unit on; null: an empty cell
        // A default QJsonValue is null, which is not equal to the undefined value at() returns
        // beyond a row's end. A cell expected to be empty must therefore still be there in the row
        // read back.
        const QJsonValue none;
        // Point 1: limits 2.0..8.0 after 10 min; 5.0 but 8.6, 9.4, 9.0 from 06:00 on the 2nd:
        // mean 5.0 + 12.0 / 552; one excursion of 15 min, an alarm.
        QTest::newRow("point 1") << "1 温度 (℃)"
                                 << QJsonArray{QStringLiteral("℃"), 2.0, 8.0, 600, 552, QStringLiteral("2024-03-01 00:00:00"),
                                               QStringLiteral("2024-03-02 23:55:00"), 5.0,
                                               QStringLiteral("2024-03-01 00:00:00"), 9.4,
                                               QStringLiteral("2024-03-02 06:05:00"), 5.0 + 12.0 / 552};
        // Point 3: no limits, so no limit, delay or excursion cells; MKT only for ℃.
        QTest::newRow("point 3") << "3 环境湿度 (%RH)"
                                 << QJsonArray{QStringLiteral("%RH"), none, none, none, 550,
                                               QStringLiteral("2024-03-01 00:10:00"), QStringLiteral("2024-03-02 23:55:00"),
                                               55.0, QStringLiteral("2024-03-01 00:10:00"), 55.0,
                                               QStringLiteral("2024-03-01 00:10:00"), 55.0, 0.0, none};
    }
    void statistics()
    {
        QFETCH(QString, point);
        QFETCH(QJsonArray, cells);
        const QJsonArray row = RowStarting(Rows(book_, writers::StatisticsSheetName()), {QStringLiteral("冷库 A（站号 3）"), point});
        QVERIFY2(!row.isEmpty(), qPrintable(point));
        // The first two columns, logger and point, were already matched by RowStarting, hence the
        // offset of 2.
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const QJsonValue got = row.at(k + 2);
            const QJsonValue want = cells[k];
            // Numbers get a tolerance because the mean is a division and has passed through the
            // file and JSON as text. Texts and nulls must be equal exactly.
            if (want.isDouble())
                QVERIFY2(qAbs(got.toDouble() - want.toDouble()) < 1e-9,
                         qPrintable(QStringLiteral("column %1: %2").arg(k + 2).arg(got.toDouble(), 0, 'f', 6)));
            else
                QVERIFY2(got == want, qPrintable(QStringLiteral("column %1: %2").arg(k + 2).arg(got.toVariant().toString())));
        }
    }

    // Point 1's excursion figures and the MKT as the analysis has them.
    void statisticsAreTheAnalysis()
    {
        // The fixture is built again rather than kept from initTestCase, so this relies on it
        // giving the same recording and analysis each time.
        const Analysis a = fixture::ColdStoreReport().analysis;
        const QJsonArray row =
            RowStarting(Rows(book_, writers::StatisticsSheetName()), {QStringLiteral("冷库 A（站号 3）"), QStringLiteral("1 温度 (℃)")});
        // The deviation and the mean kinetic temperature are compared with the analysis, not with
        // literals: the test proves that they reach the right columns, not that their formulas are
        // right.
        QCOMPARE(row.at(14).toDouble(), *a.points[0].standardDeviation);
        QCOMPARE(row.at(15).toDouble(), *a.points[0].meanKinetic);
        QCOMPARE(row.at(16).toInt(), 1);    // excursions
        QCOMPARE(row.at(17).toInt(), 1);    // alarms
        // In seconds: the readings at 06:00, 06:05 and 06:10 are above 8.0, and the excursion
        // lasts until the record at 06:15. 900 s is longer than the delay of 600 s, so it is an
        // alarm. With a single excursion the total and the longest are the same.
        QCOMPARE(row.at(18).toDouble(), 900.0);  // out of limits
        QCOMPARE(row.at(19).toDouble(), 900.0);  // the longest
    }

    // Columns of this sheet as used here: 0 logger, 1 kind, 2 point, 3 start, 4 end, 5 seconds, 6
    // extreme value, 7 alarm, 8 coverage. Cells that do not apply to a kind stay empty, such as
    // the coverage of an excursion.
    void excursionsAndGaps()
    {
        const QJsonArray rows = Rows(book_, writers::ExcursionsSheetName());
        QCOMPARE(rows[0].toArray()[1].toString(), QStringLiteral("类别"));
        const QString logger = QStringLiteral("冷库 A（站号 3）");
        // The range is the first to the last record: 2 h 5 min missing of 47 h 55 min.
        const QJsonArray range = RowStarting(rows, {logger, QStringLiteral("范围")});
        QCOMPARE(range.at(3).toString(), QStringLiteral("2024-03-01 00:00:00"));
        QCOMPARE(range.at(4).toString(), QStringLiteral("2024-03-02 23:55:00"));
        // Coverage is a fraction, not a percentage: 125 of 2875 minutes are missing, so about
        // 0.957.
        QCOMPARE(range.at(8).toDouble(), 1 - 125.0 / 2875);
        const QJsonArray gap = RowStarting(rows, {logger, QStringLiteral("记录间断")});
        QCOMPARE(gap.at(3).toString(), QStringLiteral("2024-03-01 11:55:00"));
        QCOMPARE(gap.at(4).toString(), QStringLiteral("2024-03-01 14:00:00"));
        // The gap runs from the last record before it to the first one after it, 125 minutes, not
        // just over the times without a record.
        QCOMPARE(gap.at(5).toDouble(), 7500.0);
        // The range begins at the first record, so nothing can be missing at its start.
        QVERIFY(RowStarting(rows, {logger, QStringLiteral("范围开始处缺失")}).isEmpty());
        const QJsonArray above = RowStarting(rows, {logger, QStringLiteral("高于上限"), QStringLiteral("1 温度 (℃)")});
        // The whole row is compared, so an extra cell or a value in the coverage column would fail
        // too.
        QCOMPARE(above, (QJsonArray{logger, QStringLiteral("高于上限"), QStringLiteral("1 温度 (℃)"),
                                    QStringLiteral("2024-03-02 06:00:00"), QStringLiteral("2024-03-02 06:15:00"), 900,
                                    9.4, QStringLiteral("是"), QJsonValue()}));
        const QJsonArray below = RowStarting(rows, {logger, QStringLiteral("低于下限"), QStringLiteral("2 温度 (℃)")});
        // A single 5-minute excursion is still listed, but the alarm cell says no and gives the
        // reason, that it was shorter than the delay.
        QCOMPARE(below.at(5).toDouble(), 300.0);
        QCOMPARE(below.at(7).toString(), QStringLiteral("否（短于延时）"));
        // The exact row count shows that no other gap or excursion was reported.
        QCOMPARE(rows.size(), 1 + 1 + 1 + 2);  // header, range, gap, two excursions
    }

    // A range asked for beyond the records: its missing ends are rows, and a
    // range without records says so.
    void missingEndsAndNoRecords()
    {
        const Recording r = fixture::ColdStore();
        AnalysisOptions wide;
        wide.range = {fixture::Wall("2024-02-29 00:00:00"), fixture::Wall("2024-03-03 23:59:59")};
        // The second logger keeps the points of the first but has no records. Its name is cleared
        // so that it is labelled by its station alone, "站号 4".
        Recording none = r;
        none.station = 4;
        none.logger.clear();
        none.times.clear();
        // Times and values have to be emptied together with the recording's own times, or the
        // series would hold readings the recording does not have.
        for (Series& s : none.series)
            s = Series{s.point, {}, {}};
        const QString path = dir_.filePath(QStringLiteral("wide.xlsx"));
        QString error;
        QVERIFY2(writers::WriteXlsxFile(path, {r, none}, TemperatureScale::Celsius, &error,
                                       {Analyse(r, wide), Analyse(none, wide)}),
                 qPrintable(error));
        QString problem;
        const QJsonObject book = ReadBack(path, &problem);
        QVERIFY2(!book.isEmpty(), qPrintable(problem));
        // Two records' sheets and the two sheets of figures: a logger without records still gets
        // its own sheet, and the figures of both loggers share theirs.
        QCOMPARE(book.value(QStringLiteral("sheets")).toArray().size(), 4);
        const QJsonArray rows = Rows(book, writers::ExcursionsSheetName());
        const QJsonArray start = RowStarting(rows, {QStringLiteral("冷库 A（站号 3）"), QStringLiteral("范围开始处缺失")});
        // The whole of 29 February, one day, lies before the first record.
        QCOMPARE(start.at(5).toDouble(), 86400.0);
        const QJsonArray end = RowStarting(rows, {QStringLiteral("冷库 A（站号 3）"), QStringLiteral("范围末尾缺失")});
        QCOMPARE(end.at(3).toString(), QStringLiteral("2024-03-02 23:55:00"));
        // From 23:55:00 on the 2nd to 23:59:59 on the 3rd: 86400 s and another 4 min 59 s.
        QCOMPARE(end.at(5).toDouble(), 86699.0);
        const QJsonArray empty = RowStarting(rows, {QStringLiteral("站号 4"), QStringLiteral("范围（本范围内没有记录）")});
        QCOMPARE(empty.at(8).toDouble(), 0.0);
        // The header and three points for each logger: points without any reading keep their rows.
        QCOMPARE(Rows(book, writers::StatisticsSheetName()).size(), 1 + 3 + 3);
    }
};

QTEST_MAIN(TestXlsxFigures)
#include "test_xlsx_figures.moc"
