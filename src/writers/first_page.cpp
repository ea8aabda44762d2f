/*
 * Turns a ReportInput into the translated sentences that open the report, with no layout or
 * drawing of its own. The PDF layout puts the coverage warning under the title, the identity and
 * time base lines among the facts, and the conclusions in a section of their own. The functions
 * only read the input and share no state, but the warning and the conclusions rest on
 * input.analysis, so the analysis must be filled in first.
 */
#include "first_page.h"

#include <QCoreApplication>

#include "clock_drift.h"

#include "analysis/coverage_text.h"
#include "analysis/format.h"

namespace writers {

using namespace analysis;

QStringList IdentityLines(const ReportInput& input)
{
    const QString site = input.site.trimmed();
    return {QCoreApplication::translate("writers", "站点：") + (site.isEmpty() ? QCoreApplication::translate("writers", "（未设站点）") : site),
            QCoreApplication::translate("writers", "记录仪：") + ShownLoggerTitle(input.recording),
            QCoreApplication::translate("writers", "生成工具：") + input.toolVersion};
}

// Three cases are kept apart: no trail was read, the trail holds no clock setting, or it holds
// some. The first two both leave the drift unknown, but for different reasons, so each returns
// early with its own sentence.
QStringList TimeBaseLines(const ReportInput& input)
{
    QStringList lines{QCoreApplication::translate("writers", "时间基准：记录仪自身的时钟；记录时间为其读数，不带时区，不作夏令时换算")};
    if (!input.trail) {
        lines << QCoreApplication::translate("writers", "时钟偏差：未从记录存档读取审计记录，不知道");
        return lines;
    }
    const QVector<ClockSetting> settings = ClockSettings(input.trail->entries);
    if (settings.isEmpty()) {
        lines << QCoreApplication::translate("writers", "时钟偏差：本范围的审计记录中没有校时，不知道记录仪时钟与电脑时钟的偏差");
        return lines;
    }
    QString line = QCoreApplication::translate("writers", "时钟偏差：本范围内校时 %1 次").arg(settings.size());
    QStringList drifts;
    for (const ClockSetting& s : settings) {
        const QString at = s.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The sign becomes a word and the number loses it: a drift of -5 reads 慢于 with 5 s, one of
        // 12 reads 快于 with 12 s. The test is for presence, so a recorded drift of 0 is still given
        // as a value.
        if (s.driftSeconds)
            drifts << QCoreApplication::translate("writers", "%1 校时前记录仪时钟%2电脑 %3 s")
                          .arg(at, *s.driftSeconds >= 0 ? QCoreApplication::translate("writers", "快于") : QCoreApplication::translate("writers", "慢于"))
                          .arg(qAbs(*s.driftSeconds));
        else
            drifts << at + QCoreApplication::translate("writers", " 校时前的读数未记录");
    }
    lines << line + QCoreApplication::translate("writers", "：") + drifts.join(QCoreApplication::translate("writers", "；"));
    return lines;
}

// The Chinese report keeps the English words beside its own, for readers of
// either; the English one says them once.
QString NoRecordsMark() { return QCoreApplication::translate("writers", "本范围内没有记录（no records in this range）"); }

std::optional<QString> CoverageWarning(const ReportInput& input)
{
    const Coverage& c = input.analysis.coverage;
    // Tested before the share, so that an empty range gets its own words instead of a percentage
    // below the threshold.
    if (c.noRecords())
        return NoRecordsMark() + QCoreApplication::translate("writers", "：本报告不能说明这段时间的温度");
    if (c.below(input.coverageThreshold))
        return QCoreApplication::translate("writers", "注意：记录覆盖率 %1，低于要求的 %2")
            .arg(FormatShare(c.share), FormatShare(input.coverageThreshold));
    return std::nullopt;
}

QStringList ConclusionLines(const ReportInput& input)
{
    QStringList lines;
    for (const PointStatistics& s : input.analysis.points) {
        const PointInfo& p = s.point;
        const QString label = PointLabel(p, input.scale) + QCoreApplication::translate("writers", "：");
        // This case must come first: with no excursions to list, a point that has limits but 0
        // records would read as having all its records within them.
        if (s.records == 0) {
            lines << label + QCoreApplication::translate("writers", "本范围内没有该测点的记录");
            continue;
        }
        if (!p.limits.isSet()) {
            lines << label + QCoreApplication::translate("writers", "未设限值，%1 条记录未与限值比较").arg(s.records);
            continue;
        }
        if (s.excursions.isEmpty()) {
            lines << label + QCoreApplication::translate("writers", "全部 %1 条记录均在限值内").arg(s.records);
            continue;
        }
        lines << label + QCoreApplication::translate("writers", "有 %1 次超出限值（其中 %2 次达到报警延时），超限时长共 %3")
                             .arg(s.excursions.size())
                             .arg(s.alarms)
                             .arg(FormatDuration(s.timeOutOfLimits));
    }
    return lines;
}

}  // namespace writers
