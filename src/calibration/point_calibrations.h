#pragma once
#include "correction.h"

#include "analysis/recording.h"
#include "archive/calibrations.h"
#include "archive/sensor_history.h"

#include <QVector>
#include <optional>

namespace calibration {

// The calibration of each sensor of each point over a range (sensor_history.h):
// one entry per point and sensor in the order they were in place, each with
// the calibration in effect on the last day it measured within the range and
// how that stands (due within the range, overdue, ...); one entry without a
// sensor for a point whose serial is not known.
struct PointCalibration {
    int point = 0;
    QString sensor;  // empty: no serial known for the point
    std::optional<archive::CalibrationRecord> calibration;
    DueState state = DueState::NotCalibrated;
};
QVector<PointCalibration> PointCalibrations(const QVector<int>& points, const QVector<archive::PointSensors>& sensors,
                                            const QVector<archive::CalibrationRecord>& all,
                                            const analysis::TimeWindow& range);
// The entry of the sensor in place at the range's end; null for a point not listed.
const PointCalibration* Find(const QVector<PointCalibration>& list, int point);
// Whether any sensor of the point is due or overdue within the range.
bool AnyNeedsAttention(const QVector<PointCalibration>& list, int point);

// The sensor that measured `point` at wall-clock time `ms`: the serial of the
// last span that began at or before it, else of the first; empty when none.
QString SensorAt(const QVector<archive::PointSensors>& sensors, int point, qint64 ms);

// The recording with every value corrected by the calibration of the sensor
// that measured it, in effect on the record's day. The records themselves are
// not touched: this is a copy for display, statistics and reports. A value
// whose sensor is not known, or that has no calibration in effect, stays as
// read, and so does one whose corrected value the logger's word cannot hold.
struct CorrectedRecording {
    analysis::Recording recording;
    qsizetype corrected = 0;
    qsizetype asRead = 0;
};
CorrectedRecording CorrectRecording(const analysis::Recording& recording,
                                    const QVector<archive::PointSensors>& sensors,
                                    const QVector<archive::CalibrationRecord>& all);

}  // namespace calibration
