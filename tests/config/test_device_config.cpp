/*
 * Drives the configuration page as an operator would: fill boxes, call the click handlers, then
 * look at the frames sent, the box texts, the status line and the message dialogs. Most tests are
 * tables whose rows hold functions taking a Bench, because the page a row acts on does not exist
 * until the row runs. The tables cover frames of good entries, values shown from replies, replies
 * that fail, and entries refused before sending. The slots after them follow sequences in which
 * one click depends on the state left by an earlier one, such as the clock write, the monitor and
 * the address change.
 */
#include "bytes.h"
#include "rig.h"
#include "scripted_line.h"

#include "bus/crc.h"
#include "bus/frame.h"
#include "bus/hex.h"
#include "config/device_clock.h"
#include "config/device_config.h"

#include <QtTest>
#include <functional>

namespace {

// Records how the point count laid out the live grid.
class GridSpy final : public panel::PointGrid {
public:
    // Keeps the last count asked for. The starting value -1 stands for no call, which the refusal
    // tests rely on.
    void layout(int n) override { laidOut = n; }
    void DivShow(int, int) override {}
    void setValueColor(int, const QColor&) override {}
    int laidOut = -1;
};

// The configuration page against the simulated logger at station 2, port open.
struct Bench {
    // The body runs after the members are built, so the port opens with the page already in place.
    // The device takes references from rig and grid and must stay declared after them; members are
    // destroyed in reverse order, so it also goes first.
    Bench() { rig.openPort(); }
    testing::Rig rig;
    GridSpy grid;
    config::DeviceConfig device{rig.ctx, grid};
};

using Action = std::function<void(Bench&)>;
using testing::Hex;
using bus::WithCrc;

}  // namespace

// Lets the functions be stored as test data columns.
Q_DECLARE_METATYPE(Action)

