#pragma once
#include "exit_code.h"
#include "faults_text.h"
#include "bus/outcome.h"

#include <QString>

namespace cli {

// How one station's part of a command ended: its exit code, and for a
// station that was not done, why, for stderr and the tally.
struct StationEnd {
    ExitCode code = ExitCode::Done;
    QString fault;          // "clock: no reply"; empty when done
    bool portLost = false;  // the device went away: no further station is asked

    bool done() const { return code == ExitCode::Done; }
};


// The end of one core's outcome under the name of what it read or wrote:
// done when ok(); a lost or closed port ends the line; without a value the
// logger did not answer usably (exit 2); a value with faults is done in part.
template <class T>
StationEnd EndOf(const bus::Outcome<T>& outcome, const QString& what)
{
    if (outcome.portLost || outcome.refused == bus::Refusal::PortClosed)
        return {ExitCode::Line, what + QStringLiteral(": the port went away"), true};
    if (outcome.refused == bus::Refusal::BadParameter)
        return {ExitCode::Usage, what + QStringLiteral(": refused, nothing was sent")};
    if (outcome.refused == bus::Refusal::LinkBusy)
        return {ExitCode::Line, what + QStringLiteral(": the line is busy, nothing was sent")};
    if (outcome.ok())
        return {};
    return {outcome.value ? ExitCode::Partial : ExitCode::Line, what + QStringLiteral(": ") + FaultsText(outcome.faults)};
}

}  // namespace cli
