#pragma once
#include "faults_at.h"
#include "rig.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <utility>

namespace testing {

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