class TestDeviceConfig : public QObject {
    Q_OBJECT
private slots:
    // Each click as the frames it sends; a frame given without its CRC is
    // compared on its first six bytes.
    void frames_data()
    {
        QTest::addColumn<Action>("click");
        QTest::addColumn<QStringList>("frames");
        // Wraps a row so that a lambda converts to Action and a braced list to QStringList at the
        // call; streaming either one directly into newRow would not compile.
        const auto row = [](const char* name, Action click, QStringList frames) {
            QTest::newRow(name) << click << frames;
        };
        // Parameter i lives in register 150 + i: 0x96 is 150 for parameter 0, and the point count,
        // parameter 11, is at 0xA1 = 161.
        row("read parameter 0", [](Bench& b) { b.device.cmdReadSet(0); }, {"02 03 00 96 00 01 64 15"});
        row("read point count", [](Bench& b) { b.device.cmdReadSet(11); }, {"02 03 00 A1 00 01 D5 DB"});
        row("read hidden parameter 14", [](Bench& b) { b.device.cmdReadSet(14); }, {"02 03 00 A4 00 01"});
        // 65000 is 0xFDE8, above the signed 16-bit limit of 32767, so the entry has to be handled
        // as an unsigned value.
        row("write 65000", [](Bench& b) { b.device.txtSetValues(0).setText("65000"); b.device.cmdSetV(0); },
            {"02 06 00 96 FD E8 29 0B"});
        // 300 = 1 * 256 + 44, sent high byte first as 01 2C.
        row("write 300 as 1, 44", [](Bench& b) { b.device.txtSetValues(3).setText("300"); b.device.cmdSetV(3); },
            {"02 06 00 99 01 2C"});
        // The box is not filled here, so the row also fixes the page's preset: 8542 is 0x215E, and
        // the end characters below are 23389 = 0x5B5D.
        row("start characters 8542", [](Bench& b) { b.device.cmdSetV(5); }, {"02 06 00 9B 21 5E"});
        row("end characters 23389", [](Bench& b) { b.device.cmdSetV(6); }, {"02 06 00 9C 5B 5D"});
        // The pair with 3.5 pins the rounding of halves: rounding up would send 3 here, and
        // cutting off would send 3 in the next row.
        row("2.5 rounds to even 2", [](Bench& b) { b.device.txtSetValues(2).setText("2.5"); b.device.cmdSetV(2); },
            {"02 06 00 98 00 02"});
        row("3.5 rounds to even 4", [](Bench& b) { b.device.txtSetValues(2).setText("3.5"); b.device.cmdSetV(2); },
            {"02 06 00 98 00 04"});
        // Ordinary commands take their station from the shared box, so the first byte is 07
        // although the simulated logger stays at station 2.
        row("station from txtStationID", [](Bench& b) { b.rig.shared.txtStationID.setText("7"); b.device.cmdReadSet(1); },
            {"07 03 00 97 00 01"});
        // This request is fixed. It has to work when the logger's address is unknown, so neither
        // the station box nor the address box may change it.
        row("address read ignores the boxes",
            [](Bench& b) { b.device.txtSetID_0.setText("9"); b.rig.shared.txtStationID.setText("7"); b.device.cmdReadAdd(); },
            {"FA 25 02 00 00 01 99 FE"});
        // The old address is the station byte and the new one the value for register 0x0B00. The 1
        // comes from the preset of txtSetID_0.
        row("address change 1 to 5",
            [](Bench& b) { b.device.txtSetID_1.setText("5"); b.device.cmdChangeID(); }, {"01 06 0B 00 00 05 4B ED"});
        // Addresses are cut, not rounded as the parameters are: 3.7 gives station 3, and 12.9
        // gives 12 = 0x0C, where rounding would give 13.
        row("address fractions dropped",
            [](Bench& b) { b.device.txtSetID_0.setText("3.7"); b.device.txtSetID_1.setText("12.9"); b.device.cmdChangeID(); },
            {"03 06 0B 00 00 0C"});
        row("clock read", [](Bench& b) { b.device.cmdTimeRead(); }, {"02 03 00 91 00 04 15 D7"});
        // The box digits go out as BCD: year 24 becomes 20 24, weekday 1 and month 5 become 01 05,
        // day 5 and hour 9 become 05 09, and minute 3 and second 7 become 03 07.
        row("clock write from the PC", [](Bench& b) { b.device.cmdCurrent(); b.device.cmdTimeWrite(); },
            {"02 06 00 89 20 24 41 C8", "02 06 00 88 01 05", "02 06 00 87 05 09", "02 06 00 86 03 07",
             "02 05 00 08 FF 00 0D CB"});
        // 11 May 2024 is a Saturday, weekday 7, so the second frame carries 07 05. The texts are
        // listed second, minute, hour, weekday, day, month, year.
        row("empty weekday from the date (Saturday)",
            [](Bench& b) {
                const char* texts[] = {"0", "30", "23", "", "11", "5", "24"};
                for (int k = 0; k < 7; ++k)
                    b.device.txtTime(k).setText(texts[k]);
                b.device.cmdTimeWrite();
            },
            {"02 06 00 89 20 24", "02 06 00 88 07 05", "02 06 00 87 11 23", "02 06 00 86 30 00", "02 05 00 08 FF 00"});
        // 0 lies outside the weekdays 1 to 7 and is treated like an empty box; 5 May 2024 is a
        // Sunday, so 1 is sent.
        row("weekday 0 of a reset clock taken from the date",
            [](Bench& b) { b.device.cmdCurrent(); b.device.txtTime_3.setText("0"); b.device.cmdTimeWrite(); },
            {"02 06 00 89 20 24", "02 06 00 88 01 05", "02 06 00 87 05 09", "02 06 00 86 03 07", "02 05 00 08 FF 00"});
        row("start time read", [](Bench& b) { b.device.cmdRecStart(); }, {"02 03 00 18 00 04 C4 3D"});
        // Same boxes and same order as the clock write, but to registers 27 down to 24 and with
        // coil 10 in place of coil 8.
        row("start time write", [](Bench& b) { b.device.cmdCurrent(); b.device.cmdSetRecTime(); },
            {"02 06 00 1B 20 24", "02 06 00 1A 01 05", "02 06 00 19 05 09", "02 06 00 18 03 07",
             "02 05 00 0A FF 00 AC 0B"});
        row("interval read", [](Bench& b) { b.device.cmdReadInterv(); }, {"02 03 00 A0 00 01 84 1B"});
        row("interval write 300", [](Bench& b) { b.device.txtRecInt.setText("300"); b.device.cmdSetRecInt(); },
            {"02 06 00 A0 01 2C"});
        // One request reads both counters, registers 41 and 42, so the two labels come from the
        // same reply.
        row("monitor", [](Bench& b) { b.device.cmdStartMonitor(); }, {"02 03 00 29 00 02 15 F0"});
        row("scale read 0", [](Bench& b) { b.device.cmdReadScale(0); }, {"02 03 00 38 00 01 05 F4"});
        row("scale write 1000 to 1", [](Bench& b) { b.device.txtScaleValue_1.setText("1000"); b.device.cmdSetScale(1); },
            {"02 06 00 39 03 E8 59 4A"});
        row("point count sends nothing", [](Bench& b) { b.device.cmdSetNum(); }, {});
        row("PC time sends nothing", [](Bench& b) { b.device.cmdCurrent(); }, {});
    }
    void frames()
    {
        QFETCH(Action, click);
        QFETCH(QStringList, frames);
        Bench b;
        click(b);
        const QStringList sent = b.rig.sent();
        // The counts are compared first, so the loop cannot index past the sent frames and an
        // extra frame is noticed too.
        QCOMPARE(sent.size(), frames.size());
        // Sent frames are hex text with spaces. Cutting them to the length of the expected text
        // makes the CRC optional in a row.
        for (int i = 0; i < frames.size(); ++i)
            QCOMPARE(sent[i].left(frames[i].size()), frames[i]);
        QVERIFY(b.rig.dialogs.messages().isEmpty());
    }

