/*
 * Words a failed operation as one line for the operator, naming only the first fault; without
 * faults the line is empty.
 */
#include "fault_words.h"

#include "panel/outcome_words.h"

#include <QCoreApplication>

namespace sensors {

QString FailureLine(const QString& operation, const QVector<bus::StepFault>& faults)
{
    if (faults.isEmpty())
        return {};
    return QCoreApplication::translate("sensors", "%1失败：%2，应答未采用。").arg(operation, panel::FaultWords(faults.first()));
}

}  // namespace sensors
