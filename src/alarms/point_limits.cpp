/*
 * Turns stored point settings into the rules the limit machine judges by. LimitsOf joins the two
 * settings lists into one entry per point, and RuleOf derives a single kind's rule from such an
 * entry, or nullopt where that kind does not apply.
 */
#include "point_limits.h"

#include <map>

namespace alarms {

std::optional<LimitRule> RuleOf(const PointLimits& limits, AlarmKind kind)
{
    // A missing band counts as 0, which switches both warnings off below.
    const qint32 band = limits.warningBandTenths.value_or(0);
    LimitRule rule;
    rule.hysteresisTenths = limits.hysteresisTenths;
    rule.delayMs = limits.delayMs;
    switch (kind) {
    case AlarmKind::High:
        if (!limits.upperTenths)
            return std::nullopt;
        rule.side = LimitRule::Side::Above;
        rule.limitTenths = *limits.upperTenths;
        return rule;
    case AlarmKind::Low:
        if (!limits.lowerTenths)
            return std::nullopt;
        rule.side = LimitRule::Side::Below;
        rule.limitTenths = *limits.lowerTenths;
        return rule;
    case AlarmKind::WarningHigh:
        if (!limits.upperTenths || band <= 0)
            return std::nullopt;
        rule.side = LimitRule::Side::Above;
        // With an upper limit of 80 and a band of 10, the warning is out above 70; a hysteresis of
        // 5 brings it back in at 65.
        rule.limitTenths = *limits.upperTenths - band;
        return rule;
    case AlarmKind::WarningLow:
        if (!limits.lowerTenths || band <= 0)
            return std::nullopt;
        rule.side = LimitRule::Side::Below;
        rule.limitTenths = *limits.lowerTenths + band;
        return rule;
    default:
        return std::nullopt;
    }
}

QVector<PointLimits> LimitsOf(const QVector<archive::PointSetting>& settings,
                              const QVector<archive::PointAlarmSetting>& alarmSettings)
{
    std::map<int, PointLimits> byPoint;
    for (const archive::PointSetting& s : settings) {
        PointLimits& l = byPoint[s.point];
        l.point = s.point;
        l.lowerTenths = s.lowerTenths;
        l.upperTenths = s.upperTenths;
        // Widened before multiplying, because 30 days in milliseconds no longer fit 32 bits.
        l.delayMs = qint64(s.alarmDelaySeconds.value_or(0)) * 1000;
    }
    for (const archive::PointAlarmSetting& a : alarmSettings) {
        // A point listed only here gets an entry without limits, for which RuleOf gives no rule.
        PointLimits& l = byPoint[a.point];
        l.point = a.point;
        l.hysteresisTenths = a.hysteresisTenths.value_or(0);
        l.warningBandTenths = a.warningBandTenths;
    }
    QVector<PointLimits> limits;
    for (const auto& [point, l] : byPoint)
        limits.append(l);
    return limits;
}

}  // namespace alarms
