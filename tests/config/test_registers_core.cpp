/*
 * Exercises each single-register core against a simulated logger at station 2 by running it over a
 * scripted line. The read and write tables pair each core with every line case, so a row fixes the
 * register address, the frame expected on the wire and how the line behaves. A test presets the
 * simulated registers, lets the case set up the line, calls the core once, and then checks the
 * frames sent, the account of the exchange and the value. The order matters: both the registers
 * and the line must be prepared before the core runs. Further tests cover a wrong echo, refused
 * arguments and the run over all fifteen parameters.
 */
#include "core_lines.h"
#include "rig.h"
#include "scripted_line.h"

#include "bus/crc.h"
#include "bus/frame.h"
#include "config/parameters_core.h"
#include "config/scale_core.h"
#include "config/schedule_core.h"

#include <QtTest>
#include <functional>

using testing::Bench;
using testing::LineCase;

namespace {

using Refused = std::function<bus::Refusal(bus::Link&)>;
using ReadCore = std::function<bus::Outcome<quint16>(bus::Link&)>;
using WriteCore = std::function<bus::Outcome<bus::SingleWrite>(bus::Link&)>;

}  // namespace

// Qt's data tables carry cells as QVariant, so the function types are registered here. The macro
// specializes a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Refused)
Q_DECLARE_METATYPE(ReadCore)
Q_DECLARE_METATYPE(WriteCore)

