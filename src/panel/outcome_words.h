#pragma once
#include "field.h"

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

// The status line after a read: the first fault named, or, when the read
// passed, the failure of an earlier read taken away. Other sentences stay.
void ShowReadFaults(Field& notice, const QVector<bus::StepFault>& faults);

// The same for a read core's outcome. A closed or lost port and a refused
// read leave the line as it is: the port's own sentences stand there.
template <class T>
void ShowReadOutcome(Field& notice, const bus::Outcome<T>& outcome)
{
    if (!outcome.portLost && outcome.refused == bus::Refusal::None)
        ShowReadFaults(notice, outcome.faults);
}

}  // namespace panel
