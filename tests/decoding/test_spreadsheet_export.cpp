/*
 * Exports temperature records to an .xls workbook, then reads the written file back cell by cell
 * and compares it with what was put in. A test builds a Fixture, supplies records through hand()
 * or raw text through the record box, calls run(), and checks the sheet, the record panel, the
 * dialogs and the files in the data folder. Records given to hand() count only while the box text
 * stays as it was; after an edit the export decodes the box instead. The file name comes from the
 * rig's clock, so workbookPath() fits only exports made at 09:03.
 */
#include "canned_records.h"
#include "rig.h"

#include "decoding/exporting.h"
#include "platform/workbook_reader.h"
#include "platform/workbook_xls.h"

#include <QDir>
#include <QtTest>

using platform::CellValue;
using platform::SheetCells;
using testing::Found;
using testing::Record;

namespace {

const QDateTime kTime1(QDate(2015, 12, 25), QTime(18, 30));
const QDateTime kTime3(QDate(2015, 12, 25), QTime(18, 50));
// The date text without a trailing space. Date cells in the sheet end in one space, which the
// tests append themselves.
const QString kText1 = QStringLiteral("2015年12月25日18时30分00秒");
const QString kText3 = QStringLiteral("2015年12月25日18时50分00秒");

// The program folder, the records page and the export, at 2024-05-05 09:03.
// The records to export are handed over as a download's: the record box
// holds the text that download wrote, so the export takes its records as
// they are, without decoding that text.
struct Fixture {
    testing::Rig rig;
    // Members are built in the order they are declared, and both records and exporting are given
    // rig.ctx, so rig has to stay first.
    records::Records records{rig.ctx};
    decoding::WorkbookFactory makeWorkbook = platform::MakeXlsWorkbook;
    // The lambda looks up makeWorkbook when it is called, so a test can replace the factory after
    // construction. It captures this, so a Fixture must not be copied or moved.
    decoding::Exporting exporting{rig.ctx, records, [this] { return makeWorkbook(); }};
    QStringList decodings;  // what onDecoded was told: "command: n records"

    explicit Fixture(int pointCount = 2)
    {
        rig.shared.PointCount = pointCount;
        // One record for two points: the marker 5B 5D, the time 15 12 25 18 30 00 with its digits
        // as they stand, then two value words. 00 FA is 250 tenths, or 25.0; FF 38 is 65336 -
        // 65536 = -200 tenths, or -20.0.
        records.txtReceive.setText(QStringLiteral(" 5B 5D 15 12 25 18 30 00 00 FA FF 38"));
        // A limit of 0 means no limit on the number of records.
        records.txtRecord.setText(QStringLiteral("0"));
        exporting.onDecoded = [this](const records::RecordSet& set, const QString& command) {
            decodings << QStringLiteral("%1: %2 records").arg(command).arg(set.records.size());
        };
    }
    // top is the number of the highest marker, for when the last markers gave no record; the list
    // alone could not show them.
    void hand(const QVector<records::Record>& list, std::optional<int> top = std::nullopt)
    {
        // The point count is read at this moment, so a test that changes PointCount has to do it
        // before calling hand().
        records.keepDownload(Found(list, rig.shared.PointCount, top));
    }
    void run() { exporting.cmdDoWithData(); }
    QString dataFolder() const { return rig.ctx.path(QStringLiteral("data")); }
    // The name holds the date and time down to the minute, without leading zeros. Two exports
    // within one minute therefore meet in the same file.
    QString workbookPath() const { return QDir(dataFolder()).filePath(QStringLiteral("5-5-9-3.xls")); }
    // A missing or unreadable workbook becomes an empty sheet, so a failed export shows up as
    // missing cells in the comparisons.
    SheetCells sheet() const { return platform::ReadFirstSheet(workbookPath()).value_or(SheetCells{}); }
    // QDir sorts the names by default, so the list can be compared directly. It is empty when the
    // folder does not exist.
    QStringList dataFiles() const { return QDir(dataFolder()).entryList(QDir::Files); }
};

// A cell read back, by row and column from 1.
std::optional<CellValue> Cell(const SheetCells& sheet, int row, int column)
{
    // The sheet is keyed from 0, so row 3, column 1 is looked up as {2, 0}. A cell that was not
    // written gives nullopt, which is different from a cell holding empty text.
    const auto found = sheet.find({row - 1, column - 1});
    return found == sheet.end() ? std::nullopt : std::optional<CellValue>(found->second);
}
// Text and Number return an optional because QCOMPARE needs the same type on both sides, and Cell
// returns one.
std::optional<CellValue> Text(const QString& text) { return CellValue(text); }
std::optional<CellValue> Number(double value) { return CellValue(value); }

int CellsInRow(const SheetCells& sheet, int row)
{
    return int(std::count_if(sheet.begin(), sheet.end(), [&](const auto& cell) { return cell.first.first == row - 1; }));
}

}  // namespace

