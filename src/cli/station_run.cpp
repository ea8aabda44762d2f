/*
 * Runs a command's work station by station and sums up the ends. RunStations fills a StationTally,
 * reconnecting and repeating a station where the session allows it; Conclude then reports the
 * tally and gives the exit code.
 */
#include "station_run.h"

#include <QCoreApplication>

namespace cli {

StationTally RunStations(Session& session, const std::function<StationEnd(quint8 station)>& one)
{
    StationTally tally;
    // Held until the function returns, so across reconnects too.
    const auto lease = session.hasLink() ? session.link().begin(true) : std::nullopt;
    for (const int station : session.common.stations) {
        if (session.stop.requested()) {
            tally.markStopped();
            break;
        }
        StationEnd end = one(quint8(station));
        // A network line that dropped under an unattended command: once it
        // is back, the station is run again from its start.
        while (end.portLost && session.retriesLine() && !session.stop.requested()) {
            const auto gaveUp = session.connectAgain(
                {ExitCode::Line, QCoreApplication::translate("cli", "station %1: %2 went away").arg(station).arg(session.common.port.label())});
            // end still says the port was lost, so the code after the loop records this station
            // and ends the run.
            if (gaveUp) {
                session.warn(gaveUp->message);
                break;
            }
            session.stationAgain = true;
            // Replaces the earlier end, so a station that succeeds on a later attempt is tallied
            // as done.
            end = one(quint8(station));
            session.stationAgain = false;
        }
        tally.add(station, end.code, end.fault);
        if (end.portLost) {
            tally.markPortLost();
            break;
        }
    }
    // Catches a stop raised during the last station, after which the loop does not test again.
    if (session.stop.requested())
        tally.markStopped();
    return tally;
}

ExitCode Conclude(Session& session, const StationTally& tally)
{
    for (const QString& failure : tally.failures())
        session.warn(failure);
    if (tally.portLost())
        session.warn(QCoreApplication::translate("cli", "%1 went away; the stations after it were not asked").arg(session.common.port.label()));
    if (tally.stopped())
        session.warn(QCoreApplication::translate("cli", "stopped before the end"));
    return tally.exitCode();
}

}  // namespace cli
