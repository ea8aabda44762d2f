/*
 * Maps the outcome of one exchange to a fixed Chinese phrase, with the exception code filled in
 * where there is one.
 */
#include "fault_words.h"

namespace records {

QString FaultWords(const bus::StepFault& fault)
{
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a newly added outcome.
    switch (fault.outcome) {
    case bus::ExchangeOutcome::NotSent:
        return QStringLiteral("串口未打开");
    case bus::ExchangeOutcome::NoReply:
        return QStringLiteral("记录仪无应答");
    case bus::ExchangeOutcome::Short:
        return QStringLiteral("应答不完整");
    case bus::ExchangeOutcome::CrcError:
        return QStringLiteral("应答校验错误（CRC）");
    case bus::ExchangeOutcome::Exception:
        return QStringLiteral("记录仪返回异常码 %1").arg(fault.exceptionCode);
    case bus::ExchangeOutcome::Mismatch:
        return QStringLiteral("应答的站号或功能码与请求不符");
    case bus::ExchangeOutcome::Complete:
    case bus::ExchangeOutcome::StrayDropped:
        break;
    }
    return {};
}

}  // namespace records
