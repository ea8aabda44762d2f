// The one parser of record text and the typed values it makes: blocks,
// stamps, words and the record limit.
#include "bus/hex.h"
#include "records/record_text.h"

#include <QtTest>

using Stamp = std::array<quint8, 6>;
Q_DECLARE_METATYPE(Stamp)

class TestRecordText : public QObject {
    Q_OBJECT
private slots:
    // Each record knows the block its marker was read in, also when the
    // marker's two bytes lie in two blocks or the record runs on into the next.
    void blocks()
    {
        const QByteArray memory = QByteArray::fromHex("5B5D151225183000 00FA"   // record 1 in block 0
                                                      "FF5B"                    // its marker's first byte ends block 0
                                                      "5D15122518400000 0102");  // block 1
        const QString block0 = bus::ShowHex(memory.left(12));
        const QString block1 = bus::ShowHex(memory.mid(12));
        const records::FoundRecords found = records::FindRecords(block0 + block1, 7, 1, {0, block0.size()});
        QCOMPARE(found.top, 2);
        QCOMPARE(found.set.station, quint8(7));
        QCOMPARE(found.set.records.size(), 2);
        QCOMPARE(found.set.records[0].block, 0);
        QCOMPARE(found.set.records[1].block, 0);
        QCOMPARE(found.set.records[1].time, QDateTime(QDate(2015, 12, 25), QTime(18, 40)));
        QCOMPARE(records::FindRecords(block0 + block1, 7, 1).set.records[0].block, -1);  // not a download's text
    }

    void stamps_data()
    {
        QTest::addColumn<Stamp>("stamp");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("a date") << Stamp{0x15, 0x12, 0x25, 0x18, 0x30, 0x00}
                                << QDateTime(QDate(2015, 12, 25), QTime(18, 30)) << "2015年12月25日18时30分00秒";
        QTest::newRow("2099, the last second of the year")
            << Stamp{0x99, 0x12, 0x31, 0x23, 0x59, 0x59} << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))
            << "2099年12月31日23时59分59秒";
        QTest::newRow("unwritten memory") << Stamp{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF} << QDateTime()
                                          << "20FF年FF月FF日FF时FF分FF秒";
        QTest::newRow("month 13") << Stamp{0x15, 0x13, 0x01, 0x00, 0x00, 0x00} << QDateTime() << "2015年13月01日00时00分00秒";
        QTest::newRow("30 February") << Stamp{0x16, 0x02, 0x30, 0x00, 0x00, 0x00} << QDateTime()
                                     << "2016年02月30日00时00分00秒";
        QTest::newRow("a hex letter") << Stamp{0x1A, 0x12, 0x25, 0x18, 0x30, 0x00} << QDateTime()
                                      << "201A年12月25日18时30分00秒";
        QTest::newRow("minute 60") << Stamp{0x15, 0x12, 0x25, 0x18, 0x60, 0x00} << QDateTime()
                                   << "2015年12月25日18时60分00秒";
    }
    void stamps()
    {
        QFETCH(Stamp, stamp);
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(records::StampTime(stamp), time);
        records::Record record;
        record.stamp = stamp;
        QCOMPARE(records::StampText(record), text);
        // The text of the bytes finds the same record again.
        const QString raw = bus::ShowHex(QByteArray::fromHex("5B5D") + QByteArray(reinterpret_cast<const char*>(stamp.data()), 6)
                                         + QByteArray::fromHex("00FA0001"));
        const records::FoundRecords found = records::FindRecords(raw, 2, 1);
        QCOMPARE(found.set.records.size(), 1);
        QCOMPARE(found.set.records[0].stamp, stamp);
        QCOMPARE(found.set.records[0].time, time);
        QVERIFY(found.set.records[0].typedStamp.isEmpty());
    }

    // Numbers 1 .. top in turn: progress for each before its limit test,
    // skipped numbers passed over, the loop ended past the limit.
    void limit_data()
    {
        QTest::addColumn<std::optional<qint64>>("limit");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<QList<int>>("taken");
        QTest::newRow("no limit") << std::optional<qint64>(0) << QList<int>{1, 2, 3, 4} << QList<int>{1, 3, 4};
        QTest::newRow("limit 3") << std::optional<qint64>(3) << QList<int>{1, 2, 3, 4} << QList<int>{1, 3};
        QTest::newRow("limit 1") << std::optional<qint64>(1) << QList<int>{1, 2} << QList<int>{1};
        QTest::newRow("below zero: no limit") << std::optional<qint64>(-2) << QList<int>{1, 2, 3, 4} << QList<int>{1, 3, 4};
        QTest::newRow("not a number") << std::optional<qint64>() << QList<int>{1} << QList<int>{};
    }
    void limit()
    {
        QFETCH(std::optional<qint64>, limit);
        QFETCH(QList<int>, progress);
        QFETCH(QList<int>, taken);
        const QString record = QStringLiteral(" 5B 5D 15 12 25 18 30 00 00 FA 01");
        // Marker 2 holds too few parts: skipped.
        const records::FoundRecords found = records::FindRecords(record + " 5B 5D 15" + record + record, 2, 1);
        QCOMPARE(found.top, 4);
        QList<int> told, took;
        const records::RecordSet set = records::TakeRecords(
            found, limit, [&](int n) { told << n; }, [&](const records::Record& r) { took << int(r.number); });
        QCOMPARE(told, progress);
        QCOMPARE(took, taken);
        QCOMPARE(set.records.size(), taken.size());
    }
};

QTEST_GUILESS_MAIN(TestRecordText)
#include "test_record_text.moc"
