#include "fault_words.h"

namespace sensors {

QString FaultWords(const bus::StepFault& fault)
{
    switch (fault.outcome) {
    case bus::ExchangeOutcome::NotSent: return QStringLiteral("串口未打开");
    case bus::ExchangeOutcome::NoReply: return QStringLiteral("无应答");
    case bus::ExchangeOutcome::Short: return QStringLiteral("应答不完整");
    case bus::ExchangeOutcome::CrcError: return QStringLiteral("校验错误");
    case bus::ExchangeOutcome::Exception: return QStringLiteral("异常应答，代码 %1").arg(fault.exceptionCode);
    case bus::ExchangeOutcome::Mismatch: return QStringLiteral("应答的地址或功能码不符");
    case bus::ExchangeOutcome::Complete:
    case bus::ExchangeOutcome::StrayDropped: break;
    }
    return {};
}

QString FailureLine(const QString& operation, const QVector<bus::StepFault>& faults)
{
    if (faults.isEmpty())
        return {};
    return QStringLiteral("%1失败：%2，应答未采用。").arg(operation, FaultWords(faults.first()));
}

}  // namespace sensors
