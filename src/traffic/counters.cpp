/*
 * Tallies exchanges by outcome and keeps a sliding error rate through a running sum, so the ring
 * is not rescanned.
 */
#include "counters.h"

namespace traffic {

void Counters::add(bus::ExchangeOutcome outcome)
{
    ++total_;
    if (const int index = OutcomeIndex(outcome); index >= 0)
        ++counts_[index];
    if (outcome == bus::ExchangeOutcome::NotSent)
        return;
    // Once the ring is full, the slot about to be overwritten holds the oldest bit, so its share
    // leaves the sum first.
    if (recentSize_ == kRecent)
        recentErrors_ -= recent_[recentNext_] ? 1 : 0;
    else
        ++recentSize_;
    const bool error = IsError(outcome);
    recent_[recentNext_] = error;
    recentErrors_ += error ? 1 : 0;
    recentNext_ = (recentNext_ + 1) % kRecent;
}

qint64 Counters::count(bus::ExchangeOutcome outcome) const
{
    const int index = OutcomeIndex(outcome);
    return index >= 0 ? counts_[index] : 0;
}

std::optional<double> Counters::recentErrorRate() const
{
    if (recentSize_ == 0)
        return std::nullopt;
    return double(recentErrors_) / recentSize_;
}

}  // namespace traffic
