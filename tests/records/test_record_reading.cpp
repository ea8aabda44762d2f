// Block, page and record reading: the requests, page.txt and data.txt, the
// timed run, read faults and refused entries.
#include "faults_at.h"
#include "records_fixture.h"
#include "records/page_file.h"

#include "platform/text_codec.h"
#include "records/done_data.h"

#include <QtTest>

using testing::RecordsRig;

namespace {

// Presses the record window's reading buttons against a simulated logger and checks the requests,
// the texts shown, page.txt, data.txt and the messages. Press calls a slot by its name, and its
// QVERIFY leaves only Press itself, so the calling test runs on after a wrong name. Most tests
// fill the count, number and page fields by hand, since no count is read first. Read addresses
// count bytes while lengths count registers, so 100 registers move the address on by 200. The
// timed run goes forward only when a test advances the virtual clock.
void Press(records::Records& records, const QString& button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(&records, button.toLatin1().constData()));
}

}  // namespace

class TestRecordReading : public QObject {
    Q_OBJECT
private slots:
    // The timer armed at start-up stops itself even when its first tick falls
    // while "读记录信息" has emptied the record count: no record is read that
    // nobody asked for once the count is known.
    void startupTimerNeverReadsByItself()
    {
        testing::Rig rig;
        rig.openPort();
        sim::RecordMemory::Fill(rig.model, 2, 5);
        records::Records records(rig.ctx);
        // The count is emptied before the first tick and put back after it. A timer that merely
        // skipped that tick would find 5 records later and begin to read.
        records.txtRecord.setText(QString());
        rig.clock.advance(300);
        records.txtRecord.setText(QStringLiteral("5"));
        // Long enough for further ticks, had the timer stayed on.
        rig.clock.advance(3000);
        QVERIFY(rig.port.written.isEmpty());
        QVERIFY(!records.Timer3().isEnabled());
        QCOMPARE(records.txtRecCount.text(), QStringLiteral("1"));
    }

