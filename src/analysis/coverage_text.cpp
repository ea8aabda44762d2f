/*
 * Turns a computed Coverage into the translated text lines that describe it. CoverageLines starts
 * with the share, then either reports the whole range as empty and stops, or adds the start, the
 * end and the inner gaps. The times and durations inside the lines come from the helpers in
 * format.h.
 */
#include "coverage_text.h"

#include <QCoreApplication>

#include "format.h"

#include <cmath>

namespace analysis {

QString FormatShare(double share)
{
    // Flooring in tenths of a percent turns 0.9996 into 999, shown as 99.9 %. The 1e-9 lifts a
    // product that binary rounding left just under a whole number, which floor would otherwise
    // drop by a full tenth.
    const double tenths = std::floor(share * 1000.0 + 1e-9);
    return FormatFixed(tenths / 10.0, 1) + QStringLiteral(" %");
}

namespace {

QString Stretch(qint64 from, qint64 to)
{
    return FormatWallTime(from) + QCoreApplication::translate("analysis", " 至 ") + FormatWallTime(to) + QCoreApplication::translate("analysis", "（") +
           FormatDuration(to - from) + QCoreApplication::translate("analysis", "）");
}

}  // namespace

QStringList CoverageLines(const Coverage& c)
{
    const TimeWindow& r = c.range;
    QStringList lines;
    lines << QCoreApplication::translate("analysis", "记录覆盖率：") + FormatShare(c.share) + QCoreApplication::translate("analysis", "（按记录仪的记录间隔计）");
    // Without records the missing stretch is the whole range, so the lines about start, end and
    // gaps would say nothing more.
    if (c.noRecords()) {
        lines << NoRecordsText() + QCoreApplication::translate("analysis", "：") + Stretch(r.from, r.to);
        return lines;
    }
    lines << QCoreApplication::translate("analysis", "范围开始处缺失：") +
                 (c.missingAtStart > 0 ? Stretch(r.from, r.from + c.missingAtStart) : QCoreApplication::translate("analysis", "无"));
    lines << QCoreApplication::translate("analysis", "范围末尾缺失：") +
                 (c.missingAtEnd > 0 ? Stretch(r.to - c.missingAtEnd, r.to) : QCoreApplication::translate("analysis", "无"));
    qint64 inner = 0;
    for (const Gap& g : c.gaps)
        inner += g.duration();
    lines << QCoreApplication::translate("analysis", "范围内记录间断：") +
                 (c.gaps.isEmpty() ? QCoreApplication::translate("analysis", "无")
                                   : QCoreApplication::translate("analysis", "%1 处，共 %2").arg(c.gaps.size()).arg(FormatDuration(inner)));
    return lines;
}

QString NoRecordsText() { return QCoreApplication::translate("analysis", "本范围内没有记录"); }

}  // namespace analysis
