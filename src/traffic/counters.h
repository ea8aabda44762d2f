#pragma once
#include "outcomes.h"

#include <array>
#include <bitset>
#include <optional>

namespace traffic {

// The counts since start-up (or the last clearing) by outcome, and the error
// rate of the most recent exchanges that went out on the line.
class Counters {
public:
    static constexpr int kRecent = 100;

    void add(bus::ExchangeOutcome outcome);
    void clear() { *this = Counters(); }

    qint64 total() const { return total_; }
    qint64 count(bus::ExchangeOutcome outcome) const;

    // The last kRecent exchanges sent (fewer at first): how many, and how
    // many of them were errors (IsError). Exchanges not sent are not counted.
    int recentSent() const { return recentSize_; }
    int recentErrors() const { return recentErrors_; }
    // recentErrors / recentSent; nothing while nothing was sent.
    std::optional<double> recentErrorRate() const;

private:
    std::array<qint64, kOutcomeCount> counts_{};
    qint64 total_ = 0;
    std::bitset<kRecent> recent_;  // a ring: one bit per exchange sent, set for an error
    int recentNext_ = 0;
    int recentSize_ = 0;
    int recentErrors_ = 0;
};

}  // namespace traffic