    void readRequests_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("frames");  // whole frames, or their first six bytes
        QTest::addColumn<QString>("searchAdd");
        QTest::addColumn<QString>("recCount");
        // Three reads of 100 registers at 0, 0xC8 = 200 and 0x190 = 400. The block loop leaves the
        // record number and the search address as they were.
        QTest::newRow("block loop over 3 blocks")
            << 2 << "CmdReadByPage" << 1
            << QStringList{"02 04 00 00 00 64 F1 D2 ", "02 04 00 C8 00 64 70 2C ", "02 04 01 90 00 64 F0 03 "} << "0"
            << "1";
        // A record of 2 points has 6 registers or 12 bytes, so record 2 starts at 12. The number
        // goes up by one for each press, while the search address shows the start of the last
        // record read.
        QTest::newRow("records 1 and 2") << 2 << "cmdReadOneRec" << 2
                                         << QStringList{"02 04 00 00 00 06 70 3B ", "02 04 00 0C 00 06 B0 38 "} << "12"
                                         << "3";
        // Three records are 0x12 = 18 registers or 36 bytes, so the second page starts at 0x24 =
        // 36. Here the number field counts pages, not records.
        QTest::newRow("单页: three records, no overlap")
            << 2 << "Command2" << 2 << QStringList{"02 04 00 00 00 12 70 34 ", "02 04 00 24 00 12 30 3F "} << "36"
            << "3";
        // Three records of 68 registers make 204, more than one read takes, so the page is split
        // into 100 + 100 + 4 at 0, 200 and 400.
        QTest::newRow("单页 of 64 points in reads of 100 registers")
            << 64 << "Command2" << 1 << QStringList{"02 04 00 00 00 64 ", "02 04 00 C8 00 64 ", "02 04 01 90 00 04 "}
            << "0" << "2";
        QTest::newRow("record 64 points: 68 registers") << 64 << "cmdReadOneRec" << 1
                                                        << QStringList{"02 04 00 00 00 44 "} << "0" << "2";
    }
    void readRequests()
    {
        QFETCH(int, points);
        QFETCH(QString, button);
        QFETCH(int, presses);
        QFETCH(QStringList, frames);
        QFETCH(QString, searchAdd);
        QFETCH(QString, recCount);
        RecordsRig t(points, 25);
        t.records.txtRecord.setText(QStringLiteral("25"));
        t.records.txtRecPages.setText(QStringLiteral("3"));
        Press(t.records, button, presses);

        const QStringList sent = t.rig.sent();
        // Checked before the loop, which indexes sent by the number of expected frames.
        QCOMPARE(sent.size(), frames.size());
        for (int i = 0; i < frames.size(); ++i)
            QVERIFY2(sent[i].startsWith(frames[i]), qPrintable(sent[i]));
        QCOMPARE(t.records.lblSearchAdd.text(), searchAdd);
        QCOMPARE(t.records.txtRecCount.text(), recCount);
        QVERIFY(!t.records.PicCounter.isVisible());
        QVERIFY(t.rig.dialogs.asked.isEmpty());
        // What was read is the logger's memory from address 0 on.
        QString memory;
        for (int r = 0; r < 25; ++r)
            for (char c : sim::RecordMemory::RecordBytes(r, points))
                memory += QStringLiteral(" %1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
        // Three blocks are 600 bytes, but 25 records of 12 bytes fill only 300, so the block loop
        // reads on into unwritten memory.
        memory += QStringLiteral(" FF").repeated(1000);  // memory never written
        QVERIFY(memory.startsWith(t.records.txtReceive.text().trimmed().prepend(u' ')));
    }

    void pageAndDataFilesByteForByte()
    {
        RecordsRig t(2, 1);
        // A record holds two marker bytes, six of date and time, then two for each point. Bytes 10
        // and 11 are thus the second value: 0xFF38 is -200 as a signed number, shown as -20.0.
        for (auto [address, value] : {std::pair{10, 0xFF}, {11, 0x38}})  // point 1 of record 1: -20.0
            t.memory->setByte(t.rig.model, address, quint8(value));
        // The logger holds one record, but the field says 3, so that records 2 and 3 are asked for
        // at all.
        t.records.txtRecord.setText(QStringLiteral("3"));
        t.records.cmdReadOneRec();  // record 1
        t.records.cmdReadOneRec();  // record 2: never written
        // Set after the first two reads, because it applies to the next exchange.
        t.rig.model.nextFaults = {sim::Faults{.noReply = true}};
        t.records.cmdReadOneRec();  // record 3: the logger is silent

        const QString first = QStringLiteral("15年12月25日18时30分00秒：25.0  -20.0  \r\n");
        // One quoted line for each read, even for the silent one, which leaves an empty pair of
        // quotes.
        QCOMPARE(t.rig.readFile(QStringLiteral("page.txt")),
                 QByteArray("\" 5B 5D 15 12 25 18 30 00 00 FA FF 38\"\r\n"
                            "\" FF FF FF FF FF FF FF FF FF FF FF FF\"\r\n"
                            "\"\"\r\n"));
        const QByteArray data = t.rig.readFile(QStringLiteral("data.txt"));
        // Each read appends the whole list so far, not just its own line, so the first record
        // stands in the file three times. Records 2 and 3 give no values and add a bare line end.
        QCOMPARE(data, platform::ToGbk(u'"' + first + u'"' + QStringLiteral("\r\n")
                                       + u'"' + first + QStringLiteral("\r\n\"\r\n")
                                       + u'"' + first + QStringLiteral("\r\n\r\n\"\r\n")));
        QVERIFY(data.contains("\xC4\xEA"));  // 年 in GBK
        QCOMPARE(t.records.txtHaveDone.text(), first + QStringLiteral("\r\n\r\n"));
        // The unwritten record passes without a message, and only the silent logger is reported,
        // with the number of the record.
        QCOMPARE(t.rig.dialogs.messages().size(), 1);
        QVERIFY(t.rig.dialogs.messages()[0].contains(QStringLiteral("无应答")));
        QVERIFY(t.rig.dialogs.messages()[0].contains(QStringLiteral("第 3 条")));
    }

    void doneData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("line");
        // Each value is two bytes in tenths, high byte first: 0x010E = 270 gives 27.0 and 0x0064 =
        // 100 gives 10.0.
        QTest::newRow("3 points") << " 5B 5D 15 12 25 18 30 00 00 FA 01 0E 00 64" << 3
                                  << "15年12月25日18时30分00秒：25.0  27.0  10.0  ";
        QTest::newRow("2 points, a whole record, sign rule") << " 5B 5D 15 12 25 18 30 00 00 FA FF 38" << 2
                                                              << "15年12月25日18时30分00秒：25.0  -20.0  ";
        // The sign does not follow the top bit. 0x3039 = 12345 stays positive as 1234.5, but
        // 0x3100 = 12544 has 65536 taken off, giving -52992 and so -5299.2.
        QTest::newRow("high bytes 0x30 and 0x31") << " 5B 5D 15 12 25 18 30 00 30 39 31 00" << 2
                                                  << "15年12月25日18时30分00秒：1234.5  -5299.2  ";
        // Values under ten are padded to two digits before the point: 5 tenths read 00.5.
        QTest::newRow("1 point") << " 5B 5D 15 12 25 18 30 00 00 05" << 1 << "15年12月25日18时30分00秒：00.5  ";
        // 2 points need 12 bytes and there are 11. The whole line is dropped, including the value
        // that is complete.
        QTest::newRow("one byte short") << " 5B 5D 15 12 25 18 30 00 00 FA FF" << 2 << "";
        QTest::newRow("no marker") << " FF FF FF FF FF FF FF FF FF FF FF FF" << 2 << "";
        // Here the length is right, so the values before the unreadable byte are kept.
        QTest::newRow("not hexadecimal: the values before it") << " 5B 5D 15 12 25 18 30 00 00 FA ZZ 38" << 2
                                                                << "15年12月25日18时30分00秒：25.0  ";
    }
    void doneData()
    {
        QFETCH(QString, text);
        QFETCH(int, points);
        QFETCH(QString, line);
        QCOMPARE(records::DoneData(text, points), line);
    }

    void timedRunReadsEveryRecordOnce()
    {
        RecordsRig t(2, 3);
        t.records.txtRecord.setText(QStringLiteral("3"));
        // Only starts the run. The records are read as the clock is advanced below.
        t.records.cmdRedall();
        QVERIFY(t.records.PicCounter.isVisible());
        QCOMPARE(t.records.Label4_3.text(), QStringLiteral("3"));
        // More virtual time than three records need, so a fourth read would show up if the run did
        // not stop by itself.
        t.rig.clock.advance(10000);

        QCOMPARE(t.reads(), (QStringList{"02 04 00 00 00 06 ", "02 04 00 0C 00 06 ", "02 04 00 18 00 06 "}));
        QCOMPARE(t.records.txtHaveDone.text(), QStringLiteral("15年12月25日18时30分00秒：25.0  00.5  \r\n"
                                                               "15年12月25日18时40分00秒：-5299.2  25.0  \r\n"
                                                               "15年12月25日18时50分00秒：09.9  -5299.2  \r\n"));
        // The number ends one past the last record, while the search address stays at the start of
        // record 3, 2 * 12 = 24.
        QCOMPARE(t.records.txtRecCount.text(), QStringLiteral("4"));
        QCOMPARE(t.records.lblSearchAdd.text(), QStringLiteral("24"));
        QVERIFY(!t.records.Timer3().isEnabled());
        QVERIFY(!t.records.PicCounter.isVisible());
        QVERIFY(t.rig.dialogs.asked.isEmpty());
        // A closing quote and line end finish each write to data.txt, so this counts one write for
        // each record.
        QCOMPARE(t.rig.readFile(QStringLiteral("data.txt")).count("\"\r\n"), 3);
    }

    void timedRunEnds_data()
    {
        QTest::addColumn<QString>("event");  // at the second record's read
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("told");
        // A stop lets the read under way finish, so record 2 is listed and nothing is said. A lost
        // port gives no second record, and the message names where to go on.
        QTest::newRow("停止 during a read: that record is still listed") << "stop" << 2 << "";
        QTest::newRow("port lost during a read") << "unplug" << 1 << "已读取 1 条（从第 1 条起），下一条为第 2 条";
    }
    void timedRunEnds()
    {
        QFETCH(QString, event);
        QFETCH(int, listed);
        QFETCH(QString, told);
        RecordsRig t(2, 10);
        t.records.txtRecord.setText(QStringLiteral("10"));
        // Address 12 is where record 2 starts with 2 points.
        testing::CutShortAt(t.rig, 12, event, [&] { t.records.cmdStopGet(); });  // record 2
        t.records.cmdRedall();
        t.rig.clock.advance(10000);

        // The event falls in the second read, and no third may follow, although 10 records were
        // due.
        QCOMPARE(t.reads().size(), 2);
        QCOMPARE(t.records.txtHaveDone.text().count(QStringLiteral("\r\n")), listed);
        QVERIFY(!t.records.Timer3().isEnabled());
        QVERIFY(!t.records.PicCounter.isVisible());
        QCOMPARE(t.rig.dialogs.messages().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(t.rig.dialogs.messages()[0].contains(told), qPrintable(t.rig.dialogs.messages()[0]));
    }

    void readFaults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("badReplies");  // replies to the read at address 200 (or 0) spoilt in a row
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("reads");
        QTest::addColumn<QString>("told");
        // Three blocks plus one repeat make 4 reads.
        QTest::newRow("block right on the second read") << "CmdReadByPage" << 1 << false << 4 << "";
        // A bad reply is asked for three times at most: block 1, three tries at block 2, then
        // block 3, so 5 reads. The loop goes on after the block that stayed wrong.
        QTest::newRow("block wrong three times") << "CmdReadByPage" << 3 << false << 5 << "校验错误，已按最后一次读到的内容保留，请核对：地址 200。";
        // Silence is not tried again, unlike a bad CRC, so there are just 3 reads and the loop
        // still reaches the last block.
        QTest::newRow("block not answered: not asked again") << "CmdReadByPage" << 1 << true << 3 << "记录仪无应答，未能读取：地址 200。";
        QTest::newRow("record wrong three times") << "cmdReadOneRec" << 3 << false << 3 << "请核对：第 1 条。";
    }
    void readFaults()
    {
        QFETCH(QString, button);
        QFETCH(int, badReplies);
        QFETCH(bool, silent);
        QFETCH(int, reads);
        QFETCH(QString, told);
        RecordsRig t(2, 25);
        t.records.txtRecord.setText(QStringLiteral("25"));
        t.records.txtRecPages.setText(QStringLiteral("3"));
        // The second block starts at 200. A single record is read from 0.
        const int target = button == QLatin1String("CmdReadByPage") ? 200 : 0;
        t.rig.model.faultFor =
            testing::FaultAt(4, target, silent ? sim::Faults{.noReply = true} : sim::Faults{.badCrc = true}, badReplies);
        Press(t.records, button);

        QCOMPARE(t.reads().size(), reads);
        // page.txt gets a line for every read, repeats and unanswered ones included.
        QCOMPARE(t.rig.readFile(QStringLiteral("page.txt")).count("\r\n"), reads);
        QCOMPARE(t.rig.dialogs.messages().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(t.rig.dialogs.messages()[0].contains(told), qPrintable(t.rig.dialogs.messages()[0]));
        // A spoilt CRC leaves the data as it was: the block is kept whole.
        if (!silent && button == QLatin1String("CmdReadByPage"))
            QCOMPARE(t.records.txtReceive.text().size(), 3 * 200 * 3);
    }

    void refusedEntries_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("told");  // empty: nothing said
        QTest::newRow("单条, 条数 empty") << 2 << "cmdReadOneRec" << "" << "1" << "";
        QTest::newRow("单条, 读取第 not a number") << 2 << "cmdReadOneRec" << "25" << "abc" << "“读取第”中的“abc”无效";
        QTest::newRow("单条, record 0") << 2 << "cmdReadOneRec" << "25" << "0" << "记录号 0 无效";
        // Going past the last record is refused without a message, while a number that can't be
        // used is named in a dialog.
        QTest::newRow("单条, past the last record") << 2 << "cmdReadOneRec" << "25" << "26" << "";
        // Record 483 of 64 points would start at 482 * 136 = 65552, which does not fit the 16-bit
        // address of a request.
        QTest::newRow("单条, start past 65535") << 64 << "cmdReadOneRec" << "600" << "483" << "地址 65552 起";
        QTest::newRow("单页, 条数 not a number") << 2 << "Command2" << "x" << "1" << "“条数”中的“x”无效";
        QTest::newRow("单页, past the last record") << 2 << "Command2" << "2" << "3" << "";
        // Page 161 starts at 160 * 408 = 65280. Its reads at 65280 and 65480 would fit, but the
        // third at 65680 would not, so the whole page is refused before the first read.
        QTest::newRow("单页, its third read past 65535") << 64 << "Command2" << "600" << "161" << "第 161 页";
        QTest::newRow("block loop, 页数 not a number") << 2 << "CmdReadByPage" << "25" << "1" << "“页数”中的“abc”无效";
    }
    void refusedEntries()
    {
        QFETCH(int, points);
        QFETCH(QString, button);
        QFETCH(QString, record);
        QFETCH(QString, number);
        QFETCH(QString, told);
        RecordsRig t(points, 25);
        t.records.txtRecord.setText(record);
        t.records.txtRecCount.setText(number);
        // Set for every row. Only the block loop uses the page field, so the other buttons must
        // not complain about it.
        t.records.txtRecPages.setText(QStringLiteral("abc"));
        t.records.PicCounter.setVisible(true);
        Press(t.records, button);

        QVERIFY(t.rig.sent().isEmpty());
        // A refusal comes before any file is opened: page.txt must not even be created.
        QVERIFY(!t.rig.files.exists(t.rig.ctx.path(QStringLiteral("page.txt"))));
        // The number stays as typed, so that it can be corrected, and is not moved on as after a
        // read.
        QCOMPARE(t.records.txtRecCount.text(), number);
        QCOMPARE(t.rig.dialogs.messages().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(t.rig.dialogs.messages()[0].contains(told), qPrintable(t.rig.dialogs.messages()[0]));
    }

    void stopEndsTheBlockLoopAtItsNextStep()
    {
        RecordsRig t(2, 100);
        t.records.txtRecPages.setText(QStringLiteral("9"));
        // The stop comes while the block at 400 is being read, the third of nine.
        t.rig.model.faultFor = testing::DuringRequest(t.rig.clock, 4, 400, [&] { t.records.cmdStopGet(); });  // block 2
        t.records.CmdReadByPage();
        // The block under way is finished and kept, so 3 reads give three times 600 characters,
        // and the other six blocks are never asked for.
        QCOMPARE(t.reads().size(), 3);
        QCOMPARE(t.records.txtReceive.text().size(), 3 * 600);
        QVERIFY(!t.records.KeepReading);
        QVERIFY(t.rig.dialogs.asked.isEmpty());
    }

    void clearShowEmptiesBothTexts()
    {
        RecordsRig t(2, 0);
        t.records.txtReceive.setText(QStringLiteral(" 5B 5D"));
        t.records.txtHaveDone.setText(QStringLiteral("line\r\n"));
        t.records.cmdClearShow();
        QCOMPARE(t.records.txtReceive.text(), QString());
        QCOMPARE(t.records.txtHaveDone.text(), QString());
    }

    // The window's page.txt over files.set's limit: the block loop keeps the
    // full file as page.txt.1 and goes on in a new page.txt; every block is
    // in one of them, after what the folder held, and the status line is
    // left as it was.
    void pageFileKeptAsideAtItsLimit()
    {
        RecordsRig t(2, 25);
        QFile set(t.rig.ctx.path(QStringLiteral("files.set")));
        // Written after the rig was built, because the path comes from its context. The limit must
        // therefore be read later than that.
        QVERIFY(set.open(QIODevice::WriteOnly));
        set.write("page_txt_limit = 1 MiB\r\n");
        set.close();
        // A line of a block is 200 * 3 characters plus two quotes and a line end, about 604 bytes.
        // It fits in the 700 left, and a second one does not.
        const QByteArray held(int(records::kMiB) - 700, 'x');  // room for one line of a block, not for two
        QFile page(t.rig.ctx.path(QStringLiteral("page.txt")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(held);
        // Closed before the reading starts, so that the bytes are on disk when the size is looked
        // at.
        page.close();
        t.records.txtRecPages.setText(QStringLiteral("3"));
        t.records.CmdReadByPage();

        QCOMPARE(t.reads().size(), 3);
        const QByteArray kept = t.rig.readFile(QStringLiteral("page.txt.1"));
        const QByteArray now = t.rig.readFile(QStringLiteral("page.txt"));
        QVERIFY(kept.startsWith(held));
        // The first block still went into the old file, and the other two into the new one. No
        // line is split between them.
        QCOMPARE(kept.count("\r\n"), 1);
        QCOMPARE(now.count("\r\n"), 2);
        QVERIFY(kept.size() <= records::kMiB);
        // The file is put aside once: two lines are far from filling the new page.txt.
        QVERIFY(!QFile::exists(t.rig.ctx.path(QStringLiteral("page.txt.2"))));
        // The old file's added part comes first, then the new file, which is the order of reading.
        // Without quotes and line ends it must equal the text shown, so no block is lost, doubled
        // or out of order.
        QByteArray lines = kept.mid(held.size()) + now;
        QCOMPARE(lines.replace("\"", "").replace("\r\n", "").trimmed(),
                 t.records.txtReceive.text().replace(QStringLiteral("\n"), QString()).toLatin1().trimmed());
        QCOMPARE(t.rig.dialogs.messages().size(), 0);
    }
};

QTEST_MAIN(TestRecordReading)
#include "test_record_reading.moc"