    // What a reply from the logger leaves in the boxes.
    void readsShowTheDevice_data()
    {
        QTest::addColumn<Action>("prepare");
        QTest::addColumn<Action>("click");
        QTest::addColumn<std::function<QString(Bench&)>>("shown");
        QTest::addColumn<QString>("expected");
        using Shown = std::function<QString(Bench&)>;
        // Captures by copy because the returned function runs long after this data slot has ended.
        const auto reg = [](int addr, quint16 value) { return [=](Bench& b) { b.rig.model.setReg(addr, value); }; };
        QTest::newRow("0xFDE8 is 65000") << Action(reg(150, 0xFDE8)) << Action([](Bench& b) { b.device.cmdReadSet(0); })
                                         << Shown([](Bench& b) { return b.device.txtSetValues(0).text(); }) << "65000";
        // A set top bit must not turn the value negative: 0x8000 has to read 32768, not -32768.
        // Register 159 is parameter 9.
        QTest::newRow("0x8000 is 32768, hidden row") << Action(reg(159, 0x8000))
                                         << Action([](Bench& b) { b.device.cmdReadSet(9); })
                                         << Shown([](Bench& b) { return b.device.txtSetValues(9).text(); }) << "32768";
        // The point count box belongs to the shared state and not to this page, so a read of
        // parameter 11 must land there.
        QTest::newRow("point count into the shared box") << Action(reg(161, 12))
                                         << Action([](Bench& b) { b.device.cmdReadSet(11); })
                                         << Shown([](Bench& b) { return b.rig.shared.txtSetValues_11.text(); }) << "12";
        QTest::newRow("interval 0xFFFF") << Action(reg(160, 0xFFFF)) << Action([](Bench& b) { b.device.cmdReadInterv(); })
                                         << Shown([](Bench& b) { return b.device.txtRecInt.text(); }) << "65535";
        QTest::newRow("scale 1000") << Action(reg(56, 1000)) << Action([](Bench& b) { b.device.cmdReadScale(0); })
                                    << Shown([](Bench& b) { return b.device.txtScaleValue_0.text(); }) << "1000";
        QTest::newRow("scale 1 is 57") << Action(reg(57, 0)) << Action([](Bench& b) { b.device.cmdReadScale(1); })
                                       << Shown([](Bench& b) { return b.device.txtScaleValue_1.text(); }) << "0";
        QTest::newRow("monitor 300 and 60")
            << Action([](Bench& b) { b.rig.model.setReg(41, 300); b.rig.model.setReg(42, 60); })
            << Action([](Bench& b) { b.device.cmdStartMonitor(); })
            << Shown([](Bench& b) { return b.device.lblStartCount.text() + "/" + b.device.lblMinuterCount.text(); })
            << "300/60";
        // The station box still says 2 while the logger is at 7; the reply is accepted anyway and
        // its address shown.
        QTest::newRow("address of the logger") << Action([](Bench& b) { b.rig.model.station = 7; })
                                               << Action([](Bench& b) { b.device.cmdReadAdd(); })
                                               << Shown([](Bench& b) { return b.device.txtSetID_0.text(); }) << "7";
    }
    void readsShowTheDevice()
    {
        QFETCH(Action, prepare);
        QFETCH(Action, click);
        QFETCH(std::function<QString(Bench&)>, shown);
        QFETCH(QString, expected);
        Bench b;
        prepare(b);
        click(b);
        QCOMPARE(shown(b), expected);
    }

    // A reply that fails the check leaves every box as it was; the reply is shown.
    void failedReplyKeepsTheBox_data()
    {
        QTest::addColumn<Action>("click");
        QTest::addColumn<sim::Faults>("fault");
        // Three kinds of failure: a reply that reports an error, none at all, and one that lost
        // its last four bytes.
        const sim::Faults exception{.exceptionCode = 2};
        const sim::Faults silence{.noReply = true};
        const sim::Faults cut{.truncateBy = 4};
        const Action readParameter = [](Bench& b) { b.device.cmdReadSet(3); };
        const Action readClock = [](Bench& b) { b.device.cmdTimeRead(); };
        QTest::newRow("parameter, exception") << readParameter << exception;
        QTest::newRow("parameter, no reply") << readParameter << silence;
        QTest::newRow("parameter, cut short") << readParameter << cut;
        QTest::newRow("clock, exception") << readClock << exception;
        QTest::newRow("start time, exception") << Action([](Bench& b) { b.device.cmdRecStart(); }) << exception;
        QTest::newRow("interval, exception") << Action([](Bench& b) { b.device.cmdReadInterv(); }) << exception;
        QTest::newRow("monitor, exception") << Action([](Bench& b) { b.device.cmdStartMonitor(); }) << exception;
        QTest::newRow("scale, exception") << Action([](Bench& b) { b.device.cmdReadScale(1); }) << exception;
        QTest::newRow("address read, exception")
            << Action([](Bench& b) { b.rig.model.station = 4; b.device.cmdReadAdd(); }) << exception;
        QTest::newRow("address change, exception") << Action([](Bench& b) { b.device.cmdChangeID(); }) << exception;
        QTest::newRow("address change, no echo") << Action([](Bench& b) { b.device.cmdChangeID(); }) << silence;
    }
    void failedReplyKeepsTheBox()
    {
        QFETCH(Action, click);
        QFETCH(sim::Faults, fault);
        Bench b;
        // The address change is sent to the station in txtSetID_0, preset to 1. The logger and the
        // station box are moved to 1 so that it hears every command of the table.
        b.rig.model.station = 1;  // the address commands start from 1
        b.rig.shared.txtStationID.setText("1");
        for (int i = 0; i < 200; ++i)  // a reply taken would change every box
            b.rig.model.setReg(i, 0x0101);
        b.rig.model.nextFaults = {fault};
        // Puts real texts into the time boxes, so that a clearing of them would be noticed as well
        // as an overwriting.
        b.device.cmdCurrent();
        // Remember every box, then click and compare.
        QList<panel::Field*> boxes = {&b.device.txtSetValues(3), &b.device.txtRecInt, &b.device.lblStartCount,
                                    &b.device.lblMinuterCount, &b.device.txtScaleValue_1, &b.device.txtSetID_0};
        for (int k = 0; k < 7; ++k)
            boxes << &b.device.txtTime(k);
        QStringList before;
        for (auto* f : boxes)
            before << f->text();
        // The target of the address change. It is left out of the compared boxes; a change wrongly
        // taken as done would show as 5 in txtSetID_0.
        b.device.txtSetID_1.setText("5");
        click(b);
        QStringList after;
        for (auto* f : boxes)
            after << f->text();
        QCOMPARE(after, before);
        // One click is one frame: a failed exchange is not repeated.
        QCOMPARE(b.rig.sent().size(), 1);
        if (!fault.noReply)
            QVERIFY(!b.rig.echo.txtState.text().isEmpty());
    }

