#pragma once
#include "bus/exchange.h"

#include <QString>
#include <optional>

namespace panel {

struct Context;
class PointGrid;
class PortSettings;

// Register 161, parameter 11: the number of measuring points in use.
inline constexpr quint16 kPointCountRegister = 0x00A1;
// The count an exchange of that read carries, once its reply passes the
// reply rule; nothing otherwise.
std::optional<int> PointCountOf(const bus::Exchange& exchange);

// The start-up read of register 161 into txtSetValues_11. Ends silently with
// the port closed or a reply whose byte 1 is not 3.
void ReadPointCount(Context& ctx);

// Copies a point-count text into txtDataLength and PointCount and lays out
// the grid. A text that is not a whole number 0..64 changes nothing; the
// sentence saying so is returned (empty on success).
QString ApplyPointCount(Context& ctx, PointGrid& grid, const QString& text);

// The start-up sequence run when the window loads: settings files, port,
// point count, grid. Problems with the settings files are told once.
void RunStartup(Context& ctx, PortSettings& ports, PointGrid& grid);

}  // namespace panel
