#pragma once
#include "exchange_outcome.h"

#include <QString>

#include <array>
#include <iterator>

namespace device {

// Every way an exchange can end, in the order the traffic counters show them.
inline constexpr std::array kOutcomes = {
    ExchangeOutcome::Complete,  ExchangeOutcome::NoReply,      ExchangeOutcome::CrcError,
    ExchangeOutcome::Exception, ExchangeOutcome::Short,        ExchangeOutcome::StrayDropped,
    ExchangeOutcome::Mismatch,  ExchangeOutcome::NotSent,
};
inline constexpr int kOutcomeCount = int(kOutcomes.size());

// The place of an outcome in kOutcomes.
int OutcomeIndex(ExchangeOutcome outcome);

// The operator's word for an outcome, the same in the traffic window, on the
// status line and in messages: "完整", "无应答", "校验错误", "应答不完整" ...
QString OutcomeWord(ExchangeOutcome outcome);
// The word with an exception reply's code: "异常应答，代码 2".
QString OutcomeWord(ExchangeOutcome outcome, int exceptionCode);

// The same in English, for the command line and the audit trail: "no reply",
// "CRC error", "exception 2" ...
QString OutcomeText(ExchangeOutcome outcome, int exceptionCode = -1);
// A stable key for machines: "no-reply", "crc-error" ...
QString OutcomeKey(ExchangeOutcome outcome);

// A reply that passed the reply rule, with or without a dropped stray byte.
constexpr bool Answered(ExchangeOutcome outcome)
{
    return outcome == ExchangeOutcome::Complete || outcome == ExchangeOutcome::StrayDropped;
}

}  // namespace device
