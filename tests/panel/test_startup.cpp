/*
 * Checks the start-up of the panel against a testing::Rig, whose serial port, clock, dialogs,
 * files and logger model take the place of real ones. A start-up test fills the rig first
 * (settings files, register 161, reply faults), then makes the Grid and PortSettings and calls
 * RunStartup, because the port is opened and the point count read inside that call. The checks
 * then read the traces left behind: frames sent, port settings, shared text boxes, visible grid
 * points, the status notice and message boxes. Other tests call the two parsers, ReadPointCount or
 * PortSettings directly. Rigs are local to a test function, so no state passes from one test or
 * row to the next.
 */
#include "failing_files.h"
#include "rig.h"
#include "scripted_line.h"

#include "panel/port_settings.h"
#include "bus/settings_files.h"
#include "panel/startup.h"
#include "live/grid.h"

#include <QtTest>

using namespace bus;
using namespace panel;

namespace {

// Zeros for the sensor kinds, then station address 2 as the last field. Tests that need another
// station replace ",2\r\n", which the line break ties to the end of the text, so the kinds before
// it stay as they are.
const QByteArray kModSet = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n";

// Looks at every point the grid can hold, not just the first few, so a point left visible beyond
// the expected count changes the result too.
int VisiblePoints(live::Grid& grid)
{
    int n = 0;
    for (int k = 0; k < live::Grid::kPoints; ++k)
        n += grid.txtValue1(k).isVisible();
    return n;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Each field falls back on its own: "6\r\n" keeps port 6 and takes 9600 for the missing baud
    // rate, while "99999,9600" falls back to port 4. A file with too many fields still gives its
    // two values but is not well formed.
    void parsesSettingsFiles_data()
    {
        QTest::addColumn<QByteArray>("comm");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("plain") << QByteArray("4,9600\r\n") << 4 << 9600 << true;
        QTest::newRow("blank separated") << QByteArray("25 38400") << 25 << 38400 << true;
        QTest::newRow("line break separated") << QByteArray("7\r\n19200\r\n") << 7 << 19200 << true;
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows; written in one piece, "\xBF5" would be read as a single, too large escape.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "5,19200\r\n") << 5 << 19200 << true;
        QTest::newRow("empty") << QByteArray() << 4 << 9600 << false;
        QTest::newRow("port only") << QByteArray("6\r\n") << 6 << 9600 << false;
        QTest::newRow("not numbers") << QByteArray("COM4,fast") << 4 << 9600 << false;
        QTest::newRow("port too large") << QByteArray("99999,9600") << 4 << 9600 << false;
        QTest::newRow("port beyond 64 bits") << QByteArray("99999999999999999999,9600") << 4 << 9600 << false;
        QTest::newRow("baud beyond int") << QByteArray("4,99999999999") << 4 << 9600 << false;
        // The length 7 has to be given: the first byte is zero, and without a length QByteArray
        // would stop there and hold nothing, which repeats the "empty" row.
        QTest::newRow("binary") << QByteArray("\x00\xFF\x01,\x80\r\n", 7) << 4 << 9600 << false;
        QTest::newRow("third field") << QByteArray("4,9600,1") << 4 << 9600 << false;
    }
    void parsesSettingsFiles()
    {
        QFETCH(QByteArray, comm);
        // QTEST compares with the named column of the current row, so the three expected columns
        // need no QFETCH.
        const CommParse parse = ParseCommSet(comm);
        QTEST(parse.settings.PortNumber, "port");
        QTEST(parse.settings.BaudRate, "baud");
        QTEST(parse.wellFormed, "wellFormed");
    }

    // Blanks separate fields as well as commas do. A file that ends early keeps what was read:
    // "3,4" gives kind 4 for the second point, but leaves StationAddress without a value, so it
    // must be tested before it is dereferenced.
    void modSetTakesKindsAndStation()
    {
        ModParse parse = ParseModSet("2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9");
        QVERIFY(parse.wellFormed);
        QCOMPARE(parse.settings.SensorKind[0], 2);
        QCOMPARE(parse.settings.SensorKind[1], 1);
        QCOMPARE(*parse.settings.StationAddress, 9);
        parse = ParseModSet("3,4");
        QVERIFY(!parse.wellFormed);
        QCOMPARE(parse.settings.SensorKind[1], 4);
        QVERIFY(!parse.settings.StationAddress);
        QVERIFY(!ParseModSet("0,0,70000").wellFormed);
    }

