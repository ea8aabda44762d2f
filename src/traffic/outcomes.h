#pragma once
#include "bus/exchange.h"

#include <QString>
#include <array>

namespace traffic {

// Every way an exchange can end, in the order the counters show them.
inline constexpr std::array kOutcomes = {
    bus::ExchangeOutcome::Complete,  bus::ExchangeOutcome::NoReply,      bus::ExchangeOutcome::CrcError,
    bus::ExchangeOutcome::Exception, bus::ExchangeOutcome::Short,        bus::ExchangeOutcome::StrayDropped,
    bus::ExchangeOutcome::Mismatch,  bus::ExchangeOutcome::NotSent,
};
inline constexpr int kOutcomeCount = int(kOutcomes.size());

// The place of an outcome in kOutcomes.
int OutcomeIndex(bus::ExchangeOutcome outcome);

// The operator's word for an outcome: "完整", "无应答", "CRC错误" ...
QString OutcomeName(bus::ExchangeOutcome outcome);

// A line fault as the error rate counts it: sent, and no data reply came
// (an exception reply counts, a reply after a dropped stray byte does not).
inline bool IsError(bus::ExchangeOutcome outcome)
{
    return outcome != bus::ExchangeOutcome::NotSent && outcome != bus::ExchangeOutcome::Complete
           && outcome != bus::ExchangeOutcome::StrayDropped;
}

}  // namespace traffic
