#pragma once
#include "archive/alarm_rows.h"
#include "archive/entries.h"
#include "archive/problem.h"

#include <QString>
#include <QVector>
#include <optional>

namespace archive {
class Archive;
}

namespace alarms {

// "8.5", "-20", "0.1" as tenths: one decimal at most, within ±5000.0.
std::optional<int> ParseTenths(const QString& text);
// A hysteresis or warning band as typed, in the point's unit: one decimal
// at most, 0 to 1000.0 (archive::kMaxBandTenths).
std::optional<int> ParseBandTenths(const QString& text);

// A value of a point's alarm setting as given: absent (kept as it is),
// cleared (given, no value), or a value.
template <class T>
struct SettingChange {
    bool given = false;
    std::optional<T> value;  // empty with given: cleared
};

// What an operator changes of one point's alarms, wherever it is typed.
struct PointAlarmChange {
    SettingChange<int> lowTenths;
    SettingChange<int> highTenths;
    SettingChange<int> delaySeconds;
    SettingChange<int> hysteresisTenths;
    SettingChange<int> warningBandTenths;
    bool any() const
    {
        return lowTenths.given || highTenths.given || delaySeconds.given || hysteresisTenths.given ||
               warningBandTenths.given;
    }
};

// A point's setting (limits, delay, caption) and its alarm setting together.
struct PointAlarmRow {
    archive::PointSetting setting;
    archive::PointAlarmSetting alarm;
    bool operator==(const PointAlarmRow&) const = default;
};

// The audit trail's text of a point's alarm settings, in words of no language:
// "low 2.0, high 8.0, delay 15 min, hysteresis 0.5, warning band none".
QString SettingText(const PointAlarmRow& row);

// Every point of a logger the archive has either setting for, by number
// (logger 0: none).
archive::Answer<QVector<PointAlarmRow>> PointAlarmRows(const archive::Archive& archive, qint64 logger);

// What came of a change: the point's settings as asked, and whether they
// were kept. A lower limit above the upper keeps nothing.
struct PointAlarmSave {
    PointAlarmRow before;
    PointAlarmRow row;
    bool limitsCrossed = false;
    archive::Problem problem;
    bool kept() const { return !limitsCrossed && problem.ok(); }
};

// Applies the change to what the archive keeps of the point and keeps it
// with its audit entry (point-alarm, the settings before and after as
// SettingText gives them, `source` as who made it), in one transaction.
PointAlarmSave SavePointAlarm(archive::Archive& archive, int station, int point, const PointAlarmChange& change,
                              const QString& source);

}  // namespace alarms