    // Settings files as editors and full disks leave them: the start-up still
    // opens a port, reads the point count where it can and says what was wrong.
    void hostileSettingsFilesStillStart_data()
    {
        QTest::addColumn<QByteArray>("comm");
        QTest::addColumn<QByteArray>("mod");
        QTest::addColumn<QString>("told");  // in the one message box; empty: no message
        QTest::addColumn<QString>("station");
        QTest::addColumn<int>("frames");
        QByteArray station7 = kModSet;
        station7.replace(",2\r\n", ",7\r\n");
        QByteArray station300 = kModSet;
        station300.replace(",2\r\n", ",300\r\n");
        // 2147483647 is the largest value of a 32-bit int, so it still parses and brings no
        // message. The negative rate in the next row is named in a message, yet the point count is
        // still read.
        QTest::newRow("largest baud rate") << QByteArray("4,2147483647") << kModSet << QString() << "2" << 1;
        QTest::newRow("negative baud rate") << QByteArray("4,-9600") << kModSet << "-9600" << "2" << 1;
        QTest::newRow("numbers beyond 64 bits") << QByteArray("99999999999999999999,9600") << kModSet << "comm.set"
                                                << "2" << 1;
        QTest::newRow("byte-order mark in ModSet.set") << QByteArray("4,9600\r\n") << "\xEF\xBB\xBF" + station7
                                                       << QString() << "7" << 1;
        // 300 does not fit the single address byte that begins a Modbus RTU frame, which ends at
        // 255. The box still shows 300, but no frame goes out, and the status line tells about the
        // address instead of a message box.
        QTest::newRow("station beyond a byte") << QByteArray("4,9600\r\n") << station300 << QString() << "300" << 0;
        // Both files are unreadable here, and still one message box is expected. Looking for
        // "ModSet.set" in it shows that the second file is named as well as the first.
        QTest::newRow("binary in both") << QByteArray("\x00\xFF\xFE", 3) << QByteArray(40, '\xFF') << "ModSet.set"
                                        << "2" << 1;
    }
    void hostileSettingsFilesStillStart()
    {
        QFETCH(QByteArray, comm);
        QFETCH(QByteArray, mod);
        QFETCH(QString, told);
        QFETCH(int, frames);
        testing::Rig rig;
        rig.writeFile("comm.set", comm);
        rig.writeFile("ModSet.set", mod);
        live::Grid grid;
        PortSettings ports(rig.ctx);
        RunStartup(rig.ctx, ports, grid);
        // Port 4 holds for every row: the files either name it or have a port that cannot be used,
        // which falls back to 4.
        QCOMPARE(rig.port.openedPort, 4);
        QTEST(rig.shared.txtStationID.text(), "station");
        QCOMPARE(rig.sent().size(), frames);
        if (frames == 0)
            QVERIFY(rig.echo.notice.text().contains(QStringLiteral("设备地址")));
        const QStringList messages = rig.dialogs.messages();
        // A failing QCOMPARE returns from the test, so messages[0] is reached only when there is
        // exactly one message.
        QCOMPARE(messages.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(messages[0].contains(told), qPrintable(messages[0]));
        // The link must be free again when RunStartup returns, also in the row where no frame was
        // sent.
        QVERIFY(!rig.link.busy());
    }

    void startupOpensStoredPortAndReadsPointCount()
    {
        testing::Rig rig;
        rig.writeFile("comm.set", "25,38400\r\n");
        rig.writeFile("ModSet.set", kModSet);
        // Register 161 is 0xA1, the address that appears in the request frame checked below.
        rig.model.setReg(161, 5);
        live::Grid grid;
        PortSettings ports(rig.ctx);
        RunStartup(rig.ctx, ports, grid);
        // The index counts from 0 and the ports from 1, so port 25 is index 24.
        QCOMPARE(ports.combo1Index(), 24);
        QCOMPARE(ports.combo2Index(), 2);
        QCOMPARE(rig.port.openedPort, 25);
        QCOMPARE(rig.port.lastSettings, QStringLiteral("38400,N,8,1"));
        // A Modbus read: station 02, function 03, start address 00 A1, one register (00 01), then
        // the two CRC bytes. Comparing the whole list also proves that nothing else was sent.
        QCOMPARE(rig.sent(), QStringList{QStringLiteral("02 03 00 A1 00 01 D5 DB ")});
        QCOMPARE(rig.shared.txtSetValues_11.text(), QStringLiteral("5"));
        QCOMPARE(rig.shared.txtDataLength.text(), QStringLiteral("5"));
        // The count read has to reach four places: the box, the data length, PointCount and the
        // grid. They are checked one by one because a value that is refused reaches only the
        // first, as pointCountOutOfRangeKeepsGrid shows.
        QCOMPARE(rig.shared.PointCount, 5);
        QCOMPARE(VisiblePoints(grid), 5);
        QCOMPARE(grid.lblValue(4).text(), QStringLiteral("5"));
        QVERIFY(rig.dialogs.asked.isEmpty());
    }

    // The start-up read takes the point count only from a reply that passes
    // the reply rule; otherwise the box keeps its "2", the grid shows two
    // points and the status line says why.
    void startupPointCountTakesOnlyAPassingReply_data()
    {
        // The column holds a function that prepares the rig, so a row can either set faults for
        // the model's reply or replace the reply altogether.
        QTest::addColumn<std::function<void(testing::Rig&)>>("line");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("notice");
        using Line = std::function<void(testing::Rig&)>;
        // The faults are captured by value because the lambda runs later, in the test function,
        // when the argument f is gone.
        const auto faults = [](sim::Faults f) { return Line([f](testing::Rig& rig) { rig.model.nextFaults = {f}; }); };
        QTest::newRow("passes") << faults({}) << "5" << QString();
        QTest::newRow("one stray byte first") << faults({.strayBytes = 1}) << "5" << QString();
        QTest::newRow("bad CRC") << faults({.badCrc = true}) << "2" << QStringLiteral("校验错误");
        QTest::newRow("exception 4") << faults({.exceptionCode = 4}) << "2" << QStringLiteral("异常应答，代码 4");
        QTest::newRow("no reply") << faults({.noReply = true}) << "2" << QStringLiteral("无应答");
        QTest::newRow("reply for another function")
            << Line([](testing::Rig& rig) {
                   // The request goes to station 2 with function 3. This reply differs in the
                   // function alone and the next row's in the station alone, so each half of the
                   // rule is tested by itself. Both carry the value 5, which would show in the box
                   // if the reply were accepted.
                   testing::AnswerNextWith(rig, sim::LoggerModel::ReadReply(2, 4, {5}));
               })
            << "2" << QStringLiteral("站号或功能码不符");
        QTest::newRow("reply from another station")
            << Line([](testing::Rig& rig) {
                   testing::AnswerNextWith(rig, sim::LoggerModel::ReadReply(3, 3, {5}));
               })
            << "2" << QStringLiteral("站号或功能码不符");
    }
    void startupPointCountTakesOnlyAPassingReply()
    {
        QFETCH(std::function<void(testing::Rig&)>, line);
        QFETCH(QString, count);
        QFETCH(QString, notice);
        testing::Rig rig;
        rig.writeFile("comm.set", "4,9600\r\n");
        rig.writeFile("ModSet.set", kModSet);
        rig.model.setReg(161, 5);
        // Has to come before RunStartup, which does the read before it returns.
        line(rig);
        live::Grid grid;
        PortSettings ports(rig.ctx);
        RunStartup(rig.ctx, ports, grid);
        // One frame in every row: a faulty reply does not lead to a second request.
        QCOMPARE(rig.sent().size(), 1);
        QCOMPARE(rig.shared.txtSetValues_11.text(), count);
        QCOMPARE(VisiblePoints(grid), count.toInt());
        // An empty notice needs a comparison of its own, since contains() is true for an empty
        // string whatever the text is.
        if (notice.isEmpty())
            QCOMPARE(rig.echo.notice.text(), QString());
        else
            QVERIFY2(rig.echo.notice.text().contains(notice), qPrintable(rig.echo.notice.text()));
        QVERIFY(rig.dialogs.messages().isEmpty());
    }

    // The core of the point-count read, as the command line's scan calls it
    // with a wait of its own.
    void pointCountCore_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("responseMs");
        QTest::addColumn<bool>("counted");
        // The waits lie on both sides of the reply time: with a wait of 40 ms, a reply after 20 ms
        // counts and one after 60 ms comes too late.
        QTest::newRow("answer within the default wait") << kPointCountWaitMs << 400 << true;
        QTest::newRow("answer within a short wait") << 40 << 20 << true;
        QTest::newRow("answer after a short wait") << 40 << 60 << false;
    }
    void pointCountCore()
    {
        QFETCH(int, waitMs);
        QFETCH(int, responseMs);
        QFETCH(bool, counted);
        testing::Rig rig;
        // ReadPointCount works on the link alone, so the port that RunStartup would open must be
        // opened here.
        rig.openPort();
        rig.port.responseMs = responseMs;
        rig.model.setReg(161, 12);
        const qint64 start = rig.clock.nowMs();
        const bus::Outcome<quint16> count = ReadPointCount(rig.link, 2, waitMs);
        // Holds on success and on failure alike: the caller never waits longer than it asked for,
        // measured on the rig's clock.
        QVERIFY(rig.clock.nowMs() - start <= waitMs);
        QCOMPARE(rig.sent(), QStringList{QStringLiteral("02 03 00 A1 00 01 D5 DB ")});
        QCOMPARE(count.ok(), counted);
        // A failed read has no value at all rather than 0, so it cannot be taken for a count. The
        // fault list then names step 0 with NoReply.
        QCOMPARE(count.value, counted ? std::optional<quint16>(12) : std::nullopt);
        if (!counted)
            QCOMPARE(count.faults, (QVector<bus::StepFault>{{0, bus::ExchangeOutcome::NoReply}}));
    }

