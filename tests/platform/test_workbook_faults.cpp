// Reading back workbooks that were not written by the export: a crafted file
// must not take the program down.
#include "platform/workbook_reader.h"

#include <QtTest>

class TestWorkbookFaults : public QObject {
    Q_OBJECT
private slots:
    // Workbooks whose string claims more bytes than its record holds: the
    // reading library reads past its buffers, on its stack or on the heap,
    // where the read may run off mapped memory. The program survives and
    // gets a sheet or none with a reason; when the read ends the reader
    // program (as under AddressSanitizer), the program is told the file
    // cannot be read.
    void craftedStringLength_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("past a buffer on the stack") << QStringLiteral("data/string_past_its_record.xls");
        QTest::newRow("past a buffer on the heap") << QStringLiteral("data/string_past_its_heap_buffer.xls");
    }
    void craftedStringLength()
    {
        QFETCH(QString, file);
        const QString path = QFINDTESTDATA(file);
        QVERIFY(!path.isEmpty());
        QString error;
        const auto cells = platform::ReadFirstSheet(path, &error);
        QVERIFY(cells || !error.isEmpty());
    }

    // Workbooks the reading library itself fails on: it frees memory it does
    // not own, or asks for memory without end, or for one block past any
    // memory. The reader program ends or refuses the file on its own, bounded
    // in memory, well before the time limit would have to stop it; the
    // program is told the file cannot be read.
    void libraryFails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("frees what it does not own") << QStringLiteral("data/library_frees_what_it_does_not_own.xls");
        QTest::newRow("memory without end") << QStringLiteral("data/library_asks_for_memory_without_end.xls");
        QTest::newRow("one huge block") << QStringLiteral("data/library_asks_for_one_huge_block.xls");
    }
    void libraryFails()
    {
        QFETCH(QString, file);
        const QString path = QFINDTESTDATA(file);
        QVERIFY(!path.isEmpty());
        QString error;
        QVERIFY(!platform::ReadFirstSheet(path, &error));
        QVERIFY(!error.isEmpty());
        const QString late = QStringLiteral("读取超过 %1 毫秒未完成").arg(platform::WorkbookReader::kLimit.count());
        QVERIFY2(!error.contains(late), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestWorkbookFaults)
#include "test_workbook_faults.moc"
