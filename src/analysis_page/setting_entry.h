#pragma once
#include "analysis/series.h"
#include "analysis/units.h"

#include <QString>
#include <optional>

namespace analysis_page {

// A point's row of the page as the operator types it: the limits under the
// scale shown (℉ for a ℃ point when the page shows ℉), the alarm delay in
// minutes; an empty limit is not set.
struct PointEntry {
    QString caption;
    QString unit;
    QString lower;
    QString upper;
    QString delayMinutes;
    bool operator==(const PointEntry&) const = default;
};

// The row of a point as shown under the scale, one decimal.
PointEntry EntryOf(const analysis::PointInfo& point, analysis::TemperatureScale scale);

// The point with the operator's row, or why it cannot be taken: a limit or
// delay that is no number (or out of reach), a lower limit above the upper,
// a caption or unit longer than the archive keeps. Captions and units are
// trimmed; an empty one takes the default's.
struct EntryCheck {
    std::optional<analysis::PointInfo> point;
    QString refusal;  // for the operator, when there is no point
};
EntryCheck CheckEntry(const analysis::PointInfo& point, const analysis::PointInfo& byDefault, const PointEntry& entry,
                      analysis::TemperatureScale scale);

// ΔH/R of the mean kinetic temperature as typed, in kelvin: a number above
// zero; or the refusal.
struct ActivationCheck {
    std::optional<double> kelvin;
    QString refusal;
};
ActivationCheck CheckActivation(const QString& text);

}  // namespace analysis_page
