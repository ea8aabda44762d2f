/*
 * Checks the clock functions in two layers: the pure conversions between four BCD registers, seven
 * field bytes and a QDateTime, and the exchanges that carry them over a simulated link. The
 * table-driven slots take their rows from the _data slot of the same name. Each exchange row
 * builds its own Bench, so a fault or clock change does not reach the next row. The rig's clock
 * supplies both the elapsed time of the pauses and the computer's local time, so drift can be
 * compared to the second.
 */
#include "core_lines.h"
#include "rig.h"
#include "scripted_line.h"

#include "bus/crc.h"
#include "config/clock_core.h"

#include <QtTest>

using config::ClockBytes;
using testing::Bench;
using testing::LineCase;

namespace {

// The computer's clock of the rig: Sunday 5 May 2024, 09:03:07 at time 0.
const QDateTime kComputerStart(QDate(2024, 5, 5), QTime(9, 3, 7));
// The simulated logger's clock after power-on: Monday 1 January 2024, midnight.
const QDateTime kLoggerStart(QDate(2024, 1, 1), QTime(0, 0));

using Registers = std::array<quint16, 4>;

}  // namespace

// Test data columns are stored through Qt's meta-type system, so the types used as columns are
// declared to it here.
Q_DECLARE_METATYPE(Registers)
Q_DECLARE_METATYPE(ClockBytes)
Q_DECLARE_METATYPE(config::TimeRegisters)

// The clock cores (read, write, sync; the start time shares the layout),
// driven without a window against the simulated logger at station 2.
class TestClockCore : public QObject {
    Q_OBJECT
private slots:
    // Four registers in the clock layout as fields and as a local time.
    void decode_data()
    {
        // Each register packs two fields, high byte first: minute and second, day and hour,
        // weekday and month, century and year. The byte array has its own order, so a changed
        // index on either side shows up here.
        QTest::addColumn<Registers>("registers");
        QTest::addColumn<ClockBytes>("bytes");  // second, minute, hour, weekday, day, month, year
        QTest::addColumn<quint8>("century");
        QTest::addColumn<QDateTime>("time");
        // 0x4507 gives minute 45 and second 07, 0x1713 gives day 17 and hour 13, 0x0312 gives
        // weekday 3 (a Tuesday, counted from Sunday = 1) and month 12.
        QTest::newRow("the example") << Registers{0x4507, 0x1713, 0x0312, 0x2024}
                                     << ClockBytes{0x07, 0x45, 0x13, 0x03, 0x17, 0x12, 0x24} << quint8(0x20)
                                     << QDateTime(QDate(2024, 12, 17), QTime(13, 45, 7));
        // Decoding takes the century from the register, so 0x1999 is the year 1999, although the
        // write direction refuses that year.
        QTest::newRow("last century") << Registers{0x5959, 0x3123, 0x0612, 0x1999}
                                      << ClockBytes{0x59, 0x59, 0x23, 0x06, 0x31, 0x12, 0x99} << quint8(0x19)
                                      << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
        QTest::newRow("a reset clock is no date") << Registers{0, 0, 0, 0} << ClockBytes{} << quint8(0) << QDateTime();
        // The low digit of 0x4A is 10, which is no decimal digit. The time becomes invalid, but
        // the raw byte is still handed on unchanged.
        QTest::newRow("a digit past 9 is no date") << Registers{0x4A07, 0x1713, 0x0312, 0x2024}
                                                   << ClockBytes{0x07, 0x4A, 0x13, 0x03, 0x17, 0x12, 0x24}
                                                   << quint8(0x20) << QDateTime();
        // Each field is within its own range here; it is the calendar that rejects the
        // combination.
        QTest::newRow("31 February is no date") << Registers{0x0000, 0x3100, 0x0102, 0x2024}
                                                << ClockBytes{0x00, 0x00, 0x00, 0x01, 0x31, 0x02, 0x24}
                                                << quint8(0x20) << QDateTime();
    }
    void decode()
    {
        QFETCH(Registers, registers);
        const config::DeviceTime t = config::DecodeClockRegisters(registers);
        QCOMPARE(t.registers, registers);
        QTEST(t.bytes, "bytes");
        QTEST(t.century, "century");
        // Rows without a date expect a default QDateTime, and Qt counts two invalid values as
        // equal.
        QTEST(t.time, "time");
    }

