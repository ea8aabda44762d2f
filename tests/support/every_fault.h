#pragma once
#include "logger_model.h"

#include "bus/outcome.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtTest>
#include <utility>

Q_DECLARE_METATYPE(sim::Faults)

namespace testing {

// Every fault the simulated logger can put into a reply, by name. "late"
// answers 100 ms after the command's wait of waitMs is over.
inline QList<std::pair<QString, sim::Faults>> EveryFault(int waitMs, int exceptionCode = 1)
{
    return {{"late", {.delayMs = waitMs + 100}},    {"one stray byte", {.strayBytes = 1}},
            {"two stray bytes", {.strayBytes = 2}}, {"bad CRC", {.badCrc = true}},
            {"no reply", {.noReply = true}},        {"exception reply", {.exceptionCode = exceptionCode}},
            {"truncated", {.truncateBy = 3}},       {"random bytes", {.randomBytes = true}}};
}

// One of EveryFault by its name; no fault for a name it does not hold.
inline sim::Faults FaultNamed(const QString& name, int waitMs)
{
    for (const auto& [known, faults] : EveryFault(waitMs))
        if (known == name)
            return faults;
    return {};
}

// What a core's Outcome holds after one exchange, in the rows of FaultRows.
inline constexpr int kReplyTaken = -1;  // no fault: the reply passed the reply rule
inline constexpr int kAnyFault = -2;    // some fault, which one is chance (random bytes)

// One row of AddFaultRows: a fault and what the reply rule makes of it.
struct FaultRow {
    QString name;
    sim::Faults faults;
    int outcome;  // a bus::ExchangeOutcome, kReplyTaken or kAnyFault
    int code;     // the exception code, or -1
};

// A clean reply, then each fault of EveryFault with the outcome the reply
// rule gives it. A reply cut short is Short when the request tells the
// reply's length; otherwise its last bytes are taken for a CRC that does not match.
inline QList<FaultRow> FaultRows(int waitMs, int exceptionCode, bool lengthKnown)
{
    using O = bus::ExchangeOutcome;
    const QMap<QString, QPair<int, int>> expected = {
        {"late", {int(O::NoReply), -1}},
        {"one stray byte", {kReplyTaken, -1}},
        {"two stray bytes", {int(O::CrcError), -1}},
        {"bad CRC", {int(O::CrcError), -1}},
        {"no reply", {int(O::NoReply), -1}},
        {"exception reply", {int(O::Exception), exceptionCode}},
        {"truncated", {int(lengthKnown ? O::Short : O::CrcError), -1}},
        {"random bytes", {kAnyFault, -1}},
    };
    QList<FaultRow> rows{{QStringLiteral("clean reply"), {}, kReplyTaken, -1}};
    for (const auto& [name, faults] : EveryFault(waitMs, exceptionCode))
        rows.append({name, faults, expected[name].first, expected[name].second});
    return rows;
}

// Data rows "faults", "outcome", "code" for a core of one exchange, as FaultRows gives them.
inline void AddFaultRows(int waitMs, int exceptionCode, bool lengthKnown)
{
    QTest::addColumn<sim::Faults>("faults");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("code");
    for (const FaultRow& row : FaultRows(waitMs, exceptionCode, lengthKnown))
        QTest::newRow(qPrintable(row.name)) << row.faults << row.outcome << row.code;
}

// The one fault at step that a row of AddFaultRows expects (not kReplyTaken).
template <class T>
void CompareFault(const bus::Outcome<T>& out, int step, int outcome, int code)
{
    QVERIFY(!out.ok());
    QCOMPARE(out.faults.size(), 1);
    QCOMPARE(out.faults[0].step, step);
    if (outcome == kAnyFault)
        QVERIFY(out.faults[0].outcome != bus::ExchangeOutcome::Complete);
    else
        QCOMPARE(out.faults[0], (bus::StepFault{step, bus::ExchangeOutcome(outcome), code}));
}

}  // namespace testing