    // A read takes its value only from a reply that passes the reply rule
    // (station, function, length, CRC, one stray leading byte dropped).
    // Otherwise the box keeps its text and the status line names the failure.
    void readTakesOnlyAPassingReply_data()
    {
        QTest::addColumn<Action>("prepare");  // the logger's value and the box's text before
        QTest::addColumn<Action>("click");
        QTest::addColumn<std::function<QString(Bench&)>>("shown");
        QTest::addColumn<QString>("value");   // what a passing reply shows
        QTest::addColumn<std::function<void(Bench&)>>("line");
        QTest::addColumn<QString>("notice");  // empty: the value is taken
        using Shown = std::function<QString(Bench&)>;
        // One read command with all that is needed to judge it. The rows are formed by crossing
        // these with the line conditions below.
        struct Read {
            const char* name;
            Action prepare;
            Action click;
            Shown shown;
            QString value;
            // Set for the address read, which accepts any station and therefore uses the second
            // notice column.
            bool fromAnyStation;
        };
        // The box is passed as a function and not as a reference because the Bench holding it is
        // created later, inside the test. The text "old" makes sure that an untouched box differs
        // from the value a good reply would show.
        const auto reg = [](int addr, quint16 value, panel::Field& (*box)(Bench&)) {
            return Action([=](Bench& b) { b.rig.model.setReg(addr, value); box(b).setText("old"); });
        };
        const Read reads[] = {
            {"parameter 3", reg(153, 4321, [](Bench& b) -> panel::Field& { return b.device.txtSetValues(3); }),
             [](Bench& b) { b.device.cmdReadSet(3); }, [](Bench& b) { return b.device.txtSetValues(3).text(); },
             "4321", false},
            {"point count", reg(161, 9, [](Bench& b) -> panel::Field& { return b.rig.shared.txtSetValues_11; }),
             [](Bench& b) { b.device.cmdReadSet(11); }, [](Bench& b) { return b.rig.shared.txtSetValues_11.text(); },
             "9", false},
            {"record interval", reg(160, 600, [](Bench& b) -> panel::Field& { return b.device.txtRecInt; }),
             [](Bench& b) { b.device.cmdReadInterv(); }, [](Bench& b) { return b.device.txtRecInt.text(); }, "600",
             false},
            {"scale 1", reg(57, 1000, [](Bench& b) -> panel::Field& { return b.device.txtScaleValue_1; }),
             [](Bench& b) { b.device.cmdReadScale(1); }, [](Bench& b) { return b.device.txtScaleValue_1.text(); },
             "1000", false},
            {"storage monitor",
             [](Bench& b) {
                 // Different numbers in the two registers reveal swapped labels: the expected text
                 // is 300/60.
                 b.rig.model.setReg(41, 300);
                 b.rig.model.setReg(42, 60);
                 b.device.lblStartCount.setText("old");
                 b.device.lblMinuterCount.setText("old");
             },
             [](Bench& b) { b.device.cmdStartMonitor(); },
             [](Bench& b) { return b.device.lblStartCount.text() + "/" + b.device.lblMinuterCount.text(); },
             "300/60", false},
            {"start time",
             [](Bench& b) {
                 // 0x3015 holds minute 30 and second 15, and 0x2025 holds the year, so the boxes
                 // for year and minute show 25/30.
                 for (int r = 0; r < 4; ++r)
                     b.rig.model.setReg(24 + r, std::array<quint16, 4>{0x3015, 0x0908, 0x0611, 0x2025}[r]);
                 b.device.txtTime_6.setText("old");
                 b.device.txtTime_1.setText("old");
             },
             [](Bench& b) { b.device.cmdRecStart(); },
             [](Bench& b) { return b.device.txtTime_6.text() + "/" + b.device.txtTime_1.text(); }, "25/30", false},
            {"clock",
             [](Bench& b) {
                 // No registers are set here: the simulated clock itself supplies the reply,
                 // January 2024 after power-on, shown as 24/1.
                 b.device.txtTime_6.setText("old");
                 b.device.txtTime_5.setText("old");
             },
             [](Bench& b) { b.device.cmdTimeRead(); },
             [](Bench& b) { return b.device.txtTime_6.text() + "/" + b.device.txtTime_5.text(); }, "24/1", false},
            {"address", [](Bench& b) { b.rig.model.station = 2; b.device.txtSetID_0.setText("old"); },
             [](Bench& b) { b.device.cmdReadAdd(); }, [](Bench& b) { return b.device.txtSetID_0.text(); }, "2", true},
        };
        using Line = std::function<void(Bench&)>;
        const auto faults = [](sim::Faults f) { return Line([f](Bench& b) { b.rig.model.nextFaults = {f}; }); };
        // A frame with a valid CRC that answers something else.
        const auto answer = [](quint8 stationDelta, quint8 function) {
            // The reply must fit in everything but the station or function, otherwise the length
            // or the CRC would reject it first. The Bench is captured by reference, which holds
            // because it outlives the click.
            return Line([=](Bench& b) {
                testing::AnswerNextWith(b.rig, [&b, stationDelta, function](const QByteArray& request) {
                    // For function 3 the register count is in byte 5 of the request: two for the
                    // monitor, four for the clock. The address request has another function and
                    // gets one register.
                    const int count = request[1] == 3 ? quint8(request[5]) : 1;
                    return sim::LoggerModel::ReadReply(quint8(b.rig.model.station + stationDelta), function,
                                                       QVector<quint16>(count, 0x0101));
                });
            });
        };
        // The address read's reply has no length the request tells, and any
        // station may send it: a reply cut short is told by its CRC alone.
        const struct {
            const char* name;
            Line line;
            QString notice;
            QString addressNotice;  // empty: not a fault of the address read
        } lines[] = {
            {"one stray byte first", faults({.strayBytes = 1}), QString(), QString()},
            {"bad CRC", faults({.badCrc = true}), QStringLiteral("校验错误"), QStringLiteral("校验错误")},
            {"reply for another function", answer(0, 4), QStringLiteral("站号或功能码不符"),
             QStringLiteral("站号或功能码不符")},
            {"reply from another station", answer(1, 3), QStringLiteral("站号或功能码不符"), QString()},
            {"exception 2", faults({.exceptionCode = 2}), QStringLiteral("异常应答，代码 2"),
             QStringLiteral("异常应答，代码 2")},
            {"no reply", faults({.noReply = true}), QStringLiteral("无应答"), QStringLiteral("无应答")},
            {"cut short", faults({.truncateBy = 2}), QStringLiteral("应答不完整"), QStringLiteral("校验错误")},
            {"answer after the wait", faults({.delayMs = 1000}), QStringLiteral("无应答"), QStringLiteral("无应答")},
        };
        // Eight reads by eight lines, less the one combination skipped below, give 63 rows.
        for (const Read& read : reads)
            for (const auto& line : lines) {
                const QString notice = read.fromAnyStation ? line.addressNotice : line.notice;
                // Skips the reply from another station for the address read, where it is no fault.
                // The stray byte also has an empty address notice, but it stays in the table since
                // it passes for the other reads as well.
                if (read.fromAnyStation && notice.isEmpty() && !line.notice.isEmpty())
                    continue;
                QTest::addRow("%s, %s", read.name, line.name)
                    << read.prepare << read.click << read.shown << read.value << line.line << notice;
            }
    }
    void readTakesOnlyAPassingReply()
    {
        QFETCH(Action, prepare);
        QFETCH(Action, click);
        QFETCH(std::function<QString(Bench&)>, shown);
        QFETCH(QString, value);
        QFETCH(std::function<void(Bench&)>, line);
        QFETCH(QString, notice);
        Bench b;
        prepare(b);
        // Taken before the line is disturbed, so that it holds the prepared "old" texts and can be
        // compared after the click.
        const QString before = shown(b);
        line(b);
        click(b);
        QCOMPARE(b.rig.sent().size(), 1);
        // An empty notice stands for a reply that passes: the value appears and the status line is
        // blank. Otherwise the text stays and the reason is looked for as part of the sentence.
        if (notice.isEmpty()) {
            QCOMPARE(shown(b), value);
            QCOMPARE(b.rig.echo.notice.text(), QString());
        } else {
            QCOMPARE(shown(b), before);
            QVERIFY2(b.rig.echo.notice.text().contains(notice), qPrintable(b.rig.echo.notice.text()));
        }
        // A failed read is reported on the status line alone; a dialog would need a click from the
        // operator.
        QVERIFY(b.rig.dialogs.messages().isEmpty());
    }

