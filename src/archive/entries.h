#pragma once
#include "problem.h"

#include "device/geometry.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace archive {

inline constexpr int kMaxPoints = device::kMaxPoints;  // points a record can hold
inline constexpr int kMaxNameLength = 64;    // logger names, point captions and units

// A logger the archive knows: one station at one site.
struct Logger {
    qint64 id = 0;
    QString site;  // empty on a single computer
    int station = 0;
    QString name;  // as the operator gave it, or empty
    bool operator==(const Logger&) const = default;
};

// What the operator set for one point of a logger. Values and limits are in
// tenths of the point's unit, like the records; an unset field is empty.
struct PointSetting {
    int point = 0;  // 1..kMaxPoints, as the operator counts them
    QString caption;
    QString unit;
    std::optional<int> upperTenths;
    std::optional<int> lowerTenths;
    std::optional<int> alarmDelaySeconds;  // an excursion shorter than this raises no alarm
    bool operator==(const PointSetting&) const = default;
};

// A point setting as its audit entries keep it, in words of no language:
// caption="…"; unit="…"; upper_tenths=N; lower_tenths=N; alarm_delay_s=N
// ("none" for an empty one).
QString PointSettingText(const PointSetting& setting);

// One merge as the log keeps it.
struct MergeEntry {
    qint64 id = 0;
    QDateTime mergedAt;  // the computer's time, UTC
    qint64 logger = 0;
    int station = 0;
    int added = 0;
    int present = 0;
    int skipped = 0;
    QDateTime first;  // the earliest and latest record of the download (logger clock), invalid when none
    QDateTime last;
    QString command;
    bool operator==(const MergeEntry&) const = default;
};

// What a merge did. With a problem, nothing of the merge was stored.
struct MergeResult {
    qint64 logger = 0;
    int added = 0;    // records new to the archive
    int present = 0;  // records whose (logger, time) was there already, also from earlier in the same download
    int skipped = 0;  // records whose stamp is not a date; never stored
    Problem problem;
    bool ok() const { return problem.ok(); }
};

}  // namespace archive
