// The .xlsx export, read back from the file: sheets, frozen header, date-time
// cells, numbers shown with one decimal, empty cells.
#include "report_fixture.h"
#include "full_disk.h"
#include "xlsx_reading.h"

#include "writers/xlsx_writer.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace analysis;
using fixture::Wall;

namespace {

// The records' sheets: every sheet before the two sheets of figures, which
// end the workbook (test_xlsx_figures reads them).
QStringList DataSheets(const QString& path)
{
    // Takes the two sheets of figures off the end after checking that they are there and in order.
    // When they are not, it adds a text that no test expects, so every comparison with
    // DataSheets() also proves that the figures were written, and the failure message says what is
    // missing.
    QStringList names = xlsx::SheetNames(path);
    // The size is tested first because the index size() - 2 would be negative for a workbook with
    // a single sheet.
    if (names.size() >= 2 && names.last() == writers::ExcursionsSheetName() &&
        names[names.size() - 2] == writers::StatisticsSheetName())
        names.resize(names.size() - 2);
    else
        names.append(QStringLiteral("(the sheets of figures are missing)"));
    return names;
}

// A spreadsheet counts days, with the time of day as the fraction. 25569 is the day number of
// 1970-01-01, so a wallMs of 0 gives 25569.0 and twelve hours later gives 25569.5.
double Serial(qint64 wallMs) { return 25569.0 + double(wallMs) / double(kDayMs); }

// The row of a record in the sheet (1-based, the header is row 1).
int RowOf(const Recording& r, qint64 time) { return int(r.times.indexOf(time)) + 2; }

}  // namespace