    // Station 0 in the file becomes 1, both in the box and in the frame. Kind 2 is set for the
    // first point only, so that point shows a name and %RH, while the second, still kind 0, keeps
    // its number and ℃.
    void stationZeroBecomesOneAndKindOfPointOne()
    {
        testing::Rig rig;
        rig.writeFile("comm.set", "4,9600\r\n");
        QByteArray mod = kModSet;
        mod[0] = '2';
        mod.replace(",2\r\n", ",0\r\n");
        rig.writeFile("ModSet.set", mod);
        live::Grid grid;
        PortSettings ports(rig.ctx);
        RunStartup(rig.ctx, ports, grid);
        QCOMPARE(rig.shared.txtStationID.text(), QStringLiteral("1"));
        // value(0) gives an empty string if no frame was sent, so the check fails in the usual way
        // instead of indexing an empty list.
        QCOMPARE(rig.sent().value(0).left(3), QStringLiteral("01 "));
        QCOMPARE(grid.lblValue(0).text(), QStringLiteral("环境湿度"));
        QCOMPARE(grid.lblUnit(0).text(), QStringLiteral("%RH"));
        QCOMPARE(grid.lblValue(1).text(), QStringLiteral("2"));
        QCOMPARE(grid.lblUnit(1).text(), QStringLiteral("℃"));
    }

