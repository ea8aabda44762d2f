// The built logger-tool against logger-sim on a pseudo-terminal, in real
// time: the clock under a given drift, poll values as the logger sent them,
// a parameter written and read back.
#include "e2e_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace e2e;

namespace {

// Runs the command-line tool as a separate process against a simulated logger and judges it from
// two sides: the text it prints and the frames the simulator logged. A test makes a program
// folder, starts a SimLine on it, runs Tool with the same folder and compares. JsonObject reads
// the printed JSON, and PollReplies rebuilds the expected values from the simulator's log, so a
// poll is checked against what really went over the line. The simulator keeps its state between
// tool runs of one test, so their order matters.
QJsonObject JsonObject(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

// The registers of the replies the simulated logger sent to polls of `count`
// registers from 0, as the logger reports its points: 65535 is no sensor
// and shows 0, above 40000 negative.
QList<QList<double>> PollReplies(SimLine& sim, int count)
{
    // The log is scanned for a request line, and the line straight after it is taken as its reply.
    // The search text stops before the checksum; for 6 registers it is "02 03 00 00 00 06". A
    // request on the last line has no reply and is left out.
    QList<QList<double>> replies;
    const QString request = QStringLiteral("02 03 00 00 00 %1").arg(count, 2, 16, QLatin1Char('0')).toUpper();
    const QStringList lines = sim.log().split(u'\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].contains(QStringLiteral("<- ") + request))
            continue;
        const QStringList bytes = lines[i + 1].section(QStringLiteral("-> "), 1).split(u' ');
        QList<double> values;
        for (int k = 0; k < count; ++k) {
            // Three bytes come before the data, so register k lies at bytes 3 + 2k and 4 + 2k,
            // high byte first. A byte missing from a short reply counts as 0.
            const int v = bytes.value(3 + 2 * k).toInt(nullptr, 16) * 256 + bytes.value(4 + 2 * k).toInt(nullptr, 16);
            // The registers are tenths: 00 D7 is 215 and gives 21.5, FF F6 is 65526 and gives
            // -1.0. Dividing a whole number by 10.0 gives the double nearest to the decimal, the
            // same one that parsing "21.3" gives, so the test can compare for equality.
            values << (v == 65535 ? 0 : v > 40000 ? v - 65536 : v) / 10.0;
        }
        replies << values;
    }
    return replies;
}

}  // namespace

class TestCliEndToEndCommands : public QObject {
    Q_OBJECT
private slots:
    // The logger's clock 45 s behind: a sync with a wider --max-drift writes
    // nothing, one with a narrower one sets it.
    void clockSyncUnderAGivenDrift()
    {
        // The folder is declared before the simulator, so it is destroyed after it.
        ProgramFolder folder;
        SimLine sim(folder.path(), {"--clock-drift", "-45"});
        const QStringList common{"--program-folder", folder.path(), "--json"};

        const ToolRun read = Tool(QStringList{"clock"} + common);
        QCOMPARE(read.exitCode, 0);
        const int drift = JsonObject(read.out).value("drift_s").toInt();
        // The window leaves a second or two around -45 because the clocks run on while the tool
        // starts and reads.
        QVERIFY2(drift <= -44 && drift >= -47, qPrintable(read.out));

        const ToolRun within = Tool(QStringList{"clock", "--sync", "--max-drift", "120"} + common);
        QCOMPARE(within.exitCode, 0);
        QCOMPARE(JsonObject(within.out).value("set").toBool(), false);
        // The log holds both runs so far. Nothing but reads of four registers from 0x91 may be in
        // it, which proves that the sync within 120 s wrote nothing.
        for (const QString& request : sim.requests())
            QVERIFY2(request.startsWith(QStringLiteral("02 03 00 91 00 04")), qPrintable(request));

        const ToolRun over = Tool(QStringList{"clock", "--sync", "--max-drift", "10"} + common);
        QCOMPARE(over.exitCode, 0);
        const QJsonObject set = JsonObject(over.out);
        QCOMPARE(set.value("set").toBool(), true);
        QVERIFY2(qAbs(set.value("drift_after_s").toInt()) <= 1, qPrintable(over.out));
        // Modbus function 05 with FF 00 switches coil 8 on; the clock is set with this frame among
        // the requests.
        QVERIFY(sim.requests().contains(QStringLiteral("02 05 00 08 FF 00 0D CB")));

        // A new process reads the clock again, so the result rests on the logger's state and not
        // on what the sync reported.
        const ToolRun after = Tool(QStringList{"clock"} + common);
        QVERIFY2(qAbs(JsonObject(after.out).value("drift_s").toInt()) <= 1, qPrintable(after.out));
    }

