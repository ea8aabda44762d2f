// param, clock and poll run whole in this process: parsed, run through the
// configuration and live cores on the simulated logger on virtual time, with
// the frames they send, what they print and their exit codes.
#include "command_rig.h"
#include "every_fault.h"

#include "device/outcome_words.h"
#include "analysis/format.h"
#include "cli/poll_sink.h"
#include "live/do_data.h"
#include "device/outcome_words.h"
#include "device/value_word.h"

#include <QtTest>

using namespace testing;

namespace {

// Faults only for requests of one function code.
std::function<std::optional<sim::Faults>(const QByteArray&)> ForFunction(quint8 function, sim::Faults faults)
{
    return [function, faults](const QByteArray& request) -> std::optional<sim::Faults> {
        return quint8(request[1]) == function ? std::optional<sim::Faults>(faults) : std::nullopt;
    };
}

}  // namespace

class TestCliStationCommands : public QObject {
    Q_OBJECT
private slots:
    void paramGetReadsRegister150PlusN()
    {
        CommandRig c;
        c.rig.model.setReg(153, 65000);
        const CommandRun run = c.run({"param", "get", "3"});
        QCOMPARE(run.exitCode, 0);
        // The parameter's name in English, as the command line speaks by default.
        QCOMPARE(run.table().value(1), (QStringList{"2", "3", "Work", "interval", "65000"}));
        QCOMPARE(c.rig.sent(), QStringList{"02 03 00 99 00 01 54 16 "});
        QVERIFY(run.err.isEmpty());

        const CommandRun json = c.run({"param", "get", "0", "--json"});
        const QJsonObject o = json.json().object();
        QCOMPARE(o.value("station").toInt(), 2);
        QCOMPARE(o.value("parameter").toInt(), 0);
        QCOMPARE(o.value("register").toInt(), 150);
        QCOMPARE(o.value("value").toInt(), 0);
    }

