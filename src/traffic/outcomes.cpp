/*
 * Maps outcomes to their place in kOutcomes and to fixed names that do not pass through
 * translation.
 */
#include "outcomes.h"

namespace traffic {

int OutcomeIndex(bus::ExchangeOutcome outcome)
{
    for (int i = 0; i < kOutcomeCount; ++i)
        if (kOutcomes[i] == outcome)
            return i;
    // Marks a value missing from kOutcomes; Counters and OutcomeFilter::accepts check for it
    // before they use the index.
    return -1;
}

QString OutcomeName(bus::ExchangeOutcome outcome)
{
    // There is no default case, so a compiler that checks enum switches can report an outcome
    // without a name.
    switch (outcome) {
    case bus::ExchangeOutcome::Complete: return QStringLiteral("完整");
    case bus::ExchangeOutcome::NoReply: return QStringLiteral("无应答");
    case bus::ExchangeOutcome::CrcError: return QStringLiteral("CRC错误");
    case bus::ExchangeOutcome::Exception: return QStringLiteral("异常应答");
    case bus::ExchangeOutcome::Short: return QStringLiteral("应答不全");
    case bus::ExchangeOutcome::StrayDropped: return QStringLiteral("去掉杂字节");
    case bus::ExchangeOutcome::Mismatch: return QStringLiteral("站号或功能码不符");
    case bus::ExchangeOutcome::NotSent: return QStringLiteral("未发送");
    }
    return {};
}

}  // namespace traffic
