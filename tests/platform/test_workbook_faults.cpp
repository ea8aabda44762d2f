// Reading back workbooks that were not written by the export: a crafted file
// must not take the program down.
#include "platform/workbook_reader.h"

#include <QtTest>

class TestWorkbookFaults : public QObject {
    Q_OBJECT
private slots:
    // A workbook whose string claims more bytes than its record holds: the
    // reading library reads past its buffers. The program survives and gets a
    // sheet or none with a reason; when the read ends the reader program (as
    // under AddressSanitizer), the program is told the file cannot be read.
    void craftedStringLength()
    {
        const QString path = QFINDTESTDATA("data/string_past_its_record.xls");
        QVERIFY(!path.isEmpty());
        QString error;
        const auto cells = platform::ReadFirstSheet(path, &error);
        QVERIFY(cells || !error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWorkbookFaults)
#include "test_workbook_faults.moc"
