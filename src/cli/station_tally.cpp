/*
 * Collects how each station ended and derives one exit code and the failure lines from it.
 */
#include "station_tally.h"

#include <QCoreApplication>

namespace cli {

void StationTally::add(int station, ExitCode code, const QString& fault) { entries_.append({station, code, fault}); }

ExitCode StationTally::exitCode() const
{
    bool anyDone = false;
    bool anyFailed = false;
    bool alike = true;
    ExitCode failure = ExitCode::Done;
    for (const Entry& e : entries_) {
        if (e.code == ExitCode::Done) {
            anyDone = true;
            continue;
        }
        // Comparing with the previous failure is enough, since alike never turns true again.
        if (anyFailed && e.code != failure)
            alike = false;
        anyFailed = true;
        failure = e.code;
    }
    // A stop outranks the rest, even when each station entered was done. Otherwise Line and Line
    // give Line, Done and Line give Partial, and no entries give Done.
    if (stopped_)
        return ExitCode::Partial;
    if (!anyFailed)
        return ExitCode::Done;
    if (!anyDone && alike)
        return failure;
    return ExitCode::Partial;
}

QStringList StationTally::failures() const
{
    QStringList lines;
    for (const Entry& e : entries_)
        if (e.code != ExitCode::Done)
            lines << QCoreApplication::translate("cli", "station %1: %2").arg(e.station).arg(e.fault);
    return lines;
}

}  // namespace cli