    // The failure of a read stays on the status line until a read passes;
    // the line's other sentences are left to their writers.
    void readNoticeLastsUntilAReadPasses()
    {
        Bench b;
        // One entry affects one exchange, so the write and the reads after it are answered
        // normally.
        b.rig.model.nextFaults = {{.noReply = true}};
        b.device.cmdReadSet(0);
        QVERIFY(b.rig.echo.notice.text().contains(QStringLiteral("无应答")));
        b.device.txtSetValues(0).setText("65000");
        b.device.cmdSetV(0);  // a write says nothing there
        QVERIFY(b.rig.echo.notice.text().contains(QStringLiteral("无应答")));
        // A read of another register clears the failure too: the notice belongs to reads as a
        // whole, not to the box that failed.
        b.device.cmdReadScale(0);
        QCOMPARE(b.rig.echo.notice.text(), QString());
        // A sentence that a read did not write. The page has to tell its own notice from others,
        // as a passing read may remove only its own.
        b.rig.echo.notice.setText(QStringLiteral("串口已断开"));
        b.device.cmdReadScale(0);
        QCOMPARE(b.rig.echo.notice.text(), QStringLiteral("串口已断开"));
        b.rig.port.close();
        b.rig.echo.notice.setText({});
        b.device.cmdReadScale(0);  // a closed port says nothing
        QCOMPARE(b.rig.echo.notice.text(), QString());
    }