class TestSpreadsheetExport : public QObject {
    Q_OBJECT
private slots:
    // A record's row follows from its number, not from its place in the list: record n goes to row
    // n + 2, below the title and the headers. Record 3 is second in the list here and still lands
    // in row 5.
    void recordRows()
    {
        Fixture f;
        // Record 2 was skipped by the decoding; record 3's pairs ran out after
        // one value; marker 4 holds no record either.
        f.hand({Record(1, kTime1, {250, -200}), Record(3, kTime3, {253})}, 4);
        f.run();

        const SheetCells sheet = f.sheet();
        QCOMPARE(Cell(sheet, 1, 1), Text(QStringLiteral("温度数据在线记录系统表")));
        QCOMPARE(Cell(sheet, 3, 1), Text(kText1 + QLatin1Char(' ')));
        QCOMPARE(Cell(sheet, 3, 2), Number(25.0));
        QCOMPARE(Cell(sheet, 3, 3), Number(-20.0));
        // Row 4 belongs to the skipped record 2 and stays blank, so later records do not move up.
        QCOMPARE(CellsInRow(sheet, 4), 0);
        QCOMPARE(Cell(sheet, 5, 1), Text(kText3 + QLatin1Char(' ')));
        QCOMPARE(Cell(sheet, 5, 2), Number(25.3));  // the double nearest 25.3, not a float's
        QCOMPARE(CellsInRow(sheet, 5), 2);
        // The title, three headers, three cells for record 1 and two for record 3 make 9. An extra
        // cell anywhere in the sheet would break this sum.
        QCOMPARE(int(sheet.size()), 1 + 3 + 3 + 2);

        QCOMPARE(f.records.Label4_3.text(), QStringLiteral("共4条"));
        QCOMPARE(f.records.lblCountIC.text(), QStringLiteral("4"));  // the decoding went through all four markers
        // A line holds the time, the values with one decimal, and @ with the record's own number,
        // so the gap at record 2 stays visible here too.
        QCOMPARE(f.records.txtHaveDone.text(), kText1 + QStringLiteral(" 25.0 -20.0 @1\r\n") + kText3
                                                   + QStringLiteral(" 25.3 @3\r\n"));
        QCOMPARE(f.exporting.decoded.set.records.size(), 2);
        QCOMPARE(f.decodings, QStringList{QStringLiteral("处理并导出EXCEL: 2 records")});
        QVERIFY(!f.records.PicCounter.isVisible());
        QCOMPARE(f.rig.dialogs.asked.size(), 1);
        QCOMPARE(f.rig.dialogs.asked[0].text,
                 QStringLiteral("EXCEL数据表已成功生成，文件所在位置为") + QDir::toNativeSeparators(f.workbookPath()));
        QCOMPARE(f.rig.dialogs.asked[0].title, QStringLiteral("系统提示"));
    }