    // A reply that fails the reply rule brings no value: exit 2, the fault named.
    void paramGetUnderTheLoggersFaults_data() { AddFaultRows(500, 2, true); }
    void paramGetUnderTheLoggersFaults()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(int, outcome);
        CommandRig c;
        c.rig.model.setReg(153, 180);
        c.rig.model.faults = faults;
        const CommandRun run = c.run({"param", "get", "3", "--json"});
        const QJsonObject o = run.json().object();
        if (outcome == kReplyTaken) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(o.value("value").toInt(), 180);
            return;
        }
        QCOMPARE(run.exitCode, 2);
        QVERIFY(o.value("value").isNull());
        QVERIFY2(run.err.startsWith(QStringLiteral("logger-tool: station 2: parameter 3: ")), qPrintable(run.err));
        if (outcome != kAnyFault)
            QVERIFY2(run.err.contains(device::OutcomeText(bus::ExchangeOutcome(outcome), 2)), qPrintable(run.err));
    }

    // A set is done when the logger holds the value read back: not by its
    // echo alone, and not undone by an echo that was lost.
    void paramSetIsJudgedByItsReadBack_data()
    {
        QTest::addColumn<sim::Faults>("writeFaults");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("told");
        QTest::newRow("echoed") << sim::Faults{} << 0 << "200" << "confirmed" << "";
        QTest::newRow("echo lost, value taken") << sim::Faults{.noReply = true} << 0 << "200" << "no-reply" << "";
        QTest::newRow("echo garbled, value taken") << sim::Faults{.badCrc = true} << 0 << "200" << "unconfirmed" << "";
        QTest::newRow("refused by the logger")
            << sim::Faults{.exceptionCode = 3} << 4 << "180" << "refused"
            << "station 2: parameter 3 write: exception 3; parameter 3 holds 180, not the 200 written";
    }
    void paramSetIsJudgedByItsReadBack()
    {
        QFETCH(sim::Faults, writeFaults);
        QFETCH(int, exitCode);
        QFETCH(QString, readBack);
        QFETCH(QString, verdict);
        QFETCH(QString, told);
        CommandRig c;
        c.rig.model.setReg(153, 180);
        c.rig.model.faultFor = ForFunction(6, writeFaults);
        if (writeFaults.exceptionCode)  // the logger does not take the value: the read finds the old one
            c.rig.model.faultFor = [&](const QByteArray& request) -> std::optional<sim::Faults> {
                if (quint8(request[1]) == 3)
                    c.rig.model.setReg(153, 180);
                return ForFunction(6, writeFaults)(request);
            };
        const CommandRun run = c.run({"param", "set", "3", "200"});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.table().value(1), (QStringList{"2", "3", "Work", "interval", "180", "200", readBack, exitCode == 0 ? "yes" : "no"}));
        // The value before, the write, its read-back.
        QCOMPARE(c.rig.sent(), (QStringList{"02 03 00 99 00 01 54 16 ", "02 06 00 99 00 C8 58 40 ",
                                            "02 03 00 99 00 01 54 16 "}));
        QVERIFY2(told.isEmpty() ? run.err.isEmpty() : run.err.contains(told), qPrintable(run.err));

        c.rig.model.setReg(153, 180);
        const CommandRun json = c.run({"param", "set", "3", "200", "--json"});
        QCOMPARE(json.json().object().value("write").toString(), verdict);
        QCOMPARE(json.json().object().value("read_back").toInt(), readBack.toInt());
        QCOMPARE(json.json().object().value("set").toBool(), exitCode == 0);
        QCOMPARE(json.json().object().value("before").toInt(), 180);
    }

    // Each station in turn; a silent one is listed and does not stop the others.
    void paramOverSeveralStations()
    {
        CommandRig c;
        const CommandRun run = c.run({"param", "get", "1", "--station", "3,2", "--json"});
        QCOMPARE(run.exitCode, 4);
        const QJsonArray stations = run.json().array();
        QCOMPARE(stations.size(), 2);
        QCOMPARE(stations[0].toObject().value("station").toInt(), 3);
        QVERIFY(stations[0].toObject().value("value").isNull());
        QCOMPARE(stations[0].toObject().value("error").toString(), QStringLiteral("parameter 1: no reply"));
        QCOMPARE(stations[1].toObject().value("value").toInt(), 10);
        QCOMPARE(run.err, QStringLiteral("logger-tool: station 3: parameter 1: no reply\n"));

        const CommandRun silent = c.run({"param", "get", "1", "--station", "3-5"});
        QCOMPARE(silent.exitCode, 2);
        QVERIFY(silent.out.isEmpty());
    }

    void paramSetOfThePointCountIsRefused()
    {
        CommandRig c;
        const CommandRun run = c.run({"param", "set", "11", "5"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("parameter 11")), qPrintable(run.err));
        QVERIFY(c.rig.port.written.isEmpty());
    }

    // The simulated logger's clock starts at 2024-01-01 00:00:00; the
    // computer's is set so that the logger is 30 s behind.
    void clockShowsTheDrift()
    {
        CommandRig c;
        c.rig.clock.setLocalStart(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 30)));
        const CommandRun run = c.run({"clock"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines().value(1).split(QStringLiteral("  "), Qt::SkipEmptyParts),
                 (QStringList{"2", "2024-01-01 00:00:00", "2024-01-01 00:00:30", "-30"}));
        QCOMPARE(c.rig.sent(), QStringList{"02 03 00 91 00 04 15 D7 "});

        const QJsonObject o = c.run({"clock", "--json"}).json().object();
        QCOMPARE(o.value("drift_s").toInt(), -30);
        QCOMPARE(o.value("logger_time").toString(), QStringLiteral("2024-01-01T00:00:00"));
    }

    void clockSyncOnlyOverTheMaximumDrift_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("set");
        QTest::newRow("within 60 s") << QStringList{"--max-drift", "60"} << false;
        QTest::newRow("within 30.5 s") << QStringList{"--max-drift", "30.5"} << false;
        QTest::newRow("over 29.9 s") << QStringList{"--max-drift", "29.9"} << true;
        QTest::newRow("over 10 s") << QStringList{"--max-drift", "10"} << true;
        QTest::newRow("no maximum") << QStringList{} << true;
    }
    void clockSyncOnlyOverTheMaximumDrift()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, set);
        CommandRig c;
        c.rig.clock.setLocalStart(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 30)));
        const CommandRun run = c.run(QStringList{"clock", "--sync", "--json"} + options);
        QCOMPARE(run.exitCode, 0);
        const QJsonObject o = run.json().object();
        QCOMPARE(o.value("drift_s").toInt(), -30);
        QCOMPARE(o.value("set").toBool(), set);
        const QStringList sent = c.rig.sent();
        if (!set) {
            QCOMPARE(sent, QStringList{"02 03 00 91 00 04 15 D7 "});
            return;
        }
        // The four registers 137..134, the coil 8, then the read-back.
        QCOMPARE(sent.size(), 7);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(sent[1 + i].startsWith(QStringLiteral("02 06 00 %1").arg(0x89 - i, 2, 16, QLatin1Char('0')).toUpper()),
                     qPrintable(sent[1 + i]));
        QCOMPARE(sent[5], QStringLiteral("02 05 00 08 FF 00 0D CB "));
        QVERIFY(qAbs(o.value("drift_after_s").toInt()) <= 1);
    }

    // A sync is set only when its read-back shows the logger's clock within
    // the allowed drift. Writes that went out without that are not set, in
    // the table and the JSON alike, and the run is done in part.
    void clockSyncIsJudgedByItsReadBack_data()
    {
        QTest::addColumn<QList<sim::Faults>>("faults");  // the read, four register writes, the coil, the read-back
        QTest::addColumn<bool>("anotherTime");           // the logger takes another time at the coil
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("told");
        const sim::Faults crc{.badCrc = true};
        QTest::newRow("answered") << QList<sim::Faults>{} << false << true << "";
        QTest::newRow("echoes garbled, time taken")
            << QList<sim::Faults>{{}, crc, crc, crc, crc, crc} << false << true << "";
        // What a logger slow to answer does to the exchanges.
        QTest::newRow("slow logger")
            << QList<sim::Faults>{{}, crc, {}, {}, {}, {.noReply = true}, {.truncateBy = 3}} << false << false
            << "station 2: clock not set: write 1: CRC error, write 5: no reply, read-back: short reply";
        QTest::newRow("another time taken")
            << QList<sim::Faults>{} << true << false << "station 2: clock not set: the read-back shows it ";
    }
    void clockSyncIsJudgedByItsReadBack()
    {
        QFETCH(QList<sim::Faults>, faults);
        QFETCH(bool, anotherTime);
        QFETCH(bool, set);
        QFETCH(QString, told);
        CommandRig c;
        c.rig.clock.setLocalStart(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 30)));
        if (anotherTime)  // at the coil the minute:second register holds 30:00, not what was written
            c.rig.model.faultFor = [&](const QByteArray& request) -> std::optional<sim::Faults> {
                if (quint8(request[1]) == 5)
                    c.rig.model.setReg(134, 0x3000);
                return std::nullopt;
            };
        c.rig.model.nextFaults = faults;
        const CommandRun run = c.run({"clock", "--sync"});
        QCOMPARE(run.exitCode, set ? 0 : 4);
        QCOMPARE(c.rig.sent().size(), 7);  // the writes did go out
        const QStringList row = run.lines().value(1).split(QStringLiteral("  "), Qt::SkipEmptyParts);
        QCOMPARE(row.value(4), set ? QStringLiteral("yes") : QStringLiteral("no"));
        QVERIFY2(told.isEmpty() ? run.err.isEmpty() : run.err.startsWith(QStringLiteral("logger-tool: ") + told),
                 qPrintable(run.err));

        c.rig.model.nextFaults = faults;
        const QJsonObject o = c.run({"clock", "--sync", "--json"}).json().object();
        QCOMPARE(o.value("set").toBool(), set);
        QCOMPARE(o.value("attempted").toBool(), true);
        QCOMPARE(o.contains("error"), !set);
    }

    // --verbose: every exchange on stderr as the traffic window lists it,
    // a row of time, station, function, request, reply, outcome and ms.
    void verboseShowsEveryExchange()
    {
        CommandRig c;
        const CommandRun run = c.run({"param", "get", "3", "--station", "3,2", "--verbose"});
        QCOMPARE(run.exitCode, 4);
        const QStringList sent = c.rig.sent();
        QCOMPARE(sent.size(), 2);
        const QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(err.size(), 3);
        const QStringList silent = err[0].split(u'\t');
        QCOMPARE(silent.mid(1), (QStringList{"3", "0x03", sent[0].trimmed(), "", device::OutcomeWord(bus::ExchangeOutcome::NoReply),
                                             silent.value(6)}));
        const QStringList answered = err[1].split(u'\t');
        QCOMPARE(answered.size(), 7);
        QCOMPARE(answered.mid(1, 3), (QStringList{"2", "0x03", sent[1].trimmed()}));
        QVERIFY(answered[4].startsWith(QStringLiteral("02 03 02 ")));
        QCOMPARE(answered[5], device::OutcomeWord(bus::ExchangeOutcome::Complete));
        QCOMPARE(err[2], QStringLiteral("logger-tool: station 3: parameter 3: no reply"));

        QVERIFY(c.run({"param", "get", "3"}).err.isEmpty());
        c.rig.sent();
        const CommandRun both = c.run({"param", "get", "3", "--verbose", "--quiet"});
        QCOMPARE(both.exitCode, 1);
        QVERIFY(c.rig.sent().isEmpty());
    }

    void clockOfASilentLogger()
    {
        CommandRig c;
        c.rig.model.faults = {.noReply = true};
        const CommandRun run = c.run({"clock", "--sync"});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, QStringLiteral("logger-tool: station 2: clock: no reply; the time was sent all the same\n"));
        // A set asked for goes out even when the read before it did not come.
        QCOMPARE(c.rig.sent().size(), 7);
        // Only beyond a drift, a set without a read is not made.
        const CommandRun judged = c.run({"clock", "--sync", "--max-drift", "30"});
        QCOMPARE(judged.exitCode, 2);
        QVERIFY(judged.out.isEmpty());
        QCOMPARE(judged.err, QStringLiteral("logger-tool: station 2: clock: no reply\n"));
        QCOMPARE(c.rig.sent().size(), 1);
    }

    // One line a poll, an interval apart on virtual time: the time to the
    // millisecond, then each value with one decimal, tab-separated.
    void pollPrintsALineAPoll()
    {
        CommandRig c;
        c.rig.model.setReg(161, 4);
        const qint64 start = c.rig.clock.nowMs();
        const CommandRun run = c.run({"poll", "--count", "3", "--interval-ms", "1000"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.lines();
        QCOMPARE(lines.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QStringList fields = lines[i].split(u'\t');
            QCOMPARE(fields.size(), 5);
            // The request of poll i goes out at start + the point-count read + i intervals.
            const QDateTime sent = QDateTime::fromString(fields[0], QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            QCOMPARE(c.rig.clock.localNow().addMSecs(-(c.rig.clock.nowMs() - start)).msecsTo(sent),
                     c.rig.port.responseMs + i * 1000);
        }
        QStringList values;
        for (int k = 0; k < 4; ++k)
            values << (c.rig.model.reg(k) == 0xFFFF ? QStringLiteral("—")  // point 3: no sensor, no number
                                                    : analysis::FormatOneDecimal(qint16(c.rig.model.reg(k))));  // as the last poll read them
        QCOMPARE(lines[2].split(u'\t').mid(1), values);
        QCOMPARE(c.rig.sent(), (QStringList{"02 03 00 A1 00 01 D5 DB ", "02 03 00 00 00 04 44 3A ",
                                            "02 03 00 00 00 04 44 3A ", "02 03 00 00 00 04 44 3A "}));
    }

    void pollJsonOneObjectALine()
    {
        CommandRig c;
        const CommandRun run = c.run({"poll", "--count", "2", "--points", "3", "--json"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.lines();
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
            QCOMPARE(o.value("station").toInt(), 2);
            QCOMPARE(o.value("values").toArray().size(), 3);
            QVERIFY(o.value("computer_time").toString().endsWith(u'Z'));
        }
        const QJsonArray last = QJsonDocument::fromJson(lines[1].toUtf8()).object().value("values").toArray();
        for (int k = 0; k < 3; ++k) {
            if (c.rig.model.reg(k) == 0xFFFF)
                QVERIFY2(last[k].isNull(), "a place without a sensor has no number, not 0");
            else
                QCOMPARE(last[k].toDouble(), qint16(c.rig.model.reg(k)) / 10.0);
        }
        // --points: no point-count read.
        QCOMPARE(c.rig.sent(), (QStringList{"02 03 00 00 00 03 05 F8 ", "02 03 00 00 00 03 05 F8 "}));
    }

    // A place without a sensor is no reading: "—" in the line, null in the
    // JSON; a sensor that reads 0 ℃ stays 0.0.
    void pollTellsNoSensorFromZero()
    {
        CommandRig c;
        c.rig.model.setReg(161, 0);  // the simulated points keep still: the registers hold what is set here
        c.rig.model.setReg(0, 0);
        c.rig.model.setReg(1, device::kNoSensorWord);
        c.rig.model.setReg(2, 65535 - 9);  // -1.0 ℃
        const CommandRun run = c.run({"poll", "--count", "1", "--points", "3"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines().value(0).split(u'\t').mid(1), (QStringList{"0.0", "—", "-1.0"}));
        const CommandRun json = c.run({"poll", "--count", "1", "--points", "3", "--json"});
        const QJsonArray values = json.json().object().value("values").toArray();
        QCOMPARE(values.size(), 3);
        QVERIFY(values[0].isDouble() && values[0].toDouble() == 0.0);
        QVERIFY(values[1].isNull());
        QCOMPARE(values[2].toDouble(), -1.0);
    }

    // A poll whose reply fails the reply rule publishes nothing; it is
    // named on stderr and the run is done in part.
    void pollPublishesOnlyRepliesThatPass_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<QString>("told");
        QTest::newRow("no reply") << sim::Faults{.noReply = true} << "no reply";
        QTest::newRow("bad CRC") << sim::Faults{.badCrc = true} << "CRC error";
        QTest::newRow("truncated") << sim::Faults{.truncateBy = 3} << "short reply";
        QTest::newRow("exception") << sim::Faults{.exceptionCode = 2} << "exception 2";
    }
    void pollPublishesOnlyRepliesThatPass()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(QString, told);
        CommandRig c;
        c.rig.model.nextFaults = {{}, faults, {}};
        const CommandRun run = c.run({"poll", "--count", "3", "--points", "8", "--json"});
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(run.lines().size(), 2);
        const QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(err.size(), 2);
        QVERIFY2(err[0].startsWith(QStringLiteral("logger-tool: station 2: 2024-05-05 ")) && err[0].endsWith(told),
                 qPrintable(err[0]));
        QCOMPARE(err[1], QStringLiteral("logger-tool: station 2: 1 of 3 polls failed"));
    }

    void pollOfSeveralStationsInTurn()
    {
        CommandRig c;
        const CommandRun run = c.run({"poll", "--count", "2", "--points", "2", "--station", "2,7"});
        QCOMPARE(run.exitCode, 4);
        const QStringList lines = run.lines();
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines)
            QCOMPARE(line.split(u'\t').value(1), QStringLiteral("2"));  // the station after the time
        QVERIFY2(run.err.contains(QStringLiteral("station 7: no poll of 2 answered")), qPrintable(run.err));

        const CommandRun silent = c.run({"poll", "--count", "2", "--station", "7"});
        QCOMPARE(silent.exitCode, 2);
        QVERIFY2(silent.err.contains(QStringLiteral("station 7: point count: no reply")), qPrintable(silent.err));
    }

    // Ctrl-C while waiting for the next poll ends the run at once: until
    // Ctrl-C is how an endless poll ends, so it is done; with --count it is
    // done in part.
    void pollStopsOnCtrlC_data()
    {
        QTest::addColumn<QStringList>("count");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("endless") << QStringList{} << 0;
        QTest::newRow("with --count") << QStringList{"--count", "10"} << 4;
    }
    void pollStopsOnCtrlC()
    {
        QFETCH(QStringList, count);
        QFETCH(int, exitCode);
        CommandRig c;
        qint64 stoppedAt = 0;
        const CommandRun run = c.run(QStringList{"poll", "--points", "2"} + count, [&](cli::Session& session) {
            c.rig.clock.schedule(c.rig.clock.nowMs() + 2500, [&] {
                stoppedAt = c.rig.clock.nowMs();
                session.stop.request();
            });
        });
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.lines().size(), 3);  // at 0, 1000 and 2000 ms
        QCOMPARE(c.rig.clock.nowMs(), stoppedAt);
    }
};

QTEST_GUILESS_MAIN(TestCliStationCommands)
#include "test_cli_station_commands.moc"
