#pragma once
#include "session.h"
#include "station_end.h"
#include "station_tally.h"

#include <functional>

namespace cli {

// A command run once per station of --station, in the order given, holding
// the link throughout when the line is open. A station that fails does not
// stop the others; a lost port and a stop request (Ctrl-C) do.
StationTally RunStations(Session& session, const std::function<StationEnd(quint8 station)>& one);

// Lists the stations that were not done on stderr and gives the run's exit code.
ExitCode Conclude(Session& session, const StationTally& tally);

}  // namespace cli
