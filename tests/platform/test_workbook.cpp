/*
 * Checks that cells set through XlsWorkbook and saved are the same when ReadFirstSheet takes them
 * from the file, so writing and reading are tested against each other. The round trips with many
 * cells go through WriteAndRead, which opens, sets, saves and reads in that order. The other tests
 * make these calls themselves, to see what open reports, which cells are refused and what is on
 * disk after a save that works or fails.
 */
#include "platform/workbook_biff8.h"
#include "platform/workbook_reader.h"
#include "platform/workbook_xls.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using platform::CellValue;
using platform::SheetCells;
using platform::Workbook;
using platform::XlsWorkbook;

Q_DECLARE_METATYPE(SheetCells)

namespace {

// Writes cells (rows and columns from 1) through the service and reads the file back.
SheetCells WriteAndRead(const QString& path, const SheetCells& cells)
{
    XlsWorkbook book;
    book.open(path);
    // Map keys count from 0 and the service from 1, so the key {299, 200} is set as row 300,
    // column 201.
    for (const auto& [at, value] : cells) {
        if (const auto* text = std::get_if<QString>(&value))
            book.setText(at.first + 1, at.second + 1, *text);
        else
            book.setNumber(at.first + 1, at.second + 1, std::get<double>(value));
    }
    // A failed save is only logged. If the file then cannot be read, the result is an empty sheet,
    // and a caller that expects cells fails on its comparison.
    if (!book.save())
        qWarning() << book.lastError();
    return platform::ReadFirstSheet(path).value_or(SheetCells{});
}

QString Repeat(const QString& piece, int times) { return piece.repeated(times); }

}  // namespace

class TestWorkbook : public QObject {
    Q_OBJECT
private slots:
    void cellsReadBackAsWritten_data()
    {
        QTest::addColumn<SheetCells>("cells");
        QTest::newRow("empty sheet") << SheetCells{};
        QTest::newRow("texts and numbers") << SheetCells{
            {{0, 0}, QStringLiteral("温度数据在线记录系统表")},
            {{1, 0}, QStringLiteral("日期")},
            {{1, 1}, QStringLiteral("数据(单位：℃)")},
            {{2, 0}, QStringLiteral("2015年12月25日18时30分00秒 ")},
            {{2, 1}, 25.3},
            {{2, 2}, -20.0},
            {{2, 3}, 0.0},
            {{2, 64}, 1254.3},
            {{3, 0}, QStringLiteral("plain latin, é and ü")},
            {{299, 200}, QStringLiteral("far corner")},
        };
        // Short strings put every possible split point at a record end; a
        // string of 5000 wide characters spans two continuation records.
        SheetCells many;
        for (int i = 0; i < 3000; ++i)
            many[{i, 0}] = i % 3 ? Repeat(QStringLiteral("温"), i % 17 + 1) : Repeat(QStringLiteral("ab"), i % 23 + 1);
        QTest::newRow("shared text over many records") << many;
        // A BIFF8 record holds at most 8224 bytes, so 9000 one-byte letters are split as well as
        // 5000 two-byte characters. The short text behind them shows that the reader finds its
        // place again after the splits.
        QTest::newRow("one text longer than a record") << SheetCells{
            {{0, 0}, Repeat(QStringLiteral("字"), 5000)},
            {{1, 0}, Repeat(QStringLiteral("x"), 9000)},
            {{2, 0}, QStringLiteral("after")},
        };
    }
    void cellsReadBackAsWritten()
    {
        QFETCH(SheetCells, cells);
        QTemporaryDir dir;
        const SheetCells back = WriteAndRead(dir.filePath(QStringLiteral("book.xls")), cells);
        // With equal sizes and each written cell found below, the file can hold no extra cells.
        QCOMPARE(back.size(), cells.size());
        for (const auto& [at, value] : cells) {
            const auto found = back.find(at);
            QVERIFY2(found != back.end(), qPrintable(QStringLiteral("cell %1,%2").arg(at.first).arg(at.second)));
            // Compares the variants with ==, so numbers must match exactly; QCOMPARE on two plain
            // doubles would allow a small difference.
            QCOMPARE(found->second, value);
        }
    }

    void reopenedWorkbookKeepsCellsNotSetAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xls"));
        XlsWorkbook book;
        QCOMPARE(book.open(path), Workbook::Opened::New);
        book.setText(1, 1, QStringLiteral("第一次"));
        book.setNumber(5, 3, 7.5);
        QVERIFY(book.save());
        book.close();

        // The second open must load the saved cells: 7.5 is not set again, yet has to survive the
        // next save. It was set at row 5, column 3 and so is expected at key {4, 2}.
        QCOMPARE(book.open(path), Workbook::Opened::Existing);
        book.setText(1, 1, QStringLiteral("第二次"));
        book.setText(1, 2, QStringLiteral("空"));
        book.setText(1, 2, QString());  // an empty text empties the cell
        QVERIFY(book.save());
        const SheetCells back = platform::ReadFirstSheet(path).value();
        QCOMPARE(back, (SheetCells{{{0, 0}, QStringLiteral("第二次")}, {{4, 2}, 7.5}}));
    }

    void fileThatIsNoWorkbookIsLeftUntilSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xls"));
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("\r\n");
        text.close();
        XlsWorkbook book;
        QCOMPARE(book.open(path), Workbook::Opened::NotAWorkbook);
        QCOMPARE(QFileInfo(path).size(), 2);
        book.setText(1, 1, QStringLiteral("新"));
        QVERIFY(book.save());
        QCOMPARE(platform::ReadFirstSheet(path).value().size(), size_t(1));
    }

    void cellsOutsideTheSheetAreRefused()
    {
        XlsWorkbook book;
        QVERIFY(!book.setText(0, 1, QStringLiteral("x")));
        // Rows go from 1 to 65536 and columns from 1 to 256. One past either end is refused, while
        // the last corner itself is accepted.
        QVERIFY(!book.setNumber(1, 257, 1.0));
        QVERIFY(!book.setNumber(65537, 1, 1.0));
        QVERIFY(book.setNumber(65536, 256, 1.0));
    }

    void saveIntoMissingFolderFailsAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/book.xls"));
        XlsWorkbook book;
        book.open(path);
        book.setText(1, 1, QStringLiteral("x"));
        // The missing folder shows up here: save reports the failure and does not create the
        // folder.
        QVERIFY(!book.save());
        QVERIFY(!book.lastError().isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }

    // More than 109 allocation sectors: the header's list runs on in extension sectors.
    void largeWorkbookReadsBack()
    {
        SheetCells cells;
        // Makes 460800 cells. The header lists 109 allocation sectors, each with 128 entries for
        // sectors of 512 bytes, which covers 7143424 bytes; the file must outgrow that for the
        // list to run on.
        for (int row = 0; row < 7200; ++row)
            for (int column = 0; column < 64; ++column)
                cells[{row, column}] = row * 0.1 + column;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.xls"));
        const SheetCells back = WriteAndRead(path, cells);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(512);
        // The compound file header keeps the number of extension sectors at offset 72. Without
        // this check a smaller file would pass the comparison below and leave the extension
        // untested.
        QVERIFY(qFromLittleEndian<quint32>(header.constData() + 72) > 0);  // extension sectors used
        QCOMPARE(back, cells);
    }
};

QTEST_GUILESS_MAIN(TestWorkbook)
#include "test_workbook.moc"