    // Port 30 parses but has no entry in the port list, so the index is -1. Nothing is opened or
    // written, and the count stays at 2.
    void noMatchingPortKeepsTwoPoints()
    {
        testing::Rig rig;
        rig.writeFile("comm.set", "30,9600\r\n");
        rig.writeFile("ModSet.set", kModSet);
        live::Grid grid;
        PortSettings ports(rig.ctx);
        RunStartup(rig.ctx, ports, grid);
        QVERIFY(!rig.port.isOpen());
        QVERIFY(rig.port.written.isEmpty());
        QCOMPARE(ports.combo1Index(), -1);
        QCOMPARE(rig.shared.txtSetValues_11.text(), QStringLiteral("2"));
        QCOMPARE(VisiblePoints(grid), 2);
    }

    // One file is absent and the other unreadable, yet the operator gets one message that names
    // both. Port 4, 9600 baud and station 2 stand in for the values not read.
    void missingFilesStartWithInitialChoicesAndSaySoOnce()
    {
        testing::Rig rig;
        rig.writeFile("ModSet.set", "garbage");
        live::Grid grid;
        PortSettings ports(rig.ctx);
        RunStartup(rig.ctx, ports, grid);
        QCOMPARE(rig.port.openedPort, 4);
        QCOMPARE(rig.port.lastSettings, QStringLiteral("9600,N,8,1"));
        QCOMPARE(rig.shared.txtStationID.text(), QStringLiteral("2"));
        const QStringList messages = rig.dialogs.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("comm.set")));
        QVERIFY(messages[0].contains(QStringLiteral("ModSet.set")));
        QVERIFY(!rig.files.exists(rig.ctx.path("comm.set")));  // never written at start-up
    }

    // A reply can be sound and its value still unusable. 100 is shown in the box and named in a
    // message, but PointCount, the data length and the grid do not take it over.
    void pointCountOutOfRangeKeepsGrid()
    {
        testing::Rig rig;
        rig.writeFile("comm.set", "4,9600\r\n");
        rig.writeFile("ModSet.set", kModSet);
        rig.model.setReg(161, 100);
        live::Grid grid;
        PortSettings ports(rig.ctx);
        RunStartup(rig.ctx, ports, grid);
        QCOMPARE(rig.shared.txtSetValues_11.text(), QStringLiteral("100"));
        QCOMPARE(rig.shared.PointCount, 2);
        QCOMPARE(rig.shared.txtDataLength.text(), QStringLiteral("16"));
        QCOMPARE(VisiblePoints(grid), 2);
        QCOMPARE(rig.dialogs.messages().size(), 1);
        QVERIFY(rig.dialogs.messages()[0].contains(QStringLiteral("100")));
    }

    void saveWritesCommSetAndSettings()
    {
        testing::Rig rig;
        PortSettings ports(rig.ctx);
        // Index 5 is port 6 and baud index 1 is 19200; cmdCom writes these values, not the
        // indexes, in the form that ParseCommSet reads.
        ports.pick(5);
        ports.selectBaud(1);
        ports.cmdCom();
        QCOMPARE(rig.readFile("comm.set"), QByteArray("6,19200\r\n"));
        QCOMPARE(rig.port.lastSettings, QStringLiteral("19200,N,8,1"));
        QCOMPARE(rig.port.openedPort, 6);
        QCOMPARE(rig.dialogs.asked.last().text, QStringLiteral("Save successfully"));
        QCOMPARE(rig.dialogs.asked.last().title, QStringLiteral("System Prompted"));
    }

    // Picking index 7 opens port 8 at once, but the file keeps port 4: the stored choice changes
    // through cmdCom, not through pick.
    void pickDoesNotSave()
    {
        testing::Rig rig;
        rig.writeFile("comm.set", "4,9600\r\n");
        PortSettings ports(rig.ctx);
        ports.pick(7);
        QCOMPARE(rig.port.openedPort, 8);
        QCOMPARE(rig.readFile("comm.set"), QByteArray("4,9600\r\n"));
    }

    void saveThatCannotWriteSaysSo()
    {
        testing::Rig rig;
        testing::FailingFiles full(rig.files);
        full.failing << QStringLiteral("comm.set");
        // rig.ctx would use the rig's own files, so a second Context is built with the failing
        // ones in their place. The values are matched to members by position, so their order must
        // follow the declaration of Context.
        Context ctx{rig.port, rig.clock, rig.dialogs, full, rig.folder.path(), rig.link, rig.echo, rig.shared};
        PortSettings ports(ctx);
        ports.pick(3);
        ports.cmdCom();
        const QStringList messages = rig.dialogs.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(ctx.path("comm.set")));
        QVERIFY(!messages.contains(QStringLiteral("Save successfully")));
    }

    void portOpenFailures_data()
    {
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<QString>("expected");
        QTest::newRow("held by another program") << true << QStringLiteral("Selected serial port has been used by other devices!");
        QTest::newRow("no permission") << false << QStringLiteral("dialout");
    }
    void portOpenFailures()
    {
        QFETCH(bool, inUse);
        QFETCH(QString, expected);
        testing::Rig rig;
        (inUse ? rig.port.inUse : rig.port.noPermission) << 3;
        // The port marked above is number 3 and the pick below is index 2, so both mean the same
        // port. Marking has to come first, as pick tries to open it at once.
        PortSettings ports(rig.ctx);
        ports.pick(2);
        QVERIFY(!rig.port.isOpen());
        QCOMPARE(rig.dialogs.asked.size(), 1);
        QVERIFY(rig.dialogs.asked[0].text.contains(expected));
        QCOMPARE(rig.dialogs.asked[0].title, QStringLiteral("System Information"));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