    // A bad entry is named to the operator and nothing goes out.
    void refusedEntrySendsNothing_data()
    {
        QTest::addColumn<Action>("click");
        QTest::addColumn<QString>("named");  // part of the message that names the box
        // Sets the box and clicks its own write button, so the message has to name exactly that
        // parameter.
        const auto setV = [](int i, const char* text) {
            return Action([=](Bench& b) { b.device.txtSetValues(i).setText(text); b.device.cmdSetV(i); });
        };
        const auto clock = [](int k, const char* text) {
            return Action([=](Bench& b) { b.device.cmdCurrent(); b.device.txtTime(k).setText(text); b.device.cmdTimeWrite(); });
        };
        // Both addresses are entered, so a row can spoil one while the other stays good, and the
        // message shows which one was refused.
        const auto change = [](const char* from, const char* to) {
            return Action([=](Bench& b) { b.device.txtSetID_0.setText(from); b.device.txtSetID_1.setText(to); b.device.cmdChangeID(); });
        };
        QTest::newRow("parameter 65536") << setV(3, "65536") << "工作时间间隔";
        // The half goes to the even neighbour, 65536, one more than a register holds. The range
        // therefore has to be checked after rounding.
        QTest::newRow("parameter 65535.5 rounds out") << setV(3, "65535.5") << "工作时间间隔";
        QTest::newRow("parameter negative") << setV(0, "-1") << "运行模式";
        QTest::newRow("parameter text") << setV(7, "abc") << "主动上传时间间隔";
        QTest::newRow("parameter empty") << setV(12, "") << "通道3支持的测点数";
        QTest::newRow("interval 70000")
            << Action([](Bench& b) { b.device.txtRecInt.setText("70000"); b.device.cmdSetRecInt(); }) << "记录时间间隔";
        QTest::newRow("scale negative")
            << Action([](Bench& b) { b.device.txtScaleValue_0.setText("-5"); b.device.cmdSetScale(0); }) << "缩放系数";
        QTest::newRow("station 300")
            << Action([](Bench& b) { b.rig.shared.txtStationID.setText("300"); b.device.cmdReadSet(0); }) << "设备地址";
        // Station 0 addresses all devices on a Modbus line, so a change sent there would give
        // every logger the same address.
        QTest::newRow("change from 0 (broadcast)") << change("0", "5") << "将地址";
        // Cutting the fraction turns 0.5 into 0, so the check has to look at the number that would
        // be sent, not at the text.
        QTest::newRow("change from 0.5 (broadcast)") << change("0.5", "5") << "将地址";
        QTest::newRow("change to 0") << change("1", "0") << "改为";
        QTest::newRow("change to 256") << change("1", "256") << "改为";
        QTest::newRow("change to text") << change("1", "x") << "改为";
        QTest::newRow("clock empty year") << clock(6, "") << "年";
        QTest::newRow("clock month 13") << clock(5, "13") << "月";
        QTest::newRow("clock day 0") << clock(4, "0") << "日";
        QTest::newRow("clock hour 24") << clock(2, "24") << "时";
        QTest::newRow("clock minute 60") << clock(1, "60") << "分";
        // The registers hold BCD, but the boxes take decimal digits; 1A must not slip through as a
        // byte.
        QTest::newRow("clock second in hex digits") << clock(0, "1A") << "秒";
        QTest::newRow("clock three digits") << clock(0, "007") << "秒";
        // With the weekday box empty the weekday has to come from the date, and 31 February has
        // none. The message names the date, as the operator cannot see the weekday box.
        QTest::newRow("hidden weekday empty on 31 February")
            << Action([](Bench& b) {
                   b.device.cmdCurrent();
                   b.device.txtTime_3.setText("");
                   b.device.txtTime_5.setText("2");
                   b.device.txtTime_4.setText("31");
                   b.device.cmdTimeWrite();
               })
            << "2 月 31 日";
        // The year bytes reach to 2099. Both clicks together must bring up a single message, the
        // one naming the year.
        QTest::newRow("PC time from 2100 on")
            << Action([](Bench& b) {
                   b.rig.clock.setLocalStart(QDateTime(QDate(2100, 1, 1), QTime(8, 0)));
                   b.device.cmdCurrent();
                   b.device.cmdTimeWrite();
               })
            << "年";
        QTest::newRow("start time minute 75")
            << Action([](Bench& b) { b.device.cmdCurrent(); b.device.txtTime_1.setText("75"); b.device.cmdSetRecTime(); })
            << "分";
        QTest::newRow("point count 65") << Action([](Bench& b) { b.rig.shared.txtSetValues_11.setText("65"); b.device.cmdSetNum(); })
                                        << "65";
    }
    void refusedEntrySendsNothing()
    {
        QFETCH(Action, click);
        QFETCH(QString, named);
        Bench b;
        click(b);
        QCOMPARE(b.rig.sent(), QStringList());
        const QStringList messages = b.rig.dialogs.messages();
        // Exactly one message: a bad entry must neither pass silently nor be reported twice.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(named), qPrintable(messages[0]));
        // Also proves that a refused point count stops before the grid is laid out; the data
        // length keeps its preset of 16.
        QCOMPARE(b.grid.laidOut, -1);
        QCOMPARE(b.rig.shared.txtDataLength.text(), QStringLiteral("16"));
    }

