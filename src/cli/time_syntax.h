#pragma once
#include "refusal.h"

#include <QDateTime>
#include <QString>

namespace cli {

// A date alone stands for its first moment as a start and for its last as
// an end, so that --from 2024-05-01 --to 2024-05-01 is that whole day.
enum class TimeBound { Start, End };

// YYYY-MM-DD[ HH:MM[:SS]] in local time, "now", or back from now by hours or
// days: "-24h", "-7d". `option` names the option in the refusal.
Checked<QDateTime> ParseTime(const QString& text, const QDateTime& now, TimeBound bound, const QString& option);

struct TimeRange {
    QDateTime from;
    QDateTime to;
};

// --from and --to together; from must come before to.
Checked<TimeRange> ParseTimeRange(const QString& from, const QString& to, const QDateTime& now);

// --last: hours or days, "24h" or "7d", as seconds.
Checked<qint64> ParseLast(const QString& text);
// The range of that length that ends at the logger's last record, its start
// excluded and not before the first record, as the analysis page's 最近7天
// counts it; none when the logger holds no record.
std::optional<TimeRange> LastRange(qint64 seconds, const QDateTime& firstRecord, const QDateTime& lastRecord);

}  // namespace cli
