#pragma once
#include "rig.h"

#include "bus/outcome.h"
#include "bus/register_writes.h"

#include <QVector>
#include <QtTest>
#include <functional>
#include <optional>

namespace testing {

// The rig with its port open, as a core finds it.
struct Bench {
    Bench() { rig.openPort(); }
    Rig rig;
};

// What the line does to a core's one exchange, and what the core's Outcome
// must say about it.
struct LineCase {
    const char* name;
    std::function<void(Rig&)> line;
    std::optional<bus::StepFault> fault;  // at step 0; none: the reply passes
    bus::WriteVerdict verdict;            // what an audit of a write under it keeps
    bool portLost = false;
    bus::Refusal refused = bus::Refusal::None;

    bool passes() const { return !fault && !portLost && refused == bus::Refusal::None; }
    bool sends() const { return refused == bus::Refusal::None; }
};

// The simulated logger's faults on one exchange. Without a length the
// request tells (the address read), a reply cut short shows as a CRC error.
inline QVector<LineCase> LineCases(bool lengthTold = true)
{
    using O = bus::ExchangeOutcome;
    using V = bus::WriteVerdict;
    const auto faults = [](sim::Faults f) { return [f](Rig& rig) { rig.model.nextFaults = {f}; }; };
    return {
        {"plain", faults({}), std::nullopt, V::Confirmed},
        {"one stray byte first", faults({.strayBytes = 1}), std::nullopt, V::Confirmed},
        {"slow, within the wait", faults({.delayMs = 150}), std::nullopt, V::Confirmed},
        {"bad CRC", faults({.badCrc = true}), bus::StepFault{0, O::CrcError}, V::Unconfirmed},
        {"exception 3", faults({.exceptionCode = 3}), bus::StepFault{0, O::Exception, 3}, V::Refused},
        {"no reply", faults({.noReply = true}), bus::StepFault{0, O::NoReply}, V::NoReply},
        {"cut short", faults({.truncateBy = 3}), bus::StepFault{0, lengthTold ? O::Short : O::CrcError},
         V::Unconfirmed},
        {"answer after the wait", faults({.delayMs = 2000}), bus::StepFault{0, O::NoReply}, V::NoReply},
        {"port closed", [](Rig& rig) { rig.port.close(); }, std::nullopt, V::NotSent, false,
         bus::Refusal::PortClosed},
        {"plug pulled during the wait",
         [](Rig& rig) {
             rig.model.faultFor = [&rig](const QByteArray&) -> std::optional<sim::Faults> {
                 rig.clock.schedule(rig.clock.nowMs() + 5, [&rig] { rig.port.unplug(); });
                 return sim::Faults{.noReply = true};
             };
         },
         bus::StepFault{0, O::NoReply}, V::NoReply, true},
    };
}

// The faults, the port and the refusal of a one-exchange core's Outcome under
// the case. The caller returns when QTest::currentTestFailed().
template <class T>
void CompareAccount(const bus::Outcome<T>& out, const LineCase& c)
{
    QCOMPARE(out.faults, c.fault ? QVector<bus::StepFault>{*c.fault} : QVector<bus::StepFault>{});
    QCOMPARE(out.portLost, c.portLost);
    QCOMPARE(out.refused, c.refused);
    QCOMPARE(out.ok(), c.passes());
}

// The frames a core sent under the case: its one request, or none.
inline void CompareSent(Rig& rig, const LineCase& c, const QString& frame)
{
    const QStringList sent = rig.sent();
    QCOMPARE(sent.size(), c.sends() ? 1 : 0);
    if (c.sends())
        QVERIFY2(sent[0].startsWith(frame), qPrintable(sent[0]));
}

}  // namespace testing

Q_DECLARE_METATYPE(testing::LineCase)
