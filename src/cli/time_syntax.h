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

}  // namespace cli
