#pragma once
#include "limit_machine.h"

#include "archive/alarm_rows.h"
#include "archive/entries.h"

#include <QVector>
#include <optional>

namespace alarms {

// What the archive holds for one point's alarms: its limits and delay (the
// point setting the analysis page and the report use), its hysteresis and
// its warning band (the width inside each limit where a warning is raised).
struct PointLimits {
    int point = 0;
    std::optional<qint32> lowerTenths;
    std::optional<qint32> upperTenths;
    qint64 delayMs = 0;
    qint32 hysteresisTenths = 0;
    std::optional<qint32> warningBandTenths;
    bool operator==(const PointLimits&) const = default;
};

// The rule of each alarm kind the limits give (high, low and, with a band,
// the two warnings); a kind without its limit has none.
std::optional<LimitRule> RuleOf(const PointLimits& limits, AlarmKind kind);

// The points' limits from the archive's two settings tables, by point.
QVector<PointLimits> LimitsOf(const QVector<archive::PointSetting>& settings,
                              const QVector<archive::PointAlarmSetting>& alarmSettings);

}  // namespace alarms
