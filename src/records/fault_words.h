#pragma once
#include "bus/outcome.h"

#include <QString>

namespace records {

// What went wrong with one exchange, in the words of the status line:
// "记录仪无应答", "应答校验错误（CRC）", "记录仪返回异常码 2", ...
QString FaultWords(const bus::StepFault& fault);

}  // namespace records
