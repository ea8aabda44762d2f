#pragma once
#include "analysis/recording.h"
#include "analysis/units.h"

#include <QIODevice>
#include <QString>

namespace writers {

// The records of a recording as CSV: UTF-8 with a byte-order mark, fields
// quoted as RFC 4180 asks, lines ended by CR LF. The first column is the
// time "YYYY-MM-DD HH:MM:SS", then one column per series in the recording's
// order with one decimal and "." as separator; a record that lacks a point
// leaves its cell empty. The header holds "时间" and each point's label,
// which begins with the point's number, so no caption is ever taken for a
// formula by a spreadsheet program.
bool WriteCsv(QIODevice& out, const analysis::Recording& recording, analysis::TemperatureScale scale);

// The same into a file, replacing it only once the whole file is written.
// False with the reason in *error.
bool WriteCsvFile(const QString& path, const analysis::Recording& recording, analysis::TemperatureScale scale,
                  QString* error);

}  // namespace writers