    // Every line a poll; the values are those of the logger's replies.
    void pollJsonValues()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {"--points", "6"});
        const ToolRun run = Tool({"poll", "--count", "3", "--interval-ms", "200", "--json", "--program-folder",
                                  folder.path()});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        // The poll was given no point count, yet three requests for six registers must be in the
        // log.
        const QList<QList<double>> replies = PollReplies(sim, 6);
        QCOMPARE(replies.size(), 3);
        QDateTime previous;
        for (int i = 0; i < 3; ++i) {
            const QJsonObject o = JsonObject(lines[i]);
            QCOMPARE(o.value("station").toInt(), 2);
            QList<double> values;
            for (const QJsonValue& v : o.value("values").toArray())
                values << v.toDouble();
            QCOMPARE(values, replies[i]);
            const QDateTime time = QDateTime::fromString(o.value("computer_time").toString(), Qt::ISODateWithMs);
            QVERIFY(time.isValid());
            if (i > 0) {
                const qint64 step = previous.msecsTo(time);
                // Two polls 200 ms apart may come slightly early or late, but a step of 400 ms
                // would mean that a whole interval was lost.
                QVERIFY2(step >= 190 && step < 400, qPrintable(QString::number(step)));
            }
            previous = time;
        }

        const ToolRun text = Tool({"poll", "--count", "1", "--points", "2", "--program-folder", folder.path()});
        QCOMPARE(text.exitCode, 0);
        const QStringList fields = text.out.trimmed().split(u'\t');
        QCOMPARE(fields.size(), 3);
        QVERIFY(QDateTime::fromString(fields[0], QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).isValid());
        // The three polls above asked for six registers and do not match a request for two, so the
        // last match is this run's reply.
        const QList<double> last = PollReplies(sim, 2).last();
        QCOMPARE(fields.mid(1), (QStringList{QString::number(last[0], 'f', 1), QString::number(last[1], 'f', 1)}));
    }

    void paramSetAndReadBack()
    {
        ProgramFolder folder;
        SimLine sim(folder.path(), {});
        const ToolRun set = Tool({"param", "set", "3", "240", "--json", "--program-folder", folder.path()});
        QCOMPARE(set.exitCode, 0);
        QCOMPARE(JsonObject(set.out).value("read_back").toInt(), 240);
        const ToolRun get = Tool({"param", "get", "3", "--program-folder", folder.path()});
        QCOMPARE(get.exitCode, 0);
        // The value is the last word of the second output line, whatever the padding between the
        // columns.
        QCOMPARE(get.out.split(u'\n').value(1).split(u' ', Qt::SkipEmptyParts).last(), QStringLiteral("240"));
        // Parameter 3 is register 0x99, and 240 is 0x00F0. The set reads the register, writes it
        // and reads it back; the get adds the fourth frame.
        QCOMPARE(sim.requests(), (QStringList{"02 03 00 99 00 01 54 16", "02 06 00 99 00 F0 59 92",
                                              "02 03 00 99 00 01 54 16", "02 03 00 99 00 01 54 16"}));
        // The write, and only the write, is in the archive's audit trail.
        const ToolRun verified = Tool({"archive", "verify", "--json", "--program-folder", folder.path()});
        QCOMPARE(verified.exitCode, 0);
        QCOMPARE(JsonObject(verified.out).value("links").toInt(), 1);
    }
};

// No display is needed. The test class is declared in this source file, so its moc output has to
// be included after it.
QTEST_GUILESS_MAIN(TestCliEndToEndCommands)
#include "test_cli_e2e_commands.moc"
