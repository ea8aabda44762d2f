/*
 * Gives the quick ranges their labels and works out the time window a choice stands for from the
 * span of a logger's records and that of its latest merge.
 */
#include "quick_range.h"

#include <QCoreApplication>
#include <algorithm>

namespace analysis_page {

QString QuickRangeText(QuickRange range)
{
    switch (range) {
    case QuickRange::LastMerge: return QCoreApplication::translate("analysis_page", "最后一次合并");
    case QuickRange::Last24Hours: return QCoreApplication::translate("analysis_page", "最近24小时");
    case QuickRange::Last7Days: return QCoreApplication::translate("analysis_page", "最近7天");
    case QuickRange::Last30Days: return QCoreApplication::translate("analysis_page", "最近30天");
    case QuickRange::Everything: return QCoreApplication::translate("analysis_page", "全部");
    }
    return {};
}

std::optional<analysis::TimeWindow> RangeOf(QuickRange range, const RangeFacts& facts)
{
    if (!facts.records)
        return std::nullopt;
    const analysis::TimeWindow all = *facts.records;
    // Both ends belong to the window, hence the + 1: with the last record at 100,000 and a span of
    // 60,000 it starts at 40,001, leaving out a record at 40,000. A logger with a shorter history
    // starts at its first record.
    const auto back = [&](qint64 span) {
        return analysis::TimeWindow{std::max(all.from, all.to - span + 1), all.to};
    };
    switch (range) {
    case QuickRange::LastMerge: return facts.lastMerge ? *facts.lastMerge : all;
    case QuickRange::Last24Hours: return back(analysis::kDayMs);
    case QuickRange::Last7Days: return back(7 * analysis::kDayMs);
    case QuickRange::Last30Days: return back(30 * analysis::kDayMs);
    case QuickRange::Everything: return all;
    }
    // Reached just for a value outside the enumerators.
    return all;
}

}  // namespace analysis_page