    // Without a download behind it, the export decodes what the record box
    // holds, with the point count and the record limit of the moment. A
    // download's records are used only while the box holds exactly its text.
    void decodesWhatTheBoxHolds_data()
    {
        QTest::addColumn<bool>("download");  // a download wrote the first record's text
        QTest::addColumn<QString>("typed");  // then typed at the end of the box
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QStringList>("rows");  // column 1 of rows 3, 4, ...
        // A second record, at kTime3: 00 FD is 253 tenths and 00 01 is 1 tenth.
        const QString second = QStringLiteral(" 5B 5D 15 12 25 18 50 00 00 FD 00 01");
        QTest::newRow("worked example") << false << "" << "1" << QStringList{kText1 + u' '};
        QTest::newRow("two records, limit 1") << false << second << "1" << QStringList{kText1 + u' '};
        QTest::newRow("two records, no limit") << false << second << "0" << QStringList{kText1 + u' ', kText3 + u' '};
        // The box still holds the download's text, so the 2099 record is exported although the
        // text itself says 2015.
        QTest::newRow("download as written") << true << "" << "0" << QStringList{QStringLiteral("2099年01月01日00时00分00秒 ")};
        // The typed record makes the box differ from the download's text. Both rows then come from
        // decoding, and the 2099 record must not appear.
        QTest::newRow("download, then edited") << true << second << "0" << QStringList{kText1 + u' ', kText3 + u' '};
    }
    void decodesWhatTheBoxHolds()
    {
        QFETCH(bool, download);
        QFETCH(QString, typed);
        QFETCH(QString, limit);
        QFETCH(QStringList, rows);
        Fixture f;
        f.records.txtRecord.setText(limit);
        // The download's records differ from the text on purpose, to tell which was used.
        if (download)
            f.hand({Record(1, QDateTime(QDate(2099, 1, 1), QTime(0, 0)), {1, 2})});
        // With nothing typed this sets the same text again, which still has to count as unedited.
        f.records.txtReceive.setEditedText(f.records.txtReceive.text() + typed);
        f.run();

        const SheetCells sheet = f.sheet();
        // Title, three headers, and three cells per record (the date and two points): 7 cells for
        // one record, 10 for two.
        QCOMPARE(int(sheet.size()), 1 + 3 + 3 * int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(Cell(sheet, i + 3, 1), Text(rows[i]));
        // The untouched download is left out because its values are 0.1 and 0.2, not those of the
        // text.
        if (!download || !typed.isEmpty()) {
            QCOMPARE(Cell(sheet, 3, 2), Number(25.0));  // the worked example
            QCOMPARE(Cell(sheet, 3, 3), Number(-20.0));
        }
        // The notice comes exactly once, whether the records were decoded from the box or taken
        // over from a download.
        QCOMPARE(f.decodings, QStringList{QStringLiteral("处理并导出EXCEL: %1 records").arg(rows.size())});
    }

    void headersAndValuesOfEveryPoint_data()
    {
        QTest::addColumn<int>("pointCount");
        QTest::addColumn<QStringList>("headers");  // row 2 from column 2
        // Without points there is still one general data header in column 2, while the record's
        // row holds only its date.
        QTest::newRow("no points") << 0 << QStringList{QStringLiteral("数据(单位：℃)")};
        // Two neighbouring columns share a number, j / 2 + 1 for point j from 0: points 0 and 1
        // are 1#, point 2 is 2#.
        QTest::newRow("3 points") << 3 << QStringList{QStringLiteral("1#温度"), QStringLiteral("1#温度"), QStringLiteral("2#温度")};
        QStringList forty, sixtyFour;
        for (int j = 0; j < 64; ++j)
            (j < 40 ? forty : sixtyFour) << QStringLiteral("%1#温度").arg(j / 2 + 1);
        // Up to here sixtyFour holds only the headers of points 40 to 63, which are 21# to 32#.
        // The first forty go in front.
        sixtyFour = forty + sixtyFour;
        QTest::newRow("40 points") << 40 << forty;
        QTest::newRow("64 points") << 64 << sixtyFour;
    }
    void headersAndValuesOfEveryPoint()
    {
        QFETCH(int, pointCount);
        QFETCH(QStringList, headers);
        Fixture f(pointCount);
        // The values alternate in sign and are all different (0.3, -1.5, 2.3, ...), so a swapped
        // or repeated column cannot pass unnoticed.
        QVector<int> tenths;
        for (int j = 0; j < pointCount; ++j)
            tenths << (j % 2 ? -j * 10 - 5 : j * 10 + 3);
        f.hand({Record(1, kTime1, tenths)});
        f.run();

        const SheetCells sheet = f.sheet();
        QCOMPARE(Cell(sheet, 2, 1), Text(QStringLiteral("日期")));
        QCOMPARE(CellsInRow(sheet, 2), headers.size() + 1);
        for (int i = 0; i < headers.size(); ++i)
            QCOMPARE(Cell(sheet, 2, i + 2), Text(headers[i]));
        QCOMPARE(CellsInRow(sheet, 3), pointCount + 1);
        for (int j = 0; j < pointCount; ++j)
            QCOMPARE(Cell(sheet, 3, j + 2), Number(tenths[j] / 10.0));
    }

    // A second export in the same minute writes into the existing workbook. It replaces the cells
    // it covers, here one record with two points, and leaves the other rows and columns of the
    // first export in place.
    void exportInTheSameMinuteKeepsRowsItDoesNotReach()
    {
        Fixture f(3);
        f.hand({Record(1, kTime1, {10, 20, 30}), Record(2, kTime1, {11, 21, 31}), Record(3, kTime3, {12, 22, 32})});
        f.run();
        // This has to come before hand(), which takes the point count along with the records.
        f.rig.shared.PointCount = 2;
        f.hand({Record(1, kTime3, {-50, 60})});
        f.rig.clock.advance(40'000);  // 09:03:47, the same minute
        f.run();

        QCOMPARE(f.dataFiles(), QStringList{QStringLiteral("5-5-9-3.xls")});
        const SheetCells sheet = f.sheet();
        QCOMPARE(Cell(sheet, 2, 4), Text(QStringLiteral("2#温度")));  // the third header stays
        QCOMPARE(Cell(sheet, 3, 1), Text(kText3 + QLatin1Char(' ')));
        QCOMPARE(Cell(sheet, 3, 2), Number(-5.0));
        QCOMPARE(Cell(sheet, 3, 3), Number(6.0));
        QCOMPARE(Cell(sheet, 3, 4), Number(3.0));  // beyond the second export's points
        // Rows 4 and 5 come from records 2 and 3 of the first export; the second had only record
        // 1.
        QCOMPARE(Cell(sheet, 4, 2), Number(1.1));
        QCOMPARE(Cell(sheet, 5, 1), Text(kText3 + QLatin1Char(' ')));
        QCOMPARE(Cell(sheet, 5, 4), Number(3.2));

        f.rig.clock.advance(20'000);  // 09:04:07
        // The same records go out again, but the minute has changed, so a second file appears
        // beside the first.
        f.run();
        QCOMPARE(f.dataFiles(), (QStringList{QStringLiteral("5-5-9-3.xls"), QStringLiteral("5-5-9-4.xls")}));
    }

    // Gives the workbook more distinct text than fits in a single record of the .xls format, so
    // the text has to be split, and checks that every date and value survives the split.
    void manyDistinctTimeStampsOutgrowOneRecord()
    {
        Fixture f(1);
        // The day changes with n so that no time stamp repeats after 1440 minutes: n = 1 and n =
        // 1441 both fall at 00:01, but on 2 and 14 January.
        QVector<records::Record> many;
        for (int n = 1; n <= 1500; ++n)  // 1500 time stamps of 19 wide characters each
            many << Record(n, QDateTime(QDate(2016, 1, n % 28 + 1), QTime(n / 60 % 24, n % 60)), {n});
        f.hand(many);
        f.run();
        const SheetCells sheet = f.sheet();
        for (const auto& record : many) {
            const int row = int(record.number) + 2;
            QCOMPARE(Cell(sheet, row, 1), Text(record.time.toString(QStringLiteral("yyyy年MM月dd日HH时mm分ss秒 "))));
            QCOMPARE(Cell(sheet, row, 2), Number(record.number / 10.0));
        }
    }

    // Each row stops the export for a different reason. PicCounter and Label4_3 show how far it
    // got before it stopped.
    void refusedExportsLeaveNoFile_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<QString>("label");
        QTest::newRow("marker file") << QStringLiteral(" 5B 5D 15") << QStringLiteral("1") << true
                                     << QStringLiteral("EXCEL已打开") << false << QString();
        QTest::newRow("empty source") << QString() << QStringLiteral("1") << false
                                      << QStringLiteral("数据源为空，请先读取记录仪数据!") << true << QStringLiteral("共-1条");
        // The label is filled in with the one marker of the text even though the limit cannot be
        // read as a number.
        QTest::newRow("record count not a number")
            << QStringLiteral(" 5B 5D 15") << QStringLiteral("十") << false
            << QStringLiteral("“条数”中的“十”不是数字，EXCEL数据表未生成。") << false << QStringLiteral("共1条");
    }
    void refusedExportsLeaveNoFile()
    {
        QFETCH(QString, raw);
        QFETCH(QString, limit);
        QFETCH(bool, marker);
        QFETCH(QString, message);
        QFETCH(bool, panelShown);
        QFETCH(QString, label);
        Fixture f;
        f.records.txtReceive.setText(raw);  // decoded as the box holds it: no download behind it
        f.records.txtRecord.setText(limit);
        // The presence of the file is enough to stop the export, so it is written without content.
        if (marker)
            f.rig.writeFile(QStringLiteral("excel.bz"), {});
        f.run();

        QCOMPARE(f.rig.dialogs.messages(), QStringList{message});
        QCOMPARE(f.rig.dialogs.asked[0].title, QStringLiteral("系统提示"));
        QCOMPARE(f.records.PicCounter.isVisible(), panelShown);
        // A refused export must not even create the data folder.
        QVERIFY(!QFileInfo::exists(f.dataFolder()));
        QCOMPARE(f.records.Label4_3.text(), label);  // empty: the marker file stopped it before the decoding
        QVERIFY(f.decodings.isEmpty());
    }

    void unwritableWorkbookIsNamedAndNothingWritten()
    {
        Fixture f;
        f.hand({Record(1, kTime1, {250, 260})});
        f.rig.writeFile(QStringLiteral("data"), "a file where the folder should be");
        f.run();
        QCOMPARE(f.rig.dialogs.messages(),
                 QStringList{QStringLiteral("无法创建文件夹 %1，EXCEL数据表未生成。").arg(QDir::toNativeSeparators(f.dataFolder()))});
        QVERIFY(!f.records.PicCounter.isVisible());

        Fixture full;
        full.hand({Record(1, kTime1, {250, 260})});
        // Swapping the factory lets the export run up to saving, which then fails. The message has
        // to give both the path and the reason.
        full.makeWorkbook = [] { return std::make_unique<testing::FullDiskWorkbook>(); };
        full.run();
        QCOMPARE(full.rig.dialogs.messages(),
                 QStringList{QStringLiteral("EXCEL数据表 %1 无法保存：磁盘已满").arg(QDir::toNativeSeparators(full.workbookPath()))});
    }

    // Decides what happens to a file that already has the export's name but cannot be read as a
    // workbook. A single line of text is replaced without notice; anything more is renamed and
    // kept, since it could be someone's data.
    void fileThatIsNoWorkbook_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("empty line of an older export") << QByteArray("\r\n") << false;
        QTest::newRow("one line of text") << QByteArray("日期 数据") << false;
        QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << true;
        // The explicit length of 11 keeps the three zero bytes at the end, which would be lost if
        // the literal were read as a C string.
        QTest::newRow("damaged workbook") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0", 11) << true;
    }
    void fileThatIsNoWorkbook()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        Fixture f;
        f.hand({Record(1, kTime1, {250, 260})});
        QVERIFY(QDir().mkpath(f.dataFolder()));
        f.rig.writeFile(QStringLiteral("data/5-5-9-3.xls"), bytes);
        // The first free name is already taken, so the kept file has to become (2) and this one
        // must stay untouched.
        f.rig.writeFile(QStringLiteral("data/5-5-9-3 (1).xls"), "an earlier one kept");
        f.run();

        QCOMPARE(Cell(f.sheet(), 3, 2), Number(25.0));
        const QString keptName = QStringLiteral("data/5-5-9-3 (2).xls");
        QCOMPARE(f.rig.readFile(keptName), kept ? bytes : QByteArray());
        // The new workbook and the (1) file are there in both cases; the kept file makes three.
        QCOMPARE(f.dataFiles().size(), kept ? 3 : 2);
        QStringList expected;
        if (kept)
            expected << QStringLiteral("%1 不是可读的EXCEL数据表，已改名保留为 %2。")
                            .arg(QDir::toNativeSeparators(f.workbookPath()),
                                 QDir::toNativeSeparators(f.rig.ctx.path(keptName)));
        // The notice about the renamed file comes before the success message.
        expected << QStringLiteral("EXCEL数据表已成功生成，文件所在位置为") + QDir::toNativeSeparators(f.workbookPath());
        QCOMPARE(f.rig.dialogs.messages(), expected);
    }

