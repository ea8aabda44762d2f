#pragma once
#include "alarms/point_alarm_edit.h"

#include <QString>
#include <optional>

namespace archive {
class Archive;
}

namespace analysis_page {

// A point's hysteresis and warning band as the operator types them on the
// page, in the point's own unit (as the archive keeps them and the monitor
// judges them); empty: none.
struct AlarmEntry {
    QString hysteresis;
    QString warningBand;
    bool operator==(const AlarmEntry&) const = default;
};

// The entry of what the archive keeps, one decimal.
AlarmEntry AlarmEntryOf(const archive::PointAlarmSetting& setting);

// What the entry changes, or why it cannot be taken: a value that is no
// number from 0 to 1000 with one decimal at most.
struct AlarmEntryCheck {
    std::optional<alarms::PointAlarmChange> change;
    QString refusal;  // for the operator, when there is no change
};
AlarmEntryCheck CheckAlarmEntry(int point, const AlarmEntry& entry);

// The point's alarm setting as the archive keeps it for the logger of
// `station` (none set: empty values).
archive::Answer<archive::PointAlarmSetting> KeptAlarmSetting(const archive::Archive& archive, int station, int point);

// Checks the entry and keeps it with its audit entry, as `points set` does;
// nothing is written when the entry is what is kept already. Answers the
// refusal for the operator, empty once kept.
QString SaveAlarmEntry(archive::Archive& archive, int station, int point, const AlarmEntry& entry,
                       const QString& source = QStringLiteral("window"));

}  // namespace analysis_page
