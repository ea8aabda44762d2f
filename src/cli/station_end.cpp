/*
 * Puts the faults of a station's exchanges into words for people and into JSON for programs. Both
 * take their wording from device::OutcomeText, so the two outputs agree.
 */
#include "station_end.h"

#include "device/outcome_words.h"

#include <QJsonObject>
#include <QStringList>

namespace cli {

QString FaultsText(const QVector<bus::StepFault>& faults, const std::function<QString(int step)>& stepName)
{
    if (faults.isEmpty())
        return QStringLiteral("no usable reply");
    // A lone fault goes without its step unless the caller can name steps. Two faults without
    // names read like "step 1: ..., step 2: ...".
    if (faults.size() == 1 && !stepName)
        return device::OutcomeText(faults.first().outcome, faults.first().exceptionCode);
    QStringList parts;
    for (const bus::StepFault& f : faults) {
        const QString step = stepName ? stepName(f.step) : QStringLiteral("step %1").arg(f.step);
        parts << step + QStringLiteral(": ") + device::OutcomeText(f.outcome, f.exceptionCode);
    }
    return parts.join(QStringLiteral(", "));
}

QJsonArray FaultsJson(const QVector<bus::StepFault>& faults)
{
    QJsonArray out;
    for (const bus::StepFault& f : faults) {
        QJsonObject o{{QStringLiteral("step"), f.step},
                      {QStringLiteral("outcome"), device::OutcomeKey(f.outcome)},
                      {QStringLiteral("text"), device::OutcomeText(f.outcome, f.exceptionCode)}};
        // The key is left out for other outcomes, so a reader has to test for its presence.
        if (f.outcome == bus::ExchangeOutcome::Exception)
            o.insert(QStringLiteral("exception_code"), f.exceptionCode);
        out.append(o);
    }
    return out;
}

}  // namespace cli
