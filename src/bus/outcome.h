#pragma once
#include "exchange.h"

#include <QVector>
#include <optional>

namespace bus {

// Why an operation sent nothing.
enum class Refusal {
    None,
    LinkBusy,      // another operation holds the link
    PortClosed,    // the port is not open
    BadParameter,  // a parameter is out of its range; nothing was sent
};

// One step of an operation whose exchange did not end in a usable reply.
struct StepFault {
    int step = 0;  // the operation's own numbering: block index, record number, parameter, position
    ExchangeOutcome outcome = ExchangeOutcome::NoReply;
    int exceptionCode = -1;
    bool operator==(const StepFault&) const = default;
};

// What an operation core returns: the data read (absent when nothing usable
// came), the faults by step, whether the port went away, and why nothing was
// sent. Cores know no widget, dialog or sentence shown to the operator.
template <class T>
struct Outcome {
    std::optional<T> value;
    QVector<StepFault> faults;
    bool portLost = false;
    Refusal refused = Refusal::None;

    bool ok() const { return value.has_value() && faults.isEmpty() && !portLost && refused == Refusal::None; }
    // Notes the fault of a step whose exchange did not pass the reply rule.
    void note(int step, const Exchange& exchange)
    {
        if (!exchange.ok())
            faults.append({step, exchange.outcome, exchange.exceptionCode});
    }
};

// For operations that only write or act: nothing to return but success.
struct Done {
    bool operator==(const Done&) const = default;
};

}  // namespace bus
