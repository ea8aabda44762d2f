#pragma once
#include "analysis/recording.h"
#include "analysis/reduction.h"
#include "analysis/statistics.h"
#include "archive/archive.h"
#include "calibration/point_calibrations.h"

#include <QHash>
#include <QVector>
#include <memory>

namespace analysis_page {

// One logger's range as the analysis page holds it: the records of every
// point read once from the archive, the points with the operator's
// settings, and what the chart and the tables take of the points shown.
// Showing or hiding a point, a limit or the scale reads nothing again.
class RangeStudy {
public:
    // Reads the records of the window, every point they hold. sensorKinds:
    // the kind codes of ModSet.set, for the points the operator did not name.
    archive::Problem load(const archive::Archive& store, const archive::Logger& logger,
                          const analysis::TimeWindow& window, const QVector<int>& sensorKinds);

    const archive::Logger& logger() const { return logger_; }
    const analysis::TimeWindow& window() const { return window_; }  // as asked
    // The first to the last record, or the window asked when it holds none.
    analysis::TimeWindow recordWindow() const;
    qint64 interval() const { return interval_; }

    // Every point the records hold, in point order, with its settings.
    const analysis::Recording& recording() const { return recording_; }
    QVector<analysis::PointInfo> points() const;
    // The caption and unit the point has before the operator names it.
    analysis::PointInfo defaultPoint(int number) const;
    // Takes over a point's caption, unit and limits (the page keeps them in the archive).
    void setPoint(const analysis::PointInfo& point);

    // The points shown, in point order; all of them after a load.
    const QVector<int>& shown() const { return shown_; }
    void setShown(const QVector<int>& points);
    // The series of the shown points.
    analysis::Recording shownRecording() const;
    // The min/max reducer of a point's series, made at its first use.
    const analysis::Reducer* reducer(int point);
    // Makes the reducers of these points that are not made yet, side by side
    // on the computer's cores (a year of 64 points takes 80 ms on one).
    void prepareReducers(const QVector<int>& points);

    analysis::Analysis analyse(double activationKelvin) const;

    // "校准后": every value corrected by the calibration of the sensor that
    // measured it (point_calibrations.h), or back to the values as recorded.
    // The archive's records are never touched; the chart and the figures
    // take the values chosen.
    void setCorrection(bool corrected, const QVector<archive::CalibrationRecord>& records,
                       const QVector<archive::PointSensors>& sensors);
    bool corrected() const { return corrected_; }
    qsizetype correctedValues() const { return correctedValues_; }
    qsizetype valuesAsRead() const { return valuesAsRead_; }

private:
    archive::Logger logger_;
    analysis::TimeWindow window_;
    QVector<int> sensorKinds_;
    analysis::Recording recording_;  // the values shown
    analysis::Recording raw_;        // as recorded
    bool corrected_ = false;
    qsizetype correctedValues_ = 0;
    qsizetype valuesAsRead_ = 0;
    qint64 interval_ = 0;
    QVector<int> shown_;
    QHash<int, std::shared_ptr<analysis::Reducer>> reducers_;
};

}  // namespace analysis_page
