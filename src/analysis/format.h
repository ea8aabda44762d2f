#pragma once
#include "series.h"
#include "units.h"

#include <QString>
#include <QtGlobal>

namespace analysis {

// Texts of the analysis page, the CSV and the report. Numbers use "." as the
// decimal separator whatever the PC's locale.

// Tenths with one decimal: 253 -> "25.3", -5 -> "-0.5", 0 -> "0.0" (the
// window's "00.0" is device::FormatTenths).
QString FormatOneDecimal(qint64 tenths);
// A value with a fixed number of decimals; never "-0.0".
QString FormatFixed(double value, int decimals);
// "YYYY-MM-DD HH:MM:SS" of a wall-clock time.
QString FormatWallTime(qint64 ms);
// "HH:MM:SS", with "N天 " in front from one day on; whole seconds, rounded down.
QString FormatDuration(qint64 ms);

// A point's value in tenths as shown under the scale, one decimal.
QString FormatPointTenths(const PointInfo& point, qint64 tenths, TemperatureScale scale);
// "1 温度 (℃)": number, caption and the unit shown under the scale.
QString PointLabel(const PointInfo& point, TemperatureScale scale);

}  // namespace analysis
