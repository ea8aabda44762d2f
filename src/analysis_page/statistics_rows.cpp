/*
 * Lays the statistics out as text, a header and then one row per point in the order of the
 * analysis. Figures are converted to the scale shown and formatted on the way, and a dash stands
 * where there is none. Cells are matched to columns by position alone, so a column added to or
 * moved in the header needs the same change in the row.
 */
#include "statistics_rows.h"

#include "analysis/format.h"

#include <QCoreApplication>

namespace analysis_page {
namespace {

using namespace analysis;

const QString kNone = QStringLiteral("—");

QString Shown(const PointInfo& point, const std::optional<double>& value, int decimals, TemperatureScale scale)
{
    return value ? FormatFixed(DisplayValue(point.unit, *value, scale), decimals) : kNone;
}

}  // namespace

writers::Table StatisticsRows(const Analysis& analysis, TemperatureScale scale)
{
    writers::Table table;
    table.header = {QCoreApplication::translate("analysis_page", "测点"),     QCoreApplication::translate("analysis_page", "记录数"),   QCoreApplication::translate("analysis_page", "首条"),
                    QCoreApplication::translate("analysis_page", "末条"),     QCoreApplication::translate("analysis_page", "最小值"),   QCoreApplication::translate("analysis_page", "最小值时间"),
                    QCoreApplication::translate("analysis_page", "最大值"),   QCoreApplication::translate("analysis_page", "最大值时间"), QCoreApplication::translate("analysis_page", "平均值"),
                    QCoreApplication::translate("analysis_page", "标准差"),   QStringLiteral("MKT"),      QCoreApplication::translate("analysis_page", "下限"),
                    QCoreApplication::translate("analysis_page", "上限"),     QCoreApplication::translate("analysis_page", "超限次数"), QCoreApplication::translate("analysis_page", "报警次数"),
                    QCoreApplication::translate("analysis_page", "超限总时长"), QCoreApplication::translate("analysis_page", "最长超限")};
    for (const PointStatistics& s : analysis.points) {
        const PointInfo& p = s.point;
        // Tells "0" from a dash: a point with limits that were never exceeded shows 0 excursions,
        // one without limits shows a dash.
        const bool limited = p.limits.isSet();
        QStringList row{PointLabel(p, scale), QString::number(s.records)};
        // Without records the times and extremes mean nothing. The two cells present are filled up
        // with 15 dashes to the header's 17, so the limits are dashed as well, even when set.
        if (s.records == 0) {
            while (row.size() < table.header.size())
                row << kNone;
            table.rows.append(row);
            continue;
        }
        // The standard deviation is a difference, not a reading, and needs its own conversion: a
        // spread of 0.5 ℃ is 0.9 ℉, while a reading of 0.5 ℃ is 32.9 ℉.
        row << FormatWallTime(s.firstTime) << FormatWallTime(s.lastTime)
            << FormatPointTenths(p, s.minimum, scale) << FormatWallTime(s.minimumTime)
            << FormatPointTenths(p, s.maximum, scale) << FormatWallTime(s.maximumTime)
            << Shown(p, s.mean, 2, scale)
            << (s.standardDeviation ? FormatFixed(DisplayDifference(p.unit, *s.standardDeviation, scale), 2) : kNone)
            << Shown(p, s.meanKinetic, 2, scale) << Shown(p, p.limits.lower, 1, scale)
            << Shown(p, p.limits.upper, 1, scale)
            << (limited ? QString::number(s.excursions.size()) : kNone)
            << (limited ? QString::number(s.alarms) : kNone)
            << (limited ? FormatDuration(s.timeOutOfLimits) : kNone)
            << (s.longest ? FormatDuration(s.longest->duration()) : kNone);
        table.rows.append(row);
    }
    return table;
}

}  // namespace analysis_page
