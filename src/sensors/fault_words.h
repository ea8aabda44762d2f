#pragma once
#include "bus/outcome.h"

#include <QString>

namespace sensors {

// The status line after a read whose reply was not taken: the operation's
// name, the failure in the panel's words, and that nothing of the reply was
// shown. Empty when no step failed.
QString FailureLine(const QString& operation, const QVector<bus::StepFault>& faults);

}  // namespace sensors