    void bytesOfATime_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<std::optional<ClockBytes>>("bytes");
        // Weekdays run from 1 for Sunday to 7 for Saturday. Qt's dayOfWeek() starts at Monday = 1,
        // so the number needs converting.
        QTest::newRow("Sunday 5 May 2024, 09:03:07")
            << kComputerStart << std::optional<ClockBytes>(ClockBytes{0x07, 0x03, 0x09, 0x01, 0x05, 0x05, 0x24});
        QTest::newRow("Thursday 31 December 2099") << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 58))
                                                   << std::optional<ClockBytes>(
                                                          ClockBytes{0x58, 0x59, 0x23, 0x05, 0x31, 0x12, 0x99});
        QTest::newRow("Saturday 1 January 2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0))
                                                 << std::optional<ClockBytes>(
                                                        ClockBytes{0x00, 0x00, 0x00, 0x07, 0x01, 0x01, 0x00});
        // The bytes hold two digits of the year. 2100 would become 0x00 and look the same as 2000,
        // so the conversion returns no value outside 2000 to 2099.
        QTest::newRow("2100 does not fit") << QDateTime(QDate(2100, 1, 1), QTime(0, 0)) << std::optional<ClockBytes>();
        QTest::newRow("1999 does not fit") << QDateTime(QDate(1999, 12, 31), QTime(0, 0))
                                           << std::optional<ClockBytes>();
        QTest::newRow("no time") << QDateTime() << std::optional<ClockBytes>();
    }
    void bytesOfATime()
    {
        QFETCH(QDateTime, time);
        QTEST(config::ClockBytesOf(time), "bytes");
    }

    void validBytes_data()
    {
        QTest::addColumn<ClockBytes>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a time") << ClockBytes{0x07, 0x03, 0x09, 0x01, 0x05, 0x05, 0x24} << true;
        // The check goes field by field and does not consult the calendar: day 0x31 and month 0x02
        // are each in range.
        QTest::newRow("31 February with its weekday") << ClockBytes{0, 0, 0, 0x03, 0x31, 0x02, 0x24} << true;
        // The limits are in BCD: 0x59 is the last second, and 0x60 is the first value past it.
        QTest::newRow("second 60") << ClockBytes{0x60, 0, 0, 1, 1, 1, 0} << false;
        QTest::newRow("hour 24") << ClockBytes{0, 0, 0x24, 1, 1, 1, 0} << false;
        QTest::newRow("weekday 0") << ClockBytes{0, 0, 0, 0, 1, 1, 0} << false;
        QTest::newRow("weekday 8") << ClockBytes{0, 0, 0, 8, 1, 1, 0} << false;
        QTest::newRow("day 0") << ClockBytes{0, 0, 0, 1, 0, 1, 0} << false;
        QTest::newRow("month 13") << ClockBytes{0, 0, 0, 1, 1, 0x13, 0} << false;
        // 0x0A is numerically below 0x59, so a range check alone would let it through; the digits
        // have to be checked as well.
        QTest::newRow("a digit past 9") << ClockBytes{0x0A, 0, 0, 1, 1, 1, 0} << false;
    }
    void validBytes()
    {
        QFETCH(ClockBytes, bytes);
        QTEST(config::ValidClockBytes(bytes), "valid");
    }

    // The clock and the start time under the logger's faults.
    void read_data()
    {
        QTest::addColumn<config::TimeRegisters>("where");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<LineCase>("line");
        // Both places run through the same line cases, so the clock at register 145 and the start
        // time at 24 must react alike to a fault.
        for (const LineCase& c : testing::LineCases()) {
            QTest::addRow("clock, %s", c.name) << config::kDeviceClock << "02 03 00 91 00 04 15 D7 " << kLoggerStart
                                               << c;
            QTest::addRow("start time, %s", c.name)
                << config::kStartTime << "02 03 00 18 00 04 C4 3D "
                << QDateTime(QDate(2025, 11, 9), QTime(8, 30, 15)) << c;
        }
    }
    void read()
    {
        QFETCH(config::TimeRegisters, where);
        QFETCH(QString, frame);
        QFETCH(QDateTime, time);
        QFETCH(LineCase, line);
        Bench b;
        // Decodes to 9 November 2025, 08:30:15. The weekday digit is 6 although that date is a
        // Sunday (1), so the row also shows that a weekday at odds with the date does not spoil
        // the time.
        const quint16 startTime[] = {0x3015, 0x0908, 0x0611, 0x2025};
        for (int r = 0; r < 4; ++r)
            b.rig.model.setReg(24 + r, startTime[r]);
        line.line(b.rig);
        const bus::Outcome<config::DeviceTime> read = config::ReadClock(b.rig.link, 2, where);
        testing::CompareSent(b.rig, line, frame);
        testing::CompareAccount(read, line);
        // A failed comparison inside a helper leaves only the helper. Without this check the test
        // would run on and might read a value that is not there.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(read.value.has_value(), line.passes());
        if (!line.passes())
            return;
        QCOMPARE(read.value->time, time);
    }

    // Four registers from R+3 down with 500 ms after each, then the coil;
    // every step goes out whatever the one before brought. The logger's
    // faults here fall on the first step.
    void write_data()
    {
        QTest::addColumn<config::TimeRegisters>("where");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<LineCase>("line");
        // The year goes first, to 0x89 = 137, and the seconds last, to 134. The clock is written
        // at 134 to 137 but read at 145 to 148; the start time uses 24 to 27 for both.
        const QStringList clock = {"02 06 00 89 20 24 41 C8 ", "02 06 00 88 01 05 ", "02 06 00 87 05 09 ",
                                   "02 06 00 86 03 07 ", "02 05 00 08 FF 00 0D CB "};
        const QStringList start = {"02 06 00 1B 20 24 ", "02 06 00 1A 01 05 ", "02 06 00 19 05 09 ",
                                   "02 06 00 18 03 07 ", "02 05 00 0A FF 00 AC 0B "};
        for (const LineCase& c : testing::LineCases()) {
            QTest::addRow("clock, %s", c.name) << config::kDeviceClock << clock << c;
            QTest::addRow("start time, %s", c.name) << config::kStartTime << start << c;
        }
    }
    void write()
    {
        QFETCH(config::TimeRegisters, where);
        QFETCH(QStringList, frames);
        QFETCH(LineCase, line);
        Bench b;
        line.line(b.rig);
        // The optional can be dereferenced unchecked because kComputerStart lies in 2024, inside
        // the range that fits.
        const ClockBytes bytes = *config::ClockBytesOf(kComputerStart);
        const bus::Outcome<config::ClockWrite> write = config::WriteClock(b.rig.link, 2, bytes, where);
        QVERIFY(b.rig.clock.nowMs() >= 4 * 500);  // the pauses, also with the port closed
        // A port lost on the first step lets one frame out, a line that sends carries all five,
        // and otherwise nothing leaves.
        const int sent = line.portLost ? 1 : line.sends() ? 5 : 0;
        const QStringList written = b.rig.sent();
        QCOMPARE(written.size(), sent);
        for (int i = 0; i < sent; ++i)
            QVERIFY2(written[i].startsWith(frames[i]), qPrintable(written[i]));
        testing::CompareAccount(write, line);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bus::VerdictOf(write), line.verdict);
        QCOMPARE(write.value.has_value(), line.sends());
        if (!line.sends())
            return;
        QCOMPARE(write.value->bytes, bytes);
        QCOMPARE(write.value->steps.size(), sent);
        // For the clock this is 137, 136, 135, 134 and then coil 8. The registers use function 6
        // and the coil function 5, where 0xFF00 means on.
        const quint16 addresses[] = {quint16(where.writeTo + 3), quint16(where.writeTo + 2),
                                     quint16(where.writeTo + 1), where.writeTo, where.coil};
        for (int i = 0; i < sent; ++i) {
            QCOMPARE(write.value->steps[i].address, addresses[i]);
            QCOMPARE(write.value->steps[i].function, quint8(i < 4 ? 6 : 5));
        }
        if (sent == 5)
            QCOMPARE(write.value->steps.last().value, quint16(0xFF00));
        // The clock can be compared with the written time because no pause follows the coil, so
        // the read falls in the same second.
        if (line.passes() && where.coil == config::kDeviceClock.coil) {
            const bus::Outcome<config::DeviceTime> back = config::ReadClock(b.rig.link, 2);
            QCOMPARE(back.value->time, kComputerStart);
        }
    }

    void writeRefusesWhatIsNoTime()
    {
        Bench b;
        // Hour 0x25 is out of range. The refusal comes before the first frame and the first pause,
        // hence no elapsed time below.
        const bus::Outcome<config::ClockWrite> write =
            config::WriteClock(b.rig.link, 2, ClockBytes{0x07, 0x03, 0x25, 0x01, 0x05, 0x05, 0x24});
        QCOMPARE(write.refused, bus::Refusal::BadParameter);
        QCOMPARE(b.rig.sent(), QStringList());
        QCOMPARE(b.rig.clock.nowMs(), 0);
    }

    // The logger's clock against the computer's. Steps: 0 the read, 1..5 the
    // write, 6 the read back.
    void sync_data()
    {
        QTest::addColumn<std::function<void(Bench&)>>("before");  // the logger's clock, the line
        // An empty limit means set in any case; a number means set when the drift is larger than
        // that many seconds.
        QTest::addColumn<std::optional<int>>("maxDrift");
        QTest::addColumn<std::optional<qint64>>("drift");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QVector<bus::StepFault>>("faults");
        QTest::addColumn<int>("frames");
        using Before = std::function<void(Bench&)>;
        using O = bus::ExchangeOutcome;
        // Drift is the logger's time minus the computer's, so this value is negative: the logger
        // is months behind.
        const qint64 farOff = kComputerStart.secsTo(kLoggerStart);
        // The logger set `seconds` off the computer. Its write takes four
        // times 20 ms for the answer and 500 ms pause: two seconds ahead.
        const auto offBy = [](int seconds) {
            return Before([seconds](Bench& b) {
                // For 10 s ahead it writes now + 12 s. The coil goes out about 2 s later, which
                // leaves the logger 10 s ahead.
                config::WriteClock(b.rig.link, 2, *config::ClockBytesOf(b.rig.clock.localNow().addSecs(seconds + 2)));
                // Taking the sent frames empties the record, so the five frames of this
                // preparation are not counted in the row.
                b.rig.sent();
            });
        };
        QTest::newRow("far off, always set") << Before([](Bench&) {}) << std::optional<int>() << std::optional(farOff)
                                             << true << QVector<bus::StepFault>{} << 7;
        QTest::newRow("far off, over the drift allowed") << Before([](Bench&) {}) << std::optional(60)
                                                         << std::optional(farOff) << true << QVector<bus::StepFault>{}
                                                         << 7;
        QTest::newRow("10 s ahead, 5 allowed") << offBy(10) << std::optional(5) << std::optional<qint64>(10) << true
                                               << QVector<bus::StepFault>{} << 7;
        QTest::newRow("10 s ahead, 30 allowed") << offBy(10) << std::optional(30) << std::optional<qint64>(10)
                                                << false << QVector<bus::StepFault>{} << 1;
        QTest::newRow("10 s behind, 5 allowed") << offBy(-10) << std::optional(5) << std::optional<qint64>(-10)
                                                << true << QVector<bus::StepFault>{} << 7;
        // Four zero registers arrive in a good reply but form no date. No drift can be computed,
        // so the limit of 3600 s cannot hold the write back.
        QTest::newRow("a reset clock is set whatever is allowed")
            << Before([](Bench& b) {
                   testing::AnswerNextWith(b.rig, sim::LoggerModel::ReadReply(2, 3, {0, 0, 0, 0}));
               })
            << std::optional(3600) << std::optional<qint64>() << true << QVector<bus::StepFault>{} << 7;
        QTest::newRow("a silent logger is set all the same")
            << Before([](Bench& b) { b.rig.model.nextFaults = {{.noReply = true}}; }) << std::optional<int>()
            << std::optional<qint64>() << true << QVector<bus::StepFault>{{0, O::NoReply}} << 7;
        // Unlike a reset clock, a missing reply says nothing about the logger. With a limit given
        // the sync stops after the read and returns no value.
        QTest::newRow("a silent logger is not set when only a drift may set it")
            << Before([](Bench& b) { b.rig.model.nextFaults = {{.noReply = true}}; }) << std::optional(5)
            << std::optional<qint64>() << false << QVector<bus::StepFault>{{0, O::NoReply}} << 1;
        // Register 135 is the third one written (137, 136, 135), hence step 3. The later steps
        // still go out, which makes seven frames.
        QTest::newRow("the day and hour register refused")
            << Before([](Bench& b) { b.rig.model.faultFor = testing::FaultAt(6, 135, {.exceptionCode = 4}); })
            << std::optional<int>() << std::optional(farOff) << true
            << QVector<bus::StepFault>{{3, O::Exception, 4}} << 7;
    }
    void sync()
    {
        QFETCH(std::function<void(Bench&)>, before);
        QFETCH(std::optional<int>, maxDrift);
        QFETCH(std::optional<qint64>, drift);
        QFETCH(bool, written);
        QFETCH(QVector<bus::StepFault>, faults);
        QFETCH(int, frames);
        Bench b;
        before(b);
        const bus::Outcome<config::ClockSync> sync = config::SyncClock(b.rig.link, 2, maxDrift);
        QCOMPARE(b.rig.sent().size(), frames);
        QCOMPARE(sync.faults, faults);
        QVERIFY(!sync.portLost);
        // A value exists once the write was tried, or when a faultless read showed that none was
        // needed. A failed read that ends the sync has none.
        QCOMPARE(sync.value.has_value(), frames > 1 || (!written && faults.isEmpty()));
        if (!sync.value)
            return;
        QCOMPARE(sync.value->driftSeconds, drift);
        QCOMPARE(sync.value->written.has_value(), written);
        if (!written)
            return;
        // Set to the second the computer showed when the logger took it.
        QVERIFY(sync.value->after);
        QCOMPARE(sync.value->driftAfter, std::optional<qint64>(0));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here.
QTEST_MAIN(TestClockCore)
#include "test_clock_core.moc"
