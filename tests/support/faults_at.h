#pragma once
#include "logger_model.h"
#include "manual_clock.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>

namespace testing {

// The start address of a request: bytes 2 and 3.
inline int RequestAddress(const QByteArray& request)
{
    return request.size() < 4 ? -1 : quint8(request[2]) << 8 | quint8(request[3]);
}

// A request of `function`, at `address` unless that is -1.
inline bool IsRequest(const QByteArray& request, quint8 function, int address = -1)
{
    return request.size() >= 4 && quint8(request[1]) == function && (address < 0 || RequestAddress(request) == address);
}

using FaultChooser = std::function<std::optional<sim::Faults>(const QByteArray& request)>;

// For LoggerModel::faultFor: `faults` on the first `times` requests of
// `function` at `address` (on every one when times is -1), none on the others.
inline FaultChooser FaultAt(quint8 function, int address, const sim::Faults& faults, int times = -1)
{
    auto hits = std::make_shared<int>(0);
    return [=](const QByteArray& request) -> std::optional<sim::Faults> {
        if (!IsRequest(request, function, address) || (times >= 0 && *hits >= times))
            return std::nullopt;
        ++*hits;
        return faults;
    };
}

// For LoggerModel::faultFor: `event` 5 ms into the wait for every request of
// `function` at `address` (a click on "停止", a pulled plug), the reply unspoilt.
inline FaultChooser DuringRequest(sim::ManualClock& clock, quint8 function, int address, std::function<void()> event)
{
    return [&clock, function, address, event](const QByteArray& request) -> std::optional<sim::Faults> {
        if (IsRequest(request, function, address))
            clock.schedule(clock.nowMs() + 5, event);
        return std::nullopt;
    };
}

}  // namespace testing
