#include "statistics_rows.h"

#include "analysis/format.h"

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
    table.header = {QStringLiteral("测点"),     QStringLiteral("记录数"),   QStringLiteral("首条"),
                    QStringLiteral("末条"),     QStringLiteral("最小值"),   QStringLiteral("最小值时间"),
                    QStringLiteral("最大值"),   QStringLiteral("最大值时间"), QStringLiteral("平均值"),
                    QStringLiteral("标准差"),   QStringLiteral("MKT"),      QStringLiteral("下限"),
                    QStringLiteral("上限"),     QStringLiteral("超限次数"), QStringLiteral("报警次数"),
                    QStringLiteral("超限总时长"), QStringLiteral("最长超限")};
    for (const PointStatistics& s : analysis.points) {
        const PointInfo& p = s.point;
        const bool limited = p.limits.isSet();
        QStringList row{PointLabel(p, scale), QString::number(s.records)};
        if (s.records == 0) {
            while (row.size() < table.header.size())
                row << kNone;
            table.rows.append(row);
            continue;
        }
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
