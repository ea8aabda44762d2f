#pragma once
#include "rig.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <utility>

namespace testing {

// Request bytes 2 and 3: the register, coil or byte address a request is for.
inline int RequestAddress(const QByteArray& request)
{
    return request.size() < 4 ? -1 : quint8(request[2]) << 8 | quint8(request[3]);
}

using FaultChoice = std::function<std::optional<sim::Faults>(const QByteArray& request)>;

// For LoggerModel::faultFor: the faults for every request of one function at
// one address; the others are answered plainly.
inline FaultChoice FaultsAt(quint8 function, int address, sim::Faults faults)
{
    return [=](const QByteArray& request) -> std::optional<sim::Faults> {
        if (request.size() > 1 && quint8(request[1]) == function && RequestAddress(request) == address)
            return faults;
        return std::nullopt;
    };
}

// The next request is answered with exactly the bytes made for it, after
// the logger's response time, in place of the logger's own reply: a reply
// for another request, a frame from another station, bytes no fault of the
// model makes.
inline void AnswerNextWith(Rig& rig, std::function<QByteArray(const QByteArray& request)> make)
{
    rig.model.faultFor = [&rig, make, used = false](const QByteArray& request) mutable -> std::optional<sim::Faults> {
        if (std::exchange(used, true))
            return std::nullopt;
        const QByteArray bytes = make(request);
        rig.clock.schedule(rig.clock.nowMs() + rig.port.responseMs, [&rig, bytes] { rig.port.receive(bytes); });
        return sim::Faults{.noReply = true};
    };
}

inline void AnswerNextWith(Rig& rig, const QByteArray& bytes)
{
    AnswerNextWith(rig, [bytes](const QByteArray&) { return bytes; });
}

}  // namespace testing
