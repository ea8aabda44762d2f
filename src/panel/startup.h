#pragma once
#include "bus/link.h"
#include "bus/outcome.h"
#include "device/parameters.h"

#include <QString>

namespace panel {

struct Context;
class PointGrid;
class PortSettings;

// Register 161, parameter 11: the number of measuring points in use.
inline constexpr quint16 kPointCountRegister = device::kPointCountRegister;
inline constexpr int kPointCountWaitMs = 500;

// The core of the point-count read: the count of a reply that passes the
// reply rule. The command line's scan gives a shorter wait; the link is the
// caller's to hold.
bus::Outcome<quint16> ReadPointCount(bus::Link& link, quint8 station, int waitMs = kPointCountWaitMs);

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