    void pointCountLaysOutTheGrid()
    {
        Bench b;
        b.rig.port.close();  // works the same with the port closed
        b.rig.shared.txtSetValues_11.setText("5");
        b.device.cmdSetNum();
        // One accepted count has three effects that must agree: the grid, the shared PointCount
        // and the data length box.
        QCOMPARE(b.grid.laidOut, 5);
        QCOMPARE(b.rig.shared.PointCount, 5);
        QCOMPARE(b.rig.shared.txtDataLength.text(), QStringLiteral("5"));
    }

    // The clock reply bytes 3..10 as box texts (second, minute, hour,
    // weekday, day, month, year); the century is not shown. A reply that does
    // not pass the reply rule fills no box, not even the ones it holds bytes for.
    void clockReplyDecoding_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("withWeekday");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("notice");
        // 45 07 is minute and second, shown as 45 and 7 without a leading zero; 17 13 is day and
        // hour, and 03 12 weekday and month. The century byte 20 has no box.
        QTest::newRow("the example") << WithCrc(Hex("02 03 08 45 07 17 13 03 12 20 24")) << true
                                     << QStringList{"7", "45", "13", "3", "17", "12", "24"} << QString();
        QTest::newRow("zero bytes as one digit") << WithCrc(Hex("02 03 08 00 00 01 00 01 01 20 00")) << true
                                                 << QStringList{"0", "0", "0", "1", "1", "1", "0"} << QString();
        // The start time reply carries weekday 6, but its box keeps "old", since only the clock
        // read fills that box.
        QTest::newRow("start time keeps the weekday") << WithCrc(Hex("02 03 08 30 15 09 08 06 11 20 25")) << false
                                                      << QStringList{"15", "30", "8", "old", "9", "11", "25"}
                                                      << QString();
        // The header announces eight data bytes and three follow. Minute, second and day could be
        // read from them, yet no box may change.
        QTest::newRow("short reply fills nothing") << Hex("02 03 08 59 58 31") << true
                                                   << QStringList{"old", "old", "old", "old", "old", "old", "old"}
                                                   << QStringLiteral("应答不完整");
    }
    void clockReplyDecoding()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, withWeekday);
        QFETCH(QStringList, boxes);
        QFETCH(QString, notice);
        Bench b;
        for (int k = 0; k < 7; ++k)
            b.device.txtTime(k).setText("old");
        testing::AnswerNextWith(b.rig, reply);
        // Both commands decode the same layout; the flag chooses which of them receives the
        // prepared reply.
        withWeekday ? b.device.cmdTimeRead() : b.device.cmdRecStart();
        QStringList texts;
        for (int k = 0; k < 7; ++k)
            texts << b.device.txtTime(k).text();
        QCOMPARE(texts, boxes);
        // The raw reply is shown whether it passes or not, so the operator can see what arrived.
        QCOMPARE(b.rig.echo.txtState.text(), bus::ShowHex(reply));
        if (notice.isEmpty())
            QCOMPARE(b.rig.echo.notice.text(), QString());
        else
            QVERIFY2(b.rig.echo.notice.text().contains(notice), qPrintable(b.rig.echo.notice.text()));
    }

    void pcTimeFill()
    {
        Bench b;  // the manual clock starts on Sunday 5 May 2024 at 09:03:07
        b.device.cmdCurrent();
        QStringList texts;
        for (int k = 0; k < 7; ++k)
            texts << b.device.txtTime(k).text();
        // 5 May 2024 is a Sunday, hence weekday 1; the year is cut to its two last digits.
        QCOMPARE(texts, (QStringList{"7", "3", "9", "1", "5", "5", "24"}));
    }

    // The write holds the link through its pauses and sends the values it
    // checked at the start, even if a box is edited on the way.
    void clockWriteOrderAndPauses()
    {
        Bench b;
        QList<qint64> at;
        // The fault hook serves as a recorder here: it notes the time of each request and returns
        // no fault, so the logger answers normally.
        b.rig.model.faultFor = [&](const QByteArray&) -> std::optional<sim::Faults> {
            at << b.rig.clock.nowMs();
            return std::nullopt;
        };
        b.device.cmdCurrent();
        // 1200 ms falls in the pause after the third frame, in the middle of the write. The edit
        // and the second click then act as an operator's would.
        b.rig.clock.schedule(1200, [&] {
            b.device.txtTime_6.setText("30");
            b.device.cmdTimeRead();  // refused: the write holds the link
        });
        b.device.cmdTimeWrite();
        const QStringList sent = b.rig.sent();
        // Five frames show that the clock read clicked during the pause sent nothing.
        QCOMPARE(sent.size(), 5);
        QVERIFY(sent[0].startsWith("02 06 00 89 20 24"));
        QVERIFY(sent[4].startsWith("02 05 00 08 FF 00"));
        QCOMPARE(at.size(), 5);
        for (int i = 1; i < 5; ++i)
            QVERIFY2(at[i] - at[i - 1] >= 500, qPrintable(QString::number(at[i] - at[i - 1])));
        QVERIFY(b.rig.echo.notice.text().startsWith(QStringLiteral("通讯忙")));
        // The link has to be released after the last step, or each later command would be refused
        // as busy.
        QVERIFY(!b.rig.link.busy());
        QVERIFY(b.rig.echo.txtCommand.text().startsWith("02 05 00 08 FF 00"));
    }

    void clockWrittenFromThePcReadsBack()
    {
        Bench b;
        b.device.cmdCurrent();
        b.device.cmdTimeWrite();
        // Emptied so that the texts checked below can come only from the reply.
        for (int k = 0; k < 7; ++k)
            b.device.txtTime(k).setText({});
        b.rig.clock.advance(60'000);
        b.device.cmdTimeRead();
        QStringList texts;
        for (int k = 1; k < 7; ++k)
            texts << b.device.txtTime(k).text();
        QCOMPARE(texts, (QStringList{"4", "9", "1", "5", "5", "24"}));  // a minute on from 09:03
        // The second is checked apart from the rest because the time the exchanges take may carry
        // it from 7 to 8.
        QVERIFY(QStringList({"7", "8"}).contains(b.device.txtTime_0.text()));
    }

    void startTimeDrivesTheMonitor()
    {
        Bench b;
        b.device.cmdCurrent();
        b.device.cmdTimeWrite();
        // The logger counts from its own clock, so that clock is set first. The start becomes
        // 09:13:07, 600 s after the 09:03:07 just written.
        b.device.txtTime_1.setText("13");  // ten minutes after the clock was set
        b.device.cmdSetRecTime();
        b.device.txtRecInt.setText("60");
        b.device.cmdSetRecInt();
        b.device.cmdStartMonitor();
        const int left = b.device.lblStartCount.text().toInt();
        // The start time write alone pauses for 2 s, so a little less than 600 s must be left. The
        // lower bound allows for the exchanges without accepting a wrong minute.
        QVERIFY2(left > 590 && left < 600, qPrintable(b.device.lblStartCount.text()));
        QCOMPARE(b.device.lblMinuterCount.text(), QStringLiteral("60"));
    }

    void addressChangeIsConfirmedAndFollowed()
    {
        Bench b;
        b.device.txtSetID_0.setText("2");
        b.device.txtSetID_1.setText("5");
        b.device.cmdChangeID();
        // A function 6 reply repeats the request, so both lines show the same bytes; they differ
        // only in the spaces around the text.
        QCOMPARE(b.rig.echo.txtState.text(), " " + b.rig.echo.txtCommand.text().trimmed());  // the echo
        QCOMPARE(b.device.txtSetID_0.text(), QStringLiteral("5"));
        QCOMPARE(b.rig.shared.txtStationID.text(), QStringLiteral("2"));  // the operator updates it
        // A wrong address on purpose: the 5 expected next must come from the logger's reply and
        // not from the text left by the change.
        b.device.txtSetID_0.setText("1");
        b.device.cmdReadAdd();
        QCOMPARE(b.device.txtSetID_0.text(), QStringLiteral("5"));
        // Does by hand what the operator has to do after a change. The read then works at station
        // 5, which shows that the logger really moved.
        b.rig.shared.txtStationID.setText("5");
        b.rig.model.setReg(150, 1);
        b.device.cmdReadSet(0);
        QCOMPARE(b.device.txtSetValues(0).text(), QStringLiteral("1"));
    }

    void closedPortSendsNothingAndKeepsBoxes()
    {
        Bench b;
        b.rig.port.close();
        b.rig.echo.txtState.setText("old");
        b.device.cmdReadSet(0);
        QCOMPARE(b.device.txtSetValues(0).text(), QStringLiteral("0"));
        // The old reply is cleared even though nothing was sent, so it cannot be taken for an
        // answer to this click.
        QCOMPARE(b.rig.echo.txtState.text(), QString());
        b.device.cmdTimeRead();
        QCOMPARE(b.device.txtTime_0.text(), QString());
        QCOMPARE(b.rig.sent(), QStringList());
        QVERIFY(b.rig.dialogs.messages().isEmpty());
    }
};

// Supplies main() with a Qt application and runs the private slots; the moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDeviceConfig)
#include "test_device_config.moc"
