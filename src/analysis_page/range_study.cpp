/*
 * Keeps one logger's records twice, raw_ as read and recording_ as shown, and takes the points,
 * the reducers and the statistics from recording_. load fills both copies and resets what depends
 * on them; setCorrection replaces recording_ by a corrected copy of raw_ or by raw_ itself. Both
 * empty the reducer cache, since its entries were made from the earlier values. reducer and
 * prepareReducers fill that cache, keyed by point number.
 */
#include "range_study.h"

#include "columns_recording.h"
#include "point_infos.h"

#include "analysis/gaps.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <utility>

namespace analysis_page {

archive::Problem RangeStudy::load(const archive::Archive& store, const archive::Logger& logger,
                                  const analysis::TimeWindow& window, const QVector<int>& sensorKinds)
{
    const archive::Answer<archive::RecordColumns> columns = ReadColumns(store, QueryOf(logger.id, window));
    if (!columns.ok())
        return columns.problem;
    const archive::Answer<QVector<archive::PointSetting>> settings = store.pointSettings(logger.id);
    if (!settings.ok())
        return settings.problem;

    // Both archive reads are done before the first member is assigned, so a problem returned above
    // leaves the earlier range whole.
    logger_ = logger;
    window_ = window;
    sensorKinds_ = sensorKinds;
    reducers_.clear();
    recording_ = RecordingOfColumns(columns.value, PointInfos(columns.value.points, sensorKinds, settings.value), logger);
    raw_ = recording_;
    corrected_ = false;
    correctedValues_ = 0;
    valuesAsRead_ = 0;
    interval_ = analysis::RecordingInterval(recording_.times);
    shown_ = columns.value.points;
    return {};
}

analysis::TimeWindow RangeStudy::recordWindow() const
{
    if (recording_.times.isEmpty())
        return window_;
    return {recording_.times.first(), recording_.times.last()};
}

QVector<analysis::PointInfo> RangeStudy::points() const
{
    QVector<analysis::PointInfo> points;
    for (const analysis::Series& series : recording_.series)
        points.append(series.point);
    return points;
}

analysis::PointInfo RangeStudy::defaultPoint(int number) const { return DefaultPointInfo(number, sensorKinds_); }

// Written to both copies: with recording_ alone, the next setCorrection would start from raw_ and
// bring the old caption and limits back.
void RangeStudy::setPoint(const analysis::PointInfo& point)
{
    for (analysis::Recording* r : {&recording_, &raw_})
        for (analysis::Series& series : r->series)
            if (series.point.number == point.number)
                series.point = point;
}

// Pointers handed out by reducer() end here, as the cache owns the reducers.
void RangeStudy::setCorrection(bool corrected, const QVector<archive::CalibrationRecord>& records,
                               const QVector<archive::PointSensors>& sensors)
{
    corrected_ = corrected;
    reducers_.clear();
    if (!corrected) {
        recording_ = raw_;
        correctedValues_ = valuesAsRead_ = 0;
        return;
    }
    // Starts from raw_, not from recording_, so that a second call does not correct values already
    // corrected.
    const calibration::CorrectedRecording c = calibration::CorrectRecording(raw_, sensors, records);
    recording_ = c.recording;
    correctedValues_ = c.corrected;
    valuesAsRead_ = c.asRead;
}

// Walks the series rather than the argument, which gives the recording's order and drops numbers
// without a series: {3, 1, 9} on points 1, 2, 3 leaves {1, 3}.
void RangeStudy::setShown(const QVector<int>& points)
{
    shown_.clear();
    for (const analysis::Series& series : std::as_const(recording_.series))
        if (points.contains(series.point.number))
            shown_.append(series.point.number);
}

analysis::Recording RangeStudy::shownRecording() const
{
    analysis::Recording shown = recording_;
    shown.series.clear();
    for (const analysis::Series& series : recording_.series)
        if (shown_.contains(series.point.number))
            shown.series.append(series);
    return shown;
}

const analysis::Reducer* RangeStudy::reducer(int point)
{
    if (const auto found = reducers_.constFind(point); found != reducers_.constEnd())
        return found->get();
    // as_const keeps the loop from detaching the shared vector, which would copy it.
    for (const analysis::Series& series : std::as_const(recording_.series))
        if (series.point.number == point)
            return reducers_.insert(point, std::make_shared<analysis::Reducer>(series, interval_))->get();
    return nullptr;
}

// The workers only read their series and a copied interval; the hash is written by the calling
// thread after all of them have finished.
void RangeStudy::prepareReducers(const QVector<int>& points)
{
    // These pointers go into recording_.series, so it must not be changed or detached until the
    // loop at the end has read the numbers.
    QVector<const analysis::Series*> missing;
    for (const analysis::Series& series : std::as_const(recording_.series))
        if (points.contains(series.point.number) && !reducers_.contains(series.point.number))
            missing.append(&series);
    const qint64 interval = interval_;
    const QVector<std::shared_ptr<analysis::Reducer>> made = QtConcurrent::blockingMapped(
        missing, [interval](const analysis::Series* series) {
            return std::make_shared<analysis::Reducer>(*series, interval);
        });
    // blockingMapped keeps the order of its input, so made[k] belongs to missing[k].
    for (qsizetype k = 0; k < missing.size(); ++k)
        reducers_.insert(missing[k]->point.number, made[k]);
}

analysis::Analysis RangeStudy::analyse(double activationKelvin) const
{
    analysis::AnalysisOptions options;
    options.activationKelvin = activationKelvin;
    options.interval = interval_;
    // The window as asked, not recordWindow(), which may be narrower.
    options.range = window_;
    return analysis::Analyse(shownRecording(), options);
}

}  // namespace analysis_page
