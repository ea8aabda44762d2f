#include "bytes.h"

#include "records/record_data.h"
#include "records/record_text.h"

#include "bus/hex.h"
#include "device/value_word.h"

#include <QtTest>

using testing::Hex;

namespace {

// The text starts of blocks whose bytes start at `starts`: three characters a byte.
QVector<qsizetype> TextStarts(const QVector<qsizetype>& starts)
{
    QVector<qsizetype> out;
    for (qsizetype s : starts)
        out << 3 * s;
    return out;
}

}  // namespace

// A download's records come from its bytes; they must be the records the
// decoding finds in the text those bytes show as, block by block.
class TestRecordData : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheText_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QVector<qsizetype>>("starts");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("top");      // markers found
        QTest::addColumn<int>("records");  // records that hold a stamp
        const QByteArray record = Hex("5B 5D 15 12 25 18 30 00 00 FA FF 38");
        QTest::newRow("one record") << record << QVector<qsizetype>{} << 2 << 1 << 1;
        QTest::newRow("bytes before the first marker") << Hex("00 11") + record << QVector<qsizetype>{} << 2 << 1 << 1;
        QTest::newRow("no marker") << Hex("15 12 25 18 30 00 00 FA") << QVector<qsizetype>{} << 2 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << QVector<qsizetype>{} << 2 << -1 << 0;
        // The marker's "5B 5D " needs the blank of a byte after it.
        QTest::newRow("5B 5D at the very end is no marker") << record + Hex("5B 5D") << QVector<qsizetype>{} << 2 << 1
                                                            << 1;
        QTest::newRow("5B 5D and one byte: a marker of nothing") << record + Hex("5B 5D 01") << QVector<qsizetype>{} << 2
                                                                 << 2 << 1;
        QTest::newRow("a record split over two blocks") << record + record << QVector<qsizetype>{0, 17} << 2 << 2 << 2;
        QTest::newRow("a marker split over two blocks") << record + record << QVector<qsizetype>{0, 13} << 2 << 2 << 2;
        QTest::newRow("eight bytes after the marker: skipped") << Hex("5B 5D 15 12 25 18 30 00 00 FA")
                                                               << QVector<qsizetype>{} << 2 << 1 << 0;
        QTest::newRow("nine bytes: the stamp and one value") << Hex("5B 5D 15 12 25 18 30 00 00 FA 01")
                                                             << QVector<qsizetype>{} << 2 << 1 << 1;
        QTest::newRow("more bytes than points: the points only") << record + Hex("01 02 03 04") << QVector<qsizetype>{}
                                                                 << 1 << 1 << 1;
        QTest::newRow("5B 5D inside the values cuts the record")
            << Hex("5B 5D 15 12 25 18 30 00 00 FA 00 5B 5D 38 16 01 01 00 00 00 64 01") << QVector<qsizetype>{} << 3 << 2
            << 2;
        QTest::newRow("5B 5D 5B 5D: markers one after another") << Hex("5B 5D 5B 5D 5B 5D 15 12 25 18 30 00 00 FA 01")
                                                                << QVector<qsizetype>{} << 2 << 3 << 1;
        // The text never holds "0D0A" (a blank parts every two digits), so these bytes stay a record.
        QTest::newRow("bytes 0D 0A in a value") << Hex("5B 5D 15 12 25 18 30 00 0D 0A 0D 0A") << QVector<qsizetype>{} << 2
                                                << 1 << 1;
        QTest::newRow("a stamp of no date") << Hex("5B 5D 1A FF 00 99 61 00 00 FA FF 38") << QVector<qsizetype>{} << 2
                                            << 1 << 1;
        QTest::newRow("no points") << record << QVector<qsizetype>{} << 0 << 1 << 1;
        QTest::newRow("sign rule: 30 39 and 31 00") << Hex("5B 5D 15 12 25 18 30 00 30 39 31 00") << QVector<qsizetype>{}
                                                    << 2 << 1 << 1;
    }
    void sameAsTheText()
    {
        QFETCH(QByteArray, data);
        QFETCH(QVector<qsizetype>, starts);
        QFETCH(int, points);
        const records::FoundRecords found = records::FindRecordsInData(data, 7, points, starts);
        // The text knows where each record begins; only the bytes know the
        // block its last value came in.
        records::FoundRecords begun = found;
        for (records::Record& record : begun.set.records) {
            QVERIFY(record.endBlock >= record.block);
            record.endBlock = -1;
        }
        QCOMPARE(begun, records::FindRecords(bus::ShowHex(data), 7, points, TextStarts(starts)));
        QTEST(found.top, "top");
        QTEST(int(found.set.records.size()), "records");
        for (const records::Record& record : found.set.records)
            QVERIFY(record.words.size() <= points);
    }

    // What a record holds, from its bytes: the stamp as sent, its time, the
    // words as sent, its number and its block.
    void recordFromBytes()
    {
        const QByteArray block0 = Hex("00 5B 5D 15 12 25 18 30 00 00 FA");
        const QByteArray block1 = Hex("FF 38 5B 5D 16 01 02 03 04 05 31 00 00 00");
        const records::FoundRecords found = records::FindRecordsInData(block0 + block1, 3, 2, {0, block0.size()});
        QCOMPARE(found.top, 2);
        QCOMPARE(found.set.station, quint8(3));
        QCOMPARE(found.set.records.size(), 2);
        const records::Record& first = found.set.records[0];
        QCOMPARE(first.number, 1);
        QCOMPARE(first.block, 0);
        QCOMPARE(first.stamp, (std::array<quint8, 6>{0x15, 0x12, 0x25, 0x18, 0x30, 0x00}));
        QCOMPARE(first.time, QDateTime(QDate(2015, 12, 25), QTime(18, 30)));
        QCOMPARE(first.words, (QVector<qint16>{qint16(0x00FA), qint16(0xFF38)}));
        QCOMPARE(device::StoredSignedTenths(quint16(first.words[1])), -200);
        const records::Record& second = found.set.records[1];
        QCOMPARE(second.number, 2);
        QCOMPARE(second.block, 1);
        QCOMPARE(second.words, (QVector<qint16>{qint16(0x3100), qint16(0x0000)}));
        QVERIFY(second.typedStamp.isEmpty());
    }
};

QTEST_MAIN(TestRecordData)
#include "test_record_data.moc"
