// The serial commands against the simulated logger on virtual time.
#include "rig.h"
#include "serial_tables.h"

#include "sensors/sensors.h"
#include "sensors/serial_file.h"
#include "sensors/serial_listing.h"
#include "bus/requests.h"

#include "bus/hex.h"

#include <QDir>
#include <QtTest>

// Drives the serial page's commands against a simulated logger on virtual time and checks the
// results at both ends: the frames on the port and the logger's own tables, and the listing,
// status line and dialogs the operator sees. Each test builds its own Bench, queues dialog answers
// and faults, fills the boxes and then calls a command, so no state passes from one row to the
// next. Queued answers and faults must be in place before the command that uses them. The metatype
// declaration lets sim::Faults be a column of the data tables.
Q_DECLARE_METATYPE(sim::Faults)

namespace {

// Remembers the last colour given to each point. Every entry starts black, so a point the page
// never coloured can be told from one it did.
class ColorGrid final : public panel::PointGrid {
public:
    QVector<QColor> colors = QVector<QColor>(64, Qt::black);
    void layout(int) override {}
    void DivShow(int, int) override {}
    // The index goes straight into the vector, so k has to stay within 0 to 63.
    void setValueColor(int k, const QColor& color) override { colors[k] = color; }
};

// A logger at station 1 on an open port, and the page's logic.
struct Bench {
    // The order of the members matters: the page is built from rig.ctx and the grid, so both must
    // be declared before it. They are then also destroyed after it.
    testing::Rig rig;
    ColorGrid grid;
    sensors::Sensors page{rig.ctx, grid};

    Bench()
    {
        // Station 1 is what the expected frames and listings rely on, such as a request starting
        // with 01 or the header "01#设备".
        rig.model.station = 1;
        rig.openPort();
        // The list files of the tests go into this folder, and saveNames compares its whole
        // content, so it has to exist and start without files.
        QDir().mkpath(rig.ctx.path(QStringLiteral("txt")));
    }
    sim::SerialTables& tables() { return *rig.model.feature<sim::SerialTables>(); }
    // Reads the simulated logger's table directly, not through the port, so it adds no frame to
    // those a test counts. Positions start at 1, so entry 0 of the result is position 1; a count
    // of 0 gives an empty list.
    QStringList tableSerials(int channel, int count)
    {
        QStringList out;
        for (int p = 1; p <= count; ++p)
            out << sensors::SerialText(tables().serial(channel, p));
        return out;
    }
    // Writes the file, queues its path as the answer to the file dialog and only then runs the
    // command. What the import asks or tells stays recorded in the dialogs, so tests that look at
    // later messages clear them first.
    void import(const QByteArray& file)
    {
        rig.writeFile(QStringLiteral("txt/list.txt"), file);
        rig.dialogs.fileNames << rig.ctx.path(QStringLiteral("txt/list.txt"));
        page.cmdOpenFile();
    }
    // Sets only the channel and the count; the station box keeps its initial text. Faults meant
    // for this read must be queued before the call.
    void read(int channel, int count)
    {
        page.txtChnId.setText(QString::number(channel));
        page.TXTsensorID.setText(QString::number(count));
        page.cmdReadSensorID();
    }
    // Joins the eight byte boxes with blanks, which is the form SerialText gives, so the result
    // can be compared directly with a serial's text.
    QString boxes()
    {
        QStringList out;
        for (int i = 0; i < 8; ++i)
            out << page.txtSenseSn(i).text();
        return out.join(u' ');
    }
};

// Gives n distinct serials of family 0x28 numbered from base + 1: MadeSerials(3, 0x900) holds
// 0x901 to 0x903. Different bases keep the serials of two imports apart, and n = 0 gives an empty
// list.
QStringList MadeSerials(int n, int base = 0x500)
{
    QStringList out;
    for (int k = 1; k <= n; ++k)
        out << sensors::SerialText(sim::SerialTables::MakeSerial(0x28, quint32(base + k)));
    return out;
}

// Position byte and serial text of a write request.
QString WriteOf(const QByteArray& frame)
{
    // Byte 4 is the position and bytes 5 to 12 are the serial. A write to position 2 therefore
    // reads "2:" followed by the eight bytes in hex, which a test can match against the imported
    // list.
    return QStringLiteral("%1:%2").arg(quint8(frame[4])).arg(sensors::SerialText(frame.mid(5, 8)));
}

}  // namespace

