#pragma once
#include "point_count.h"

#include <QString>

namespace panel {

struct Context;
class PointGrid;
class PortSettings;

// The start-up read into txtSetValues_11, the station taken from
// txtStationID. A bad station, or a reply that brings no count, leaves the
// box as it is and says why on the status line; a closed port says nothing.
void ReadPointCount(Context& ctx);

// Copies a point-count text into txtDataLength and PointCount and lays out
// the grid. A text that is not a whole number 0..64 changes nothing; the
// sentence saying so is returned (empty on success).
QString ApplyPointCount(Context& ctx, PointGrid& grid, const QString& text);

// The start-up sequence run when the window loads: settings files, port,
// point count, grid. Problems with the settings files are told once.
void RunStartup(Context& ctx, PortSettings& ports, PointGrid& grid);

}  // namespace panel
