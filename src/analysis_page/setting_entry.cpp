/*
 * Turns a point's settings into the texts of a row and back. EntryOf formats the row; CheckEntry
 * reads one onto a copy of the point and returns either the complete point or a refusal, so a bad
 * field never leaves a point half changed. Both convert limits between the point's unit and the
 * scale shown, and numbers typed go through Number.
 */
#include "setting_entry.h"

#include "analysis/format.h"
#include "archive/entries.h"

#include <QCoreApplication>
#include <cmath>

namespace analysis_page {
namespace {

using analysis::PointInfo;

// A value a record can hold, and a generous bound for the delay (a year).
constexpr double kLargestLimit = 100000.0;
// 527040 minutes.
constexpr double kLongestDelayMinutes = 366.0 * 24 * 60;

std::optional<double> Number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);  // "." whatever the PC's locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString PointName(const PointInfo& point) { return QCoreApplication::translate("analysis_page", "测点 %1").arg(point.number); }

}  // namespace

PointEntry EntryOf(const PointInfo& point, analysis::TemperatureScale scale)
{
    const auto limit = [&](const std::optional<double>& value) {
        return value ? analysis::FormatFixed(analysis::DisplayValue(point.unit, *value, scale), 1) : QString();
    };
    // Parts of a second are dropped. 120000 ms gives "2"; 100000 ms is 100 s, no whole minute, and
    // is shown with two decimals as 1.67.
    const qint64 seconds = point.limits.alarmDelayMs / 1000;
    QString delay;
    if (seconds > 0)
        delay = seconds % 60 == 0 ? QString::number(seconds / 60) : analysis::FormatFixed(seconds / 60.0, 2);
    return {point.caption, point.unit, limit(point.limits.lower), limit(point.limits.upper), delay};
}

EntryCheck CheckEntry(const PointInfo& point, const PointInfo& byDefault, const PointEntry& entry,
                      analysis::TemperatureScale scale)
{
    const QString unsaved = QCoreApplication::translate("analysis_page", "，设置未保存。");
    // Starting from the point as it is keeps the fields the row does not hold, such as its number.
    PointInfo taken = point;
    taken.caption = entry.caption.trimmed().isEmpty() ? byDefault.caption : entry.caption.trimmed();
    taken.unit = entry.unit.trimmed().isEmpty() ? byDefault.unit : entry.unit.trimmed();
    if (taken.caption.size() > archive::kMaxNameLength || taken.unit.size() > archive::kMaxNameLength)
        return {std::nullopt, QCoreApplication::translate("analysis_page", "%1的名称或单位超过 %2 个字符").arg(PointName(point), QString::number(archive::kMaxNameLength))
                                  + unsaved};

    // Limits are typed under the scale the page shows, in the unit as it was.
    const auto limit = [&](const QString& text, const QString& which,
                           std::optional<double>& out) -> std::optional<QString> {
        // Clears the limit copied from the point, so an emptied field removes it. A returned text
        // is a refusal; nullopt means the field was taken, set or not.
        out.reset();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const std::optional<double> shown = Number(text);
        // The bound applies to the number as typed, before it is converted from the scale.
        if (!shown || std::abs(*shown) > kLargestLimit)
            return QCoreApplication::translate("analysis_page", "%1的%2“%3”不是 ±100000 以内的数字").arg(PointName(point), which, text.trimmed()) + unsaved;
        out = analysis::NativeValue(point.unit, *shown, scale);
        return std::nullopt;
    };
    if (auto refusal = limit(entry.lower, QCoreApplication::translate("analysis_page", "下限"), taken.limits.lower))
        return {std::nullopt, *refusal};
    if (auto refusal = limit(entry.upper, QCoreApplication::translate("analysis_page", "上限"), taken.limits.upper))
        return {std::nullopt, *refusal};
    // As the archive keeps them: whole tenths.
    for (std::optional<double>* value : {&taken.limits.lower, &taken.limits.upper})
        if (*value)
            **value = std::round(**value * 10) / 10;
    // Compared after rounding, so a lower limit of 5.04 and an upper of 5.01 both become 5.0 and
    // pass; equal limits are allowed.
    if (taken.limits.lower && taken.limits.upper && *taken.limits.lower > *taken.limits.upper)
        return {std::nullopt, QCoreApplication::translate("analysis_page", "%1的下限高于上限").arg(PointName(point)) + unsaved};

    // An empty delay means none, even when the point had one before.
    taken.limits.alarmDelayMs = 0;
    if (!entry.delayMinutes.trimmed().isEmpty()) {
        const std::optional<double> minutes = Number(entry.delayMinutes);
        if (!minutes || *minutes < 0 || *minutes > kLongestDelayMinutes)
            return {std::nullopt, QCoreApplication::translate("analysis_page", "%1的报警延时“%2”不是不小于零的分钟数")
                                      .arg(PointName(point), entry.delayMinutes.trimmed())
                                      + unsaved};
        // Rounding to whole seconds undoes the two decimals of EntryOf: 1.67 minutes is 100.2 s
        // and becomes 100000 ms again. The two decimals are off by at most 0.3 s, less than the
        // half second that would change the result.
        taken.limits.alarmDelayMs = std::llround(*minutes * 60) * 1000;
    }
    return {taken, {}};
}

ActivationCheck CheckActivation(const QString& text)
{
    const std::optional<double> kelvin = Number(text);
    // Empty text is refused here too, as Number gives nothing for it.
    if (!kelvin || *kelvin <= 0 || *kelvin > 1e6)
        return {std::nullopt, QCoreApplication::translate("analysis_page", "“ΔH/R”中的“%1”不是大于零的开尔文数，统计未更新。").arg(text.trimmed())};
    return {kelvin, {}};
}

}  // namespace analysis_page
