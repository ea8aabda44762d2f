/*
 * Links points to calibrations through the sensors that sat at them. Spans orders a point's sensor
 * history, SensorOfSpans picks the sensor for a moment, and InEffect finds that sensor's
 * calibration for the day. PointCalibrations uses this to list how each sensor stands over a
 * range, and CorrectRecording to correct a copy of the recorded values.
 */
#include "point_calibrations.h"

#include "analysis/wall_time.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace calibration {

namespace {

// Spans of a point that name a sensor, by their first sighting.
QVector<archive::SensorSpan> Spans(const QVector<archive::PointSensors>& sensors, int point)
{
    QVector<archive::SensorSpan> spans;
    for (const archive::PointSensors& s : sensors)
        if (s.point == point)
            for (const archive::SensorSpan& span : s.spans)
                if (!span.empty())
                    spans.append(span);
    // SensorOfSpans and PointCalibrations rely on this order. Spans first seen at the same time
    // keep the order they were given in.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const archive::SensorSpan& a, const archive::SensorSpan& b) { return a.firstSeen < b.firstSeen; });
    return spans;
}

QString SensorOfSpans(const QVector<archive::SensorSpan>& spans, qint64 ms)
{
    if (spans.isEmpty())
        return {};
    // Starting with the first span covers times before any sighting. As the spans are sorted, the
    // last match in the loop is the latest one begun by `ms`.
    const archive::SensorSpan* found = &spans.first();
    for (const archive::SensorSpan& span : spans)
        if (analysis::WallMs(span.firstSeen) <= ms)
            found = &span;
    return archive::SerialText(found->serial);
}

// The representable range of a value in tenths (series.h).
constexpr qint32 kLowestTenths = -52992;
// The two limits enclose 65536 values, as many as a 16-bit word can hold.
constexpr qint32 kHighestTenths = 12543;

}  // namespace

QString SensorAt(const QVector<archive::PointSensors>& sensors, int point, qint64 ms)
{
    return SensorOfSpans(Spans(sensors, point), ms);
}

QVector<PointCalibration> PointCalibrations(const QVector<int>& points, const QVector<archive::PointSensors>& sensors,
                                            const QVector<archive::CalibrationRecord>& all,
                                            const analysis::TimeWindow& range)
{
    const QDate first = analysis::WallDateTime(range.from).date();
    QVector<PointCalibration> list;
    for (int point : points) {
        const QVector<archive::SensorSpan> spans = Spans(sensors, point);
        // Each sensor once, judged up to the first sighting of the one that
        // replaced it (it may have measured until then) or the range's end
        // (the one in place).
        QStringList seen;
        QVector<qint64> until;
        for (qsizetype k = 0; k < spans.size(); ++k) {
            const QString serial = archive::SerialText(spans[k].serial);
            const qint64 replaced = k + 1 < spans.size() ? analysis::WallMs(spans[k + 1].firstSeen) : range.to;
            // Held within the range, so that no sensor is judged on a day outside it.
            const qint64 last = std::min(range.to, std::max(range.from, replaced));
            // A sensor that came back moves to the end with its later time. For A, B, A the list
            // becomes B, A: B is judged at A's return, A at the range's end.
            if (const qsizetype k = seen.indexOf(serial); k >= 0) {
                seen.removeAt(k);
                until.removeAt(k);
            }
            seen << serial;
            until << last;
        }
        if (!seen.isEmpty())
            until.last() = range.to;
        if (seen.isEmpty()) {
            list.append(PointCalibration{point, {}, std::nullopt, DueState::NotCalibrated});
            continue;
        }
        for (qsizetype k = 0; k < seen.size(); ++k) {
            PointCalibration c;
            c.point = point;
            c.sensor = seen[k];
            const QDate last = analysis::WallDateTime(until[k]).date();
            // Copied, so the entry does not depend on `all` staying alive.
            if (const archive::CalibrationRecord* r = InEffect(all, c.sensor, last))
                c.calibration = *r;
            c.state = StateOver(c.calibration ? &*c.calibration : nullptr, first, last);
            list.append(c);
        }
    }
    return list;
}

// The last match is the sensor in place at the end, because PointCalibrations appends a point's
// sensors in that order. The pointer is valid only while `list` is unchanged.
const PointCalibration* Find(const QVector<PointCalibration>& list, int point)
{
    const PointCalibration* found = nullptr;
    for (const PointCalibration& c : list)
        if (c.point == point)
            found = &c;
    return found;
}

// Looks at all sensors of the point, where Find gives only the last.
bool AnyNeedsAttention(const QVector<PointCalibration>& list, int point)
{
    for (const PointCalibration& c : list)
        if (c.point == point && NeedsAttention(c.state))
            return true;
    return false;
}

CorrectedRecording CorrectRecording(const analysis::Recording& recording,
                                    const QVector<archive::PointSensors>& sensors,
                                    const QVector<archive::CalibrationRecord>& all)
{
    CorrectedRecording out;
    out.recording = recording;
    for (analysis::Series& series : out.recording.series) {
        const QVector<archive::SensorSpan> spans = Spans(sensors, series.point.number);
        QString sensor;
        // No record falls on this day, so the first one always triggers a lookup.
        qint64 day = std::numeric_limits<qint64>::min();
        const archive::CalibrationRecord* in = nullptr;
        QVector<qint16> words(series.size());
        for (qsizetype i = 0; i < series.size(); ++i) {
            const qint64 t = series.times[i];
            // Wall-clock milliseconds count days as UTC does: a new day, or a new sensor, looks again.
            const qint64 today = t >= 0 ? t / analysis::kDayMs : (t - analysis::kDayMs + 1) / analysis::kDayMs;
            if (today != day) {
                day = today;
                const QString now = SensorOfSpans(spans, t);
                sensor = now;
                in = sensor.isEmpty() ? nullptr : InEffect(all, sensor, analysis::WallDateTime(t).date());
            } else if (spans.size() > 1) {
                // Within a day the sensor can change only if the point has several spans; the
                // calibration is looked up again only when it did.
                if (const QString now = SensorOfSpans(spans, t); now != sensor) {
                    sensor = now;
                    in = sensor.isEmpty() ? nullptr : InEffect(all, sensor, analysis::WallDateTime(t).date());
                }
            }
            // The word as read is the default, which the two early exits below leave in place.
            words[i] = series.words[i];
            if (!in) {
                ++out.asRead;
                continue;
            }
            const double value = Corrected(*in, series.value(i));
            // With an offset of +0.12 a reading of 21.5 becomes 21.62, then 216.2 and 216 tenths,
            // shown as 21.6.
            const double tenths = std::round(value * 10.0);
            // Must precede the cast to qint32, which is undefined for a double that does not fit.
            if (!std::isfinite(tenths) || tenths < kLowestTenths || tenths > kHighestTenths) {
                ++out.asRead;
                continue;
            }
            words[i] = analysis::WordOfTenths(qint32(tenths));
            ++out.corrected;
        }
        // Replaced only after the loop, since series.value() reads the original words until then.
        series.words = words;
    }
    return out;
}

}  // namespace calibration
