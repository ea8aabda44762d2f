/*
 * Turns an analysed report input into text tables for statistics, excursions, limits and gaps.
 * Each builder sets header, widths and alignment, then walks input.analysis and appends rows of
 * finished strings. Stored values go through the analysis formatters with the temperature scale of
 * the input, and times through FormatWallTime. The builders only read the input and share nothing
 * but constants and small helpers, so they can run in any order.
 */
#include "report_tables.h"

#include <QCoreApplication>

#include "analysis/format.h"

namespace writers {

namespace {

using namespace analysis;

// Marks a cell that has no value, which keeps it apart from a real 0.
const QString kNone = QStringLiteral("—");

// The conversion comes before the formatting, so `decimals` counts digits of the unit the reader
// sees.
QString Shown(const PointInfo& point, double value, int decimals, TemperatureScale scale)
{
    return FormatFixed(DisplayValue(point.unit, value, scale), decimals);
}

// Each limit can be missing on its own, so a point with just an upper limit shows words for the
// lower one and a number for the upper. The test is on the optional and not on its value, so a
// limit of 0 is still shown as a number.
QString LimitText(const PointInfo& point, const std::optional<double>& limit, TemperatureScale scale)
{
    return limit ? Shown(point, *limit, 1, scale) : QCoreApplication::translate("writers", "未设");
}

}  // namespace

// Here and in ShownSideText whatever is not Above reads as below, so a further Side value would
// need its own case in both.
QString SideText(Excursion::Side side)
{
    return side == Excursion::Side::Above ? QStringLiteral("高于上限") : QStringLiteral("低于下限");
}

// The source strings match SideText word for word, so where the catalogue has no entry the two
// give the same text.
QString ShownSideText(Excursion::Side side)
{
    return side == Excursion::Side::Above ? QCoreApplication::translate("writers", "高于上限")
                                          : QCoreApplication::translate("writers", "低于下限");
}

Table StatisticsTable(const ReportInput& input)
{
    Table table;
    // Two lines a cell, as in the rows.
    table.header = {QCoreApplication::translate("writers", "测点"),          QCoreApplication::translate("writers", "记录数"),       QCoreApplication::translate("writers", "首条\n末条"),
                    QCoreApplication::translate("writers", "最小值\n时间"), QCoreApplication::translate("writers", "最大值\n时间"), QCoreApplication::translate("writers", "平均值\n标准差"),
                    QStringLiteral("MKT"),           QCoreApplication::translate("writers", "报警 /\n超限"), QCoreApplication::translate("writers", "超限时长\n最长")};
    // Shares of the width, so the first column gets 22 of 181 parts. Header, widths, alignment and
    // both rows.append calls below each hold nine entries in the same order; a new column has to
    // go into all five.
    table.widths = {22, 11, 30, 30, 30, 16, 12, 12, 18};
    table.alignment = {Qt::AlignLeft,  Qt::AlignRight, Qt::AlignLeft,  Qt::AlignLeft, Qt::AlignLeft,
                       Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    const TemperatureScale scale = input.scale;
    for (const PointStatistics& s : input.analysis.points) {
        const PointInfo& p = s.point;
        // A point without records still gets a row, so the reader sees that it was empty. The row
        // ends here because there is no time, extreme or mean to format.
        if (s.records == 0) {
            table.rows.append({PointLabel(p, scale), QStringLiteral("0"), kNone, kNone, kNone, kNone, kNone, kNone,
                               kNone});
            continue;
        }
        const QString mkt = s.meanKinetic ? Shown(p, *s.meanKinetic, 2, scale) : kNone;
        // A deviation is a difference between readings, so it must not go through DisplayValue. In
        // a scale with an offset the two differ: a spread of 1.0 °C is 1.8 °F, but converted as a
        // reading it would become 33.8.
        const QString deviation =
            s.standardDeviation ? FormatFixed(DisplayDifference(p.unit, *s.standardDeviation, scale), 2) : kNone;
        // Alarms come first, then all excursions: 1 alarm among 3 excursions reads "1 / 3".
        // Without limits nothing can be exceeded, so the cell gets a dash and not "0 / 0".
        const QString limited = p.limits.isSet() ? QStringLiteral("%1 / %2").arg(s.alarms).arg(s.excursions.size())
                                                 : kNone;
        // The total time outside stands above the longest single stretch. A point with limits but
        // no excursion has no longest one, so only its second line is a dash.
        const QString outside = p.limits.isSet() ? FormatDuration(s.timeOutOfLimits) + u'\n' +
                                                       (s.longest ? FormatDuration(s.longest->duration()) : kNone)
                                                 : kNone;
        table.rows.append({PointLabel(p, scale), QString::number(s.records),
                           FormatWallTime(s.firstTime) + u'\n' + FormatWallTime(s.lastTime),
                           FormatPointTenths(p, s.minimum, scale) + u'\n' + FormatWallTime(s.minimumTime),
                           FormatPointTenths(p, s.maximum, scale) + u'\n' + FormatWallTime(s.maximumTime),
                           Shown(p, s.mean, 2, scale) + u'\n' + deviation, mkt, limited, outside});
    }
    return table;
}

Table ExcursionTable(const ReportInput& input)
{
    Table table;
    table.header = {QCoreApplication::translate("writers", "测点"), QCoreApplication::translate("writers", "类型"), QCoreApplication::translate("writers", "开始"), QCoreApplication::translate("writers", "结束"),
                    QCoreApplication::translate("writers", "时长"), QCoreApplication::translate("writers", "极值"), QCoreApplication::translate("writers", "报警")};
    table.widths = {25, 14, 30, 36, 20, 14, 22};
    table.alignment = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight,
                       Qt::AlignLeft};
    // Rows are grouped by point, in the order the analysis lists the excursions, and are not
    // sorted by time across points.
    for (const PointStatistics& s : input.analysis.points)
        for (const Excursion& e : s.excursions) {
            // An excursion that stops because the records stop has not been seen to return within
            // its limits. The cell therefore says whether a gap or the end of the range cut it
            // off; other endings show the bare time.
            QString end = FormatWallTime(e.end);
            if (e.ending == Excursion::Ending::BeforeGap)
                end += QCoreApplication::translate("writers", "\n（其后记录缺失）");
            else if (e.ending == Excursion::Ending::AtRangeEnd)
                end += QCoreApplication::translate("writers", "\n（至范围末尾）");
            table.rows.append({PointLabel(s.point, input.scale), ShownSideText(e.side), FormatWallTime(e.start), end,
                               FormatDuration(e.duration()), FormatPointTenths(s.point, e.extremeTenths, input.scale),
                               e.alarm ? QCoreApplication::translate("writers", "是") : QCoreApplication::translate("writers", "否（短于延时）")});
        }
    return table;
}

// Takes the points in the same order as StatisticsTable, so the rows of the two tables can be
// matched.
Table LimitsTable(const ReportInput& input)
{
    Table table;
    table.header = {QCoreApplication::translate("writers", "测点"), QCoreApplication::translate("writers", "下限"), QCoreApplication::translate("writers", "上限"), QCoreApplication::translate("writers", "报警延时")};
    table.widths = {40, 25, 25, 25};
    table.alignment = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    for (const PointStatistics& s : input.analysis.points) {
        const PointInfo& p = s.point;
        // The alarm delay means something only beside a limit, so it is a dash for a point without
        // limits, whatever alarmDelayMs holds.
        table.rows.append({PointLabel(p, input.scale), LimitText(p, p.limits.lower, input.scale),
                           LimitText(p, p.limits.upper, input.scale),
                           p.limits.isSet() ? FormatDuration(p.limits.alarmDelayMs) : kNone});
    }
    return table;
}

Table GapTable(const ReportInput& input)
{
    Table table;
    table.header = {QCoreApplication::translate("writers", "最后一条记录"), QCoreApplication::translate("writers", "下一条记录"), QCoreApplication::translate("writers", "间断时长")};
    table.widths = {40, 40, 30};
    table.alignment = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight};
    // Gaps belong to the analysis as a whole and not to one point, hence no point column. Without
    // gaps the table has a header and no rows.
    for (const Gap& gap : input.analysis.gaps)
        table.rows.append({FormatWallTime(gap.from), FormatWallTime(gap.to), FormatDuration(gap.duration())});
    return table;
}

}  // namespace writers
