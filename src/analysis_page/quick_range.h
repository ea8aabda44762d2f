#pragma once
#include "analysis/wall_time.h"

#include <QString>
#include <QVector>
#include <optional>

namespace analysis_page {

// The ranges the operator picks with one click. The last hours and days
// count back from the logger's last record, not from the computer's clock,
// so an archive brought home from a site a week later still shows its days.
enum class QuickRange { LastMerge, Last24Hours, Last7Days, Last30Days, Everything };

inline const QVector<QuickRange> kQuickRanges = {QuickRange::LastMerge, QuickRange::Last24Hours,
                                                 QuickRange::Last7Days, QuickRange::Last30Days,
                                                 QuickRange::Everything};

// "最后一次合并", "最近24小时", "最近7天", "最近30天", "全部".
QString QuickRangeText(QuickRange range);

// What the archive knows of a logger for these choices, as wall-clock times.
struct RangeFacts {
    std::optional<analysis::TimeWindow> records;    // its first and last record
    std::optional<analysis::TimeWindow> lastMerge;  // the first and last record of its latest merge that held any
};

// The window of a choice; none when the logger has no records. The last N
// hours or days are the window of that length ending at the last record,
// its start excluded (24 hours at one record a minute are 1,440 records).
// A logger whose merges held no record shows everything for the last merge.
std::optional<analysis::TimeWindow> RangeOf(QuickRange range, const RangeFacts& facts);

}  // namespace analysis_page
