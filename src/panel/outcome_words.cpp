#include "outcome_words.h"

namespace panel {
namespace {

const QString kReadFailed = QStringLiteral("读取失败：");

}  // namespace

QString OutcomeWords(bus::ExchangeOutcome outcome, int exceptionCode)
{
    return device::Answered(outcome) ? QString() : device::OutcomeWord(outcome, exceptionCode);
}

QString FaultWords(const bus::StepFault& fault) { return OutcomeWords(fault.outcome, fault.exceptionCode); }

QString ReadFailedNotice(const bus::StepFault& fault)
{
    return kReadFailed + FaultWords(fault) + QStringLiteral("，数值未更新。");
}

bool IsReadFailedNotice(const QString& text) { return text.startsWith(kReadFailed); }

}  // namespace panel
