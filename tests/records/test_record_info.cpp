// Frame14: record count, pointer and blocks; the clearing commands.
#include "records_fixture.h"

#include "bus/hex.h"

#include <QtTest>

using testing::RecordsRig;

// Drives the record window's buttons through a rig with a simulated logger, and checks the frames
// sent, the fields, the status line, the dialogs and the logger's registers. Each data row sets up
// a fresh rig, so rows share no state. Faults and dialog answers must be queued before the button
// is pressed, because the exchange has finished by the time the call returns. One test covers
// reading the count, one the four writing commands, and one a station number that stops them
// before the port.
class TestRecordInfo : public QObject {
    Q_OBJECT
private slots:
    void countPointerAndBlocks_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("setup");  // "", "no reply", "closed"
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("notice");  // the status line
        // The pointer is count times (points + 4): 25 * 6 = 150 here, and 100 * 8 = 800 for 4
        // points.
        QTest::newRow("2 points, 25 records") << 2 << 25 << "" << "25" << "150" << "3" << "";
        QTest::newRow("no records: one block") << 2 << 0 << "" << "0" << "0" << "1" << "";
        QTest::newRow("4 points: six records a block rule") << 4 << 100 << "" << "100" << "800" << "9" << "";
        QTest::newRow("32 points: all 7200 bytes") << 32 << 100 << "" << "100" << "3600" << "36" << "";
        QTest::newRow("16 points, 1000 records") << 16 << 1000 << "" << "1000" << "20000" << "200" << "";
        // The count is taken as unsigned 16 bits, so 32768 stays positive, and the pointer 32768 *
        // 6 = 196608 needs more than 16 bits. The block number stops at 328.
        QTest::newRow("high bit set: 32768, at most 328 blocks")
            << 2 << 32768 << "" << "32768" << "196608" << "328" << "";
        // Before each row the fields hold pointer "150" and pages "0".
        QTest::newRow("no reply: pages again from the pointer")
            << 2 << 25 << "no reply" << "" << "150" << "3" << "读取失败：无应答，数值未更新。";
        QTest::newRow("exception: pages again from the pointer")
            << 2 << 25 << "exception" << "" << "150" << "3" << "读取失败：异常应答，代码 2，数值未更新。";
        // Pages keeps its "0" here, unlike in the two fault rows: with no request sent, the blocks
        // are not worked out again from the pointer.
        QTest::newRow("port closed: nothing else changes") << 2 << 25 << "closed" << "" << "150" << "0" << "";
    }
    void countPointerAndBlocks()
    {
        QFETCH(int, points);
        QFETCH(int, held);
        QFETCH(QString, setup);
        QFETCH(QString, record);
        QFETCH(QString, pointer);
        QFETCH(QString, pages);
        QFETCH(QString, notice);
        RecordsRig t(points, held, setup != QLatin1String("closed"));
        // Values set beforehand show which fields a failed read leaves alone and which it works
        // out again.
        t.records.txtRecPoint.setText(QStringLiteral("150"));
        t.records.txtRecPages.setText(QStringLiteral("0"));
        if (setup == QLatin1String("no reply"))
            t.rig.model.nextFaults = {sim::Faults{.noReply = true}};
        if (setup == QLatin1String("exception"))
            t.rig.model.nextFaults = {sim::Faults{.exceptionCode = 2}};

        t.records.cmdPoint();

        const QStringList sent = t.rig.sent();
        // One register is read, 0x008A, which holds the count. Pointer and pages are therefore
        // calculated from it and not asked for, and a failed read is not repeated.
        QCOMPARE(sent, setup == QLatin1String("closed") ? QStringList() : QStringList{"02 03 00 8A 00 01 A5 D3 "});
        QCOMPARE(t.records.txtRecord.text(), record);
        QCOMPARE(t.records.txtRecPoint.text(), pointer);
        QCOMPARE(t.records.txtRecPages.text(), pages);
        QCOMPARE(t.rig.echo.notice.text(), notice);
        // A failed count is reported on the status line, never in a dialog.
        QVERIFY(t.rig.dialogs.asked.isEmpty());
    }

    void writesAndCoils_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<platform::Answer>>("answers");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<int>("heldAfter");  // the logger starts with 5 records
        QTest::newRow("清条数") << "cmdClearRecCount" << QList<platform::Answer>{}
                             << QStringList{"02 10 00 8A 00 01 02 00 00 AD CA "} << 0;
        // Two registers from 0x008B are zeroed in one write. The count at 0x008A is not touched,
        // so the logger still holds 5 records.
        QTest::newRow("清指针") << "cmdWriteREC" << QList<platform::Answer>{}
                             << QStringList{"02 10 00 8B 00 02 04 00 00 00 00 B5 38 "} << 5;
        // Function 5 switches coil 3 on with FF 00, and the simulated logger then drops its
        // records. This is the one command here that asks first.
        QTest::newRow("确认清除, Yes") << "cmdReadAddress" << QList{platform::Answer::Yes}
                                  << QStringList{"02 05 00 03 FF 00 7C 09 "} << 0;
        QTest::newRow("确认清除, No") << "cmdReadAddress" << QList{platform::Answer::No} << QStringList{} << 5;
        QTest::newRow("手动记录") << "Command1" << QList<platform::Answer>{} << QStringList{"02 05 00 00 FF 00 8C 09 "}
                              << 6;
    }
    void writesAndCoils()
    {
        QFETCH(QString, button);
        QFETCH(QList<platform::Answer>, answers);
        QFETCH(QStringList, frames);
        QFETCH(int, heldAfter);
        RecordsRig t(2, 5);
        t.rig.dialogs.answers = answers;
        // Marker texts, so that a refused command can be told from one that rewrote the echo
        // fields.
        t.rig.echo.txtCommand.setText(QStringLiteral("before"));
        t.rig.echo.txtState.setText(QStringLiteral("before"));
        QList<bus::Outcome<records::RecordWrite>> written;
        connect(&t.records, &records::Records::recordsWritten, this,
                [&](const bus::Outcome<records::RecordWrite>& outcome) { written << outcome; });

        // The slot is found by its name at run time. A misspelt or renamed button makes
        // invokeMethod return false and fails here, not at compile time.
        QVERIFY(QMetaObject::invokeMethod(&t.records, button.toLatin1().constData()));

        QCOMPARE(t.rig.sent(), frames);
        // Each write sent is told with what was sent and whether the logger echoed it.
        QCOMPARE(written.size(), frames.size());
        if (!frames.isEmpty()) {
            QCOMPARE(bus::FrameEcho(written[0].value->request), frames[0]);
            QVERIFY(written[0].ok());
        }
        // Register 138 is 0x008A, the record count. It is read from the simulated logger itself,
        // so the effect is checked apart from what the window reports.
        QCOMPARE(int(t.rig.model.reg(138)), heldAfter);
        if (button == QLatin1String("cmdReadAddress")) {
            QCOMPARE(t.rig.dialogs.messages(), QStringList{"确定要清除所有记录嘛?清除后，所有记录将重新开始"});
            QCOMPARE(t.rig.dialogs.asked[0].buttons, platform::Buttons::YesNo);
        }
        // After the answer No neither echo field may change.
        if (frames.isEmpty()) {
            QCOMPARE(t.rig.echo.txtCommand.text(), QStringLiteral("before"));
            QCOMPARE(t.rig.echo.txtState.text(), QStringLiteral("before"));
        } else {
            // The logger's reply: the write echoed (function 16 up to the count), shown as hex.
            QVERIFY(t.rig.echo.txtState.text().startsWith(u' ' + frames[0].left(18).trimmed()));
        }
    }

    void badStationSendsNothing()
    {
        RecordsRig t(2, 5);
        // A station number has to fit in one byte, and 300 does not. Each of the three commands
        // must check it for itself, which gives three messages and no frame.
        t.rig.shared.txtStationID.setText(QStringLiteral("300"));
        t.records.cmdPoint();
        t.records.cmdClearRecCount();
        t.records.Command1();
        QVERIFY(t.rig.sent().isEmpty());
        QCOMPARE(t.rig.dialogs.messages().size(), 3);
        QVERIFY(t.rig.dialogs.messages()[0].contains(QStringLiteral("设备地址")));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestRecordInfo)
#include "test_record_info.moc"
