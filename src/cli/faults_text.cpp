/*
 * Turns the faults of a bus exchange into one phrase, in the order given, with device::OutcomeText
 * wording each outcome.
 */
#include "faults_text.h"

#include "device/outcome_words.h"

#include <QStringList>

namespace cli {

QString FaultsText(const QVector<bus::StepFault>& faults, const std::function<QString(int step)>& stepName)
{
    if (faults.isEmpty())
        return QStringLiteral("no usable reply");
    // Without stepName a lone fault is its bare outcome; two faults at steps 3 and 7 get the
    // labels "step 3: " and "step 7: ".
    if (faults.size() == 1 && !stepName)
        return device::OutcomeText(faults.first().outcome, faults.first().exceptionCode);
    QStringList parts;
    for (const bus::StepFault& f : faults) {
        const QString step = stepName ? stepName(f.step) : QStringLiteral("step %1").arg(f.step);
        parts << step + QStringLiteral(": ") + device::OutcomeText(f.outcome, f.exceptionCode);
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace cli
