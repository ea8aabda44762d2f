#include "station.h"

#include "panel/startup.h"

#include <QtTest>
#include <functional>

using testing::Station;

namespace {

constexpr char kModSet[] = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n";

// One operator command and the box contents it starts from. `reads` says
// whether a good reply changes what the window shows.
struct Command {
    const char* name;
    bool reads;
    std::function<void(Station&)> prepare;
    std::function<void(Station&)> run;
};

void TimeBoxes(Station& s, QStringList texts)
{
    for (int k = 0; k < 7; ++k)
        s.device.txtTime(k).setText(texts[k]);
}

const QList<Command>& Commands()
{
    using S = Station&;
    const auto none = [](S) {};
    static const QList<Command> commands = {
        {"live poll once", true, none, [](S s) { s.polling.comDoOnce(); }},
        {"live poll cycle", true, none, [](S s) {
             s.polling.cmdOneM();
             s.rig.clock.advance(3500);
         }},
        {"parameter read", true, [](S s) { s.device.txtSetValues(3).setText("77"); },
         [](S s) { s.device.cmdReadSet(3); }},
        {"parameter write", false, [](S s) { s.device.txtSetValues(3).setText("77"); },
         [](S s) { s.device.cmdSetV(3); }},
        {"address read", true, [](S s) { s.device.txtSetID_0.setText("9"); }, [](S s) { s.device.cmdReadAdd(); }},
        {"address change", true, [](S s) {
             s.device.txtSetID_0.setText("2");
             s.device.txtSetID_1.setText("7");
         },
         [](S s) { s.device.cmdChangeID(); }},
        {"clock read", true, [](S s) { TimeBoxes(s, {"7", "8", "9", "", "10", "11", "25"}); },
         [](S s) { s.device.cmdTimeRead(); }},
        {"clock write", false, [](S s) { TimeBoxes(s, {"7", "8", "9", "", "10", "11", "25"}); },
         [](S s) { s.device.cmdTimeWrite(); }},
        {"start time read", true, [](S s) { TimeBoxes(s, {"7", "8", "9", "3", "10", "11", "25"}); },
         [](S s) { s.device.cmdRecStart(); }},
        {"record interval read", true, [](S s) { s.device.txtRecInt.setText("1"); },
         [](S s) { s.device.cmdReadInterv(); }},
        {"storage monitor read", true, [](S s) {
             s.device.lblStartCount.setText("99");
             s.device.lblMinuterCount.setText("99");
         },
         [](S s) { s.device.cmdStartMonitor(); }},
        {"scale read", true, none, [](S s) { s.device.cmdReadScale(0); }},
        // From the window of a start-up the logger did not answer.
        {"start-up point count", true, [](S s) {
             s.rig.port.close();
             s.rig.writeFile("comm.set", "4,9600\r\n");
             s.rig.writeFile("ModSet.set", kModSet);
             s.rig.model.faults.noReply = true;
             panel::RunStartup(s.rig.ctx, s.ports, s.grid);
             s.rig.model.faults = {};
         },
         [](S s) { panel::RunStartup(s.rig.ctx, s.ports, s.grid); }},
    };
    return commands;
}

// What a faulty reply may leave in the window.
enum class Outcome {
    Kept,      // nothing usable arrived: every field keeps its content
    OldOrNew,  // each field keeps its content or shows what a good reply shows
    Any,       // the bytes decode to whatever they say; only no crash, no hang
};

struct Fault {
    const char* name;
    sim::Faults faults;
    Outcome outcome;
};

const QList<Fault>& FaultList()
{
    const auto with = [](auto set) {
        sim::Faults f;
        set(f);
        return f;
    };
    static const QList<Fault> list = {
        {"late", with([](sim::Faults& f) { f.delayMs = 1500; }), Outcome::Kept},  // every wait is shorter
        {"one stray byte", with([](sim::Faults& f) { f.strayBytes = 1; }), Outcome::OldOrNew},
        {"two stray bytes", with([](sim::Faults& f) { f.strayBytes = 2; }), Outcome::OldOrNew},
        {"bad CRC", with([](sim::Faults& f) { f.badCrc = true; }), Outcome::OldOrNew},
        {"no reply", with([](sim::Faults& f) { f.noReply = true; }), Outcome::Kept},
        {"exception", with([](sim::Faults& f) { f.exceptionCode = 2; }), Outcome::Kept},
        {"truncated", with([](sim::Faults& f) { f.truncateBy = 3; }), Outcome::OldOrNew},
        {"random bytes", with([](sim::Faults& f) { f.randomBytes = true; }), Outcome::Any},
    };
    return list;
}

bool IsPoll(const Command& command) { return QByteArray(command.name).startsWith("live poll"); }

}  // namespace

class TestFaults : public QObject {
    Q_OBJECT
private slots:
    // Every command under every fault, on every reply it gets: no crash, no
    // message box, an end within its waits, fields as the fault allows, and
    // a free link that works at once with a good logger.
    void commandUnderFault_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("fault");
        for (int c = 0; c < Commands().size(); ++c)
            for (int f = 0; f < FaultList().size(); ++f)
                QTest::addRow("%s, %s", Commands()[c].name, FaultList()[f].name) << c << f;
    }
    void commandUnderFault()
    {
        QFETCH(int, command);
        QFETCH(int, fault);
        const Command& cmd = Commands()[command];
        const Fault& flt = FaultList()[fault];

        Station good;
        cmd.prepare(good);
        const QMap<QString, QString> before = good.fields();
        cmd.run(good);
        const QMap<QString, QString> answered = good.fields();
        if (cmd.reads)
            QVERIFY2(answered != before, "a good reply must show something for the fault to be seen");

        Station s;
        cmd.prepare(s);
        s.rig.model.faults = flt.faults;
        cmd.run(s);
        QVERIFY(s.rig.clock.nowMs() <= 5000);  // the longest command: four writes and a coil
        QCOMPARE(s.rig.clock.waitsRunning(), 0);
        QVERIFY(!s.rig.link.busy());
        QVERIFY(s.rig.dialogs.asked.isEmpty());

        const QMap<QString, QString> after = s.fields();
        // Polls are counted as they go out, whatever comes back.
        QCOMPARE(after["lblCounter"], answered["lblCounter"]);
        Outcome outcome = flt.outcome;
        if (IsPoll(cmd) && flt.faults.strayBytes == 2)
            outcome = Outcome::Any;  // one stray byte is dropped; the second shifts every value
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QString& name = it.key();
            const QString message = QStringLiteral("%1: \"%2\", was \"%3\", a good reply gives \"%4\"")
                                        .arg(name, it.value(), before[name], answered[name]);
            if (outcome == Outcome::Kept && name != "lblCounter")
                QVERIFY2(it.value() == before[name], qPrintable(message));
            else if (outcome == Outcome::OldOrNew)
                QVERIFY2(it.value() == before[name] || it.value() == answered[name], qPrintable(message));
        }

        // The logger mends: the next command goes out at once and is answered.
        s.polling.cmdStopOnce();
        s.rig.model.faults = {};
        s.rig.clock.advance(2000);  // a late reply lands, unasked for
        s.rig.sent();
        s.device.cmdReadAdd();
        QCOMPARE(s.rig.sent().size(), 1);
        QCOMPARE(s.device.txtSetID_0.text(), QString::number(s.rig.model.station));
        QVERIFY(!s.rig.link.busy());
    }
};

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
