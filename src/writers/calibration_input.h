#pragma once
#include "text_table.h"
#include "report_input.h"

#include "archive/archive.h"

#include <QStringList>

namespace writers {

// Reads the archive's calibration records and lays each shown point's
// sensors (from the input's trail; none without one) beside theirs.
archive::Problem AddCalibrations(ReportInput& input, const archive::Archive& archive);

// The same from records at hand (the analysis page holds them).
void SetCalibrations(ReportInput& input, const QVector<archive::CalibrationRecord>& records);

// Shows the values corrected by the calibrations of the sensors that measured
// them, and analyses them again under `options` (its range the input's). The
// recording's raw values stay in the archive as they are.
void UseCorrectedValues(ReportInput& input, analysis::AnalysisOptions options);

// "数值：…": as recorded, or corrected (with the values that had no calibration).
QString ValuesLine(const ReportInput& input);

// One line per sensor whose calibration is due or overdue within the range,
// or that has none, for the first page.
QStringList CalibrationWarnings(const ReportInput& input);

// One row per point and sensor: the serial, its certificate, the day
// calibrated, the due day, the correction and how it stands.
Table CalibrationTable(const ReportInput& input);

}  // namespace writers