// Each test writes its own workbook into a temporary folder that goes away with the test, so the
// tests share no state and can run alone or in any order. What they need in common is unzip, which
// initTestCase looks for.
class TestXlsxWriter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here keeps Qt Test from running the other tests, so a missing tool shows up
        // once and not as a failure of each test.
        if (!xlsx::HaveUnzip())
            QFAIL("unzip is needed to read the workbook back; scripts/setup installs it");
    }

    void twoLoggersReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("记录.xlsx"));
        const Recording cold = fixture::ColdStore();
        // A logger without a name, with one record and one point. Its sheet is named after the
        // station alone, and its negative value checks the sign.
        Recording other;
        other.station = 7;
        other.times = {Wall("2024-01-01 00:00:00")};
        other.series = {Series{{1, QStringLiteral("温度"), kCelsiusUnit, {}}, other.times, {-200}}};
        QString error;
        // No analyses are passed here, yet the sheets of figures must still be written:
        // DataSheets() below depends on them.
        QVERIFY2(writers::WriteXlsxFile(path, {cold, other}, TemperatureScale::Celsius, &error), qPrintable(error));

        QCOMPARE(DataSheets(path), (QStringList{QStringLiteral("冷库 A（站号 3）"), QStringLiteral("站号 7")}));
        const QStringList formats = xlsx::CellFormatCodes(path);
        const xlsx::Sheet sheet = xlsx::ReadSheet(path, 1);
        QCOMPARE(sheet.rows, cold.records() + 1);
        // The split after row 1 keeps the header in view while the records scroll.
        QCOMPARE(sheet.pane.value(QStringLiteral("state")), QStringLiteral("frozen"));
        QCOMPARE(sheet.pane.value(QStringLiteral("ySplit")), QStringLiteral("1"));

        QCOMPARE(sheet.cells.value(QStringLiteral("A1")).value, QStringLiteral("时间"));
        QCOMPARE(sheet.cells.value(QStringLiteral("B1")).value, QStringLiteral("1 温度 (℃)"));
        QCOMPARE(sheet.cells.value(QStringLiteral("D1")).value, QStringLiteral("3 环境湿度 (%RH)"));

        // Times: numbers of the spreadsheet's calendar shown as date and time.
        const int row = RowOf(cold, Wall("2024-03-02 06:05:00"));
        // The record at 06:05 on the 2nd is in row 339: 264 records on the first day, 73 before it
        // on the second, the header, and rows that count from 1.
        const xlsx::Cell time = sheet.cells.value(QStringLiteral("A%1").arg(row));
        // A cell without a type is a number in the file format. Times stored as text would carry a
        // type and could not be sorted or charted as times.
        QVERIFY(time.type.isEmpty());
        // The unit is a day, so 1e-9 allows less than a tenth of a millisecond.
        QVERIFY(std::abs(time.value.toDouble() - Serial(Wall("2024-03-02 06:05:00"))) < 1e-9);
        // A cell holds only the index of its style; the format code is looked up in the workbook's
        // list of styles.
        QCOMPARE(formats.value(time.style), QStringLiteral("yyyy-mm-dd hh:mm:ss"));
        // Values: numbers shown with one decimal.
        const xlsx::Cell value = sheet.cells.value(QStringLiteral("B%1").arg(row));
        QVERIFY(value.type.isEmpty());
        // The full value is in the cell, and the one decimal is only a matter of its format.
        QCOMPARE(value.value.toDouble(), 9.4);
        QCOMPARE(formats.value(value.style), QStringLiteral("0.0"));
        QCOMPARE(sheet.cells.value(QStringLiteral("C%1").arg(row)).value.toDouble(), 4.0);
        // Point 3 lacks the first two records: no cell there.
        QVERIFY(!sheet.cells.contains(QStringLiteral("D2")));
        QVERIFY(!sheet.cells.contains(QStringLiteral("D3")));
        // Row 4 is the third record, the first that point 3 has. Were the missing readings closed
        // up instead of left out, its 55.0 would already stand in row 2.
        QCOMPARE(sheet.cells.value(QStringLiteral("D4")).value.toDouble(), 55.0);

        // Sheets are numbered from 1 in the workbook's order, so this is the second logger's
        // sheet.
        const xlsx::Sheet second = xlsx::ReadSheet(path, 2);
        QCOMPARE(second.rows, 2);
        QVERIFY(std::abs(second.cells.value(QStringLiteral("A2")).value.toDouble() - Serial(other.times[0])) < 1e-9);
        // The recording holds tenths of a degree: -200 is shown as -20.0.
        QCOMPARE(second.cells.value(QStringLiteral("B2")).value.toDouble(), -20.0);
    }

    void fahrenheit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.xlsx"));
        const Recording cold = fixture::ColdStore();
        // The error text is optional: a caller may pass nullptr and go by the return value.
        QVERIFY(writers::WriteXlsxFile(path, {cold}, TemperatureScale::Fahrenheit, nullptr));
        const xlsx::Sheet sheet = xlsx::ReadSheet(path, 1);
        QCOMPARE(sheet.cells.value(QStringLiteral("B1")).value, QStringLiteral("1 温度 (℉)"));
        // 5.0 ℃ is 41.0 ℉. The values are converted along with the unit in the header, while the
        // humidity in column D has to stay as it is.
        QCOMPARE(sheet.cells.value(QStringLiteral("B2")).value.toDouble(), 41.0);
        QCOMPARE(sheet.cells.value(QStringLiteral("D4")).value.toDouble(), 55.0);
    }

    void sheetNames_data()
    {
        QTest::addColumn<QStringList>("loggers");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("characters a sheet name may not hold")
            << QStringList{QStringLiteral("a[b]:c*?/\\d")} << QStringList{QStringLiteral("a_b__c____d（站号 1）")};
        // The logger's name takes 30 characters, so only the opening bracket of the station's part
        // still fits.
        QTest::newRow("at most 31 characters")
            << QStringList{QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十")}
            << QStringList{QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十（")};
        QTest::newRow("each name once")
            << QStringList{QStringLiteral("库"), QStringLiteral("库"), QStringLiteral("库")}
            << QStringList{QStringLiteral("库（站号 1）"), QStringLiteral("库（站号 1） 2"), QStringLiteral("库（站号 1） 3")};
        // Cut at 31 characters, both names would end in the apostrophe, which is dropped, and both
        // become the same 30 characters. The second then needs " 2", and gives up one more
        // character so that the result is exactly 31.
        QTest::newRow("an apostrophe where the name is cut")
            << QStringList{QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十'x"),
                           QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十'y")}
            << QStringList{QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"),
                           QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九 2")};
        // Only the leading apostrophe goes. The other is followed by the station's part, so it is
        // no longer at an end.
        QTest::newRow("apostrophes at the ends") << QStringList{QStringLiteral("'x'")} << QStringList{QStringLiteral("x'（站号 1）")};
    }
    void sheetNames()
    {
        QFETCH(QStringList, loggers);
        QFETCH(QStringList, names);
        QVector<Recording> recordings;
        for (const QString& name : loggers) {
            Recording r;
            r.logger = name;
            // All loggers get the same station, so the station cannot tell equal names apart and
            // the number at the end has to.
            r.station = 1;
            recordings.append(r);
        }
        // The names are checked twice, as SheetNames() gives them and as they stand in the file,
        // so the writer cannot use others. The recordings have no records, and still each gets a
        // sheet.
        QCOMPARE(writers::SheetNames(recordings), names);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("names.xlsx"));
        QString error;
        QVERIFY2(writers::WriteXlsxFile(path, recordings, TemperatureScale::Celsius, &error), qPrintable(error));
        QCOMPARE(DataSheets(path), names);
    }

    // A sheet holds 1,048,576 rows: the records after the first 1,048,575 go
    // on in a second sheet of the logger.
    void moreRecordsThanASheetHolds()
    {
        Recording r;
        r.station = 2;
        // Only times and no series, which keeps more than a million rows quick to write and leaves
        // just column A to read.
        const qint64 start = Wall("2024-01-01 00:00:00");
        for (qint64 k = 0; k < 1048575 + 3; ++k)
            r.times.append(start + k * kMinuteMs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.xlsx"));
        QString error;
        QVERIFY2(writers::WriteXlsxFile(path, {r}, TemperatureScale::Celsius, &error), qPrintable(error));
        // The sheet that goes on with the logger's records stands right after the first, before
        // the sheets of figures.
        QCOMPARE(DataSheets(path), (QStringList{QStringLiteral("站号 2"), QStringLiteral("站号 2 (2)")}));
        const xlsx::Sheet second = xlsx::ReadSheet(path, 2);
        // The header is repeated above the three records left over. Index 1048575, counted from 0,
        // is the first record that no longer fits into the first sheet, so A2 proves that none is
        // lost or written twice at the break.
        QCOMPARE(second.rows, 4);
        QVERIFY(std::abs(second.cells.value(QStringLiteral("A2")).value.toDouble() - Serial(r.times[1048575])) < 1e-9);
        QCOMPARE(second.pane.value(QStringLiteral("state")), QStringLiteral("frozen"));
    }

    // A disk that fills while the file is written: the file there before
    // stays as it was, and the writer says why.
    void fullDiskKeepsTheOldFile()
    {
        const testing::FullDiskWrite r =
            testing::WriteOnFullDisk(QStringLiteral("x.xlsx"), 4 * 1024, [](const QString& path, QString* error) {
                return writers::WriteXlsxFile(path, {fixture::ColdStore()}, TemperatureScale::Celsius, error);
            });
        VERIFY_OLDER_FILE_KEPT(r, "x.xlsx");
    }

    void fileThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // The writer does not create missing folders: it returns false, gives a reason and leaves
        // nothing behind.
        const QString path = dir.filePath(QStringLiteral("no/such/folder/x.xlsx"));
        QString error;
        QVERIFY(!writers::WriteXlsxFile(path, {fixture::ColdStore()}, TemperatureScale::Celsius, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void anOldFileIsReplacedWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.xlsx"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older export");
        // Closed before the export, so that the old content is on the disk and no open handle
        // stands in the way of replacing the file.
        old.close();
        QVERIFY(writers::WriteXlsxFile(path, {fixture::ColdStore()}, TemperatureScale::Celsius, nullptr));
        QCOMPARE(DataSheets(path), QStringList{QStringLiteral("冷库 A（站号 3）")});
        // Hidden files are listed too, so a temporary file left beside the workbook would fail the
        // test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.xlsx")});
    }
};

// Runs with a QCoreApplication only, so the test needs no display; the writer has to work without
// a GUI application.
QTEST_GUILESS_MAIN(TestXlsxWriter)
#include "test_xlsx_writer.moc"
