#pragma once
#include "poll_core.h"

#include "panel/shared.h"

#include <QString>
#include <optional>

namespace live {

// The poll as the Modbus fields of frame Frame10 ask for it.
struct PollFields {
    std::optional<PollRequest> request;
    QString error;  // which field is wrong, when request is empty
};

// Reads the four fields afresh. Each must hold a number whose whole part is
// 0..255 (3.9 counts as 3); the start counts from 1, so 0 is refused.
PollFields ReadPollFields(const panel::Shared& shared);

}  // namespace live
