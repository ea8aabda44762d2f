// The record decoding and "处理数据".
#include "records_fixture.h"

#include "decoding/record_decoding.h"

#include <QSignalSpy>
#include <QtTest>

using namespace decoding;

namespace {

const QString kExample = QStringLiteral(" 5B 5D 15 12 25 18 30 00 00 FA FF 38");
const QString kExampleLine = QStringLiteral("2015年12月25日18时30分00秒 25.0 -20.0 @1\r\n");

QString Lines(const Decoding& decoding)
{
    QString text;
    for (const records::Record& record : decoding.set.records)
        text += DecodedLine(record);
    return text;
}

}  // namespace

class TestRecordDecoding : public QObject {
    Q_OBJECT
private slots:
    void decoding_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("lines");
        QTest::newRow("worked example") << kExample << 2 << "1" << 1 << kExampleLine;
        QTest::newRow("text before the first marker") << " 00 11" + kExample << 2 << "0" << 1 << kExampleLine;
        QTest::newRow("unwritten memory after the last record")
            << kExample + " FF FF FF FF FF FF FF" << 2 << "0" << 1 << kExampleLine;
        QTest::newRow("two blanks become one") << " 5B 5D 15 12  25 18 30 00 00 FA FF 38" << 2 << "0" << 1
                                               << kExampleLine;
        QTest::newRow("high byte 0x30 positive, 0x31 negative")
            << " 5B 5D 15 12 25 18 30 00 30 39 31 00" << 2 << "0" << 1
            << "2015年12月25日18时30分00秒 1234.5 -5299.2 @1\r\n";
        // The decoded line shows every word by the sign rule: a place without
        // a sensor (FF FF) reads -00.1 there, as it always has.
        QTest::newRow("no-sensor word by the bare rule")
            << " 5B 5D 15 12 25 18 30 00 FF FF 00 FA" << 2 << "0" << 1
            << "2015年12月25日18时30分00秒 -00.1 25.0 @1\r\n";
        QTest::newRow("marker inside a record cuts it")
            << " 5B 5D 15 12 25 18 30 00 00 FA 01 5B 5D 00 5B 5D 15 12 25 18 40 00 00 01 00 02 00 03" << 3 << "0" << 3
            << "2015年12月25日18时30分00秒 25.0 @1\r\n2015年12月25日18时40分00秒 00.1 00.2 00.3 @3\r\n";
        QTest::newRow("eight parts: skipped") << " 5B 5D 15 12 25 18 30 00 00 FA" << 2 << "0" << 1 << "";
        QTest::newRow("nine parts: time and one value") << " 5B 5D 15 12 25 18 30 00 00 FA 01" << 2 << "0" << 1
                                                        << "2015年12月25日18时30分00秒 25.0 @1\r\n";
        QTest::newRow("0D in a high byte part is dropped") << " 5B 5D 15 12 25 18 30 00 0D12 34 00 05" << 2 << "0" << 1
                                                           << "2015年12月25日18时30分00秒 466.0 00.5 @1\r\n";
        QTest::newRow("0D0A in a record skips it")
            << " 5B 5D 15 12 25 18 30 00 00 FA 0D0A" + kExample << 2 << "0" << 2
            << "2015年12月25日18时30分00秒 25.0 -20.0 @2\r\n";
        QTest::newRow("not hexadecimal ends the values") << " 5B 5D 15 12 25 18 30 00 00 FA ZZ 38" << 2 << "0" << 1
                                                         << "2015年12月25日18时30分00秒 25.0 @1\r\n";
        QTest::newRow("hex letters in a time part stay") << " 5B 5D 1A 12 25 18 30 00 00 FA FF 38" << 2 << "0" << 1
                                                         << "201A年12月25日18时30分00秒 25.0 -20.0 @1\r\n";
        // Typed by the operator: parts that are not two upper-case digits stay as typed.
        QTest::newRow("typed: lower-case and one-digit time parts")
            << " 5B 5D 15 1a 5 18 A 00 00 FA FF 38" << 2 << "0" << 1 << "2015年1a月05日18时A分00秒 25.0 -20.0 @1\r\n";
        QTest::newRow("typed: a three-digit time part") << " 5B 5D 2015 12 25 18 30 00 00 FA FF 38" << 2 << "0" << 1
                                                        << "202015年12月25日18时30分00秒 25.0 -20.0 @1\r\n";
        QTest::newRow("typed: three blanks leave an empty time part")
            << " 5B 5D 15   12 25 18 30 00 00 FA FF 38" << 2 << "0" << 1 << "2015年月12日25时18分30秒 00.0 -128.1 @1\r\n";
        QTest::newRow("typed: a value no two bytes hold ends the values")
            << " 5B 5D 15 12 25 18 30 00 00 FA FFF 38" << 2 << "0" << 1 << "2015年12月25日18时30分00秒 25.0 @1\r\n";
        QTest::newRow("typed: a three-digit high part that two bytes hold")
            << " 5B 5D 15 12 25 18 30 00 123 45 00 05" << 2 << "0" << 1 << "2015年12月25日18时30分00秒 902.9 00.5 @1\r\n";
        QTest::newRow("limit 3 of five") << kExample.repeated(5) << 2 << "3" << 5
                                         << kExampleLine + QString(kExampleLine).replace("@1", "@2")
                                                + QString(kExampleLine).replace("@1", "@3");
        QTest::newRow("limit not a number: nothing") << kExample << 2 << "abc" << 1 << "";
        QTest::newRow("empty raw text") << "" << 2 << "0" << -1 << "";
    }
    void decoding()
    {
        QFETCH(QString, raw);
        QFETCH(int, points);
        QFETCH(QString, limit);
        QFETCH(int, top);
        QFETCH(QString, lines);
        const Decoding decoding = DecodeRecords(raw, points, limit);
        QCOMPARE(decoding.RecordTop, top);
        QCOMPARE(Lines(decoding), lines);
        QCOMPARE(decoding.emptySource, top == -1);
        QCOMPARE(decoding.limitNotANumber, limit == QLatin1String("abc"));
    }

    void workedExampleArrays()
    {
        const Decoding decoding = DecodeRecords(kExample, 2, QStringLiteral("1"));
        QCOMPARE(decoding.RecordTimes, (QVector<QString>{QString(), QStringLiteral("2015年12月25日18时30分00秒")}));
        QCOMPARE(decoding.RecordValues.size(), 2);
        QCOMPARE(decoding.RecordValues[0], (QVector<float>{25.0f, -20.0f, 0.0f}));
        const records::Record& record = decoding.set.records[0];
        QCOMPARE(testing::Values(record), (QVector<int>{250, -200}));
        QCOMPARE(record.words, (QVector<qint16>{0x00FA, qint16(0xFF38)}));  // the words as sent
        QCOMPARE(record.stamp, (std::array<quint8, 6>{0x15, 0x12, 0x25, 0x18, 0x30, 0x00}));
        QCOMPARE(record.time, QDateTime(QDate(2015, 12, 25), QTime(18, 30)));
        QCOMPARE(record.number, 1);
    }

    void command3_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<QString>("counter");
        QTest::newRow("three of five records") << kExample.repeated(5) << "3" << 3 << "" << false << "4";
        QTest::newRow("empty source") << "" << "3" << 0 << "数据源为空，请先读取记录仪数据!" << true << "1";
        QTest::newRow("条数 not a number: ends without a word") << kExample << "abc" << 0 << "" << false << "1";
    }
    void command3()
    {
        QFETCH(QString, raw);
        QFETCH(QString, record);
        QFETCH(int, lines);
        QFETCH(QString, told);
        QFETCH(bool, panelShown);
        QFETCH(QString, counter);
        testing::RecordsRig t(2, 0);
        records::Records& r = t.records;
        r.txtReceive.setText(raw);
        r.txtRecord.setText(record);
        r.txtHaveDone.setText(QStringLiteral("old"));
        QSignalSpy resets(&r.txtHaveDone, &panel::RichField::reset);

        t.exporting.Command3();

        QCOMPARE(r.txtHaveDone.text().count(QStringLiteral("\r\n")), lines);
        QCOMPARE(resets.size(), 1);  // emptied once; the lines are appended
        QCOMPARE(t.rig.dialogs.messages(), told.isEmpty() ? QStringList() : QStringList{told});
        if (!told.isEmpty())
            QCOMPARE(t.rig.dialogs.asked[0].title, QStringLiteral("系统提示"));
        QCOMPARE(r.PicCounter.isVisible(), panelShown);
        QCOMPARE(r.Label5_0.text(), QStringLiteral("正在处理"));
        QCOMPARE(r.Label4_3.text(), u'共' + record + u'条');
        QCOMPARE(r.lblCountIC.text(), counter);
        QCOMPARE(r.txtReceive.text(), raw);  // can be decoded again
    }

    // The archive's hook hears of every decoding that ran, with its records
    // and the caption of its command; not of one that decoded nothing.
    void everyDecodingIsTold()
    {
        testing::RecordsRig t(2, 12);
        QStringList told;
        t.exporting.onDecoded = [&](const records::RecordSet& set, const QString& command) {
            told << QStringLiteral("%1: %2 records of station %3, %4 points")
                        .arg(command)
                        .arg(set.records.size())
                        .arg(set.station)
                        .arg(set.pointCount);
        };
        t.exporting.cmdReadAllpage();
        t.exporting.Command3();
        t.records.txtRecord.setText(QStringLiteral("abc"));
        t.exporting.Command3();  // the count is no number: nothing decoded
        t.records.cmdClearShow();
        t.exporting.Command3();  // empty source
        t.records.txtRecord.setText(QStringLiteral("1"));
        t.records.txtReceive.setEditedText(kExample);
        t.exporting.Command3();
        QCOMPARE(told, (QStringList{"一键读取所有记录: 12 records of station 2, 2 points",
                                    "处理数据: 12 records of station 2, 2 points",
                                    "处理数据: 1 records of station 2, 2 points"}));
    }

    // What a decoding works on: the records of the bytes the program read
    // into the box, while only the program wrote it (a download's as it found
    // them, each with its block); the records of the box's text once the
    // operator changed it, even back to what it was.
    void recordSourceFollowsTheBox()
    {
        const auto withoutBlocks = [](records::FoundRecords found) {
            for (records::Record& record : found.set.records)
                record.block = record.endBlock = -1;
            return found;
        };
        testing::RecordsRig t(2, 40);
        t.records.txtRecPages.setText(QStringLiteral("4"));
        t.records.CmdReadByPage();
        const QString written = t.records.txtReceive.text();
        QCOMPARE(written.size(), 4 * 600);
        const records::FoundRecords download = t.records.recordSource();
        QCOMPARE(download.set.records.size(), 40);
        QCOMPARE(download.set.records[39].block, 2);
        QCOMPARE(withoutBlocks(download), records::FindRecords(written, 2, 2));  // what the box shows

        // The operator deletes block 1's text: the records that began in it are gone.
        t.records.txtReceive.setEditedText(written.left(600) + written.mid(1200));
        const records::FoundRecords edited = t.records.recordSource();
        for (const records::Record& record : edited.set.records)
            QCOMPARE(record.block, -1);
        QCOMPARE(edited.set.station, quint8(2));  // the station the text was read from
        for (int r = 0; r < 40; ++r) {
            const bool inBlock1 = 12 * r >= 200 && 12 * r < 400;
            const bool found = std::any_of(edited.set.records.begin(), edited.set.records.end(),
                                           [&](const records::Record& d) { return d.time == sim::RecordMemory::TimeOf(r); });
            QVERIFY2(found != inBlock1, qPrintable(QString::number(r)));
        }
        // Put back as it was, it is still the text the operator left.
        t.records.txtReceive.setEditedText(written);
        QCOMPARE(t.records.recordSource(), withoutBlocks(download));

        // Read again: the bytes once more, at the point count of the moment.
        t.records.CmdReadByPage();
        QCOMPARE(t.records.recordSource(), download);
        t.rig.shared.PointCount = 3;
        const records::FoundRecords three = t.records.recordSource();
        QCOMPARE(withoutBlocks(three), records::FindRecords(written, 2, 3));
        QCOMPARE(three.set.records[39].block, 2);

        // A record read by itself joins the bytes: what the box shows, block unknown.
        t.rig.shared.PointCount = 2;
        t.records.txtRecord.setText(QStringLiteral("40"));
        t.records.txtRecCount.setText(QStringLiteral("3"));
        t.records.cmdReadOneRec();
        const records::FoundRecords joined = t.records.recordSource();
        QCOMPARE(joined, records::FindRecords(t.records.txtReceive.text(), 2, 2));
        QCOMPARE(joined.set.records.size(), 41);
        QCOMPARE(joined.set.records.last().time, sim::RecordMemory::TimeOf(2));
    }

    // The operator changes the box while the download reads: the decoding
    // reads the box as it ends up, not the bytes the download read.
    void editDuringTheDownload()
    {
        testing::RecordsRig t(2, 40);
        t.records.txtRecPages.setText(QStringLiteral("3"));
        // In the pause after block 0: its first marker's "5B" goes.
        bool edited = false;
        connect(&t.records.txtReceive, &panel::RichField::appended, this, [&] {
            if (!std::exchange(edited, true))
                t.rig.clock.schedule(t.rig.clock.nowMs() + 1, [&] {
                    t.records.txtReceive.setEditedText(t.records.txtReceive.text().mid(3));
                });
        });
        t.records.CmdReadByPage();
        const QString shown = t.records.txtReceive.text();
        QCOMPARE(shown.size(), 3 * 600 - 3);
        const records::FoundRecords source = t.records.recordSource();
        QCOMPARE(source, records::FindRecords(shown, 2, 2));
        QCOMPARE(source.set.records.size(), 39);
        QCOMPARE(source.set.records.first().time, sim::RecordMemory::TimeOf(1));
    }

    // Text typed into an empty box is the station's of the moment.
    void stationOfTypedText()
    {
        testing::RecordsRig t(2, 40);
        t.records.txtRecPages.setText(QStringLiteral("1"));
        t.records.CmdReadByPage();
        t.rig.shared.txtStationID.setText(QStringLiteral("5"));
        QCOMPARE(t.records.recordSource().set.station, quint8(2));
        t.records.txtReceive.setEditedText({});
        t.records.txtReceive.setEditedText(kExample);
        QCOMPARE(t.records.recordSource().set.station, quint8(5));
        t.rig.shared.txtStationID.setText(QStringLiteral("x"));
        QCOMPARE(t.records.recordSource().set.station, quint8(0));  // not known
    }
};

QTEST_MAIN(TestRecordDecoding)
#include "test_record_decoding.moc"
