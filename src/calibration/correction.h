#pragma once
#include "archive/calibrations.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace calibration {

// The arithmetic of a calibration, in the point's unit.
//   none:      the reading as it is;
//   offset:    reading + mean(reference - reading) over the points checked;
//   two-point: the line through the two points, (reading1, reference1) and
//              (reading2, reference2).
double Offset(const archive::CalibrationRecord& record);
double Slope(const archive::CalibrationRecord& record);  // 1 for none and offset
double Corrected(const archive::CalibrationRecord& record, double reading);

// Why the points cannot give the correction (see calibration_entry.h), or empty.
QString CorrectionRefusal(const archive::CalibrationRecord& record);

// "offset +0.12", "two-point: 1.0040 × reading - 0.08", "none".
QString CorrectionText(const archive::CalibrationRecord& record);

// The calibration of `sensor` in effect on `day`: the latest calibrated on or
// before it (of those whose row still matches its audit entry). One past its
// due date is still in effect, and marked so (DueState). Null when none.
const archive::CalibrationRecord* InEffect(const QVector<archive::CalibrationRecord>& all, const QString& sensor,
                                           const QDate& day);

// How a sensor's calibration stands over a range of days, judged by the one
// in effect at its last day: none; current beyond the range; due within the
// range (on or before its last day); overdue from before its first day.
enum class DueState { NotCalibrated, Current, DueInRange, Overdue };
DueState StateOver(const archive::CalibrationRecord* atEnd, const QDate& first, const QDate& last);
// "未校准", "有效", "本范围内到期", "已过期".
QString DueStateText(DueState state);
bool NeedsAttention(DueState state);  // due within the range or overdue

}  // namespace calibration