class TestSensorOperations : public QObject {
    Q_OBJECT
private slots:
    // Channel 1 is read whole first; the save after the second read holds
    // only what that read brought whole. A reply that fails the reply rule
    // lists no serial: the header and the count line only, and the status
    // line names the failure.
    void readThenSave_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        // Number of serials the second read should bring: all 8 or none, because a reply is taken
        // whole or not at all.
        QTest::addColumn<int>("whole");
        QTest::addColumn<bool>("echoed");   // the reply's bytes in txtState
        QTest::addColumn<QString>("status");
        QTest::newRow("whole table") << sim::Faults{} << 8 << true << "";
        QTest::newRow("stray byte before the reply") << sim::Faults{.strayBytes = 1} << 8 << true << "";
        // The reply's bytes are still echoed in txtState although none of its serials is taken;
        // the echo and the list are separate results.
        QTest::newRow("reply 4 bytes short")
            << sim::Faults{.truncateBy = 4} << 0 << true << "读序列号失败：应答不完整，应答未采用。";
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << 0 << false << "读序列号失败：无应答，应答未采用。";
    }
    void readThenSave()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, whole);
        QFETCH(bool, echoed);
        QFETCH(QString, status);
        Bench b;
        // Leaves 16 serials of channel 1 in the read list. If the second read failed to replace or
        // drop them, they would turn up in the saved file.
        b.read(1, 16);
        QCOMPARE(b.page.ReadSerialCount, 16);
        // Takes the first read's frame out of the record, so that the next call to sent() returns
        // the second read's frame alone.
        b.rig.sent();
        // One entry serves one exchange. The read of channel 2 uses it up, and the repeated read
        // at the end gets a normal reply.
        b.rig.model.nextFaults = {faults};
        b.read(2, 8);
        QCOMPARE(b.rig.sent(), QStringList{QStringLiteral("01 22 02 02 00 08 58 73 ")});
        QCOMPARE(b.page.ReadSerialCount, whole);
        // The echo has three characters a byte, a blank and two hex digits, so 9 characters show
        // the first three bytes. Without a reply the box has to be empty, with nothing left from
        // the first read.
        QCOMPARE(b.rig.echo.txtState.text().left(9), echoed ? QStringLiteral(" 01 22 02") : QString());
        QCOMPARE(b.rig.echo.notice.text(), status);
        const QStringList lines = b.page.txtSn.text().split(QStringLiteral("\r\n"));
        // The header, the count line, the serials and the empty piece after the last line break: 3
        // + 8 = 11 for a whole reply, 3 for a failed one.
        QCOMPARE(lines.size(), 3 + whole);
        QCOMPARE(lines[0], QStringLiteral("01#设备,通道02下："));
        // This is the count that was asked for, so it is 8 even when no serial was taken.
        QCOMPARE(lines[1], QStringLiteral("8"));
        // With whole = 0 this list is empty, and the save below is still expected to write a file,
        // namely that of an empty list.
        const QStringList expected = b.tableSerials(2, whole);
        for (int k = 0; k < whole; ++k)
            QCOMPARE(lines[2 + k], QStringLiteral("\"%1\"").arg(expected[k]));

        b.rig.dialogs.fileNames << b.rig.ctx.path(QStringLiteral("txt/ch2"));
        b.page.cmdSaveSn();
        QCOMPARE(b.rig.readFile(QStringLiteral("txt/ch2.txt")), sensors::SerialListFile(expected));
        // A save that holds fewer serials than were asked for tells so once; a complete one is
        // silent.
        QCOMPARE(b.rig.dialogs.messages().size(), whole < 8 ? 1 : 0);
        if (whole < 8)
            QVERIFY(b.rig.dialogs.messages()[0].contains(QStringLiteral("只保存了%1个").arg(whole)));

        // The next read that goes through clears the failure from the status line.
        b.read(2, 8);
        QCOMPARE(b.page.ReadSerialCount, 8);
        QCOMPARE(b.rig.echo.notice.text(), QString());
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "sensors" << "sensors.txt";
        // The extension is compared with regard to case: ".TXT" does not count as ".txt", so a
        // second extension is added.
        QTest::newRow("upper-case extension kept") << "sensors.TXT" << "sensors.TXT.txt";
        QTest::newRow("with extension") << "a.txt" << "a.txt";
        QTest::newRow("cancelled") << "" << "";
    }
    void saveNames()
    {
        QFETCH(QString, picked);
        QFETCH(QString, written);
        Bench b;
        b.read(3, 3);
        // A null name is what the dialog gives when the operator cancels.
        b.rig.dialogs.fileNames << (picked.isEmpty() ? QString() : b.rig.ctx.path(QStringLiteral("txt/") + picked));
        b.page.cmdSaveSn();
        const auto& asked = b.rig.dialogs.asked.first();
        QCOMPARE(asked.kind, QStringLiteral("save"));
        // For a save request the recorded title holds the folder the dialog starts in, with a
        // slash at its end.
        QCOMPARE(asked.title, b.rig.ctx.path(QStringLiteral("txt")) + u'/');
        QCOMPARE(asked.filter, QStringLiteral("txt|*.txt"));
        QVERIFY(b.rig.dialogs.messages().isEmpty());
        // Compares the folder's whole content, so a second file under the unextended name would
        // fail the test just as a missing one would.
        const QStringList files = QDir(b.rig.ctx.path(QStringLiteral("txt"))).entryList(QDir::Files);
        QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    }

    void saveKeepsAtMost65()
    {
        Bench b;
        b.read(1, 70);
        // Each serial line starts with a quote right after a line break, so this counts serials
        // and leaves out the header and the count line. All 70 are listed although only 65 are
        // kept for saving.
        QCOMPARE(b.page.txtSn.text().count(QStringLiteral("\r\n\"")), 70);
        QCOMPARE(b.page.ReadSerialCount, 65);
        b.rig.dialogs.fileNames << b.rig.ctx.path(QStringLiteral("txt/many.txt"));
        b.page.cmdSaveSn();
        QCOMPARE(b.rig.readFile(QStringLiteral("txt/many.txt")), sensors::SerialListFile(b.tableSerials(1, 65)));
        QCOMPARE(b.rig.dialogs.messages().size(), 1);
        QVERIFY(b.rig.dialogs.messages()[0].contains(QStringLiteral("最多可保存65个")));
    }

    // Each row follows an import of six serials.
    void import_data()
    {
        // Null and empty are different here: QByteArray() means no file was picked, while
        // QByteArray("") is a file without content. The test body tells them apart with isNull().
        QTest::addColumn<QByteArray>("file");  // null: the dialog is cancelled
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("boxes");
        const QStringList three = MadeSerials(3, 0x900);
        const QString first = three[0];
        // First of the six serials imported beforehand. Rows that expect the format message also
        // expect the boxes to keep this serial.
        const QString earlier = MadeSerials(6)[0];
        QTest::newRow("three serials") << sensors::SerialListFile(three) << 3 << "本次共导入3个序列号" << false << first;
        // A serial of family 26 is marked in the listing but still counted, so both are imported
        // and the boxes take the first one.
        QTest::newRow("26 marked, still imported")
            << sensors::SerialListFile({first, QStringLiteral("26 00 00 00 00 00 00 01")}) << 2
            << "本次共导入2个序列号" << false << first;
        // mid(3) cuts off the file's own first line "4\r\n" and a 5 takes its place. The listing
        // repeats the announced 5, while the count is the 4 serials really there.
        QTest::newRow("5 announced, 4 there")
            << QByteArray("5\r\n") + sensors::SerialListFile(MadeSerials(4, 0x900)).mid(3) << 4 << "本次共导入5个序列号"
            << true << earlier;
        QTest::newRow("empty file") << QByteArray("") << 0 << "" << true << earlier;
        // The short serial still takes its place in the count, but it does not get into the boxes.
        QTest::newRow("first serial short")
            << sensors::SerialListFile({QStringLiteral("28 01"), first}) << 2 << "本次共导入2个序列号" << true << earlier;
        QTest::newRow("cancelled") << QByteArray() << 6 << "本次共导入6个序列号" << true << earlier;
    }
    void import()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        QFETCH(QString, firstLine);
        QFETCH(bool, told);
        QFETCH(QString, boxes);
        Bench b;
        // These serials are numbered from 0x501 and those of the rows from 0x901, so anything left
        // over from this import can be recognised.
        b.import(sensors::SerialListFile(MadeSerials(6)));
        QCOMPARE(b.page.ImportedCount, 6);
        if (file.isNull())
            b.page.cmdOpenFile();
        else
            b.import(file);
        QCOMPARE(b.page.ImportedCount, count);
        QCOMPARE(b.page.txtSn.text().section(QStringLiteral("\r\n"), 0, 0), firstLine);
        // The messages are not cleared between the two imports, so this also checks that the first
        // one told nothing.
        QCOMPARE(b.rig.dialogs.messages(), told ? QStringList{QStringLiteral("输入的文件数据格式有误！请检查")} : QStringList());
        QCOMPARE(b.boxes(), boxes);
        // Nothing of the earlier file is left where a write could reach it.
        for (int k = count + 1; k <= 6; ++k)
            QCOMPARE(b.page.ImportedSerials[k], QString());
        // Importing only fills the page's list; nothing goes to the logger until a write command
        // is given.
        QVERIFY(b.rig.port.written.isEmpty());
    }

    void importMarksInvalid()
    {
        Bench b;
        // Quotes around a serial are optional in the file: the second line has none, yet the
        // listing shows both serials quoted.
        b.import(QByteArray("2\r\n\"28 01 02 03 04 05 06 07\"\r\n26 00 00 00 00 00 00 01\r\n"));
        QCOMPARE(b.page.txtSn.text(), QStringLiteral("本次共导入2个序列号\r\n\"28 01 02 03 04 05 06 07\"\r\n"
                                                     "\"26 00 00 00 00 00 00 01\" [无效]\r\n"));
    }

    // One entry a tick: wN a write of position N, "end" the closing
    // message, "lost" the lost-port message, "." nothing.
    void writeAllRun_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("serials");
        // Time from the start of the run to the loss of the port; -1 means the port stays.
        QTest::addColumn<int>("unplugAtMs");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("lostMessage");
        QTest::addColumn<int>("garbled");  // the position whose answer comes back garbled; 0: none
        // The run stops writing at PointCount, so serials 5 and 6 are never sent. The fifth tick
        // does nothing and the sixth brings the closing message.
        QTest::newRow("4 points, 6 serials") << 4 << 6 << -1 << "w1 w2 w3 w4 . end" << "" << 0;
        // Here the serials run out before the points do, and the closing message comes on the very
        // next tick.
        QTest::newRow("8 points, 3 serials") << 8 << 3 << -1 << "w1 w2 w3 end" << "" << 0;
        QTest::newRow("nothing imported") << 4 << 0 << -1 << "end" << "" << 0;
        // Ticks come at 600, 1200 and 1800 ms. The port goes at 1700, after two writes, and the
        // third tick finds it gone.
        QTest::newRow("port lost between ticks") << 4 << 6 << 1700 << "w1 w2 lost" << "已写入的位置：1、2。" << 0;
        // The loss comes 10 ms after the tick at 1800, while the third write waits for its answer.
        // Its frame was sent, but position 3 is not told as written.
        QTest::newRow("port lost during the third write") << 4 << 6 << 1810 << "w1 w2 w3+lost" << "已写入的位置：1、2。" << 0;
        QTest::newRow("port lost before the first") << 4 << 6 << 100 << "lost" << "没有写入任何位置。" << 0;
        // A write the logger's answer did not confirm is not told as written.
        QTest::newRow("port lost after an unconfirmed write")
            << 4 << 6 << 1700 << "w1 w2 lost" << "已写入的位置：1。已发送但未得到确认的位置：2。" << 2;
    }
    void writeAllRun()
    {
        QFETCH(int, points);
        QFETCH(int, serials);
        QFETCH(int, unplugAtMs);
        QFETCH(QString, ticks);
        QFETCH(QString, lostMessage);
        QFETCH(int, garbled);
        Bench b;
        if (garbled > 0)
            b.rig.model.faultFor = [garbled](const QByteArray& request) -> std::optional<sim::Faults> {
                // Spoils only the answer to the write of one position. The size is checked before
                // byte 4 is read, so a shorter request cannot be indexed past its end.
                if (quint8(request[1]) == 0x22 && request.size() > 4 && quint8(request[4]) == garbled)
                    return sim::Faults{.badCrc = true};
                return std::nullopt;
            };
        const QStringList imported = MadeSerials(serials);
        // With 0 serials nothing is imported at all, which is not the same as importing an empty
        // file. The start of the run then gives one message at once, as checked below.
        if (serials > 0)
            b.import(sensors::SerialListFile(imported));
        b.rig.shared.PointCount = points;
        b.rig.dialogs.asked.clear();
        // Taken right before the run starts, so that the unplug time and the ticks count from the
        // same moment.
        const qint64 start = b.rig.clock.nowMs();
        if (unplugAtMs >= 0)
            b.rig.clock.schedule(start + unplugAtMs, [&] { b.rig.port.unplug(); });
        b.page.cmdWriteAllSn();
        // The run starts from position 0, one before the first it writes, since each tick moves on
        // before writing.
        QCOMPARE(b.page.txtObjSensorid.text(), QStringLiteral("0"));
        QCOMPARE(b.rig.dialogs.messages().size(), serials == 0 ? 1 : 0);
        // Drops the message of the start, so that the loop sees only what the ticks themselves
        // tell.
        b.rig.dialogs.asked.clear();

        QStringList seen;
        // The limit of 10 ticks makes a run that never ends fail the comparison below instead of
        // hanging the test; the longest row needs 6.
        for (int tick = 0; tick < 10 && b.page.writeAllRunning(); ++tick) {
            const int frames = int(b.rig.port.written.size());
            // One step of the default interval, so each turn of the loop covers exactly one tick.
            b.rig.clock.advance(600);
            QStringList events;
            for (int i = frames; i < b.rig.port.written.size(); ++i) {
                const QByteArray& frame = b.rig.port.written[i];
                // Position p must carry serial p of the import, which is entry p - 1 of the list.
                // value() gives an empty text for a position outside the list, so a wrong frame
                // shows up as a failed comparison.
                QCOMPARE(WriteOf(frame), QStringLiteral("%1:%2").arg(quint8(frame[4])).arg(imported.value(quint8(frame[4]) - 1)));
                events << QStringLiteral("w%1").arg(quint8(frame[4]));
            }
            // Any message other than the closing one counts as "lost"; its wording is checked just
            // below.
            for (const QString& m : b.rig.dialogs.messages())
                events << (m == QStringLiteral("操作结束") ? QStringLiteral("end") : QStringLiteral("lost"));
            if (!lostMessage.isEmpty() && events.contains(QStringLiteral("lost")))
                QVERIFY2(b.rig.dialogs.messages().last().endsWith(lostMessage), qPrintable(b.rig.dialogs.messages().last()));
            b.rig.dialogs.asked.clear();
            // A tick with several events joins them with a plus sign, as in "w3+lost"; a tick
            // without any leaves a dot, so pauses are compared too.
            seen << (events.isEmpty() ? QStringLiteral(".") : events.join(u'+'));
        }
        QCOMPARE(seen.join(u' '), ticks);
        QVERIFY(!b.page.writeAllRunning());
        if (unplugAtMs < 0) {
            // The run ends at whichever gives out first: 4 points and 6 serials give 4 writes, 8
            // points and 3 serials give 3.
            const int written = qMin(points, serials);
            QCOMPARE(b.tableSerials(1, written), imported.mid(0, written));
            // The position after the last one written must not have received the next serial: with
            // 4 points and 6 serials, position 5 must differ from serial 5.
            QVERIFY(b.tableSerials(1, written + 1).last() != imported.value(written));
        }
    }

    void runInterval_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letters") << "abc" << true;
        QTest::newRow("fraction") << "600.5" << true;
        QTest::newRow("above 65535") << "70000" << true;
        QTest::newRow("negative") << "-1" << true;
        // 0 is a valid number and is not refused: the run starts and resets the position, but no
        // tick ever comes.
        QTest::newRow("0 gives no ticks") << "0" << false;
    }
    void runInterval()
    {
        QFETCH(QString, interval);
        QFETCH(bool, refused);
        Bench b;
        b.import(sensors::SerialListFile(MadeSerials(3)));
        b.page.txtTimer5.setText(interval);
        b.page.cmdWriteAllSn();
        // Long enough for 16 ticks of 600 ms, so a run that had fallen back to the default
        // interval would have written by now.
        b.rig.clock.advance(10000);
        QVERIFY(b.rig.port.written.isEmpty());
        // A refused interval leaves the position box at "01"; an accepted one has already set it
        // to "0".
        QCOMPARE(b.page.txtObjSensorid.text(), refused ? QStringLiteral("01") : QStringLiteral("0"));
        QCOMPARE(b.rig.dialogs.messages().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(b.rig.dialogs.messages()[0].contains(QStringLiteral("定时时长")));
    }

    // The boxes hold serial 3 of the file, as if it was written last.
    void firstAndNext_data()
    {
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("imported");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("serial");  // written serial; 0: nothing written
        QTest::addColumn<QString>("message");
        // "First" pays no heed to the current position: from 3 it goes to 1 and writes serial 1.
        QTest::newRow("first") << "first" << 4 << 6 << "3" << "1" << 1 << "";
        QTest::newRow("next advances, then writes") << "next" << 4 << 6 << "1" << "2" << 2 << "";
        // At the last point the position only returns to 1. Writing serial 1 takes another click.
        QTest::newRow("next at PointCount wraps, writes nothing") << "next" << 4 << 6 << "4" << "1" << 0 << "";
        // Position 3 is below PointCount, but no fourth serial exists, so the step goes back to 1
        // and, unlike the wrap at PointCount, writes at once.
        QTest::newRow("next past the imported writes serial 1 whole") << "next" << 8 << 3 << "3" << "1" << 1 << "";
        QTest::newRow("next above 100") << "next" << 64 << 6 << "101" << "101" << 0 << "已是最后一个了";
        // The position moves on to 2 even though there is no serial to write.
        QTest::newRow("next with nothing imported")
            << "next" << 4 << 0 << "1" << "2" << 0 << "请按正确的格式，先导入正确的传感器序列号";
    }
    void firstAndNext()
    {
        QFETCH(QString, click);
        QFETCH(int, points);
        QFETCH(int, imported);
        QFETCH(QString, position);
        QFETCH(QString, after);
        QFETCH(int, serial);
        QFETCH(QString, message);
        Bench b;
        const QStringList serials = MadeSerials(6);
        if (imported > 0) {
            b.import(sensors::SerialListFile(serials.mid(0, imported)));
            // Puts the bytes of serial 3 in the boxes. A command that replaced only some of them
            // would send a mixture, and the comparison of the whole frame would show it.
            const QStringList third = serials[2].split(u' ');
            for (int i = 0; i < 8; ++i)
                b.page.txtSenseSn(i).setText(third[i]);
        }
        b.rig.shared.PointCount = points;
        b.page.txtObjSensorid.setText(position);
        if (click == QStringLiteral("first"))
            b.page.cmdFirst();
        else
            b.page.cmdWriteNext();
        QCOMPARE(b.page.txtObjSensorid.text(), after);
        QCOMPARE(b.rig.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // Rows without a write end here; the checks below need the one frame.
        if (serial == 0) {
            QVERIFY(b.rig.port.written.isEmpty());
            return;
        }
        QCOMPARE(b.rig.port.written.size(), 1);
        // The frame must carry the position the box shows after the click, not the one before it.
        QCOMPARE(WriteOf(b.rig.port.written[0]), QStringLiteral("%1:%2").arg(after, serials[serial - 1]));
        QCOMPARE(b.rig.echo.lamp(), panel::Lamp::Connected);
        QCOMPARE(b.tableSerials(1, 1 + after.toInt()).at(after.toInt() - 1), serials[serial - 1]);
    }

    void capture_data()
    {
        QTest::addColumn<int>("family");  // of the attached sensor; 0: none attached
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("result");  // the recognition line's end; empty: listing untouched
        QTest::addColumn<QString>("after");
        QTest::newRow("28 sensor") << 0x28 << "2" << "3" << true << true << "[成功]" << "4";
        QTest::newRow("26 sensor") << 0x26 << "2" << "3" << true << true << "[成功]" << "4";
        QTest::newRow("no sensor attached") << 0 << "2" << "3" << true << true << "[失败]" << "4";
        // Only the answer is missing: the logger has done the capture, the listing shows a failure
        // and the position still moves on.
        QTest::newRow("no reply") << 0x28 << "2" << "3" << true << false << "[失败]" << "4";
        QTest::newRow("position at PointCount") << 0x28 << "2" << "4" << true << true << "[成功]" << "1";
        // The position moves from 3 to 4 although nothing could be sent; the listing keeps its old
        // text.
        QTest::newRow("port closed") << 0x28 << "2" << "3" << false << true << "" << "4";
        // Refused before a request is made, so here the position stays at 3.
        QTest::newRow("channel 0") << 0x28 << "0" << "3" << true << true << "" << "3";
    }
    void capture()
    {
        QFETCH(int, family);
        QFETCH(QString, channel);
        QFETCH(QString, position);
        QFETCH(bool, portOpen);
        QFETCH(bool, answers);
        QFETCH(QString, result);
        QFETCH(QString, after);
        Bench b;
        b.rig.shared.PointCount = 4;
        const QByteArray sensor = sim::SerialTables::MakeSerial(quint8(family), 0x777);
        if (family)
            b.tables().attached[2] = sensor;
        else
            b.tables().attached.erase(2);
        // What position 3 held before the capture. The row without a sensor uses that position and
        // expects it unchanged.
        const QByteArray before = b.tables().serial(2, 3);
        if (!answers)
            b.rig.model.nextFaults = {sim::Faults{.noReply = true}};
        if (!portOpen)
            b.rig.port.close();
        // A marker text: if it is still there afterwards, the command did not touch the listing.
        b.page.txtSn.setText(QStringLiteral("old"));
        b.page.txtObjChnid.setText(channel);
        b.page.txtSensorReadID.setText(position);
        b.page.cmdAutoInput();

        QCOMPARE(b.page.txtSensorReadID.text(), after);
        // The points up to PointCount turn red in every row, even those where the command is
        // refused or the port is closed. The other 60 keep their black.
        for (int k = 0; k < 64; ++k)
            QCOMPARE(b.grid.colors[k], k < 4 ? QColor(Qt::red) : QColor(Qt::black));
        if (channel == QStringLiteral("0")) {
            QCOMPARE(b.rig.dialogs.messages(), QStringList{QStringLiteral("请指定正确的模块及通道编号")});
            QVERIFY(b.rig.port.written.isEmpty());
            QCOMPARE(b.rig.echo.txtCommand.text(), QString());
            return;
        }
        const QString frame = bus::FrameEcho(bus::CaptureSerial(1, 2, quint8(position.toInt())).request);
        // Checked before the branch for the closed port: the command's frame is echoed even when
        // it cannot be sent.
        QCOMPARE(b.rig.echo.txtCommand.text(), frame);
        if (!portOpen) {
            QVERIFY(b.rig.port.written.isEmpty());
            QCOMPARE(b.rig.echo.lamp(), panel::Lamp::NotConnected);
            QCOMPARE(b.page.txtSn.text(), QStringLiteral("old"));
            return;
        }
        QCOMPARE(b.rig.sent(), QStringList{frame});
        // The lamp tells whether the port is there, not whether the logger answered: it shows
        // Connected in the row without a reply as well.
        QCOMPARE(b.rig.echo.lamp(), panel::Lamp::Connected);
        const QStringList lines = b.page.txtSn.text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines[0], QStringLiteral("01#设备下："));
        QCOMPARE(lines[1], QStringLiteral("通道 02 编号%1 ->序列号：识别  %2").arg(position.rightJustified(2, u'0'), result));
        const bool success = result == QStringLiteral("[成功]");
        // There are two kinds of failure. An answer without a sensor lists eight FF bytes, while a
        // missing answer lists an empty pair of quotes.
        QCOMPARE(lines[2], QStringLiteral("\"%1\"").arg(success ? sensors::SerialText(sensor) : answers ? QStringLiteral("FF FF FF FF FF FF FF FF") : QString()));
        QCOMPARE(b.page.txtSn.formats().last().color, std::optional<QColor>(success ? Qt::blue : Qt::red));
        // The logger stores what it captured even when its answer is lost.
        QCOMPARE(b.tables().serial(2, position.toInt()), family ? sensor : before);
    }

    void search_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::newRow("clean reply") << sim::Faults{};
        QTest::newRow("stray byte before the reply") << sim::Faults{.strayBytes = 1};
    }
    void search()
    {
        QFETCH(sim::Faults, faults);
        Bench b;
        b.rig.model.nextFaults = {faults};
        b.page.txtSearchNum.setText(QStringLiteral("4"));
        b.page.cmdAutoSearch();
        QCOMPARE(b.rig.sent(), QStringList{QStringLiteral("01 06 0C 01 01 04 DB 09 ")});
        // Twelve characters are four bytes. The stray byte must not appear before them, and the
        // fourth, hex 10, is the 16 listed for channel 1.
        QCOMPARE(b.rig.echo.txtState.text().left(12), QStringLiteral(" 01 06 04 10"));
        QCOMPARE(b.page.txtSn.text(), QStringLiteral("01#设备下：\r\n通道1 发现传感器个数为：16\r\n通道2 发现传感器个数为：08\r\n"
                                                     "通道3 发现传感器个数为：03\r\n通道4 发现传感器个数为：00\r\n"));
        // The core still answers other register writes itself.
        QCOMPARE(b.rig.model.reg(0x0C01), quint16(0));
    }

    // Nothing is sent for a bad box, and the operator learns which one.
    void badInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("read: station 256") << "read" << "txtSta" << "256" << "读序列号的地址";
        QTest::newRow("read: count not a number") << "read" << "TXTsensorID" << "1x" << "读取总数";
        QTest::newRow("first: station") << "first" << "txtInputAddid" << "-1" << "批量导入的地址";
        // The index in the box's name starts at 0 and the label counts from 1, so box 3 is told as
        // the fourth byte.
        QTest::newRow("first: serial byte") << "first" << "txtSenseSn_3" << "G1" << "序列号第4字节";
        QTest::newRow("next: channel") << "next" << "txtObjChannelID" << "999" << "批量导入的通道号";
        QTest::newRow("next: position") << "next" << "txtObjSensorid" << "abc" << "传感器序号";
        QTest::newRow("capture: station") << "capture" << "txtObjStationID" << "300" << "手动读入的地址";
        // An empty box is refused like a wrong number, and the message quotes it as an empty pair
        // of quotes.
        QTest::newRow("capture: position") << "capture" << "txtSensorReadID" << "" << "位置编号";
        QTest::newRow("search: channels") << "search" << "txtSearchNum" << "256" << "通道数";
    }
    void badInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, label);
        Bench b;
        // The serial of the file carries the bad byte for "first": it fills the boxes.
        QStringList serial = MadeSerials(2)[0].split(u' ');
        // Setting the box itself would not do, because "first" fills the boxes from the imported
        // serial; so the bad byte goes in through the file.
        if (box == QStringLiteral("txtSenseSn_3"))
            serial[3] = text;
        b.import(sensors::SerialListFile({serial.join(u' '), MadeSerials(2)[1]}));
        b.rig.dialogs.asked.clear();
        sensors::Sensors& p = b.page;
        const QMap<QString, panel::Field*> boxes = {
            {"txtSta", &p.txtSta}, {"TXTsensorID", &p.TXTsensorID}, {"txtInputAddid", &p.txtInputAddid},
            {"txtObjChannelID", &p.txtObjChannelID}, {"txtObjSensorid", &p.txtObjSensorid},
            {"txtObjStationID", &p.txtObjStationID}, {"txtSensorReadID", &p.txtSensorReadID},
            {"txtSearchNum", &p.txtSearchNum}};
        // txtSenseSn_3 is not in the map, as its text has already come with the import.
        if (boxes.contains(box))
            boxes[box]->setText(text);
        // A capture normally moves this position on, so it is kept here to check that a refused
        // command leaves it alone.
        const QString sensorBefore = p.txtSensorReadID.text();
        if (command == QStringLiteral("read"))
            p.cmdReadSensorID();
        else if (command == QStringLiteral("first"))
            p.cmdFirst();
        else if (command == QStringLiteral("next"))
            p.cmdWriteNext();
        else if (command == QStringLiteral("capture"))
            p.cmdAutoInput();
        else
            p.cmdAutoSearch();
        // The input is checked before anything is sent, and exactly one message names the box and
        // quotes its text.
        QVERIFY(b.rig.port.written.isEmpty());
        QCOMPARE(b.rig.dialogs.messages().size(), 1);
        const QString told = b.rig.dialogs.messages()[0];
        QVERIFY2(told.contains(label) && told.contains(QStringLiteral("“%1”").arg(text)), qPrintable(told));
        QCOMPARE(p.txtSensorReadID.text(), sensorBefore);
    }

    // The commands that write or use files stop the cyclic poll; read and search leave it running.
    void stopsThePoll_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("stops");
        for (const char* c : {"save", "import", "first", "next", "run", "capture"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        QTest::newRow("read") << "read" << false;
        QTest::newRow("search") << "search" << false;
    }
    void stopsThePoll()
    {
        QFETCH(QString, command);
        QFETCH(bool, stops);
        // Nothing is imported and no file name is queued, so the poll has to stop even when the
        // command itself then has nothing to do.
        Bench b;
        QSignalSpy spy(&b.rig.shared, &panel::Shared::stopPollRequested);
        sensors::Sensors& p = b.page;
        const QMap<QString, void (sensors::Sensors::*)()> clicks = {
            {"save", &sensors::Sensors::cmdSaveSn}, {"import", &sensors::Sensors::cmdOpenFile},
            {"first", &sensors::Sensors::cmdFirst}, {"next", &sensors::Sensors::cmdWriteNext},
            {"run", &sensors::Sensors::cmdWriteAllSn}, {"capture", &sensors::Sensors::cmdAutoInput},
            {"read", &sensors::Sensors::cmdReadSensorID}, {"search", &sensors::Sensors::cmdAutoSearch}};
        (p.*clicks[command])();
        // Asking twice would fail as well: a command requests the stop exactly once.
        QCOMPARE(spy.size(), stops ? 1 : 0);
    }

    // A channel's table read, saved, imported and written back reads the same.
    void roundTrip()
    {
        Bench b;
        const QStringList original = b.tableSerials(2, 8);
        b.read(2, 8);
        const QString listing = b.page.txtSn.text();
        b.rig.dialogs.fileNames << b.rig.ctx.path(QStringLiteral("txt/channel2.txt"));
        b.page.cmdSaveSn();
        // Overwrites the table with FF bytes, so that the serials found at the end can only have
        // come from the run that writes them back.
        for (int p = 1; p <= 8; ++p)
            b.tables().setSerial(2, p, QByteArray(8, char(0xFF)));

        // The writes take their channel from this box and not from the one used for reading; the
        // other tests leave it alone and write to channel 1.
        b.page.txtObjChannelID.setText(QStringLiteral("02"));
        b.rig.dialogs.fileNames << b.rig.ctx.path(QStringLiteral("txt/channel2.txt"));
        b.page.cmdOpenFile();
        QCOMPARE(b.page.ImportedCount, 8);
        b.rig.shared.PointCount = 8;
        b.page.cmdWriteAllSn();
        while (b.page.writeAllRunning())
            b.rig.clock.advance(600);
        // Nothing was cleared since the start, so this also shows that reading, saving and
        // importing told nothing.
        QCOMPARE(b.rig.dialogs.messages(), QStringList{QStringLiteral("操作结束")});
        QCOMPARE(b.tableSerials(2, 8), original);

        b.read(2, 8);
        QCOMPARE(b.page.txtSn.text(), listing);
    }

    // Every write the page asks for is told with its outcome and, where the
    // last table read covered the place, the serial read there before.
    void writesAreTold_data()
    {
        QTest::addColumn<QString>("click");
        // The writes go to channel 1, so only a read of that channel can supply the serial that
        // was there before.
        QTest::addColumn<int>("readChannel");  // channel read before; 0: none
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<QString>("outcome");  // "confirmed", "refused" or the fault's outcome
        QTest::addColumn<bool>("lastRead");
        QTest::newRow("first after a read of the channel") << "first" << 1 << sim::Faults{} << true << "confirmed" << true;
        QTest::newRow("first after a read of another channel") << "first" << 2 << sim::Faults{} << true << "confirmed" << false;
        QTest::newRow("first without a read") << "first" << 0 << sim::Faults{} << true << "confirmed" << false;
        QTest::newRow("next without an answer")
            << "next" << 1 << sim::Faults{.noReply = true} << true << "no reply" << true;
        QTest::newRow("next with a bad CRC") << "next" << 1 << sim::Faults{.badCrc = true} << true << "crc" << true;
        // A write that never left is told too, as a refusal and with the serial last read at its
        // place.
        QTest::newRow("first on a closed port") << "first" << 1 << sim::Faults{} << false << "refused" << true;
    }
    void writesAreTold()
    {
        QFETCH(QString, click);
        QFETCH(int, readChannel);
        QFETCH(sim::Faults, faults);
        QFETCH(bool, portOpen);
        QFETCH(QString, outcome);
        QFETCH(bool, lastRead);
        Bench b;
        const QStringList serials = MadeSerials(3);
        b.import(sensors::SerialListFile(serials));
        b.rig.shared.PointCount = 8;
        QVector<sensors::SerialTable> tables;
        QVector<sensors::SerialWriteTried> writes;
        // Both connections are made before the read, whose table is needed later for the
        // comparison of times.
        connect(&b.page, &sensors::Sensors::tableRead, this, [&](const sensors::SerialTable& t) { tables << t; });
        connect(&b.page, &sensors::Sensors::serialWriteTried, this,
                [&](const sensors::SerialWriteTried& w) { writes << w; });
        if (readChannel) {
            // Four entries cover positions 1 and 2, the only ones the clicks below write to.
            b.read(readChannel, 4);
            QCOMPARE(tables.size(), 1);
            QCOMPARE(tables[0].channel, quint8(readChannel));
            QCOMPARE(tables[0].entries.size(), 4);
        }
        // Has to be taken before the click, since a write that gets through changes the table.
        const QStringList before = b.tableSerials(1, 4);
        // Virtual time moves only when it is advanced or waited for; this step makes the read
        // strictly older than the write.
        b.rig.clock.advance(1000);
        // Queued only now, because the read above would otherwise use the fault up.
        b.rig.model.nextFaults = {faults};
        if (!portOpen)
            b.rig.port.close();
        if (click == QStringLiteral("first"))
            b.page.cmdFirst();
        else
            b.page.cmdWriteNext();  // from position 1 to 2

        QCOMPARE(writes.size(), 1);
        const sensors::SerialWriteTried& tried = writes[0];
        const int position = click == QStringLiteral("first") ? 1 : 2;
        QVERIFY(tried.write.value);
        QCOMPARE(tried.write.value->place, (sensors::SerialPlace{1, 1, quint8(position)}));
        QCOMPARE(sensors::SerialText(tried.write.value->serial), serials[position - 1]);
        const QMap<QString, bool> confirmed = {{"confirmed", true}};
        // Only "confirmed" is in the map, so every other outcome falls back to false.
        QCOMPARE(tried.write.ok(), confirmed.value(outcome, false));
        QCOMPARE(tried.write.refused, outcome == QStringLiteral("refused") ? bus::Refusal::PortClosed : bus::Refusal::None);
        const QMap<QString, bus::ExchangeOutcome> faulted = {{"no reply", bus::ExchangeOutcome::NoReply},
                                                             {"crc", bus::ExchangeOutcome::CrcError}};
        // A missing answer or a bad CRC is recorded as one fault. A refused write has none,
        // because no exchange took place.
        QCOMPARE(tried.write.faults.size(), faulted.contains(outcome) ? 1 : 0);
        if (faulted.contains(outcome))
            QCOMPARE(tried.write.faults[0].outcome, faulted[outcome]);
        QCOMPARE(tried.lastRead.has_value(), lastRead);
        if (lastRead) {
            QCOMPARE(tried.lastRead->position, position);
            QCOMPARE(sensors::SerialText(tried.lastRead->serial), before[position - 1]);
            QCOMPARE(tried.lastReadTime, tables[0].time);
            QVERIFY(tried.lastReadTime < tried.write.value->time);
        }
        // The operator is told nothing of an answer that went wrong: writes keep their checks.
        QVERIFY(b.rig.dialogs.messages().isEmpty());
    }

    // Each tick of the run that writes tells its write.
    void runTellsEachWrite()
    {
        Bench b;
        b.import(sensors::SerialListFile(MadeSerials(3)));
        b.rig.shared.PointCount = 8;
        QList<int> positions;
        connect(&b.page, &sensors::Sensors::serialWriteTried, this,
                [&](const sensors::SerialWriteTried& w) { positions << w.write.value->place.position; });
        b.page.cmdWriteAllSn();
        while (b.page.writeAllRunning())
            b.rig.clock.advance(600);
        // The tick that ends the run writes nothing and so must not add a fourth entry.
        QCOMPARE(positions, (QList<int>{1, 2, 3}));
    }

    // A tick that falls inside another operation's exchange is skipped; the
    // run takes the same step on the next tick.
    void tickInsideAnotherExchangeIsSkipped()
    {
        Bench b;
        b.import(sensors::SerialListFile(MadeSerials(3)));
        b.rig.shared.PointCount = 8;
        b.page.txtTimer5.setText(QStringLiteral("200"));
        b.page.cmdWriteAllSn();
        // Queued after the run has started but before its first tick, so the read takes this fault
        // and none of the writes does.
        b.rig.model.nextFaults = {sim::Faults{.noReply = true}};
        b.read(3, 3);  // 1000 ms without an answer: ticks at 200 .. 1000 fall inside
        // The one frame is the read's own: the five ticks that fell into its wait sent nothing.
        QCOMPARE(b.rig.port.written.size(), 1);
        while (b.page.writeAllRunning())
            b.rig.clock.advance(200);
        QStringList writes;
        // Starts at 1 to leave out the frame of the read. The writes then begin at position 1, so
        // the skipped ticks did not cost the run a step.
        for (int i = 1; i < b.rig.port.written.size(); ++i)
            writes << WriteOf(b.rig.port.written[i]).section(u':', 0, 0);
        QCOMPARE(writes, (QStringList{"1", "2", "3"}));
    }
};


QTEST_MAIN(TestSensorOperations)
#include "test_sensor_operations.moc"
