#include "outcome_words.h"

namespace panel {
namespace {

const QString kReadFailed = QStringLiteral("读取失败：");

}  // namespace

QString OutcomeWords(bus::ExchangeOutcome outcome, int exceptionCode)
{
    switch (outcome) {
    case bus::ExchangeOutcome::Complete:
    case bus::ExchangeOutcome::StrayDropped:
        return {};
    case bus::ExchangeOutcome::NotSent:
        return QStringLiteral("未发送");
    case bus::ExchangeOutcome::NoReply:
        return QStringLiteral("无应答");
    case bus::ExchangeOutcome::CrcError:
        return QStringLiteral("校验错误");
    case bus::ExchangeOutcome::Exception:
        return QStringLiteral("异常应答，代码 %1").arg(exceptionCode);
    case bus::ExchangeOutcome::Short:
        return QStringLiteral("应答不完整");
    case bus::ExchangeOutcome::Mismatch:
        return QStringLiteral("站号或功能码不符");
    }
    return {};
}

QString FaultWords(const bus::StepFault& fault) { return OutcomeWords(fault.outcome, fault.exceptionCode); }

QString ReadFailedNotice(const bus::StepFault& fault)
{
    return kReadFailed + FaultWords(fault) + QStringLiteral("，数值未更新。");
}

bool IsReadFailedNotice(const QString& text) { return text.startsWith(kReadFailed); }

}  // namespace panel
