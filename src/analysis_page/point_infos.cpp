/*
 * Builds the caption, unit and limits of points from sensor kinds and archived settings, and
 * reduces a point to such a setting again. PointInfos lays the kept values over DefaultPointInfo;
 * SettingOf goes the other way and needs the same default to tell what differs. Limits are doubles
 * in a point's info and whole tenths in a setting.
 */
#include "point_infos.h"

#include "analysis/units.h"
#include "live/sensor_kinds.h"

#include <cmath>

namespace analysis_page {
namespace {

// Halves round away from zero: 5.25 becomes 53 and -5.25 becomes -53. An unset limit stays unset,
// which is different from 0.
std::optional<int> Tenths(const std::optional<double>& value)
{
    if (!value)
        return std::nullopt;
    return int(std::lround(*value * 10));
}

std::optional<double> Value(const std::optional<int>& tenths)
{
    if (!tenths)
        return std::nullopt;
    return *tenths / 10.0;
}

}  // namespace

analysis::PointInfo DefaultPointInfo(int point, const QVector<int>& sensorKinds)
{
    // Without a caption the point is known by its number, as on the live page.
    analysis::PointInfo info{point, {}, analysis::kCelsiusUnit, {}};
    if (point < 1 || point > 32 || point > sensorKinds.size())
        return info;
    if (const auto kind = live::KindKeyText(sensorKinds[point - 1])) {
        // A blank caption is passed over, but the unit of the kind is still taken.
        if (!kind->caption.trimmed().isEmpty())
            info.caption = kind->caption;
        info.unit = kind->unit;
    }
    return info;
}

QVector<analysis::PointInfo> PointInfos(const QVector<int>& points, const QVector<int>& sensorKinds,
                                        const QVector<archive::PointSetting>& settings)
{
    QVector<analysis::PointInfo> infos;
    for (int point : points) {
        analysis::PointInfo info = DefaultPointInfo(point, sensorKinds);
        // The loop runs to the end, so if a point had two settings the later one would decide its
        // limits.
        for (const archive::PointSetting& setting : settings) {
            if (setting.point != point)
                continue;
            if (!setting.caption.isEmpty())
                info.caption = setting.caption;
            if (!setting.unit.isEmpty())
                info.unit = setting.unit;
            // Unlike caption and unit, limits are copied even when unset, because the defaults
            // have none to fall back on.
            info.limits.upper = Value(setting.upperTenths);
            info.limits.lower = Value(setting.lowerTenths);
            info.limits.alarmDelayMs = qint64(setting.alarmDelaySeconds.value_or(0)) * 1000;
        }
        infos.append(info);
    }
    return infos;
}

archive::PointSetting SettingOf(const analysis::PointInfo& point, const analysis::PointInfo& byDefault)
{
    archive::PointSetting setting;
    setting.point = point.number;
    // A caption equal to the default stays empty in the setting, which PointInfos reads as "use
    // the default".
    if (point.caption != byDefault.caption)
        setting.caption = point.caption;
    if (point.unit != byDefault.unit)
        setting.unit = point.unit;
    setting.upperTenths = Tenths(point.limits.upper);
    setting.lowerTenths = Tenths(point.limits.lower);
    // Part seconds are cut off, so 1500 ms is kept as 1. No delay is left unset and reads back as
    // 0.
    if (point.limits.alarmDelayMs > 0)
        setting.alarmDelaySeconds = int(point.limits.alarmDelayMs / 1000);
    return setting;
}

}  // namespace analysis_page
