#pragma once
#include "bus/outcome.h"

#include <QString>

namespace panel {

// The device model's words for how an exchange ended: "无应答", "校验错误",
// "异常应答，代码 2" ...; empty for a reply that passed the reply rule, which
// the status line does not name.
QString OutcomeWords(bus::ExchangeOutcome outcome, int exceptionCode = -1);
QString FaultWords(const bus::StepFault& fault);

// The status line of a read that took no value: "读取失败：无应答，数值未更新。"
QString ReadFailedNotice(const bus::StepFault& fault);
// Whether a status line is such a sentence.
bool IsReadFailedNotice(const QString& text);

}  // namespace panel
