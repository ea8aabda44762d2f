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
};

QTEST_GUILESS_MAIN(TestWorkbookFaults)
#include "test_workbook_faults.moc"