// The working parameters' cores, driven without a window against the
// simulated logger at station 2.
// The cores of the single-register values (the working parameters, the
// record interval, the scale factors), driven without a window against the
// simulated logger at station 2.
class TestRegistersCore : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<ReadCore>("core");
        QTest::addColumn<int>("address");
        QTest::addColumn<quint16>("stored");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<LineCase>("line");
        // The index is captured by value because the row keeps the callable long after this
        // function has returned.
        const auto parameter = [](int i) {
            return ReadCore([i](bus::Link& link) { return config::ReadParameter(link, 2, i); });
        };
        const auto scale = [](int i) {
            return ReadCore([i](bus::Link& link) { return config::ReadScale(link, 2, i); });
        };
        // Parameter i lives at register 150 + i, so parameter 14 is read at 164, or 0xA4 in the
        // frame. The stored values sit at the edges: 0xFDE8 and 0x8000 would turn negative if
        // taken as signed, and 0 must come back as a value and not as an absent one. Frames of six
        // bytes leave out the two CRC bytes.
        const struct {
            const char* name;
            ReadCore core;
            int address;
            quint16 stored;
            const char* frame;
        } reads[] = {
            {"parameter 0", parameter(0), 150, 0xFDE8, "02 03 00 96 00 01 64 15 "},
            {"hidden parameter 9", parameter(9), 159, 0x8000, "02 03 00 9F 00 01 "},
            {"point count", parameter(11), 161, 12, "02 03 00 A1 00 01 D5 DB "},
            {"parameter 14", parameter(14), 164, 0, "02 03 00 A4 00 01 "},
            {"record interval", [](bus::Link& link) { return config::ReadRecordInterval(link, 2); }, 160, 0xFFFF,
             "02 03 00 A0 00 01 84 1B "},
            {"scale 0", scale(0), 56, 1000, "02 03 00 38 00 01 05 F4 "},
            {"scale 1", scale(1), 57, 3, "02 03 00 39 00 01 "},
        };
        for (const auto& r : reads)
            for (const LineCase& c : testing::LineCases())
                QTest::addRow("%s, %s", r.name, c.name) << r.core << r.address << r.stored << QString(r.frame) << c;
    }
    void reads()
    {
        QFETCH(ReadCore, core);
        QFETCH(int, address);
        QFETCH(quint16, stored);
        QFETCH(QString, frame);
        QFETCH(LineCase, line);
        Bench b;
        // The register is filled before the case acts on the rig, so the logger already holds the
        // value when the request arrives.
        b.rig.model.setReg(address, stored);
        line.line(b.rig);
        const bus::Outcome<quint16> read = core(b.rig.link);
        testing::CompareSent(b.rig, line, frame);
        testing::CompareAccount(read, line);
        // A failed comparison inside a helper returns only from that helper. Without this check
        // the test would carry on and report follow-up failures that hide the first one.
        if (QTest::currentTestFailed())
            return;
        // A reading exists only when the line case passes; otherwise the value must be absent, not
        // zero.
        QCOMPARE(read.value, line.passes() ? std::optional<quint16>(stored) : std::nullopt);
    }

    // A write as sent and as the logger answered it, with its verdict.
    void writes_data()
    {
        QTest::addColumn<WriteCore>("core");
        QTest::addColumn<int>("address");
        QTest::addColumn<quint16>("value");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<LineCase>("line");
        const auto parameter = [](int i, quint16 v) {
            return WriteCore([=](bus::Link& link) { return config::WriteParameter(link, 2, i, v); });
        };
        // The value travels high byte first: 300 is 0x012C and ends its frame as 01 2C, and 65000
        // is 0xFDE8. The address and value columns repeat what the core was built with, so the
        // test can look into the simulated register independently of the frame.
        const struct {
            const char* name;
            WriteCore core;
            int address;
            quint16 value;
            const char* frame;
        } writes[] = {
            {"parameter 0 = 65000", parameter(0, 65000), 150, 65000, "02 06 00 96 FD E8 29 0B "},
            {"parameter 5 = 8542", parameter(5, 8542), 155, 8542, "02 06 00 9B 21 5E "},
            {"parameter 6 = 23389", parameter(6, 23389), 156, 23389, "02 06 00 9C 5B 5D "},
            {"parameter 3 = 300", parameter(3, 300), 153, 300, "02 06 00 99 01 2C "},
            {"record interval 300", [](bus::Link& link) { return config::WriteRecordInterval(link, 2, 300); }, 160,
             300, "02 06 00 A0 01 2C "},
            {"scale 1 = 1000", [](bus::Link& link) { return config::WriteScale(link, 2, 1, 1000); }, 57, 1000,
             "02 06 00 39 03 E8 59 4A "},
        };
        for (const auto& w : writes)
            for (const LineCase& c : testing::LineCases())
                QTest::addRow("%s, %s", w.name, c.name) << w.core << w.address << w.value << QString(w.frame) << c;
    }
    void writes()
    {
        QFETCH(WriteCore, core);
        QFETCH(int, address);
        QFETCH(quint16, value);
        QFETCH(QString, frame);
        QFETCH(LineCase, line);
        Bench b;
        // 7 is a value no row writes, so an untouched register can be told from a written one.
        b.rig.model.setReg(address, 7);
        line.line(b.rig);
        const bus::Outcome<bus::SingleWrite> write = core(b.rig.link);
        testing::CompareSent(b.rig, line, frame);
        testing::CompareAccount(write, line);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bus::VerdictOf(write), line.verdict);
        // The register changes as soon as the request goes out, even in cases where the answer
        // does not pass. A failed write therefore does not mean that the logger kept its old
        // value.
        QCOMPARE(b.rig.model.reg(address), line.sends() ? value : quint16(7));
        if (!line.sends()) {
            QVERIFY(!write.value);
            return;
        }
        // Once a frame was sent, the outcome describes the request whatever became of the answer.
        // Only the echoed value depends on the answer, and it stays empty unless the case passes.
        QVERIFY(write.value);
        QCOMPARE(write.value->station, quint8(2));
        QCOMPARE(write.value->function, quint8(6));
        QCOMPARE(write.value->address, quint16(address));
        QCOMPARE(write.value->value, value);
        QCOMPARE(write.value->echoed, line.passes() ? std::optional<quint16>(value) : std::nullopt);
    }

    // An answer that passes the reply rule but is not the echo of the request
    // does not confirm the write.
    void echoOfAnotherValueIsNoConfirmation()
    {
        // The scripted answer is a well-formed write reply for register 150 carrying 0x012D, which
        // is 301, while the core writes 300. The outcome has to keep both numbers apart: the
        // requested one as value, the received one as echoed, with a mismatch at step 0.
        Bench b;
        testing::AnswerNextWith(b.rig, bus::BuildRequest(2, 6, 0, 0x96, 0x01, 0x2D));
        const bus::Outcome<bus::SingleWrite> write = config::WriteParameter(b.rig.link, 2, 0, 300);
        QCOMPARE(write.faults, (QVector<bus::StepFault>{{0, bus::ExchangeOutcome::Mismatch}}));
        QCOMPARE(bus::VerdictOf(write), bus::WriteVerdict::Unconfirmed);
        QCOMPARE(write.value->value, quint16(300));
        QCOMPARE(write.value->echoed, std::optional<quint16>(301));
    }

    // What a core refuses sends nothing.
    void refusals_data()
    {
        // The indexes lie just outside the accepted ranges, 0 to 14 for parameters and 0 to 1 for
        // scales. Parameter 11 is the exception: it is in range and readable, but its write is
        // refused.
        QTest::addColumn<Refused>("core");
        const auto read = [](int i) {
            return Refused([i](bus::Link& link) { return config::ReadParameter(link, 2, i).refused; });
        };
        const auto write = [](int i) {
            return Refused([i](bus::Link& link) { return config::WriteParameter(link, 2, i, 1).refused; });
        };
        QTest::newRow("read -1") << read(-1);
        QTest::newRow("read 15") << read(15);
        QTest::newRow("write -1") << write(-1);
        QTest::newRow("write 15") << write(15);
        QTest::newRow("write the point count, as the page never does") << write(11);
        QTest::newRow("read scale 2") << Refused([](bus::Link& link) { return config::ReadScale(link, 2, 2).refused; });
        QTest::newRow("write scale -1")
            << Refused([](bus::Link& link) { return config::WriteScale(link, 2, -1, 1).refused; });
    }
    void refusals()
    {
        QFETCH(Refused, core);
        Bench b;
        // The refusal has to come before any traffic, hence the check that the list of sent frames
        // is empty.
        QCOMPARE(core(b.rig.link), bus::Refusal::BadParameter);
        QCOMPARE(b.rig.sent(), QStringList());
    }

    // All fifteen, each its own step: a failed one stays empty under its
    // index, a lost port ends the run.
    void readAll_data()
    {
        QTest::addColumn<std::function<void(testing::Rig&)>>("line");
        QTest::addColumn<QVector<bus::StepFault>>("faults");
        QTest::addColumn<int>("read");     // parameters with a value
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("portLost");
        using Line = std::function<void(testing::Rig&)>;
        using O = bus::ExchangeOutcome;
        QTest::newRow("all") << Line([](testing::Rig&) {}) << QVector<bus::StepFault>{} << 15 << 15 << false;
        // Register 154 is parameter 4. Its silence costs one value but not the run: 15 frames go
        // out and 14 values come back.
        QTest::newRow("parameter 4 silent")
            << Line([](testing::Rig& rig) { rig.model.faultFor = testing::FaultAt(3, 154, {.noReply = true}); })
            << QVector<bus::StepFault>{{4, O::NoReply}} << 14 << 15 << false;
        QTest::newRow("parameter 12 refused by the logger")
            << Line([](testing::Rig& rig) { rig.model.faultFor = testing::FaultAt(3, 162, {.exceptionCode = 2}); })
            << QVector<bus::StepFault>{{12, O::Exception, 2}} << 14 << 15 << false;
        // Parameters 0 to 5 are read, then the request for 6 goes out and the port vanishes while
        // its answer is awaited. That makes six values but seven frames, and the loss is reported
        // beside the fault of step 6.
        QTest::newRow("plug pulled at parameter 6")
            << Line([](testing::Rig& rig) {
                   rig.model.faultFor = [&rig](const QByteArray& request) -> std::optional<sim::Faults> {
                       if (testing::RequestAddress(request) != 156)
                           return std::nullopt;
                       // The unplugging is scheduled 5 ms ahead on the simulated clock instead of
                       // done at once, so the request counts as sent and the port is lost during
                       // the wait.
                       rig.clock.schedule(rig.clock.nowMs() + 5, [&rig] { rig.port.unplug(); });
                       return sim::Faults{.noReply = true};
                   };
               })
            << QVector<bus::StepFault>{{6, O::NoReply}} << 6 << 7 << true;
    }
    void readAll()
    {
        QFETCH(std::function<void(testing::Rig&)>, line);
        QFETCH(QVector<bus::StepFault>, faults);
        QFETCH(int, read);
        QFETCH(int, frames);
        QFETCH(bool, portLost);
        Bench b;
        // Each register gets its own value, 1000 + i, so a reading filed under the wrong index
        // would show.
        for (int i = 0; i < 15; ++i)
            b.rig.model.setReg(150 + i, quint16(1000 + i));
        line(b.rig);
        const bus::Outcome<config::ParameterValues> all = config::ReadAllParameters(b.rig.link, 2);
        QCOMPARE(b.rig.sent().size(), frames);
        QCOMPARE(all.faults, faults);
        QCOMPARE(all.portLost, portLost);
        // The set of values is present even after a lost port; what is missing shows as empty
        // entries inside it.
        QVERIFY(all.value);
        int withValue = 0;
        for (int i = 0; i < 15; ++i) {
            if ((*all.value)[i]) {
                QCOMPARE(*(*all.value)[i], quint16(1000 + i));
                ++withValue;
            }
        }
        QCOMPARE(withValue, read);
    }

    // A port closed beforehand is a refusal, not a loss: there is no value set at all, no step
    // fault, and portLost stays false. Compare the unplugged run above, which keeps what it had
    // read.
    void readAllWithThePortClosedSendsNothing()
    {
        Bench b;
        b.rig.port.close();
        const bus::Outcome<config::ParameterValues> all = config::ReadAllParameters(b.rig.link, 2);
        QCOMPARE(all.refused, bus::Refusal::PortClosed);
        QVERIFY(!all.value);
        QVERIFY(all.faults.isEmpty());
        QVERIFY(!all.portLost);
    }
};

QTEST_MAIN(TestRegistersCore)
#include "test_registers_core.moc"
