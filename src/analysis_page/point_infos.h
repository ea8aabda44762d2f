#pragma once
#include "analysis/series.h"
#include "archive/entries.h"

#include <QVector>

namespace analysis_page {

// Caption and unit of a point before the operator named it: points 1..32 as
// the live page labels them from the sensor kind codes of ModSet.set; the
// others, and a code that gives no caption, only their number and ℃ (as
// the command line's reports name them too).
analysis::PointInfo DefaultPointInfo(int point, const QVector<int>& sensorKinds);

// The points as the operator set them for the logger: each default taken
// over by what the archive keeps (a caption or unit kept empty keeps the
// default; limits and alarm delay as kept, none when not set).
QVector<analysis::PointInfo> PointInfos(const QVector<int>& points, const QVector<int>& sensorKinds,
                                        const QVector<archive::PointSetting>& settings);

// What the archive keeps of a point: its caption and unit where they differ
// from the default (so a later ModSet.set still names the others), its
// limits in tenths of its unit, rounded to the nearest tenth, the alarm
// delay in whole seconds.
archive::PointSetting SettingOf(const analysis::PointInfo& point, const analysis::PointInfo& byDefault);

}  // namespace analysis_page
