// "一键读取所有记录" against the simulated logger, on virtual time.
#include "faults_at.h"
#include "records_fixture.h"

#include "platform/workbook_reader.h"
#include "records/record_text.h"

#include <QtTest>

using testing::DecodedTime;
using testing::RecordsRig;

namespace {

// Unwraps the record set for the shared check. The testing:: qualifier is needed because this
// function's own name hides the fixture's one inside this file.
void CompareWithLogger(const decoding::Decoding& decoding, int count, int points)
{
    testing::CompareWithLogger(decoding.set, count, points);
}

}  // namespace

// Every test builds its own RecordsRig, so no memory content, box text or link state carries over.
// cmdReadAllpage has finished by the time it returns, so the checks can follow it directly.
class TestOneKeyDownload : public QObject {
    Q_OBJECT
private slots:
    void wholeMemory_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("blocks");
        // A record takes 8 bytes of marker and time plus 2 per point. Here 40 records of 12 bytes
        // end at byte 480, inside the third block, yet a fourth read is expected; in the next row
        // 100 records of 72 bytes fill 36 blocks exactly.
        QTest::newRow("2 points, 40 records") << 2 << 40 << 4;
        QTest::newRow("32 points, 100 records") << 32 << 100 << 36;
    }
    void wholeMemory()
    {
        QFETCH(int, points);
        QFETCH(int, held);
        QFETCH(int, blocks);
        RecordsRig t(points, held);
        t.exporting.cmdReadAllpage();

        const QStringList sent = t.rig.sent();
        // The record count is asked for first, as one register at 0x008A; the block reads follow
        // it.
        QCOMPARE(sent.value(0), QStringLiteral("02 03 00 8A 00 01 A5 D3 "));
        QCOMPARE(sent.size(), 1 + blocks);
        // Block k starts at address k * 200, sent high byte first, and asks for 0x64 = 100 words,
        // which are 200 bytes. For k = 3 the address is 600 = 0x0258, so the request starts "02 04
        // 02 58 00 64 ". The checksum is left out of the comparison.
        for (int k = 0; k < blocks; ++k)
            QVERIFY(sent[1 + k].startsWith(QStringLiteral("02 04 %1 %2 00 64 ")
                                               .arg((k * 200) >> 8, 2, 16, QLatin1Char('0'))
                                               .arg((k * 200) & 0xFF, 2, 16, QLatin1Char('0'))
                                               .toUpper()));
        QCOMPARE(t.records.txtRecord.text(), QString::number(held));
        QCOMPARE(t.exporting.decoded.set.records.size(), held);
        CompareWithLogger(t.exporting.decoded, held, points);
        const QStringList lines = t.records.txtHaveDone.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), held);
        // The split has removed the line ends, so the "\r\n" of DecodedLine is chopped off as
        // well.
        QCOMPARE(lines.last(), decoding::DecodedLine(t.exporting.decoded.set.records.last()).chopped(2));
        // The decoding took the download's records: they are what the text in the box decodes to.
        QCOMPARE(decoding::DecodeRecords(t.records.txtReceive.text(), points, t.records.txtRecord.text()).set.records.size(),
                 held);
        QVERIFY(!t.records.PicCounter.isVisible());
        QVERIFY(t.rig.dialogs.asked.isEmpty());
        QVERIFY(!t.rig.link.busy());
    }

    // "处理并导出EXCEL" after a download: the workbook holds exactly the records the logger holds.
    void downloadThenExport()
    {
        RecordsRig t(3, 12);
        t.exporting.cmdReadAllpage();
        t.exporting.cmdDoWithData();
        const QString path = t.rig.ctx.path(QStringLiteral("data/5-5-9-3.xls"));
        QCOMPARE(t.rig.dialogs.messages().value(0),
                 QStringLiteral("EXCEL数据表已成功生成，文件所在位置为") + path);
        const auto cells = platform::ReadFirstSheet(path);
        QVERIFY(cells);
        QCOMPARE(std::get<QString>(cells->at({1, 1})), QStringLiteral("1#温度"));
        // Records start at row 2, below the headings in row 1, with the time in column 0 and point
        // j in column j + 1. Twelve records fill rows 2 to 13, so row 14 must be empty.
        for (int r = 0; r < 12; ++r) {
            QCOMPARE(std::get<QString>(cells->at({r + 2, 0})), DecodedTime(r) + u' ');
            for (int j = 0; j < 3; ++j)
                QCOMPARE(std::get<double>(cells->at({r + 2, j + 1})), sim::RecordMemory::Tenths(r, j) / 10.0);
        }
        QVERIFY(!cells->count({14, 0}));
        QVERIFY(!t.rig.link.busy());
    }

    void cutShort_data()
    {
        QTest::addColumn<QString>("event");  // during the read of the block at 600
        QTest::addColumn<int>("blocksKept");
        QTest::addColumn<QString>("told");
        QTest::newRow("停止: that block is still read") << "stop" << 4 << "";
        QTest::newRow("port lost") << "unplug" << 3 << "串口已断开，读取中止：共 9 块，已读完 3 块（600 字节）";
    }
    void cutShort()
    {
        QFETCH(QString, event);
        QFETCH(int, blocksKept);
        QFETCH(QString, told);
        RecordsRig t(2, 100);
        testing::CutShortAt(t.rig, 600, event, [&] { t.records.cmdStopGet(); });
        t.exporting.cmdReadAllpage();

        QCOMPARE(t.reads().size(), 4);
        // Four blocks give 800 / 12 = 66 whole records with 8 bytes over, three give 600 / 12 = 50
        // with none over. Neither remainder reaches 10, so no cut record is added to the expected
        // size.
        const int whole = blocksKept * 200 / 12;  // records wholly inside the blocks kept
        CompareWithLogger(t.exporting.decoded, whole, 2);
        QCOMPARE(t.exporting.decoded.set.records.size(), whole + (blocksKept * 200 % 12 >= 10 ? 1 : 0));
        QCOMPARE(t.rig.dialogs.messages(), told.isEmpty() ? QStringList() : QStringList{told + "，已读取的数据已保留。"});
    }

    void recordsBeyondTheLastBlock()
    {
        // Records of 64 points take 136 bytes. The last block address that fits in 16 bits is 327
        // * 200 = 65400 = 0xFF78, so 328 blocks cover 65600 bytes, and 65600 / 136 leaves 482
        // whole records of the 500.
        RecordsRig t(64, 500);
        t.exporting.cmdReadAllpage();

        const QStringList reads = t.reads();
        QCOMPARE(reads.size(), 328);
        QCOMPARE(reads.last(), QStringLiteral("02 04 FF 78 00 64 "));
        CompareWithLogger(t.exporting.decoded, 482, 64);
        QCOMPARE(t.rig.dialogs.messages(),
                 QStringList{"记录仪中有 500 条记录，按块读取只能读到前 482 条，其余 18 条无法读取。"});
    }

    void closedPortShowsTheEmptySource()
    {
        RecordsRig t(2, 25, false);
        // A page count already in its box must not lead to a read while the port is closed.
        t.records.txtRecPages.setText(QStringLiteral("3"));
        t.exporting.cmdReadAllpage();
        QVERIFY(t.rig.port.written.isEmpty());
        QCOMPARE(t.records.txtRecord.text(), QString());
        QCOMPARE(t.rig.dialogs.messages(), QStringList{"数据源为空，请先读取记录仪数据!"});
    }

    void refusedWhileAnotherOperationHoldsTheLink()
    {
        RecordsRig t(2, 25);
        // The lease stays in a local variable so that the link is still held during both commands
        // below.
        auto lease = t.rig.link.begin();
        t.exporting.cmdReadAllpage();
        t.records.cmdRedall();
        QVERIFY(t.rig.port.written.isEmpty());
        QVERIFY(!t.records.Timer3().isEnabled());
        QVERIFY(t.rig.echo.notice.text().startsWith(QStringLiteral("通讯忙")));
    }
};

QTEST_MAIN(TestOneKeyDownload)
#include "test_one_key_download.moc"
