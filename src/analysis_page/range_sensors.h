#pragma once
#include "analysis/wall_time.h"
#include "archive/archive.h"

#include <QString>
#include <QVector>

namespace analysis_page {

// A sensor changed within the range: at a place of a point, the first
// sighting of a serial other than the one before it.
struct SerialChange {
    int point = 0;
    int channel = 0;
    int position = 0;
    archive::Serial before{};
    archive::Serial serial{};  // the new one (eight FF: the place was left empty)
    qint64 at = 0;             // wall-clock ms of its first sighting, on the chart's scale
    bool operator==(const SerialChange&) const = default;
};

// The sensors of a range's points as the page shows them.
struct RangeSensors {
    QVector<archive::PointSensors> points;  // in point order
    QVector<SerialChange> changes;          // in time order, then point order
    archive::Problem problem;               // why the serial history could not be read
    // The sensors of a point; none when the archive names none.
    const archive::PointSensors* of(int point) const;
};

// The sensors in effect for `points` during `range` (wall-clock ms, as the
// page's range), and the changes whose new serial was first seen inside it.
RangeSensors ReadRangeSensors(const archive::Archive& store, qint64 logger, const analysis::TimeWindow& range,
                              const QVector<int>& points);
QVector<SerialChange> SerialChanges(const QVector<archive::PointSensors>& sensors, const analysis::TimeWindow& range);

// The word that marks serials no read covers, as it stands.
QString UnconfirmedWord();
// A point's cell of sensors: its serials in time order ("28 0A … → 28 0B …"),
// each channel's after its number when the point is on more than one, and
// "unconfirmed" when no read covers the range; "unconfirmed" alone when the
// archive knows no serial of it.
QString SensorsText(const archive::PointSensors* sensors);
// The same at length: per channel and serial when it was seen first and last.
QString SensorsDetail(const archive::PointSensors* sensors);
// The chart's label of a change ("测点 3") and its tooltip with the new serial.
QString SerialChangeLabel(const SerialChange& change);
QString SerialChangeText(const SerialChange& change);

}  // namespace analysis_page