    // The workbook of an earlier export in the same minute, with a reader that
    // cannot read it back (missing, or ending with an error): the export treats
    // it as a file that is no readable workbook, keeps it under a free name and
    // writes the new records into a workbook of their own.
    void workbookTheReaderCannotReadIsKept_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("reader missing") << QStringLiteral("/nonexistent/logger-workbook-reader");
        // FAKE_WORKBOOK_READER has to expand to a string literal, because QStringLiteral adds a
        // prefix to it.
        QTest::newRow("reader ends with an error") << QStringLiteral(FAKE_WORKBOOK_READER);
    }
    void workbookTheReaderCannotReadIsKept()
    {
        QFETCH(QString, reader);
        Fixture f;
        f.hand({Record(1, kTime1, {250, 260})});
        f.run();
        // The bytes are taken before the second export so that the renamed file can be compared
        // with them exactly.
        const QByteArray earlier = f.rig.readFile(QStringLiteral("data/5-5-9-3.xls"));
        QVERIFY(!earlier.isEmpty());

        f.makeWorkbook = [reader] { return std::make_unique<platform::XlsWorkbook>(platform::WorkbookReader{reader}); };
        f.hand({Record(1, kTime3, {-50, 60})});
        // Drops the first export's success message, so that only the second export's messages are
        // compared.
        f.rig.dialogs.asked.clear();
        f.run();

        const QString keptName = QStringLiteral("data/5-5-9-3 (1).xls");
        QCOMPARE(f.rig.readFile(keptName), earlier);
        QCOMPARE(f.dataFiles().size(), 2);
        QCOMPARE(f.rig.dialogs.messages(),
                 (QStringList{QStringLiteral("%1 不是可读的EXCEL数据表，已改名保留为 %2。")
                                  .arg(QDir::toNativeSeparators(f.workbookPath()),
                                       QDir::toNativeSeparators(f.rig.ctx.path(keptName))),
                              QStringLiteral("EXCEL数据表已成功生成，文件所在位置为") +
                                  QDir::toNativeSeparators(f.workbookPath())}));
        // sheet() uses ReadFirstSheet and not the reader handed to the factory, so the new
        // workbook can still be checked.
        const SheetCells sheet = f.sheet();
        QCOMPARE(Cell(sheet, 3, 1), Text(kText3 + QLatin1Char(' ')));
        QCOMPARE(Cell(sheet, 3, 2), Number(-5.0));
        QCOMPARE(Cell(sheet, 3, 3), Number(6.0));
    }
};

// Runs on a core application without a GUI, so the code under test must not create real widgets.
QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "test_spreadsheet_export.moc"
