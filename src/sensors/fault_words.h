#pragma once
#include "bus/outcome.h"

#include <QString>

namespace sensors {

// The operator's words for an exchange that failed the reply rule: "无应答",
// "校验错误", "异常应答，代码 n" ...
QString FaultWords(const bus::StepFault& fault);

// The status line after a read whose reply was not taken: the operation's
// name, the failure, and that nothing of the reply was shown. Empty when no
// step failed.
QString FailureLine(const QString& operation, const QVector<bus::StepFault>& faults);

}  // namespace sensors
