#pragma once
#include "bus/exchange.h"

#include "device/outcome_words.h"

namespace traffic {

// The outcomes in the order the counters show them, and their words, are the
// device model's.
using device::kOutcomeCount;
using device::kOutcomes;
using device::OutcomeIndex;

// A line fault as the error rate counts it: sent, and no data reply came
// (an exception reply counts, a reply after a dropped stray byte does not).
inline bool IsError(bus::ExchangeOutcome outcome)
{
    return outcome != bus::ExchangeOutcome::NotSent && !device::Answered(outcome);
}

}  // namespace traffic
